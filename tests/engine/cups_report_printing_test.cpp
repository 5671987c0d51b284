// Reports printed straight onto a queue of a real print server that the
// tests start: what reaches the queue (pages, copies and their order,
// paper, orientation, title) is read back from the PDFs it makes and from
// the document it was handed; a queue that refuses jobs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "engine/model/band.h"
#include "engine/model/page.h"
#include "engine/model/report.h"
#include "engine/output/report_printer_settings.h"
#include "engine/printables/db_text.h"
#include "engine/run/band_engine.h"
#include "platform/graphics/font.h"
#include "platform/printing/printer.h"
#include "platform/rtl/exceptions.h"
#include "tests/engine/band_engine_support.h"
#include "tests/engine/memory_dataset.h"
#include "tests/support/cups_server.h"
#include "tests/support/pdf_files.h"

namespace folian::test {
namespace {

constexpr const char* kQueue = "folian-reports";
constexpr const char* kTitle = "Quarterly figures";
const char* const kRecords[] = {"First record", "Second record", "Third record"};

// Where a page has ink, in pixels.
struct InkBox {
  int left, top, right, bottom;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

InkBox InkOf(const PdfPageImage& image) {
  InkBox box{image.width, image.height, 0, 0};
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (static_cast<unsigned char>(image.pixels[static_cast<std::size_t>(y * image.width + x)]) < 128)
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
  return box;
}

// The report: one record a page (a detail band taller than half of any
// paper here), the record's text on it. A server for each test: a test reads
// all the server was handed, and may leave its queue refusing jobs.
class CupsReportTest : public BandEngineTest {
 protected:
  void SetUp() override {
    server_ = CupsServer::Start({kQueue}, skip_);
    if (!skip_.empty()) GTEST_SKIP() << skip_;
    BandEngineTest::SetUp();
    TQRCustomBand* detail = AddBand(rbDetail, "Detail", 1500);
    TMemoryDataSet* data = AddDataSet("Data", {"V"}, {{kRecords[0]}, {kRecords[1]}, {kRecords[2]}});
    auto* text = Create<TQRDBText>(&Form());
    text->SetParent(detail);
    text->SetDataSet(data);
    text->SetDataField("V");
    text->Font()->SetSize(20);
    Report().SetDataSet(data);
    Report().SetReportTitle(kTitle);
    Report().SetShowProgress(false);
    Report().PrinterSettings()->SetPrinterIndex(IndexOf(kQueue));
  }
  void TearDown() override {
    if (skip_.empty()) BandEngineTest::TearDown();
  }

  static Integer IndexOf(const std::string& name) {
    const auto& names = ::Printer().Printers();
    const auto at = std::find(names.begin(), names.end(), name);
    return at == names.end() ? -1 : static_cast<Integer>(at - names.begin());
  }

  std::string skip_;
  std::unique_ptr<CupsServer> server_;
};

struct QueueCase {
  const char* name;
  TQRPaperSize paper;
  TPrinterOrientation orientation;
  Extended customWidth, customLength;  // 0.1 mm, for Custom
  Integer copies, firstPage, lastPage;
  double sheetWidth, sheetLength;  // points, as the queue's PDF has the sheet
  std::vector<int> records;        // the record on each page handed over
  int sheets;
  bool turned;  // landscape pages lie turned on the portrait sheet
};

void PrintTo(const QueueCase& c, std::ostream* out) { *out << c.name; }

class CupsReportCases : public CupsReportTest, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(CupsReportCases, TheQueueGetsThePagesCopiesPaperAndOrientation) {
  const QueueCase& c = GetParam();
  Report().Page()->SetPaperSize(c.paper);
  if (c.paper == TQRPaperSize::Custom) {
    Report().Page()->SetWidth(c.customWidth);
    Report().Page()->SetLength(c.customLength);
  }
  Report().Page()->SetOrientation(c.orientation);
  Report().PrinterSettings()->SetCopies(c.copies);
  Report().PrinterSettings()->SetFirstPage(c.firstPage);
  Report().PrinterSettings()->SetLastPage(c.lastPage);
  PrintReport(Report());
  server_->WaitForJobs();

