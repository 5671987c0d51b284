#pragma once
// What the shell's small dialogs share: buttons that close their dialog
// with a modal result, the texts of the OK, Cancel and Help buttons, and
// one modal show of a window made for it.
#include <functional>

#include "designer/widgets/window_layout.h"
#include "platform/classes/object.h"
#include "platform/controls/application.h"
#include "platform/controls/buttons.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/form.h"

// Layout factories (TLayoutRow::create) of the buttons that close their
// dialog with mrOk, and with mrCancel (which also answers Escape).
TComponent* LayoutOkButton(TWinControl& root, const TLayoutRow& row);
TComponent* LayoutCancelButton(TWinControl& root, const TLayoutRow& row);

// Caption and hint of the window's btnOk, btnCancel and btnHelp from the
// string table.
void SetDialogButtonTexts(TForm& window);
// btnHelp asks for the window's help context.
void ConnectHelpButton(TForm& window);

// Makes a T owned by the application, lets `prepare` adjust it, shows it
// modally through the dialog hook and frees it, whatever happens.
template <typename T>
TModalResult ShowModalOnce(const std::function<void(T&)>& prepare = {}) {
  TObjectPtr<T> window(Create<T>(Application));
  if (prepare) prepare(*window);
  return RunDialog(*window, [&window] { return window->ShowModal(); });
}
