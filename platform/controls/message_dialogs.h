#pragma once
// Message dialogs: MessageDlg (a message with an icon of its type and a
// set of buttons, returning the button pressed as mrXxx) and ShowMessage.
// Both go through the dialog hook with a TMessageDialog describing them.
//
// The window's caption is "Warning", "Error", "Information" or "Confirm",
// and for mtCustom the application's title. OK (or else Yes) is the default
// button; Escape and the close button press Cancel, or else No, or else OK.
// Help shows the help context and leaves the dialog open.
#include <string>

#include "platform/classes/object.h"
#include "platform/classes/set.h"
#include "platform/controls/control_types.h"

FOLIAN_ENUM(TMsgDlgType, mtWarning, mtError, mtInformation, mtConfirmation, mtCustom);
FOLIAN_ENUM(TMsgDlgBtn, mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll,
            mbHelp);
using TMsgDlgButtons = TSet<TMsgDlgBtn>;

constexpr TModalResult mrNoToAll = mrAll + 1, mrYesToAll = mrNoToAll + 1;
inline const TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
inline const TMsgDlgButtons mbOKCancel{mbOK, mbCancel};
inline const TMsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};

// What a message dialog shows; the hook receives it.
class TMessageDialog : public TObject {
  FOLIAN_CLASS(TMessageDialog, TObject)

 public:
  TMessageDialog(std::string message, TMsgDlgType type, TMsgDlgButtons buttons, THelpContext helpContext);

  const std::string& Message() const { return message_; }
  TMsgDlgType DialogType() const { return type_; }
  TMsgDlgButtons Buttons() const { return buttons_; }
  THelpContext HelpContext() const { return helpContext_; }
  std::string Caption() const;
  TMsgDlgBtn DefaultButton() const;
  // The button Escape and the close button stand for.
  TMsgDlgBtn CancelButton() const;

  // Shows the window (or asks the hook) and returns the button's result.
  TModalResult Execute();

 private:
  TModalResult ShowWindow();

  std::string message_;
  TMsgDlgType type_;
  TMsgDlgButtons buttons_;
  THelpContext helpContext_;
};

// The result of a button (0 for mbHelp) and its caption ("&Yes", "OK" ...).
TModalResult ModalResultOf(TMsgDlgBtn button);
std::string ButtonCaption(TMsgDlgBtn button);

Integer MessageDlg(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons, THelpContext helpContext);
// A message with OK, under the application's title.
void ShowMessage(const std::string& message);