  // What the program handed over: the pages of the range, once each.
  const auto received = server_->ReceivedDocuments();
  ASSERT_EQ(received.size(), 1u);
  ASSERT_EQ(PdfPageCount(received[0]), static_cast<int>(c.records.size()));
  for (std::size_t i = 0; i < c.records.size(); ++i) {
    const std::string text = PdfPageText(received[0], static_cast<int>(i) + 1);
    for (int record = 0; record < 3; ++record)
      EXPECT_EQ(text.find(kRecords[record]) != std::string::npos, record == c.records[i])
          << "page " << i + 1 << ": " << text;
  }

  // What the queue made of it: every copy, collated, on the right sheet.
  const auto printed = server_->OutputFiles();
  ASSERT_EQ(printed.size(), 1u);
  // The queue's PDF keeps the title as its PostScript gave it, in brackets.
  EXPECT_NE(PdfTitle(printed[0]).find(kTitle), std::string::npos) << PdfTitle(printed[0]);
  ASSERT_EQ(PdfPageCount(printed[0]), c.sheets);
  for (const PdfPageSize& size : PdfPageSizes(printed[0])) {
    EXPECT_NEAR(size.width, c.sheetWidth, 1);
    EXPECT_NEAR(size.height, c.sheetLength, 1);
  }
  const int pages = static_cast<int>(c.records.size());
  std::vector<PdfPageImage> sheets;
  for (int sheet = 1; sheet <= c.sheets; ++sheet) sheets.push_back(RenderPdfPage(printed[0], sheet, 20));
  for (int sheet = 0; sheet < c.sheets; ++sheet) {
    SCOPED_TRACE("sheet " + std::to_string(sheet + 1));
    EXPECT_TRUE(sheets[sheet] == sheets[sheet % pages]) << "copies come collated";
    if (sheet > 0 && sheet < pages) {
      EXPECT_FALSE(sheets[sheet] == sheets[0]);
    }
    // A line of text runs across the page as it was laid out.
    const InkBox ink = InkOf(sheets[sheet]);
    ASSERT_GT(ink.Width(), 0);
    EXPECT_EQ(ink.Height() > ink.Width(), c.turned) << ink.Width() << " x " << ink.Height();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CupsReportCases,
    ::testing::Values(
        QueueCase{"LetterLandscapeTwoCopiesOfPagesTwoToThree", TQRPaperSize::Letter, poLandscape, 0, 0, 2, 2, 3, 612,
                  792, {1, 2}, 4, true},
        QueueCase{"A4PortraitAllPages", TQRPaperSize::A4, poPortrait, 0, 0, 1, 0, 0, 595.3, 841.9, {0, 1, 2}, 3, false},
        QueueCase{"CustomPaperPortrait", TQRPaperSize::Custom, poPortrait, 1234, 2005, 1, 0, 0, 349.8, 568.3,
                  {0, 1, 2}, 3, false}),
    [](const ::testing::TestParamInfo<QueueCase>& info) { return std::string(info.param.name); });

TEST_F(CupsReportTest, AQueueThatRefusesJobsGivesAnErrorNamingItAndTheReportGoesOn) {
  server_->RejectJobs(kQueue, "Closed for maintenance");
  try {
    PrintReport(Report());
    ADD_FAILURE() << "printing onto a refusing queue went through";
  } catch (const EPrinter& e) {
    EXPECT_NE(std::string(e.what()).find(std::string("\"") + kQueue + "\""), std::string::npos) << e.what();
  }
  EXPECT_TRUE(Report().RunState().Available);
  EXPECT_EQ(Report().QRPrinter(), nullptr);

  PdfOutputFolder pdfs;
  Report().PrinterSettings()->SetPrinterIndex(IndexOf("PDF file"));
  PrintReport(Report());
  ASSERT_EQ(pdfs.Files().size(), 1u);
  EXPECT_EQ(PdfPageCount(pdfs.Files()[0]), 3);
  EXPECT_NE(PdfPageText(pdfs.Files()[0], 3).find(kRecords[2]), std::string::npos);
  server_->WaitForJobs();
  EXPECT_TRUE(server_->ReceivedDocuments().empty());
}

}  // namespace
}  // namespace folian::test
