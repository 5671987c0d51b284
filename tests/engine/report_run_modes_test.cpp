// The ways to start a run besides the preview: printing onto the installed
// printer (the built-in PDF printer here, read back with pdftotext) and
// the printer set-up dialog that fills the report's printer settings.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/band.h"
#include "engine/model/page.h"
#include "engine/model/report.h"
#include "engine/output/print_dialog.h"
#include "engine/output/report_printer.h"
#include "engine/output/report_printer_settings.h"
#include "engine/printables/label.h"
#include "engine/run/band_engine.h"
#include "platform/printing/print_dialog_data.h"
#include "tests/engine/band_engine_support.h"
#include "tests/engine/memory_dataset.h"
#include "tests/engine/report_page_support.h"

namespace folian::test {
namespace {

// Gives the tests a report with three records and a detail band so tall that they fill two pages,
// the count that both the PDF and the page range of the set-up dialog are checked against.
class RunModesTest : public BandEngineTest {
 protected:
  void SetUp() override {
    BandEngineTest::SetUp();
    TQRCustomBand* detail = AddBand(rbDetail, "Detail", 1300);
    auto* label = Create<TQRLabel>(&Form());
    label->SetParent(detail);
    label->SetCaption("Printed line");
    Report().SetDataSet(AddDataSet("Data", {"V"}, {{"1"}, {"2"}, {"3"}}));
  }
};

TEST_F(RunModesTest, PrintRunsTheReportOntoThePrinterAndLetsGoOfIt) {
  PdfOutputFolder pdfs;
  int afterPrint = 0;
  Report().AfterPrint = [&afterPrint](TObject*) { ++afterPrint; };
  Report().SetShowProgress(false);
  PrintReport(Report());
  ASSERT_EQ(pdfs.Files().size(), 1u);
  EXPECT_EQ(PdfPageCount(pdfs.Files()[0]), 2);
  EXPECT_NE(PdfPageText(pdfs.Files()[0], 1).find("Printed line"), std::string::npos);
  EXPECT_EQ(afterPrint, 1);
  EXPECT_EQ(Report().QRPrinter(), nullptr);
  EXPECT_TRUE(Report().RunState().Available);
}

class PrinterSetupTest : public RunModesTest {
 protected:
  void SetUp() override {
    RunModesTest::SetUp();
    // The replacement window copies the data it was given before it changes any of it, then always
    // fills in 3 copies and pages 2 to 4; only `answer` tells the caller whether to use them.
    previous = SetPrintDialogWindow([this](TQRCommonDialog&, TPrintDlg& data) {
      given = data;
      data.nCopies = 3;
      // Overwrites the given flags with PD_PAGENUMS, the Win32 mark for a chosen page range.
      data.Flags = PD_PAGENUMS;
      data.nFromPage = 2;
      data.nToPage = 4;
      return answer;
    });
  }
  void TearDown() override {
    // The window's lambda holds `this`, so it must be gone before the fixture is.
    SetPrintDialogWindow(previous);
    RunModesTest::TearDown();
  }
  TPrintDialogWindow previous;
  TPrintDlg given;
  bool answer = true;
};

TEST_F(PrinterSetupTest, AConfirmedDialogFillsThePrinterSettings) {
  ReportPrinterSetup(Report());
  EXPECT_EQ(given.nMaxPage, 9999) << "no finished pages to choose from";
  const TQRReportPrinterSettings& settings = *Report().PrinterSettings();
  EXPECT_EQ(settings.Copies(), 3);
  EXPECT_EQ(settings.FirstPage(), 2);
  EXPECT_EQ(settings.LastPage(), 4);
  EXPECT_EQ(Report().QRPrinter(), nullptr) << "the printer probe is not left behind";
}

TEST_F(PrinterSetupTest, ACancelledDialogChangesNothingAndFinishedPagesBoundTheRange) {
  Run();
  // The window still writes pages 2 to 4, so a first page of 0 shows that a refused dialog's data
  // is thrown away. The finished run of two pages bounds the range at 1 to 2, where the test above
  // got 9999 without one.
  answer = false;
  ReportPrinterSetup(Report());
  EXPECT_EQ(given.nMinPage, 1);
  EXPECT_EQ(given.nMaxPage, 2);
  EXPECT_EQ(Report().PrinterSettings()->FirstPage(), 0);
  EXPECT_EQ(Report().QRPrinter(), printer.get()) << "the report keeps its printer object";
}

}  // namespace
}  // namespace folian::test
