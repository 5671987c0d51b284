#pragma once
// The window that asks for a database password when a server wants one:
// a label naming the database and the user, a password edit (characters
// hidden), OK and Cancel. It goes through the dialog hook (dialog_hook.h),
// so tests answer it as the user would: the hook gets the dialog, may type
// into PasswordEdit and returns mrOk or mrCancel.
//
// The password is handed to the caller only; it is never logged or kept.
#include <optional>
#include <string>

#include "platform/controls/form.h"

class TLabel;
class TEdit;
class TButton;

class TDatabasePasswordDialog : public TForm {
  FOLIAN_CLASS(TDatabasePasswordDialog, TForm)

 public:
  // `title` names the database (its alias), `user` the login (may be empty).
  TDatabasePasswordDialog(TComponent* owner, const std::string& title, const std::string& user);

  TLabel* PromptLabel() const { return promptLabel_; }
  TEdit* PasswordEdit() const { return passwordEdit_; }
  TButton* OkButton() const { return okButton_; }
  TButton* CancelButton() const { return cancelButton_; }

  // Shows the window modally (or asks the hook): the password typed on OK,
  // nothing on Cancel.
  std::optional<std::string> Execute();

 private:
  TLabel* promptLabel_ = nullptr;
  TEdit* passwordEdit_ = nullptr;
  TButton* okButton_ = nullptr;
  TButton* cancelButton_ = nullptr;
};

// Asks for the password of `user` for the database `title`; nothing when
// the user cancels. Fits Session()->OnPassword.
std::optional<std::string> AskDatabasePassword(const std::string& title, const std::string& user);
// Makes Session()->OnPassword ask with the window above.
void InstallDatabasePasswordPrompt();
