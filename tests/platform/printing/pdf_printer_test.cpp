/*
 * Prints documents through the PDF printer and checks the files that come out: page count, page
 * size, text, name and permissions. The fixture pairs an output folder with a printer. Paper and
 * title are set first, then BeginDoc opens the document, the canvas takes the drawing and EndDoc
 * finishes the file, whose name the printer then reports for reading back. The last two tests need
 * no printer: they check how a path is built from folder, title and number, and which source
 * decides the folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/graphics/canvas.h"
#include "platform/graphics/gdi_constants.h"
#include "platform/printing/paper.h"
#include "platform/printing/pdf_output.h"
#include "platform/printing/printer.h"
#include "tests/platform/printing/printing_test_support.h"

namespace {

using folian::test::PdfPageSizes;
using folian::test::PdfPageText;
using folian::test::Points;

class PdfPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folian::test::EnsureWidgetApplication();
    const auto& names = printer.Printers();
    // If the name is absent, std::find yields end() and the index equals the size of the list,
    // which SetPrinterIndex refuses. A missing PDF printer therefore fails the setup instead of
    // sending the pages elsewhere.
    printer.SetPrinterIndex(static_cast<Integer>(std::find(names.begin(), names.end(), "PDF file") - names.begin()));
  }

  // Width and length are tenths of a millimetre and matter for the user size: 1234 by 2005 means
  // 123.4 x 200.5 mm. Named papers leave both at 0. dmFields is not touched, so this relies on the
  // printer's device mode already flagging these fields.
  void SetPaper(std::int16_t paper, std::int16_t orientation, std::int16_t width = 0, std::int16_t length = 0) {
    std::string device, driver, port;
    TDeviceModeHandle mode;
    printer.GetPrinter(device, driver, port, mode);
    {
      // The inner block ends the lock before the handle goes back to the printer.
      TDeviceModeLock lock(mode);
      lock->dmPaperSize = paper;
      lock->dmOrientation = orientation;
      lock->dmPaperWidth = width;
      lock->dmPaperLength = length;
    }
    printer.SetPrinter(device, driver, port, mode);
  }

  // Text in 12-point Liberation Sans near the top left of the printable area.
  void Write(const std::string& text) {
    TCanvas* canvas = printer.Canvas();
    canvas->Font()->SetName("Liberation Sans");
    canvas->Font()->SetSize(12);
    canvas->TextOut(300, 300, text);
  }

  // Prints one sheet with `text`; returns the file.
  std::filesystem::path PrintOnePage(const std::string& title, const std::string& text) {
    printer.SetTitle(title);
    printer.BeginDoc();
    Write(text);
    printer.EndDoc();
    return printer.OutputFileName();
  }

  // Declared before the printer, so the folder is there when the printer is made and is still
  // there when it is destroyed.
  folian::test::PdfOutputFolder output;
  TPrinter printer;
};

TEST_F(PdfPrinterTest, TwoPageDocumentHasEachPagesTextAndNoTrailingSheet) {
  printer.SetTitle("Two pages");
  printer.BeginDoc();
  TCanvas* first = printer.Canvas();
  Write("Alpha on the first sheet");
  printer.NewPage();
  EXPECT_EQ(printer.Canvas(), first);  // the same object on the new sheet's context
  Write("Omega on the second sheet");
  printer.EndDoc();

  const std::filesystem::path pdf = printer.OutputFileName();
  EXPECT_EQ(pdf, output.path() / "Two pages.pdf");
  EXPECT_EQ(output.Files(), std::vector<std::filesystem::path>{pdf});
  // Two sheets were begun, so a third would be an empty one added by EndDoc. The check stops the
  // test because page 2 is read next.
  ASSERT_EQ(PdfPageSizes(pdf).size(), 2u);
  const std::string page1 = PdfPageText(pdf, 1), page2 = PdfPageText(pdf, 2);
  EXPECT_NE(page1.find("Alpha on the first sheet"), std::string::npos) << page1;
  EXPECT_EQ(page1.find("Omega"), std::string::npos) << page1;
  EXPECT_NE(page2.find("Omega on the second sheet"), std::string::npos) << page2;
  EXPECT_EQ(page2.find("Alpha"), std::string::npos) << page2;
}

TEST_F(PdfPrinterTest, CanvasFontsKeepTheirPointSizeAtPrinterResolution) {
  printer.BeginDoc();
  TCanvas* canvas = printer.Canvas();
  // 12 points are 12/72 inch, and at 600 dots per inch that is 100 pixels. The height is negative
  // because it measures the characters without their internal leading, as GDI does.
  canvas->Font()->SetSize(12);
  EXPECT_EQ(canvas->Font()->Height(), -100);  // 12 pt at 600 dpi
  printer.NewPage();
  // The new sheet has a new context, yet the font set on the first sheet must still apply.
  EXPECT_EQ(printer.Canvas()->Font()->Size(), 12);
  printer.Abort();
}

struct PaperCase {
  const char* what;
  std::int16_t paper, orientation, width, length;
  // Landscape swaps the sides: a user size of 1000 by 1500 gives a page 150 mm wide and 100 mm
  // high.
  double widthMM, heightMM;  // the PDF page as it lies
};

TEST_F(PdfPrinterTest, PageSizeAndOrientationReachThePdf) {
  const PaperCase cases[] = {
      {"A4 portrait", DMPAPER_A4, DMORIENT_PORTRAIT, 0, 0, 210.0, 297.0},
      {"Letter landscape", DMPAPER_LETTER, DMORIENT_LANDSCAPE, 0, 0, 279.4, 215.9},
      {"custom 123.4 x 200.5 mm", static_cast<std::int16_t>(DMPAPER_USER), DMORIENT_PORTRAIT, 1234, 2005, 123.4,
       200.5},
      {"custom landscape", static_cast<std::int16_t>(DMPAPER_USER), DMORIENT_LANDSCAPE, 1000, 1500, 150.0, 100.0},
      {"table-only C sheet", DMPAPER_CSHEET, DMORIENT_PORTRAIT, 0, 0, 100.0, 100.0},
  };
  // One printer serves all the cases. SetPaper writes width and length each time, so a custom size
  // cannot linger into the next case.
  for (const PaperCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetPaper(c.paper, c.orientation, c.width, c.length);
    const std::filesystem::path pdf = PrintOnePage(c.what, c.what);
    const auto sizes = PdfPageSizes(pdf);
    ASSERT_EQ(sizes.size(), 1u);
    // Whole points: within half a point of the paper.
    EXPECT_NEAR(sizes[0].width, Points(c.widthMM), 0.6);
    // A4 is 595.28 x 841.89 points and is stored as 595 x 842. Rounding costs at most 0.5, so 0.6
    // leaves a little slack.
    EXPECT_NEAR(sizes[0].height, Points(c.heightMM), 0.6);
    EXPECT_NE(PdfPageText(pdf, 1).find(c.what), std::string::npos);
  }
}

TEST_F(PdfPrinterTest, DrawingInDevicePixelsLandsWhereThePageSaysItIs) {
  SetPaper(DMPAPER_A5, DMORIENT_PORTRAIT);
  printer.SetTitle("Corner");
  printer.BeginDoc();
  TCanvas* canvas = printer.Canvas();
  canvas->Font()->SetName("Liberation Sans");
  canvas->Font()->SetSize(10);
  // Right-aligned against the bottom right corner of the printable area.
  canvas->Handle()->SetTextAlign(TA_RIGHT | TA_BOTTOM);
  // The alignment makes this point the bottom right corner of the text. With the default top left
  // alignment the text would start here and run off the page.
  canvas->TextOut(printer.PageWidth(), printer.PageHeight(), "Corner mark");
  printer.EndDoc();
  // pdftotext -layout keeps the text on the page's last line.
  const std::string text = PdfPageText(printer.OutputFileName(), 1);
  EXPECT_NE(text.find("Corner mark"), std::string::npos) << text;
}

TEST_F(PdfPrinterTest, TitlesNameFilesThatNeverReplaceOthersNorLeaveTheFolder) {
  const auto first = PrintOnePage("Report", "one");
  const auto second = PrintOnePage("Report", "two");
  EXPECT_EQ(first, output.path() / "Report.pdf");
  // The taken name gets a number, starting at 2, and the first file keeps its content.
  EXPECT_EQ(second, output.path() / "Report (2).pdf");
  EXPECT_NE(PdfPageText(first, 1).find("one"), std::string::npos);
  EXPECT_NE(PdfPageText(second, 1).find("two"), std::string::npos);

  // Separators become underscores and leading dots go, so nothing in the title can act as a path:
  // "../../outside/x" ends up as "_.._outside_x".
  const auto escaped = PrintOnePage("../../outside/x", "three");
  EXPECT_EQ(escaped.parent_path(), output.path());
  EXPECT_EQ(escaped.filename(), "_.._outside_x.pdf");
  EXPECT_EQ(PrintOnePage("", "four").filename(), "Document.pdf");
  // An extension that is already in the title is not doubled, even when written in capitals.
  EXPECT_EQ(PrintOnePage("Invoice.PDF", "five").filename(), "Invoice.pdf");
  EXPECT_EQ(output.Files().size(), 5u);
}

// A report printed into a shared folder is readable as the user's umask
// allows, as any saved file is; while it prints it is the user's alone.
TEST_F(PdfPrinterTest, PrintedFilesTakeTheUsersUmask) {
  for (const mode_t mask : {mode_t{022}, mode_t{027}}) {
    // The mask belongs to the whole process, so the old one is put back before the checks, where a
    // failing ASSERT would leave the test early.
    const mode_t old = ::umask(mask);
    const auto pdf = PrintOnePage("Shared " + std::to_string(mask), "text");
    ::umask(old);
    struct stat info {};
    ASSERT_EQ(::stat(pdf.c_str(), &info), 0);
    // Mask 022 gives 0644 and mask 027 gives 0640.
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask) << pdf;
  }
}

TEST(PdfOutput, FileNamesFromTitles) {
  EXPECT_EQ(PdfOutputPath("/out", "Sales", 1), "/out/Sales.pdf");
  EXPECT_EQ(PdfOutputPath("/out", "Sales", 3), "/out/Sales (3).pdf");
  EXPECT_EQ(PdfOutputPath("/out", "a/b\\c\td", 1), "/out/a_b_c_d.pdf");
  EXPECT_EQ(PdfOutputPath("/out", "..", 1), "/out/Document.pdf");
  EXPECT_EQ(PdfOutputPath("/out", " .hidden ", 1), "/out/hidden.pdf");
  // Long titles are cut on a character boundary ("é" is two bytes).
  std::string longTitle(199, 'x');
  // The title is now 203 bytes, with "é" in bytes 200 and 201. A cut after byte 200 would leave
  // half a character, so the expected name drops it whole.
  longTitle += "\xC3\xA9zz";
  EXPECT_EQ(PdfOutputPath("/out", longTitle, 1), "/out/" + std::string(199, 'x') + ".pdf");
}

TEST(PdfOutput, EnvironmentWinsOverTheSetting) {
  folian::test::PdfOutputFolder env;
  SetPdfOutputFolder("/from/settings");
  EXPECT_EQ(PdfOutputFolder(), env.path().string());
  // With the variable gone, the folder set above shows through; it was stored all along and merely
  // outranked.
  unsetenv("FOLIAN_PDF_OUTPUT");
  EXPECT_EQ(PdfOutputFolder(), "/from/settings");
  SetPdfOutputFolder("");
  EXPECT_NE(PdfOutputFolder(), "");
}

}  // namespace
