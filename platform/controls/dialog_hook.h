#pragma once
// The one hook every dialog of this layer goes through: the common dialogs
// (open, save, colour, font, print, printer setup) and the message dialogs
// (MessageDlg, ShowMessage). With a hook set, no window opens: the hook gets
// the dialog object, plays the user (it may change the dialog's values, as
// the user would in the window) and returns the button the user pressed:
// mrOk / mrCancel for the common dialogs, any mrXxx for a message dialog.
// Without a hook the real window runs.
#include <functional>
#include <utility>

#include "platform/controls/control_types.h"

class TObject;

using TDialogHook = std::function<TModalResult(TObject& dialog)>;

// Installs the hook and returns the previous one; empty restores the windows.
TDialogHook SetDialogHook(TDialogHook hook);

// Installs a hook for the life of the scope (tests).
class TDialogHookScope {
 public:
  explicit TDialogHookScope(TDialogHook hook) : previous_(SetDialogHook(std::move(hook))) {}
  ~TDialogHookScope() { SetDialogHook(std::move(previous_)); }
  TDialogHookScope(const TDialogHookScope&) = delete;
  TDialogHookScope& operator=(const TDialogHookScope&) = delete;

 private:
  TDialogHook previous_;
};

// Platform-internal: answers `dialog` through the hook when one is set,
// else by `showWindow`, which runs the real window.
TModalResult RunDialog(TObject& dialog, const std::function<TModalResult()>& showWindow);
