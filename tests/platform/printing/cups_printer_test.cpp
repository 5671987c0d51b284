// The printer object on a real print server that the tests start: its
// queues in the printer list and the print dialog, their papers and what
// happens where a queue and a device mode disagree, refused jobs, a change
// of print server.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/canvas.h"
#include "platform/graphics/gdi_constants.h"
#include "platform/printing/paper.h"
#include "platform/printing/print_dialog_data.h"
#include "platform/printing/printer.h"
#include "platform/printing/printer_escape.h"
#include "platform/printing/qt_print_dialog.h"
#include "platform/rtl/exceptions.h"
#include "tests/platform/printing/printing_test_support.h"
#include "tests/support/cups_server.h"

namespace folian::test {
namespace {

constexpr const char* kQueue = "folian-pdf";

// A server for each test, as a test may leave its queue refusing jobs;
// `withQueue` adds the default queue.
template <bool withQueue>
class CupsSuite : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string skip;
    server_ = CupsServer::Start(withQueue ? std::vector<std::string>{kQueue} : std::vector<std::string>{}, skip);
    if (!server_) GTEST_SKIP() << skip;
    if (withQueue) server_->SetDefault(kQueue);
    EnsureWidgetApplication();
  }

  static Integer IndexOf(TPrinter& printer, const std::string& name) {
    const auto& names = printer.Printers();
    const auto at = std::find(names.begin(), names.end(), name);
    return at == names.end() ? -1 : static_cast<Integer>(at - names.begin());
  }

  std::unique_ptr<CupsServer> server_;
  PdfOutputFolder pdfs_;
};

using CupsPrinterTest = CupsSuite<true>;
using CupsWithoutQueuesTest = CupsSuite<false>;

TEST_F(CupsWithoutQueuesTest, ThePdfPrinterStaysTheOnlyAndDefaultPrinter) {
  TPrinter printer;
  EXPECT_EQ(printer.Printers(), std::vector<std::string>{"PDF file"});
  EXPECT_EQ(printer.PrinterIndex(), 0);
  printer.BeginDoc();
  printer.EndDoc();
  EXPECT_EQ(pdfs_.Files().size(), 1u);
}

TEST_F(CupsPrinterTest, TheQueueIsListedAsDefaultWithItsNamesAndDefaults) {
  TPrinter printer;
  const Integer index = IndexOf(printer, kQueue);
  ASSERT_GE(index, 0);
  EXPECT_EQ(printer.Printers().back(), "PDF file");
  EXPECT_EQ(printer.PrinterIndex(), index);

  std::string device, driver, port;
  TDeviceModeHandle handle;
  printer.GetPrinter(device, driver, port, handle);
  EXPECT_EQ(device, kQueue);
  EXPECT_EQ(driver, "CUPS");
  EXPECT_EQ(port, kQueue);
  const TDeviceMode mode = CurrentDeviceMode(printer);
  // Custom sizes yes; one duplex mode and no bin that reaches the queue.
  EXPECT_EQ(mode.dmFields, DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_PAPERLENGTH | DM_PAPERWIDTH);
  EXPECT_EQ(mode.dmPaperSize, DMPAPER_A4);
  EXPECT_EQ(mode.dmOrientation, DMORIENT_PORTRAIT);
  EXPECT_EQ(mode.dmCopies, 1);
}

TEST_F(CupsPrinterTest, AChangeOfPrintServerReachesAPrinterObjectListedBefore) {
  TPrinter printer;
  printer.SetPrinterIndex(IndexOf(printer, "PDF file"));
  ASSERT_EQ(printer.Printers(), (std::vector<std::string>{kQueue, "PDF file"}));
  {
    std::string whyNot;
    const auto other = CupsServer::Start({"folian-other-a", "folian-other-b"}, whyNot);
    ASSERT_TRUE(other) << whyNot;
    EXPECT_EQ(printer.Printers(), (std::vector<std::string>{"folian-other-a", "folian-other-b", "PDF file"}));
    EXPECT_EQ(printer.PrinterIndex(), 2) << "the chosen printer stays chosen";
    TPrinter later;
    EXPECT_EQ(later.Printers(), printer.Printers()) << "indexes mean the same printers on every object";

    printer.SetPrinterIndex(IndexOf(printer, "folian-other-b"));
    printer.SetOrientation(poLandscape);
    printer.BeginDoc();
    printer.Canvas()->TextOut(100, 100, "On the other server");
    printer.EndDoc();
    other->WaitForJobs();
    EXPECT_EQ(other->OutputFiles().size(), 1u);
  }
  // Its chosen printer went with its server: the default is chosen again.
  EXPECT_EQ(printer.Printers(), (std::vector<std::string>{kQueue, "PDF file"}));
  EXPECT_EQ(printer.PrinterIndex(), 0);
  EXPECT_EQ(printer.Orientation(), poPortrait) << "with the default's own defaults";
  server_->WaitForJobs();
  EXPECT_TRUE(server_->OutputFiles().empty());
}

TEST_F(CupsPrinterTest, DcPapersListsTheQueuesPapersOfTheTable) {
  std::vector<Word> papers;
  const Integer count = DeviceCapabilities(kQueue, kQueue, DC_PAPERS, &papers);
  ASSERT_EQ(count, static_cast<Integer>(papers.size()));
  const auto listed = [&](Word number) { return std::find(papers.begin(), papers.end(), number) != papers.end(); };
  for (Word number : {DMPAPER_LETTER, DMPAPER_LEGAL, DMPAPER_A3, DMPAPER_A4, DMPAPER_A5, DMPAPER_ENV_10})
    EXPECT_TRUE(listed(number)) << number;
  // The same size as a listed paper, another size of the same name, none at all.
  for (Word number : {DMPAPER_LETTERSMALL, DMPAPER_A4SMALL, DMPAPER_EXECUTIVE, DMPAPER_ENV_9, DMPAPER_NOTE})
    EXPECT_FALSE(listed(number)) << number;
  EXPECT_EQ(papers.back(), DMPAPER_USER);
}

