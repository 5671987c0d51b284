/*
 * Checks that a TDeviceMode survives being applied to a QPrinter and read back. Most tests build a
 * mode with WithPaper, add further fields together with their flags, pass it through RoundTrip and
 * compare the result. PaperNumberOfPageSize is also tested directly, with no printer involved. The
 * last test applies a mode without flags to a printer that was set up beforehand, to show that
 * dmFields decides what is applied. The bin test compares numbers and then looks up the name in
 * the local table.
 */
#include <gtest/gtest.h>

#include <QPrinter>

#include "platform/printing/paper.h"
#include "platform/printing/qt_printer_mapping.h"
#include "tests/platform/printing/printing_test_support.h"

namespace {

class QtPrinterMapping : public ::testing::Test {
 protected:
  // QPrinter needs a Qt application object, so one is in place before a test body builds a
  // printer.
  void SetUp() override { folian::test::EnsureWidgetApplication(); }

  // Through a Qt printer and back.
  static TDeviceMode RoundTrip(const TDeviceMode& mode) {
    QPrinter printer(QPrinter::HighResolution);
    // PDF output keeps the result independent of the printers installed on the machine. The format
    // is chosen before the mode is applied, so the values are set on the engine that is read
    // afterwards.
    printer.setOutputFormat(QPrinter::PdfFormat);
    ApplyDeviceMode(mode, printer);
    return ReadDeviceMode(printer);
  }
  // Sets the value and its flag together. A test that adds fields must extend dmFields with |=,
  // since a plain assignment would drop DM_PAPERSIZE.
  static TDeviceMode WithPaper(std::int16_t paper) {
    TDeviceMode mode;
    mode.dmFields = DM_PAPERSIZE;
    mode.dmPaperSize = paper;
    return mode;
  }
};

TEST_F(QtPrinterMapping, EveryTablePaperComesBackWithItsNumberAndSize) {
  for (const TPaperEntry& paper : PaperTable()) {
    SCOPED_TRACE(paper.name);
    const TDeviceMode mode = WithPaper(static_cast<std::int16_t>(paper.number));
    EXPECT_EQ(RoundTrip(mode).dmPaperSize, paper.number);
    // The tolerance leaves room for sizes held in whole points: a point is 0.353 mm, so rounding
    // shifts a side by at most 0.18 mm.
    const QSizeF mm = PageSizeOfDeviceMode(mode).size(QPageSize::Millimeter);
    EXPECT_NEAR(mm.width(), static_cast<double>(paper.widthMM), 0.25);
    EXPECT_NEAR(mm.height(), static_cast<double>(paper.lengthMM), 0.25);
  }
}

TEST_F(QtPrinterMapping, UserSizeComesBackInTenthsOfMillimetres) {
  TDeviceMode mode = WithPaper(DMPAPER_USER);
  mode.dmFields |= DM_PAPERWIDTH | DM_PAPERLENGTH;
  // The page is 123.4 × 200.5 mm. The exact comparison below would catch rounding to whole points:
  // 200.5 mm is 568.35 pt, and 568 pt would come back as 2004.
  mode.dmPaperWidth = 1234;
  mode.dmPaperLength = 2005;
  const TDeviceMode back = RoundTrip(mode);
  EXPECT_EQ(back.dmPaperSize, DMPAPER_USER);
  EXPECT_EQ(back.dmPaperWidth, 1234);
  EXPECT_EQ(back.dmPaperLength, 2005);
}

TEST_F(QtPrinterMapping, QtSizesReadByTheirSize) {
  EXPECT_EQ(PaperNumberOfPageSize(QPageSize(QPageSize::A4)), DMPAPER_A4);
  // By name where Qt's name is the table's, else the first paper of that size.
  EXPECT_EQ(PaperNumberOfPageSize(QPageSize(QPageSize::LetterSmall)), DMPAPER_LETTERSMALL);
  // The name is the caller's own, so the 210 × 297 mm size has to decide.
  EXPECT_EQ(PaperNumberOfPageSize(QPageSize(QSizeF(210, 297), QPageSize::Millimeter, "Mine")), DMPAPER_A4);
  EXPECT_EQ(PaperNumberOfPageSize(QPageSize(QPageSize::A6)), DMPAPER_USER);
  // Qt's C sheet is 17 × 22 in, not the table's C sheet.
  EXPECT_EQ(PaperNumberOfPageSize(QPageSize(QPageSize::AnsiC)), DMPAPER_USER);
}

// Qt's PDF output keeps no duplex setting, so duplex is shown on the
// printer object's device mode (printer_test.cpp).
TEST_F(QtPrinterMapping, OrientationAndCopiesRoundTrip) {
  // Landscape must not swap the sides into another paper, so the paper number is checked for both
  // orientations.
  for (std::int16_t orientation : {DMORIENT_PORTRAIT, DMORIENT_LANDSCAPE}) {
    TDeviceMode mode = WithPaper(DMPAPER_LETTER);
    mode.dmFields |= DM_ORIENTATION | DM_COPIES;
    mode.dmOrientation = orientation;
    mode.dmCopies = 3;
    const TDeviceMode back = RoundTrip(mode);
    EXPECT_EQ(back.dmOrientation, orientation);
    EXPECT_EQ(back.dmCopies, 3);
    EXPECT_EQ(back.dmPaperSize, DMPAPER_LETTER);
  }
}

// The bins as the report engine lists them, with the number each one is
// written as; reading a number back takes the first bin that has it.
struct BinCase {
  const char* name;
  std::int16_t number;
  const char* readsBackAs;
};
// Order matters where a number occurs twice. First stands before Upper and Cassette before Last,
// so 1 reads back as "First" and 14 as "Cassette".
constexpr BinCase kEngineBins[] = {
    {"First", 1, "First"},         {"Upper", 1, "First"},           {"Lower", 2, "Lower"},
    {"Middle", 3, "Middle"},       {"Manual", 4, "Manual"},         {"Envelope", 5, "Envelope"},
    {"EnvManual", 6, "EnvManual"}, {"Auto", 7, "Auto"},             {"Tractor", 8, "Tractor"},
    {"SmallFormat", 9, "SmallFormat"}, {"LargeFormat", 10, "LargeFormat"},
    {"LargeCapacity", 11, "LargeCapacity"}, {"Cassette", 14, "Cassette"}, {"Last", 14, "Cassette"},
};

const char* FirstBinWithNumber(std::int16_t number) {
  for (const BinCase& bin : kEngineBins) {
    if (bin.number == number) return bin.name;
  }
  return "none";
}

TEST_F(QtPrinterMapping, BinsRoundTripWithTheirNumbers) {
  // The table holds plain numbers, so the constants that share a number are pinned here.
  EXPECT_EQ(DMBIN_FIRST, 1);
  EXPECT_EQ(DMBIN_UPPER, 1);
  EXPECT_EQ(DMBIN_CASSETTE, 14);
  EXPECT_EQ(DMBIN_LAST, 14);
  for (const BinCase& bin : kEngineBins) {
    SCOPED_TRACE(bin.name);
    TDeviceMode mode = WithPaper(DMPAPER_A4);
    mode.dmFields |= DM_DEFAULTSOURCE;
    mode.dmDefaultSource = bin.number;
    const TDeviceMode back = RoundTrip(mode);
    EXPECT_EQ(back.dmDefaultSource, bin.number);
    EXPECT_STREQ(FirstBinWithNumber(back.dmDefaultSource), bin.readsBackAs);
  }
}

TEST_F(QtPrinterMapping, FieldsWithoutTheirFlagLeaveThePrinterAlone) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A5));
  printer.setCopyCount(2);
  // No flag is raised in this mode, so the A5 paper, two copies and portrait of the printer must
  // win over the values filled in below.
  TDeviceMode mode;
  mode.dmPaperSize = DMPAPER_LETTER;
  mode.dmCopies = 9;
  mode.dmOrientation = DMORIENT_LANDSCAPE;
  ApplyDeviceMode(mode, printer);
  const TDeviceMode back = ReadDeviceMode(printer);
  EXPECT_EQ(back.dmPaperSize, DMPAPER_A5);
  EXPECT_EQ(back.dmCopies, 2);
  EXPECT_EQ(back.dmOrientation, DMORIENT_PORTRAIT);
  // Reading reports its full set of fields, whether or not anything was applied before.
  EXPECT_EQ(back.dmFields, DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_COPIES |
                               DM_DEFAULTSOURCE | DM_DUPLEX);
}

}  // namespace
