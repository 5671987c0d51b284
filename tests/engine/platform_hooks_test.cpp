// The report printer's hooks on the windowing layer: the print dialog
// through the dialog hook, and pending messages through the application.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine_startup.h"
#include "engine/output/platform_hooks.h"
#include "engine/output/print_dialog.h"
#include "engine/output/report_printer_hooks.h"
#include "platform/controls/application.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/form.h"
#include "platform/controls/print_dlg_window.h"
#include "platform/printing/printer.h"

namespace {

// Swaps the process-wide hooks for the duration of one test. SetUp first clears the print dialog
// and message hooks, keeping what was there, and then installs the ones under test; TearDown puts
// the old ones back. The message box hook captures `this`, so it must not outlive the fixture.
class PlatformHooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartEngine();
    previousWindow_ = SetPrintDialogWindow(nullptr);
    previousMessages_ = SetProcessMessagesHook(nullptr);
    previousBox_ = SetMessageBoxHook([this](const std::string& text, const std::string&, Cardinal) {
      boxes_.push_back(text);
      return IDOK;
    });
    InstallReportPrinterHooks();
    const auto& names = printer_.Printers();
    printer_.SetPrinterIndex(static_cast<Integer>(std::find(names.begin(), names.end(), "PDF file") - names.begin()));
    dialog_ = CreateUnique<TQRPrintDialog>(nullptr);
    dialog_->SetPrinter(&printer_);
    dialog_->SetOptions({poPageNums});
    dialog_->SetMinPage(1);
    dialog_->SetMaxPage(9);
    dialog_->SetHelpContext(42);
    dialog_->OnShow = [this](TObject*) { steps_.push_back("show"); };
    dialog_->OnClose = [this](TObject*) { steps_.push_back("close"); };
  }
  void TearDown() override {
    SetPrintDialogWindow(previousWindow_);
    SetProcessMessagesHook(previousMessages_);
    SetMessageBoxHook(previousBox_);
  }

  // Declared before dialog_ and therefore destroyed after it, since the dialog is given this
  // printer's address.
  TPrinter printer_;
  TObjectPtr<TQRPrintDialog> dialog_;
  std::vector<std::string> steps_;
  std::vector<std::string> boxes_;

 private:
  TPrintDialogWindow previousWindow_;
  TProcessMessagesHook previousMessages_;
  TMessageBoxHook previousBox_;
};

// Both rows make the same edits in the window, pages 3 to 5, and differ in the button alone. OK
// carries them into the dialog; Cancel leaves the values set before Execute, so the range stays
// prAllPages and the first page 0.
TEST_F(PlatformHooksTest, ThePrintDialogIsAnsweredThroughTheDialogHook) {
  struct Case {
    TModalResult pressed;
    bool accepted;
    TPrintRange range;
    Integer fromPage;
  };
  for (const Case& c : {Case{mrOk, true, prPageNums, 3}, Case{mrCancel, false, prAllPages, 0}}) {
    SCOPED_TRACE(c.pressed);
    // The rows share one dialog, and the accepted row leaves prPageNums and 3 behind; without this
    // reset the cancelled row would compare against those.
    dialog_->SetPrintRange(prAllPages);
    dialog_->SetFromPage(0);
    steps_.clear();
    TDialogHookScope hook([&](TObject& shown) {
      // A cast to a reference throws std::bad_cast if some other object is shown, so a wrong
      // window cannot pass unnoticed.
      auto& window = dynamic_cast<TPrintDlgWindow&>(shown);
      EXPECT_EQ(&window.Dialog(), dialog_.get());
      EXPECT_EQ(window.DialogData().nMaxPage, 9);
      EXPECT_EQ(window.HelpContext(), 42);
      steps_.push_back("window");
      window.DialogData().Flags |= PD_PAGENUMS;
      window.DialogData().nFromPage = 3;
      window.DialogData().nToPage = 5;
      return c.pressed;
    });
    EXPECT_EQ(dialog_->Execute(), c.accepted);
    EXPECT_EQ(steps_, (std::vector<std::string>{"show", "window", "close"}));
    EXPECT_EQ(dialog_->PrintRange(), c.range);
    EXPECT_EQ(dialog_->FromPage(), c.fromPage);
  }
}

TEST_F(PlatformHooksTest, HelpOpensTheDialogsTopic) {
  // The application object is shared with other tests, so requests are counted from here and not
  // from zero.
  const std::size_t before = Application->HelpRequests().size();
  TDialogHookScope hook([](TObject& shown) {
    dynamic_cast<TPrintDlgWindow&>(shown).Help();
    return mrCancel;
  });
  EXPECT_FALSE(dialog_->Execute());
  ASSERT_EQ(Application->HelpRequests().size(), before + 1);
  // 42 is the help context from SetUp, carried from the dialog to its window and on to the
  // request.
  EXPECT_EQ(Application->HelpRequests().back().data, 42);
}

// The exception stays inside Execute: its text reaches the message box with a full stop added, the
// result is false, and OnClose still follows OnShow.
TEST_F(PlatformHooksTest, AFailingDialogTellsTheUserAndAnswersCancelled) {
  TDialogHookScope hook([](TObject&) -> TModalResult { throw EInvalidOperation("No printer driver"); });
  EXPECT_FALSE(dialog_->Execute());
  EXPECT_EQ(boxes_, (std::vector<std::string>{"No printer driver."}));
  EXPECT_EQ(steps_, (std::vector<std::string>{"show", "close"})) << "the dialog hears that the window went";
}

TEST_F(PlatformHooksTest, PendingMessagesAreHandledThroughTheApplication) {
  TForm* form = Create<TForm>(nullptr);
  bool freed = false;
  // Turns the form's destruction into a flag: a component registered through FreeNotification is
  // told with opRemove when the other one goes.
  struct Watch : TComponent {
    explicit Watch(bool& freed) : TComponent(nullptr), freed_(freed) {}
    void Notification(TComponent* component, TOperation operation) override {
      TComponent::Notification(component, operation);
      if (operation == opRemove) freed_ = true;
    }
    bool& freed_;
  };
  auto watch = CreateUnique<Watch>(freed);
  form->FreeNotification(watch.get());
  // Release posts the form's destruction instead of doing it at once, so the flag stays false
  // until the messages are handled. The form has no owner, which leaves this as its only way to be
  // freed here.
  form->Release();
  EXPECT_FALSE(freed);
  ProcessPendingMessages();
  EXPECT_TRUE(freed) << "the posted release was handled";
}

}  // namespace
