#pragma once
// TLanguage: the non-visual component each form carries to set its texts.
// Its OnInit runs from Loaded, so a form's captions and hints are in place
// before the form's OnCreate.
#include "platform/classes/component.h"
#include "platform/classes/event.h"

class TLanguage : public TComponent {
  FOLIAN_CLASS(TLanguage, TComponent)

 public:
  explicit TLanguage(TComponent* owner) : TComponent(owner) {}
  static void DefineClass(TPropertyBuilder<TLanguage>& p);

  // After the inherited Loaded: OnInit, unless in design state.
  void Loaded() override;

  TNotifyEvent OnInit;
};
