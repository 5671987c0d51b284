#pragma once
// TfrmFolMemo: the window in which the memo panel edits a memo's lines: a
// memo named Memo filling the window (it has the focus) under a button
// strip ToolStrip with sbOpen (no action), sbOk (closes with OK) and
// sbCancel (closes with Cancel). The caller fills Memo's lines before
// Execute and copies them back after OK.
#include "platform/controls/form.h"

class TMemo;

class TfrmFolMemo : public TForm {
  FOLIAN_CLASS(TfrmFolMemo, TForm)

 public:
  explicit TfrmFolMemo(TComponent* owner) : TForm(owner) {}

  TMemo* Memo() const { return memo_; }
  // Shows the window modally through the dialog hook (dialog_hook.h), so
  // tests answer it as the user would; the button pressed.
  TModalResult Execute();

 protected:
  void InitComponents() override;

 private:
  TMemo* memo_ = nullptr;
};
