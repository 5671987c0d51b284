/*
 * Describes a message dialog as an object and shows it with Qt. MessageDlg builds the object on
 * the stack, and Execute passes it to RunDialog together with a callback that opens the window.
 * One table gives each button its caption, result and Qt role, and the choice of default and
 * cancel buttons is made from the set that was asked for.
 */
#include "platform/controls/message_dialogs.h"

#include <QMessageBox>
#include <QPushButton>

#include <array>
#include <map>
#include <utility>

#include "platform/controls/application.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/qt_control_support.h"

using folian::controls::ToQString;

namespace {

struct TButtonInfo {
  const char* caption;
  TModalResult result;
  QMessageBox::ButtonRole role;
};

// Indexed by TMsgDlgBtn.
constexpr std::array<TButtonInfo, 11> kButtons{{
    {"&Yes", mrYes, QMessageBox::YesRole},
    {"&No", mrNo, QMessageBox::NoRole},
    {"OK", mrOk, QMessageBox::AcceptRole},
    {"Cancel", mrCancel, QMessageBox::RejectRole},
    {"&Abort", mrAbort, QMessageBox::RejectRole},
    {"&Retry", mrRetry, QMessageBox::AcceptRole},
    {"&Ignore", mrIgnore, QMessageBox::AcceptRole},
    {"&All", mrAll, QMessageBox::YesRole},
    {"N&o to All", mrNoToAll, QMessageBox::NoRole},
    {"Yes to &All", mrYesToAll, QMessageBox::YesRole},
    {"&Help", mrNone, QMessageBox::HelpRole},
}};

// The table must keep the order of TMsgDlgBtn; the index is not checked, so button must be one of
// its enumerators.
const TButtonInfo& InfoOf(TMsgDlgBtn button) { return kButtons[static_cast<std::size_t>(button)]; }

}  // namespace

TModalResult ModalResultOf(TMsgDlgBtn button) { return InfoOf(button).result; }
std::string ButtonCaption(TMsgDlgBtn button) { return InfoOf(button).caption; }

TMessageDialog::TMessageDialog(std::string message, TMsgDlgType type, TMsgDlgButtons buttons,
                               THelpContext helpContext)
    : message_(std::move(message)), type_(type), buttons_(buttons), helpContext_(helpContext) {}

std::string TMessageDialog::Caption() const {
  switch (type_) {
    case mtWarning:
      return "Warning";
    case mtError:
      return "Error";
    case mtInformation:
      return "Information";
    case mtConfirmation:
      return "Confirm";
    case mtCustom:
      // The custom type has no caption of its own and goes on to the application's title below.
      break;
  }
  TApplication* application = InitializeApplication();
  return application->Title();
}

TMsgDlgBtn TMessageDialog::DefaultButton() const {
  if (buttons_.Contains(mbOK)) return mbOK;
  if (buttons_.Contains(mbYes)) return mbYes;
  // The fallback may be missing from the set. For No and Cancel alone it is still mbRetry, which
  // matches no button in ShowWindow, so no default is set there.
  return mbRetry;
}

TMsgDlgBtn TMessageDialog::CancelButton() const {
  if (buttons_.Contains(mbCancel)) return mbCancel;
  if (buttons_.Contains(mbNo)) return mbNo;
  // This too may be a button that is not shown: for Abort, Retry and Ignore it is mbOK, and
  // ShowWindow then sets no escape button.
  return mbOK;
}

TModalResult TMessageDialog::Execute() {
  return RunDialog(*this, [this] { return ShowWindow(); });
}

TModalResult TMessageDialog::ShowWindow() {
  // In the order of TMsgDlgType, which is the index.
  static constexpr std::array<QMessageBox::Icon, 5> kIcons{QMessageBox::Warning, QMessageBox::Critical,
                                                           QMessageBox::Information, QMessageBox::Question,
                                                           QMessageBox::NoIcon};
  QMessageBox box(kIcons[static_cast<std::size_t>(type_)], ToQString(Caption()), ToQString(message_),
                  QMessageBox::NoButton, folian::controls::DialogParent());
  std::map<QAbstractButton*, TMsgDlgBtn> buttons;
  for (int i = 0; i < static_cast<int>(kButtons.size()); ++i) {
    const auto button = static_cast<TMsgDlgBtn>(i);
    if (!buttons_.Contains(button)) continue;
    QPushButton* pushButton = box.addButton(ToQString(InfoOf(button).caption), InfoOf(button).role);
    // The buttons are custom ones, so the value returned by exec does not identify them; the
    // clicked pointer is looked up here instead.
    buttons[pushButton] = button;
    if (button == DefaultButton()) box.setDefaultButton(pushButton);
    if (button == CancelButton()) box.setEscapeButton(pushButton);
  }
  for (;;) {
    box.exec();
    auto it = buttons.find(box.clickedButton());
    // Closed another way: as the cancel button.
    const TMsgDlgBtn pressed = it == buttons.end() ? CancelButton() : it->second;
    // The check against the set keeps the result of a button that was not shown from reaching the
    // caller, who gets mrCancel instead. Help does not return: the help is called and the same box
    // runs again.
    if (pressed != mbHelp) return buttons_.Contains(pressed) ? ModalResultOf(pressed) : mrCancel;
    InitializeApplication()->HelpContext(helpContext_);
  }
}

Integer MessageDlg(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons, THelpContext helpContext) {
  TMessageDialog dialog(message, type, buttons, helpContext);
  return dialog.Execute();
}

// mtCustom also means that the box has no icon.
void ShowMessage(const std::string& message) { MessageDlg(message, mtCustom, {mbOK}, 0); }
