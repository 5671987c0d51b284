/*
 * Checks the path of print settings from a printer into the dialog data, on to Qt's printer and
 * dialog, and back again. The dialog data carries a device mode of its own, so the printer changes
 * when the data is applied and not before. The Qt tests set values on one side, convert, and
 * compare the other side, including flags that must be cleared or left alone.
 */
#include <gtest/gtest.h>

#include <QPrintDialog>
#include <QPrinter>

#include "platform/printing/paper.h"
#include "platform/printing/print_dialog_data.h"
#include "platform/printing/printer.h"
#include "platform/printing/qt_print_dialog.h"
#include "tests/platform/printing/printing_test_support.h"

namespace {

class PrintDialogData : public ::testing::Test {
 protected:
  void SetUp() override {
    folian::test::EnsureWidgetApplication();
    const auto& names = printer.Printers();
    printer.SetPrinterIndex(static_cast<Integer>(std::find(names.begin(), names.end(), "PDF file") - names.begin()));
  }

  // Copies the block out while it is locked. The lock ends with the function, so callers hold a
  // plain value and need no unlock.
  static TDeviceMode ModeOf(const TPrintDlg& data) {
    TDeviceModeLock lock(data.hDevMode);
    return *lock;
  }

  folian::test::PdfOutputFolder output;
  TPrinter printer;
};

TEST_F(PrintDialogData, FilledFromThePrinterWithACopyOfItsDeviceMode) {
  printer.SetOrientation(poLandscape);
  TPrintDlg data;
  FillPrintDlgFromPrinter(printer, data);
  ASSERT_TRUE(data.hDevNames);
  // The order is driver, device, port, unlike GetPrinter, which puts the device first.
  EXPECT_EQ(*data.hDevNames, (TDevNames{"PDF", "PDF file", "FILE:"}));
  EXPECT_EQ(ModeOf(data).dmOrientation, DMORIENT_LANDSCAPE);

  // The dialog's copy changes nothing until it is applied.
  data.hDevMode.Lock()->dmCopies = 7;
  // Balances the bare Lock in the line above.
  data.hDevMode.Unlock();
  EXPECT_EQ(printer.Copies(), 1);
  ApplyPrintDlgToPrinter(data, printer);
  EXPECT_EQ(printer.Copies(), 7);
  // Applying the data must carry over the untouched fields too, not just the changed copy count.
  EXPECT_EQ(printer.Orientation(), poLandscape);
}

TEST_F(PrintDialogData, ToQtPrinterAndBack) {
  TPrintDlg data;
  FillPrintDlgFromPrinter(printer, data);
  {
    TDeviceModeLock mode(data.hDevMode);
    mode->dmPaperSize = DMPAPER_A5;
    mode->dmOrientation = DMORIENT_LANDSCAPE;
  }
  // The two range and collation flags have a counterpart in QPrinter; the other two are there as
  // the kind of flag a caller sets for the dialog itself.
  data.Flags = PD_PAGENUMS | PD_COLLATE | PD_NOSELECTION | PD_ENABLEPRINTHOOK;
  data.nFromPage = 2;
  data.nToPage = 5;
  data.nCopies = 3;

  QPrinter qt(QPrinter::HighResolution);
  PrintDlgToQPrinter(data, qt);
  EXPECT_EQ(qt.outputFormat(), QPrinter::PdfFormat);
  EXPECT_EQ(qt.printRange(), QPrinter::PageRange);
  EXPECT_EQ(qt.fromPage(), 2);
  EXPECT_EQ(qt.toPage(), 5);
  EXPECT_EQ(qt.copyCount(), 3);
  EXPECT_TRUE(qt.collateCopies());

  // What a user might change in the dialog.
  qt.setPrintRange(QPrinter::AllPages);
  qt.setCollateCopies(false);
  qt.setCopyCount(2);
  TPrintDlg back;
  // Starts with page numbers and collation switched on, to prove that the way back clears stale
  // flags and does not merely add new ones.
  back.Flags = PD_NOSELECTION | PD_ENABLEPRINTHOOK | PD_PAGENUMS | PD_COLLATE;
  PrintDlgFromQPrinter(qt, back);
  // Both flags that QPrinter cannot express survive the conversion.
  EXPECT_EQ(back.Flags, PD_NOSELECTION | PD_ENABLEPRINTHOOK);
  EXPECT_EQ(back.nCopies, 2);
  ASSERT_TRUE(back.hDevNames);
  EXPECT_EQ(back.hDevNames->device, "PDF file");
  const TDeviceMode mode = ModeOf(back);
  // Paper and orientation travelled through QPrinter alone, since this data started without the
  // first one's device mode.
  EXPECT_EQ(mode.dmPaperSize, DMPAPER_A5);
  EXPECT_EQ(mode.dmOrientation, DMORIENT_LANDSCAPE);
  // The copy count must arrive in both places, nCopies and the device mode.
  EXPECT_EQ(mode.dmCopies, 2);

  qt.setPrintRange(QPrinter::Selection);
  PrintDlgFromQPrinter(qt, back);
  // The same data is used again, so the result also shows that PD_NOSELECTION does not suppress a
  // selection reported by Qt.
  EXPECT_EQ(back.Flags & (PD_SELECTION | PD_PAGENUMS), PD_SELECTION);
}

TEST_F(PrintDialogData, DialogOptionsFollowTheFlags) {
  struct Case {
    LongWord flags;
    bool selection, pageRange, toFile;
  };
  // The options are on unless a flag takes them away. Hiding and disabling print to file have the
  // same effect here, as both clear the one Qt option.
  const Case cases[] = {
      {0, true, true, true},
      {PD_NOSELECTION | PD_NOPAGENUMS, false, false, true},
      {PD_HIDEPRINTTOFILE, true, true, false},
      {PD_DISABLEPRINTTOFILE | PD_NOSELECTION, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    QPrinter qt(QPrinter::HighResolution);
    QPrintDialog dialog(&qt);
    TPrintDlg data;
    // Page numbers are requested in all the cases, so the second one asks for a range that its own
    // flags forbid.
    data.Flags = c.flags | PD_PAGENUMS;
    data.nMinPage = 1;
    data.nMaxPage = 9;
    data.nFromPage = 3;
    data.nToPage = 4;
    PrintDlgToDialog(data, dialog);
    EXPECT_EQ(dialog.testOption(QAbstractPrintDialog::PrintSelection), c.selection);
    EXPECT_EQ(dialog.testOption(QAbstractPrintDialog::PrintPageRange), c.pageRange);
    EXPECT_EQ(dialog.testOption(QAbstractPrintDialog::PrintToFile), c.toFile);
    EXPECT_EQ(dialog.minPage(), 1);
    EXPECT_EQ(dialog.maxPage(), 9);
    // Page numbers asked for where they are switched off: all pages.
    EXPECT_EQ(dialog.printRange(), c.pageRange ? QAbstractPrintDialog::PageRange : QAbstractPrintDialog::AllPages);
    // The page numbers are kept even when the range falls back to all pages.
    EXPECT_EQ(dialog.fromPage(), 3);
    EXPECT_EQ(dialog.toPage(), 4);
  }
}

}  // namespace
