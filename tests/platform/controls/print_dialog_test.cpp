// The print and printer-setup dialogs: the print-dialog record they show
// and how the answer comes back into the properties and the printer.
#include "platform/controls/dialog_hook.h"
#include "platform/controls/print_dialogs.h"
#include "platform/printing/printer.h"
#include "tests/platform/controls/std_controls_fixture.h"

namespace folian::test {
namespace {

// The dialog works on a printer owned by the fixture, and a TDialogHookScope stands in for the
// user: its callback receives the shown dialog, reads or edits the record from DialogData and
// returns the button pressed. The tests then check what Execute carried back into the dialog and
// the printer.
class PrintDialogTest : public StdControlsTest {
 protected:
  void SetUp() override {
    StdControlsTest::SetUp();
    // Selects the last printer in the list. The size is made signed before the subtraction, so an
    // empty list gives -1 and not a huge index.
    printer_.SetPrinterIndex(static_cast<Integer>(printer_.Printers().size()) - 1);
    dialog_ = Create<TPrintDialog>(nullptr);
    dialog_->SetPrinter(&printer_);
  }
  void TearDown() override {
    // The dialog holds a pointer to printer_, so it goes first; the printer is a member and lives
    // until the fixture is destroyed.
    dialog_->Free();
    StdControlsTest::TearDown();
  }
  TPrinter printer_;
  TPrintDialog* dialog_ = nullptr;
};

TEST_F(PrintDialogTest, TheRecordCarriesRangePagesCopiesAndOptions) {
  // Only page numbers are allowed. Each option left out must show up as a flag that disables or
  // hides its part of the dialog.
  dialog_->SetOptions({poPageNums});
  dialog_->SetPrintRange(prPageNums);
  dialog_->SetMinPage(1);
  dialog_->SetMaxPage(12);
  dialog_->SetFromPage(2);
  dialog_->SetToPage(5);
  dialog_->SetCopies(2);
  dialog_->SetCollate(true);
  // The record is copied inside the callback because it exists only while the dialog is shown:
  // after Execute, DialogData is null again.
  TPrintDlg seen;
  TDialogHookScope hook([&](TObject& shown) {
    seen = *dynamic_cast<TPrintDialog&>(shown).DialogData();
    return mrCancel;
  });
  EXPECT_FALSE(dialog_->Execute());
  // Both range bits are masked, so this also proves that the selection bit is off.
  EXPECT_EQ(seen.Flags & (PD_PAGENUMS | PD_SELECTION), PD_PAGENUMS);
  EXPECT_TRUE(seen.Flags & PD_COLLATE);
  EXPECT_TRUE(seen.Flags & PD_NOSELECTION) << "no poSelection";
  EXPECT_TRUE(seen.Flags & PD_HIDEPRINTTOFILE) << "no poPrintToFile";
  EXPECT_TRUE(seen.Flags & PD_NOWARNING) << "no poWarning";
  EXPECT_FALSE(seen.Flags & PD_NOPAGENUMS);
  EXPECT_EQ(seen.nFromPage, 2);
  EXPECT_EQ(seen.nToPage, 5);
  EXPECT_EQ(seen.nMinPage, 1);
  EXPECT_EQ(seen.nMaxPage, 12);
  EXPECT_EQ(seen.nCopies, 2);
  ASSERT_TRUE(seen.hDevNames.has_value());
  EXPECT_EQ(seen.hDevNames->device, printer_.Printers().back());
  // Cancel leaves the properties as they were.
  EXPECT_EQ(dialog_->PrintRange(), prPageNums);
  EXPECT_EQ(dialog_->FromPage(), 2);
  EXPECT_EQ(dialog_->DialogData(), nullptr);
}

TEST_F(PrintDialogTest, AnAcceptedRecordComesBackIntoThePropertiesAndThePrinter) {
  struct Case {
    LongWord rangeFlag;
    TPrintRange range;
  };
  // All pages has no flag of its own; it is the case where neither range bit is set.
  for (Case c : {Case{PD_PAGENUMS, prPageNums}, Case{PD_SELECTION, prSelection}, Case{0, prAllPages}}) {
    SCOPED_TRACE(c.range);
    TDialogHookScope hook([&](TObject& shown) {
      TPrintDlg& data = *dynamic_cast<TPrintDialog&>(shown).DialogData();
      // The old range bits are cleared first, because the same dialog is used for all passes and
      // starts the second with the page range accepted in the first.
      data.Flags = (data.Flags & ~(PD_PAGENUMS | PD_SELECTION)) | c.rangeFlag | PD_PRINTTOFILE;
      data.nFromPage = 3;
      data.nToPage = 7;
      data.nCopies = 4;
      return mrOk;
    });
    ASSERT_TRUE(dialog_->Execute());
    EXPECT_EQ(dialog_->PrintRange(), c.range);
    EXPECT_EQ(dialog_->FromPage(), 3);
    EXPECT_EQ(dialog_->ToPage(), 7);
    EXPECT_EQ(dialog_->Copies(), 4);
    EXPECT_TRUE(dialog_->PrintToFile());
    EXPECT_FALSE(dialog_->Collate());
    // The copies reach the printer as well as the dialog's property.
    EXPECT_EQ(printer_.Copies(), 4);
  }
}

TEST_F(PrintDialogTest, OneCopyInTheRecordTakesThePrintersOwnCount) {
  printer_.SetCopies(3);
  TDialogHookScope hook([](TObject& shown) {
    // A count of 1 does not overwrite the printer's setting: the dialog reports the printer's 3.
    // The count of 4 in the test above does come through from the record.
    dynamic_cast<TPrintDialog&>(shown).DialogData()->nCopies = 1;
    return mrOk;
  });
  ASSERT_TRUE(dialog_->Execute());
  EXPECT_EQ(dialog_->Copies(), 3);
}

TEST_F(PrintDialogTest, TheSetupDialogChoosesThePrinter) {
  TPrinter other;
  auto setup = TObjectPtr<TPrinterSetupDialog>(Create<TPrinterSetupDialog>(nullptr));
  setup->SetPrinter(&other);
  const std::string pdf = other.Printers().back();
  TDialogHookScope hook([&](TObject& shown) {
    TPrintDlg& data = *dynamic_cast<TPrinterSetupDialog&>(shown).DialogData();
    // This flag is what tells the setup dialog's record from that of the print dialog.
    EXPECT_TRUE(data.Flags & PD_PRINTSETUP);
    // Only the device name changes; driver and output are carried over from the record. The
    // printer must then find its index from that name.
    data.hDevNames = TDevNames{data.hDevNames->driver, pdf, data.hDevNames->output};
    return mrOk;
  });
  ASSERT_TRUE(setup->Execute());
  EXPECT_EQ(other.Printers()[static_cast<std::size_t>(other.PrinterIndex())], pdf);
}

}  // namespace
}  // namespace folian::test
