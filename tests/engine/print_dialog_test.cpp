/*
 * Runs the print dialog without a real window, by putting a function in the window's place, and
 * checks both directions of the exchange. On the way in, the dialog's properties become the flags,
 * page numbers and device mode of a TPrintDlg. On the way out, a confirmed answer is written to
 * the dialog and its printer, while a cancelled one leaves both alone. Tests set answer and
 * confirm before calling Execute, then read the given data or the properties.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/output/print_dialog.h"
#include "platform/printing/printer.h"

namespace {

// Stands in for the dialog window: records what the dialog was given and
// answers as a user would.
class PrintDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto& names = printer.Printers();
    printer.SetPrinterIndex(static_cast<Integer>(std::find(names.begin(), names.end(), "PDF file") - names.begin()));
    dialog = CreateUnique<TQRPrintDialog>(nullptr);
    dialog->SetPrinter(&printer);
    previous = SetPrintDialogWindow([this](TQRCommonDialog& shown, TPrintDlg& data) {
      EXPECT_EQ(&shown, dialog.get());
      // Copied before the answer changes anything, so tests see what the dialog passed in and not
      // what the user made of it.
      given = data;
      shown.DoShow();
      if (answer) answer(data);
      shown.DoClose();
      // Becomes the outcome of Execute: false acts as Cancel.
      return confirm;
    });
  }
  // The replacement function captures this fixture, so it must be gone before the fixture is.
  void TearDown() override { SetPrintDialogWindow(previous); }

  TPrinter printer;
  TObjectPtr<TQRPrintDialog> dialog;
  TPrintDialogWindow previous;
  std::optional<TPrintDlg> given;
  std::function<void(TPrintDlg&)> answer;
  bool confirm = true;
};

TEST_F(PrintDialogTest, FlagsFollowTheProperties) {
  struct Case {
    TPrintDialogOptions options;
    TPrintRange range;
    bool collate, toFile;
    LongWord expected;
  };
  const LongWord hooks = PD_ENABLEPRINTHOOK | PD_ENABLESETUPHOOK;
  // The options work in reverse: a missing one adds a flag that hides or forbids something, so the
  // empty set gives the most flags. All pages has no flag of its own. In the last case
  // poDisablePrintToFile disables the box, and poPrintToFile keeps it from being hidden.
  const std::vector<Case> cases = {
      {{}, prAllPages, false, false, hooks | PD_HIDEPRINTTOFILE | PD_NOPAGENUMS | PD_NOSELECTION | PD_NOWARNING},
      {{poPageNums, poSelection, poWarning}, prPageNums, false, false, hooks | PD_PAGENUMS | PD_HIDEPRINTTOFILE},
      {{poPrintToFile, poSelection, poWarning, poHelp}, prSelection, true, true,
       hooks | PD_SELECTION | PD_COLLATE | PD_PRINTTOFILE | PD_NOPAGENUMS | PD_SHOWHELP},
      {{poPrintToFile, poDisablePrintToFile, poPageNums, poSelection, poWarning}, prAllPages, false, false,
       hooks | PD_DISABLEPRINTTOFILE},
  };
  // Cancelling keeps each Execute from writing the answer back into the properties between cases.
  confirm = false;
  for (const Case& c : cases) {
    dialog->SetOptions(c.options);
    dialog->SetPrintRange(c.range);
    dialog->SetCollate(c.collate);
    dialog->SetPrintToFile(c.toFile);
    dialog->Execute();
    ASSERT_TRUE(given);
    EXPECT_EQ(given->Flags, c.expected) << std::hex << given->Flags;
  }
}

TEST_F(PrintDialogTest, TheDialogGetsThePagesAndACopyOfThePrintersDeviceMode) {
  dialog->SetFromPage(2);
  dialog->SetToPage(4);
  dialog->SetMinPage(1);
  dialog->SetMaxPage(9);
  confirm = false;
  // Changes the orientation in the device mode and then cancels. The printer must stay portrait,
  // which shows that the dialog worked on a copy.
  answer = [](TPrintDlg& data) { TDeviceModeLock(data.hDevMode)->dmOrientation = DMORIENT_LANDSCAPE; };
  EXPECT_FALSE(dialog->Execute());
  EXPECT_EQ(given->nFromPage, 2);
  EXPECT_EQ(given->nToPage, 4);
  EXPECT_EQ(given->nMinPage, 1);
  EXPECT_EQ(given->nMaxPage, 9);
  ASSERT_TRUE(given->hDevNames);
  EXPECT_EQ(given->hDevNames->device, "PDF file");
  // Cancelled: the printer and the properties stay as they were.
  EXPECT_EQ(printer.Orientation(), poPortrait);
  EXPECT_EQ(dialog->FromPage(), 2);
}

TEST_F(PrintDialogTest, OkTakesTheUsersChoices) {
  answer = [](TPrintDlg& data) {
    // Both range bits are cleared first, so that pages is the one range left set.
    data.Flags = (data.Flags & ~(PD_SELECTION | PD_PAGENUMS)) | PD_PAGENUMS | PD_COLLATE | PD_PRINTTOFILE;
    data.nFromPage = 3;
    data.nToPage = 5;
    data.nCopies = 2;
    TDeviceModeLock(data.hDevMode)->dmOrientation = DMORIENT_LANDSCAPE;
  };
  EXPECT_TRUE(dialog->Execute());
  EXPECT_EQ(dialog->PrintRange(), prPageNums);
  EXPECT_TRUE(dialog->Collate());
  EXPECT_TRUE(dialog->PrintToFile());
  EXPECT_EQ(dialog->FromPage(), 3);
  EXPECT_EQ(dialog->ToPage(), 5);
  EXPECT_EQ(dialog->Copies(), 2);
  EXPECT_EQ(printer.Orientation(), poLandscape);
}

TEST_F(PrintDialogTest, OneCopyMeansTheCopiesTheDriverKeeps) {
  answer = [](TPrintDlg& data) {
    data.nCopies = 1;
    // A count of 1 in the dialog data gives way to the device mode's count, so 3 wins. The test
    // above returned 2, and that was taken as it stood.
    TDeviceModeLock(data.hDevMode)->dmCopies = 3;
  };
  ASSERT_TRUE(dialog->Execute());
  EXPECT_EQ(dialog->Copies(), 3);
}

TEST_F(PrintDialogTest, SelectionRangeAndShowAndCloseEvents) {
  int shows = 0, closes = 0;
  // The events fire because the fixture's window function calls DoShow and DoClose.
  dialog->OnShow = [&](TObject*) { ++shows; };
  dialog->OnClose = [&](TObject*) { ++closes; };
  answer = [](TPrintDlg& data) { data.Flags |= PD_SELECTION; };
  ASSERT_TRUE(dialog->Execute());
  EXPECT_EQ(dialog->PrintRange(), prSelection);
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(closes, 1);
}

TEST_F(PrintDialogTest, CopiesAlsoGoToThePrinter) {
  // No Execute here: the setter itself passes the count to the printer.
  dialog->SetCopies(4);
  EXPECT_EQ(printer.Copies(), 4);
}

TEST_F(PrintDialogTest, WithoutAWindowTheDialogIsCancelled) {
  // With no window function there is nobody to ask, so Execute returns false and changes nothing.
  // TearDown still puts the earlier function back.
  SetPrintDialogWindow(nullptr);
  dialog->SetFromPage(7);
  EXPECT_FALSE(dialog->Execute());
  EXPECT_EQ(dialog->FromPage(), 7);
}

// Needs no fixture, because the point is the state of a dialog that was never given a printer.
TEST(PrintDialogDefaultsTest, UsesTheApplicationsPrinterUntilGivenAnother) {
  auto dialog = CreateUnique<TQRPrintDialog>(nullptr);
  EXPECT_EQ(dialog->Printer(), &Printer());
  EXPECT_TRUE(dialog->Ctl3D());
  EXPECT_EQ(dialog->HelpContext(), 0);
  EXPECT_EQ(dialog->PrintRange(), prAllPages);
}

}  // namespace