struct DisagreementCase {
  const char* what;
  Word paper;
  std::int16_t orientation;
  std::int16_t width, length;  // 0.1 mm, for DMPAPER_USER
  std::int16_t bin;
  double sheetWidthMM, sheetLengthMM;  // as the page lies
};

TEST_F(CupsPrinterTest, TheQueueDecidesWhereItAndTheDeviceModeDisagree) {
  const DisagreementCase cases[] = {
      {"a paper it lists", DMPAPER_LEGAL, DMORIENT_PORTRAIT, 0, 0, DMBIN_AUTO, 215.9, 355.6},
      {"Letter lying on its side", DMPAPER_LETTER, DMORIENT_LANDSCAPE, 0, 0, DMBIN_AUTO, 279.4, 215.9},
      {"a paper it lacks: its default", DMPAPER_ENV_9, DMORIENT_PORTRAIT, 0, 0, DMBIN_AUTO, 210, 297},
      {"a custom size", DMPAPER_USER, DMORIENT_PORTRAIT, 1234, 2005, DMBIN_AUTO, 123.4, 200.5},
      {"a custom size without a width: its default", DMPAPER_USER, DMORIENT_PORTRAIT, 0, 2005, DMBIN_AUTO, 210, 297},
      {"a bin it has not: ignored", DMPAPER_A5, DMORIENT_PORTRAIT, 0, 0, DMBIN_CASSETTE, 148, 210},
  };
  for (const DisagreementCase& c : cases) {
    SCOPED_TRACE(c.what);
    TPrinter printer;
    printer.SetPrinterIndex(IndexOf(printer, kQueue));
    TDeviceMode request = CurrentDeviceMode(printer);
    request.dmFields |= DM_DEFAULTSOURCE;
    request.dmPaperSize = static_cast<std::int16_t>(c.paper);
    request.dmOrientation = c.orientation;
    request.dmPaperWidth = c.width;
    request.dmPaperLength = c.length;
    request.dmDefaultSource = c.bin;
    printer.SetPrinter(kQueue, "CUPS", kQueue, TDeviceModeHandle::Allocate(request));
    HDC dc = printer.Handle();
    const double dpi = dc->GetDeviceCaps(LOGPIXELSX);
    ASSERT_GT(dpi, 0);
    EXPECT_NEAR(dc->GetDeviceCaps(PHYSICALWIDTH) / dpi * 25.4, c.sheetWidthMM, 0.2);
    EXPECT_NEAR(dc->GetDeviceCaps(PHYSICALHEIGHT) / dpi * 25.4, c.sheetLengthMM, 0.2);
    // The virtual queue prints to the edge.
    EXPECT_EQ(dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(PHYSICALWIDTH));
    EXPECT_EQ(dc->GetDeviceCaps(PHYSICALOFFSETX), 0);
  }
}

TEST_F(CupsPrinterTest, ThePrintDialogOffersTheQueueAndHandsItBack) {
  TPrinter printer;
  printer.SetPrinterIndex(IndexOf(printer, kQueue));
  TPrintDlg data;
  FillPrintDlgFromPrinter(printer, data);
  QPrinter qt(QPrinter::HighResolution);
  QPrintDialog dialog(&qt);
  PrintDlgToDialog(data, dialog);
  auto* box = dialog.findChild<QComboBox*>("printers");
  ASSERT_NE(box, nullptr);
  EXPECT_GE(box->findText(kQueue), 0);
  EXPECT_EQ(box->currentText().toStdString(), kQueue);

  dialog.accept();
  TPrintDlg back;
  PrintDlgFromQPrinter(qt, back);
  ASSERT_TRUE(back.hDevNames);
  EXPECT_EQ(*back.hDevNames, (TDevNames{"CUPS", kQueue, kQueue}));
  TPrinter other;
  other.SetPrinterIndex(IndexOf(other, "PDF file"));
  ApplyPrintDlgToPrinter(back, other);
  EXPECT_EQ(other.PrinterIndex(), IndexOf(other, kQueue));
}

TEST_F(CupsPrinterTest, ARefusedJobRaisesNamingThePrinterAndThePrinterGoesOn) {
  TPrinter printer;
  printer.SetPrinterIndex(IndexOf(printer, kQueue));
  // Refused while the document is drawn: it is lost when sent.
  printer.BeginDoc();
  printer.Canvas()->TextOut(100, 100, "Lost page");
  server_->RejectJobs(kQueue, "Out of toner");
  try {
    printer.EndDoc();
    ADD_FAILURE() << "the refused job was taken for printed";
  } catch (const EPrinter& e) {
    EXPECT_NE(std::string(e.what()).find(std::string("\"") + kQueue + "\""), std::string::npos) << e.what();
  }
  EXPECT_FALSE(printer.Printing());
  // Refused before the document starts: nothing is drawn.
  try {
    printer.BeginDoc();
    ADD_FAILURE() << "a document started on a queue that refuses jobs";
  } catch (const EPrinter& e) {
    EXPECT_STREQ(e.what(), "Printer \"folian-pdf\" is not accepting jobs");
  }
  EXPECT_FALSE(printer.Printing());
  printer.SetPrinterIndex(IndexOf(printer, "PDF file"));
  printer.BeginDoc();
  printer.EndDoc();
  EXPECT_EQ(pdfs_.Files().size(), 1u);
  server_->WaitForJobs();
  EXPECT_TRUE(server_->OutputFiles().empty());
}

}  // namespace
}  // namespace folian::test
