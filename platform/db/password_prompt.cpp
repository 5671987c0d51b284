/*
 * Builds a small modal dialog that asks for a database password and returns the text as an
 * optional, empty on anything but OK. AskDatabasePassword creates the dialog, runs it once and
 * destroys it; InstallDatabasePasswordPrompt puts that function into the session's OnPassword, so
 * that it can be called when a password is needed.
 */
#include "platform/db/password_prompt.h"

#include "platform/controls/buttons.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/edits.h"
#include "platform/controls/label.h"
#include "platform/db/session.h"

namespace {

// Title "Sales" and user "clerk" give "Password of clerk for Sales:"; without a user it is
// "Password for Sales:".
std::string PromptText(const std::string& title, const std::string& user) {
  if (user.empty()) return "Password for " + title + ":";
  return "Password of " + user + " for " + title + ":";
}

TButton* AddButton(TForm& form, const std::string& caption, TModalResult result, Integer left) {
  auto* button = Create<TButton>(&form);
  button->SetParent(&form);
  button->SetCaption(caption);
  // Pressing the button closes the modal form with this result, which Execute then reads.
  button->SetModalResult(result);
  button->SetBounds(left, 72, 75, 25);
  return button;
}

}  // namespace

TDatabasePasswordDialog::TDatabasePasswordDialog(TComponent* owner, const std::string& title, const std::string& user)
    : TForm(owner) {
  SetCaption("Database Password");
  SetBorderStyle(bsDialog);
  SetBorderIcons({biSystemMenu});
  SetPosition(poScreenCenter);
  SetClientWidth(260);
  SetClientHeight(106);

  passwordEdit_ = Create<TEdit>(this);
  passwordEdit_->SetParent(this);
  passwordEdit_->SetBounds(8, 36, 244, 21);
  passwordEdit_->SetPasswordChar('*');

  promptLabel_ = Create<TLabel>(this);
  promptLabel_->SetParent(this);
  promptLabel_->SetBounds(8, 12, 244, 17);
  promptLabel_->SetShowAccelChar(false);  // names may hold "&"
  promptLabel_->SetCaption(PromptText(title, user));

  okButton_ = AddButton(*this, "OK", mrOk, 96);
  okButton_->SetDefault(true);
  // Ends at 177 + 75 = 252, in line with the edit's right edge at 8 + 244.
  cancelButton_ = AddButton(*this, "Cancel", mrCancel, 177);
  cancelButton_->SetCancel(true);
  SetActiveControl(passwordEdit_);
}

std::optional<std::string> TDatabasePasswordDialog::Execute() {
  const TModalResult result = RunDialog(*this, [this] { return ShowModal(); });
  std::optional<std::string> password;
  if (result == mrOk) password = passwordEdit_->Text();
  // The copy is taken first; clearing then removes the typed text from the edit on OK and Cancel
  // alike.
  passwordEdit_->Clear();
  return password;
}

std::optional<std::string> AskDatabasePassword(const std::string& title, const std::string& user) {
  auto dialog = CreateUnique<TDatabasePasswordDialog>(nullptr, title, user);
  return dialog->Execute();
}

void InstallDatabasePasswordPrompt() { Session()->OnPassword = AskDatabasePassword; }
