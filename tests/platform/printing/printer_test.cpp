/*
 * Checks the printer object against the PDF printer, which is in the list even on a machine
 * without system printers. Settings travel through a device mode: GetPrinter hands out a handle, a
 * lock gives access to its fields, and SetPrinter takes it back, after which page size,
 * orientation, copies and device caps must all follow from it. Other tests cover the page
 * arithmetic, the printer escapes and the order of document calls, where settings are fixed from
 * BeginDoc until EndDoc or Abort.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/graphics/gdi_constants.h"
#include "platform/graphics/screen_metrics.h"
#include "platform/printing/page_geometry.h"
#include "platform/printing/paper.h"
#include "platform/printing/printer.h"
#include "platform/printing/printer_escape.h"
#include "platform/rtl/exceptions.h"
#include "tests/platform/printing/printing_test_support.h"

namespace {

class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folian::test::EnsureWidgetApplication();
    SelectPdf(printer);
  }

  static void SelectPdf(TPrinter& p) {
    const auto& names = p.Printers();
    // An absent name gives an index one past the end, which raises EPrinter, so no test runs on a
    // different printer by accident.
    p.SetPrinterIndex(static_cast<Integer>(std::find(names.begin(), names.end(), "PDF file") - names.begin()));
  }
  // Changes the printer's own device mode in place.
  template <typename Change>
  static void Edit(TPrinter& p, Change change) {
    std::string device, driver, port;
    TDeviceModeHandle mode;
    p.GetPrinter(device, driver, port, mode);
    {
      // Scoped so that the lock is released before SetPrinter receives the handle.
      TDeviceModeLock lock(mode);
      change(*lock);
    }
    p.SetPrinter(device, driver, port, mode);
  }
  static TDeviceMode Current(TPrinter& p) { return folian::test::CurrentDeviceMode(p); }

  // Comes before the printer so that it is destroyed after it.
  folian::test::PdfOutputFolder output;
  TPrinter printer;
};

TEST_F(PrinterTest, ListEndsWithThePdfPrinterWhichIsDefaultWithoutSystemPrinters) {
  TPrinter fresh;
  const auto& names = fresh.Printers();
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.back(), "PDF file");
  // System printers, if there are some, come before the PDF printer and one of them may be the
  // default, so the index is checked when the PDF printer stands alone.
  if (names.size() == 1) {
    EXPECT_EQ(fresh.PrinterIndex(), 0);
  }
  // Valid indexes run from 0 to size - 1. Of the values outside, -1 is special and selects the
  // default printer; -2 raises like an index past the end.
  EXPECT_THROW(fresh.SetPrinterIndex(static_cast<Integer>(names.size())), EPrinter);
  EXPECT_THROW(fresh.SetPrinterIndex(-2), EPrinter);
  fresh.SetPrinterIndex(-1);
  // After selecting with -1 the real position is reported, not the -1 itself.
  EXPECT_GE(fresh.PrinterIndex(), 0);
}

TEST_F(PrinterTest, NamesAndDefaultDeviceModeOfThePdfPrinter) {
  std::string device, driver, port;
  TDeviceModeHandle mode;
  printer.GetPrinter(device, driver, port, mode);
  EXPECT_EQ(device, "PDF file");
  EXPECT_EQ(driver, "PDF");
  EXPECT_EQ(port, "FILE:");
  ASSERT_TRUE(mode);
  TDeviceModeLock lock(mode);
  // Edit changes fields without setting flags, so the tests that use it depend on these flags
  // being present from the start.
  EXPECT_EQ(lock->dmFields, DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_COPIES |
                                DM_DEFAULTSOURCE | DM_DUPLEX);
  // Either size is accepted as the default, so other tests must not assume one of them; they read
  // the page size first or set a paper.
  EXPECT_TRUE(lock->dmPaperSize == DMPAPER_A4 || lock->dmPaperSize == DMPAPER_LETTER);
  EXPECT_EQ(lock->dmOrientation, DMORIENT_PORTRAIT);
  EXPECT_EQ(lock->dmCopies, 1);
  EXPECT_EQ(lock->dmDuplex, DMDUP_SIMPLEX);
}

TEST_F(PrinterTest, DeviceModeRoundTripsAndSetPrinterWithoutOneBringsBackTheDefaults) {
  // A copy, so the edits below do not change it and it can be compared with the restored mode at
  // the end.
  const TDeviceMode defaults = Current(printer);
  Edit(printer, [](TDeviceMode& m) {
    m.dmPaperSize = DMPAPER_LEGAL;
    m.dmOrientation = DMORIENT_LANDSCAPE;
    m.dmCopies = 4;
    m.dmDefaultSource = DMBIN_CASSETTE;
    m.dmDuplex = DMDUP_HORIZONTAL;
  });
  const TDeviceMode set = Current(printer);
  EXPECT_EQ(set.dmPaperSize, DMPAPER_LEGAL);
  EXPECT_EQ(set.dmOrientation, DMORIENT_LANDSCAPE);
  EXPECT_EQ(set.dmCopies, 4);
  EXPECT_EQ(set.dmDefaultSource, DMBIN_CASSETTE);
  EXPECT_EQ(set.dmDuplex, DMDUP_HORIZONTAL);
  EXPECT_EQ(printer.Orientation(), poLandscape);
  EXPECT_EQ(printer.Copies(), 4);
  // Legal lying on its side: 355.6 mm across at 600 dpi.
  EXPECT_EQ(printer.PageWidth(), 8400);
  // Legal is 14 x 8.5 inches on its side: 14 * 600 = 8400 and 8.5 * 600 = 5100. The printable page
  // equals the whole sheet, so the PDF printer has no margins.
  EXPECT_EQ(printer.PageHeight(), 5100);

  std::string device, driver, port;
  TDeviceModeHandle mode;
  printer.GetPrinter(device, driver, port, mode);
  // An empty handle means no settings of one's own: the printer drops the edited mode and starts
  // from its defaults again.
  printer.SetPrinter(device, driver, port, TDeviceModeHandle());
  EXPECT_EQ(Current(printer), defaults);
  EXPECT_EQ(printer.Orientation(), poPortrait);
  EXPECT_THROW(printer.SetPrinter("No such printer", "", "", TDeviceModeHandle()), EPrinter);
}

TEST_F(PrinterTest, CopiesAndOrientationGoThroughTheDeviceMode) {
  // The setters and the device mode are two views of one state, so a value set here must show up
  // in the mode read back.
  printer.SetCopies(3);
  printer.SetOrientation(poLandscape);
  const TDeviceMode mode = Current(printer);
  EXPECT_EQ(mode.dmCopies, 3);
  EXPECT_EQ(mode.dmOrientation, DMORIENT_LANDSCAPE);
  EXPECT_GT(printer.PageWidth(), printer.PageHeight());
}

TEST_F(PrinterTest, InvalidOrUnflaggedFieldsPrintWithTheDefaults) {
  // Taken while the defaults are in force, because the default paper can differ between machines.
  const Integer width = printer.PageWidth(), height = printer.PageHeight();
  struct Case {
    const char* what;
    void (*change)(TDeviceMode&);
  };
  const Case cases[] = {
      {"unknown paper", [](TDeviceMode& m) { m.dmPaperSize = 999; }},
      {"user paper without a width",
       [](TDeviceMode& m) {
         m.dmPaperSize = static_cast<std::int16_t>(DMPAPER_USER);
         m.dmPaperWidth = 0;
         m.dmPaperLength = 2000;
       }},
      {"paper without its flag",
       [](TDeviceMode& m) {
         // The paper is a valid one, but without DM_PAPERSIZE in dmFields the value counts as not
         // given.
         m.dmPaperSize = DMPAPER_A3;
         m.dmFields &= ~DM_PAPERSIZE;
       }},
      {"orientation out of range", [](TDeviceMode& m) { m.dmOrientation = 7; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Back to the defaults first, so that a case is judged by its own change and not by what the
    // previous one left behind.
    printer.SetPrinter("PDF file", "PDF", "FILE:", TDeviceModeHandle());
    Edit(printer, c.change);
    EXPECT_EQ(printer.PageWidth(), width);
    EXPECT_EQ(printer.PageHeight(), height);
  }
  printer.SetPrinter("PDF file", "PDF", "FILE:", TDeviceModeHandle());
  // Zero copies is read back as one, the smallest count that prints.
  Edit(printer, [](TDeviceMode& m) { m.dmCopies = 0; });
  EXPECT_EQ(printer.Copies(), 1);
}

TEST_F(PrinterTest, InstancesKeepTheirOwnDeviceModes) {
  TPrinter other;
  SelectPdf(other);
  other.SetOrientation(poLandscape);
  EXPECT_EQ(printer.Orientation(), poPortrait);
  EXPECT_EQ(other.Orientation(), poLandscape);
  // Printer() is a shared instance, the same at each call and separate from printers that are made
  // directly.
  EXPECT_NE(&Printer(), &printer);
  EXPECT_EQ(&Printer(), &Printer());
}

struct CapsCase {
  const char* what;
  std::int16_t paper, orientation, width, length;  // width/length for user sizes
  // Millimetres / 25.4 * 600, rounded to the nearest pixel: A4 is 4960.6 x 7015.7, hence 4961 x
  // 7016; 123.4 x 200.5 mm is 2914.96 x 4736.2, hence 2915 x 4736.
  Integer physicalWidth, physicalHeight;            // 600 dpi
};

TEST_F(PrinterTest, DeviceCapsEscapesAndPageSizeAgree) {
  const CapsCase cases[] = {
      {"A4 portrait", DMPAPER_A4, DMORIENT_PORTRAIT, 0, 0, 4961, 7016},
      {"Letter landscape", DMPAPER_LETTER, DMORIENT_LANDSCAPE, 0, 0, 6600, 5100},
      {"custom 123.4 x 200.5 mm", static_cast<std::int16_t>(DMPAPER_USER), DMORIENT_PORTRAIT, 1234, 2005, 2915, 4736},
  };
  for (const CapsCase& c : cases) {
    SCOPED_TRACE(c.what);
    Edit(printer, [&](TDeviceMode& m) {
      m.dmPaperSize = c.paper;
      m.dmOrientation = c.orientation;
      m.dmPaperWidth = c.width;
      m.dmPaperLength = c.length;
    });
    // The same answers must come before a document is begun and while one prints, since programs
    // lay out pages in both states.
    for (bool printing : {false, true}) {
      SCOPED_TRACE(printing ? "printing" : "not printing");
      if (printing) printer.BeginDoc();
      // Fetched after BeginDoc, so the second pass asks the handle that is valid while printing.
      HDC dc = printer.Handle();
      ASSERT_NE(dc, nullptr);
      EXPECT_EQ(dc->GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
      EXPECT_EQ(dc->GetDeviceCaps(LOGPIXELSX), 600);
      EXPECT_EQ(dc->GetDeviceCaps(LOGPIXELSY), 600);
      EXPECT_EQ(dc->GetDeviceCaps(PHYSICALWIDTH), c.physicalWidth);
      EXPECT_EQ(dc->GetDeviceCaps(PHYSICALHEIGHT), c.physicalHeight);
      EXPECT_EQ(dc->GetDeviceCaps(HORZRES), printer.PageWidth());
      EXPECT_EQ(dc->GetDeviceCaps(VERTRES), printer.PageHeight());
      // Counting the left offset twice assumes equal margins left and right, which holds for this
      // printer.
      EXPECT_EQ(dc->GetDeviceCaps(HORZRES) + 2 * dc->GetDeviceCaps(PHYSICALOFFSETX), c.physicalWidth);
      TPoint size, offset;
      for (Integer escape : {GETPHYSPAGESIZE, GETPRINTINGOFFSET}) EXPECT_EQ(Escape(dc, QUERYESCSUPPORT, &escape, nullptr), 1);
      ASSERT_EQ(Escape(dc, GETPHYSPAGESIZE, nullptr, &size), 1);
      ASSERT_EQ(Escape(dc, GETPRINTINGOFFSET, nullptr, &offset), 1);
      // The escapes and the device caps report the same facts by two routes and must not disagree.
      EXPECT_EQ(size, (TPoint{dc->GetDeviceCaps(PHYSICALWIDTH), dc->GetDeviceCaps(PHYSICALHEIGHT)}));
      EXPECT_EQ(offset, (TPoint{dc->GetDeviceCaps(PHYSICALOFFSETX), dc->GetDeviceCaps(PHYSICALOFFSETY)}));
      // The next case edits the device mode, which raises EPrinter while a document is open.
      if (printing) printer.Abort();
    }
  }
}

TEST(PageGeometry, MarginsBecomeOffsetsAndShrinkThePrintableArea) {
  // A4 at 600 dpi with a printer's unprintable margins.
  const TPageGeometry page = ComputePageGeometry(2100, 2970, 600, 600, {120, 150, 100, 80});
  // The sheet size goes in as tenths of a millimetre, so 2100 by 2970 is A4.
  EXPECT_EQ(page.physicalWidth, 4961);
  EXPECT_EQ(page.physicalHeight, 7016);
  EXPECT_EQ(page.offsetX, 120);
  EXPECT_EQ(page.offsetY, 150);
  // The margins are pixels in the order left, top, right, bottom. Left and top become the offsets;
  // the width loses 120 + 100 and the height 150 + 80.
  EXPECT_EQ(page.printableWidth, 4961 - 220);
  EXPECT_EQ(page.printableHeight, 7016 - 230);
  // Margins wider than the sheet leave no printable area, never a negative one.
  const TPageGeometry tiny = ComputePageGeometry(10, 10, 300, 300, {50, 50, 50, 50});
  // 1 mm at 300 dpi is about 12 pixels and the margins take 100, so a plain subtraction would give
  // about -88.
  EXPECT_EQ(tiny.printableWidth, 0);
  EXPECT_EQ(tiny.printableHeight, 0);
}

TEST(PrinterEscape, ScreenContextsAreNoPrintersAndArgumentsAreChecked) {
  folian::test::EnsureWidgetApplication();
  auto screen = CreateScreenCompatibleDC();
  // Values that no successful call would leave here, to show that a refused escape does not write
  // to its output.
  TPoint point{-1, -1};
  const Integer offset = GETPRINTINGOFFSET, unknown = 4711, query = QUERYESCSUPPORT;
  EXPECT_EQ(Escape(screen.get(), QUERYESCSUPPORT, &offset, nullptr), 0);
  // Asking for support is itself supported on every context, even where the printer escapes are
  // not.
  EXPECT_EQ(Escape(screen.get(), QUERYESCSUPPORT, &query, nullptr), 1);
  EXPECT_EQ(Escape(screen.get(), QUERYESCSUPPORT, &unknown, nullptr), 0);
  EXPECT_EQ(Escape(screen.get(), GETPRINTINGOFFSET, nullptr, &point), 0);
  EXPECT_EQ(point, (TPoint{-1, -1}));
  // A null argument is an error even on a screen context, where the same escape with a valid
  // argument merely returns 0.
  EXPECT_EQ(Escape(screen.get(), QUERYESCSUPPORT, nullptr, nullptr), SP_ERROR);
  EXPECT_EQ(Escape(screen.get(), GETPHYSPAGESIZE, nullptr, nullptr), SP_ERROR);
  EXPECT_EQ(Escape(screen.get(), unknown, nullptr, &point), 0);
}

TEST_F(PrinterTest, DeviceCapabilitiesListsThePapers) {
  std::vector<Word> papers;
  // Stops the test on a wrong count, because the loop below indexes the list.
  ASSERT_EQ(DeviceCapabilities("PDF file", "FILE:", DC_PAPERS, &papers), 27);
  // The numbered papers come first and in order, so paper n sits at index n - 1; the user size
  // follows as the last entry.
  for (Word n = DMPAPER_FIRST; n <= DMPAPER_LAST; ++n) EXPECT_EQ(papers[n - 1], n);
  EXPECT_EQ(papers.back(), DMPAPER_USER);
  // Without a list to fill, the call still returns the count.
  EXPECT_EQ(DeviceCapabilities("PDF file", "FILE:", DC_PAPERS, nullptr), 27);
  EXPECT_EQ(DeviceCapabilities("No such printer", "", DC_PAPERS, &papers), -1);
  EXPECT_EQ(DeviceCapabilities("PDF file", "FILE:", 4711, &papers), -1);
}

TEST_F(PrinterTest, DocumentCallsOutOfOrderRaise) {
  EXPECT_FALSE(printer.Printing());
  EXPECT_THROW(printer.NewPage(), EPrinter);
  EXPECT_THROW(printer.EndDoc(), EPrinter);
  EXPECT_THROW(printer.Abort(), EPrinter);
  printer.BeginDoc();
  EXPECT_TRUE(printer.Printing());
  EXPECT_THROW(printer.BeginDoc(), EPrinter);
  EXPECT_THROW(printer.SetPrinterIndex(-1), EPrinter);
  // Settings are refused while a document is open, even though the same calls work before
  // BeginDoc.
  EXPECT_THROW(printer.SetOrientation(poLandscape), EPrinter);
  EXPECT_THROW(printer.SetCopies(2), EPrinter);
  EXPECT_THROW(printer.SetPrinter("PDF file", "PDF", "FILE:", TDeviceModeHandle()), EPrinter);
  printer.Abort();
  EXPECT_FALSE(printer.Printing());
  EXPECT_TRUE(printer.Aborted());
  EXPECT_TRUE(output.Files().empty());  // nothing kept, not even a partial file
  // An aborted printer can be used again, and the new document clears the aborted state.
  printer.BeginDoc();
  EXPECT_FALSE(printer.Aborted());
  printer.EndDoc();
  EXPECT_EQ(output.Files().size(), 1u);
}

}  // namespace
