#pragma once
// TFloatPanel: the tool window of a tool panel torn off its strip. Closing
// the window docks the panel back where it came from and frees the window.
#include "platform/controls/form.h"

class TMPanel;
class TWinControl;

class TFloatPanel : public TForm {
  FOLIAN_CLASS(TFloatPanel, TForm)

 public:
  explicit TFloatPanel(TComponent* owner) : TForm(owner) {}

  // A stay-on-top tool window owned by the panel's owner, captioned with
  // the panel's TabCaption ("Tools" without one) and as large as its
  // content; the panel moves into it and the strip it left rebuilds its
  // tabs.
  static TFloatPanel* CreateFor(TMPanel* panel);

  TMPanel* Panel() const { return panel_; }
  TWinControl* OldParent() const { return oldParent_; }

  void Notification(TComponent* component, TOperation operation) override;

 private:
  void FormClose(TCloseAction& action);

  TMPanel* panel_ = nullptr;
  TWinControl* oldParent_ = nullptr;
};
