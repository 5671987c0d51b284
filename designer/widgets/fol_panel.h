#pragma once
// TFolPanel: the panel of every editor panel. Init fires OnInit, where the
// panel's owner fills the panel's controls, then focuses ActiveControl.
#include "platform/classes/event.h"
#include "platform/controls/panels.h"

class TFolPanel : public TPanel {
  FOLIAN_CLASS(TFolPanel, TPanel)

 public:
  // Shows hints.
  explicit TFolPanel(TComponent* owner);
  static void DefineClass(TPropertyBuilder<TFolPanel>& p);

  // OnInit; then ActiveControl becomes the active control of the panel's
  // form, with its whole text selected when it is an edit.
  virtual void Init();

  // Cleared when the control goes.
  TWinControl* ActiveControl() const { return activeControl_; }
  void SetActiveControl(TWinControl* control);
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool value) { multiSelect_ = value; }

  void Notification(TComponent* component, TOperation operation) override;

  TNotifyEvent OnInit;

 private:
  TWinControl* activeControl_ = nullptr;
  bool multiSelect_ = true;
};
