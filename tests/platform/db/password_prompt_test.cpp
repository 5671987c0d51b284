// The database password prompt: what it shows, what it hands back, and the
// real modal window.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTimer>

#include "platform/controls/application.h"
#include "platform/controls/buttons.h"
#include "platform/controls/clipboard.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/edits.h"
#include "platform/controls/label.h"
#include "platform/controls/qt_widget_host.h"
#include "platform/controls/screen.h"
#include "platform/db/db_startup.h"
#include "platform/db/password_prompt.h"
#include "platform/db/session.h"

namespace folian::test {
namespace {

// The session outlives a single test, so its password handler is cleared each time; otherwise one
// test's handler would answer in the next.
class PasswordPromptTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartDatabase(); }
  void TearDown() override { Session()->OnPassword = nullptr; }
};

TEST_F(PasswordPromptTest, TheHookAnswersAsTheUser) {
  InstallDatabasePasswordPrompt();
  ASSERT_TRUE(static_cast<bool>(Session()->OnPassword));
  struct Case {
    const char* user;
    TModalResult pressed;
    const char* prompt;
    std::optional<std::string> answer;
  };
  const Case cases[] = {
      {"asker", mrOk, "Password of asker for ShopPg:", "s3cret"},
      {"", mrOk, "Password for ShopPg:", ""},
      {"a&b", mrCancel, "Password of a&b for ShopPg:", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user);
    std::string shown;
    bool hidden = false;
    // Runs in place of the modal window, and its return value counts as the button pressed. It
    // captures this round's locals by reference, so it must end with the round.
    TDialogHookScope hook([&](TObject& dialog) {
      auto& prompt = dynamic_cast<TDatabasePasswordDialog&>(dialog);
      shown = prompt.PromptLabel()->Caption();
      hidden = prompt.PasswordEdit()->PasswordChar() != '\0';
      EXPECT_EQ(prompt.ActiveControl(), prompt.PasswordEdit());
      // The cancelled case types a text as well, to show that Cancel drops it.
      prompt.PasswordEdit()->SetText(c.answer.value_or("typed, then cancelled"));
      return c.pressed;
    });
    // An empty password confirmed with OK comes back as "", which differs from the nullopt of
    // Cancel.
    EXPECT_EQ(Session()->OnPassword("ShopPg", c.user), c.answer);
    EXPECT_EQ(shown, c.prompt);
    EXPECT_TRUE(hidden);
  }
}

TEST_F(PasswordPromptTest, TheWindowHidesThePasswordAndReturnsItOnOk) {
  Clipboard()->SetAsText("before");
  bool checked = false;
  // Queued before the blocking call below, so it runs inside the dialog's own event loop.
  QTimer::singleShot(0, [&checked] {
    TDatabasePasswordDialog* dialog = nullptr;
    // The dialog is created inside the call, so it has to be looked up among the open forms.
    for (Integer i = 0; i < Screen->FormCount() && dialog == nullptr; ++i)
      dialog = dynamic_cast<TDatabasePasswordDialog*>(Screen->Forms(i));
    if (dialog == nullptr) return;  // the window never came: the result shows it
    TEdit& edit = *dialog->PasswordEdit();
    if (auto* line = dynamic_cast<QLineEdit*>(edit.WidgetHost()->Widget())) {
      EXPECT_EQ(line->echoMode(), QLineEdit::Password);
      // Typed into the native widget, so the text must find its way back to the edit.
      line->insert("pa55");
      EXPECT_EQ(edit.Text(), "pa55");
      edit.SelectAll();
      edit.CopyToClipboard();
      edit.CutToClipboard();
      EXPECT_EQ(edit.Text(), "pa55") << "a password cannot be cut";
      checked = true;
    }
    // Clicked even when the widget check above fails, since the modal call would otherwise not
    // return.
    dialog->OkButton()->Click();
  });
  EXPECT_EQ(AskDatabasePassword("ShopPg", "asker"), std::optional<std::string>("pa55"));
  // Catches the case where the checks in the timer were skipped.
  EXPECT_TRUE(checked);
  EXPECT_EQ(Clipboard()->AsText(), "before") << "a password is not copied";
}

}  // namespace
}  // namespace folian::test
