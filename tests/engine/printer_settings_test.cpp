/*
 * Checks the settings object that reads and writes a live printer's device mode, and the one that
 * a report keeps and streams. The fixture selects the PDF printer, and a test edits the device
 * mode before it attaches the settings, so that the settings meet the record as edited. Setters
 * work on the settings object; ApplySettings then writes to the printer, and the tests read the
 * result back from the device mode or the printer itself. Where a test needs facts that printer
 * does not report, a derived class replaces the driver query. The last tests stream a small holder
 * component to text and back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/output/printer_settings.h"
#include "engine/output/report_printer_settings.h"
#include "platform/classes/component.h"
#include "platform/classes/component_streams.h"
#include "platform/classes/object_text.h"
#include "platform/printing/paper.h"

namespace {

// If the name is not listed, find stops at the end and the result equals the number of printers,
// one past the last valid index.
Integer PdfPrinterIndex(TPrinter& printer) {
  const auto& names = printer.Printers();
  return static_cast<Integer>(std::find(names.begin(), names.end(), "PDF file") - names.begin());
}

// Reads and changes the printer's own device mode, the driver's record.
TDeviceMode ModeOf(TPrinter& printer) {
  std::string device, driver, port;
  TDeviceModeHandle handle;
  printer.GetPrinter(device, driver, port, handle);
  // Returns a copy. The temporary lock lives until the full expression ends, so the record is
  // copied while still locked, and later edits do not show in it.
  return *TDeviceModeLock(handle);
}

// The edit is made in place on the locked record. No call hands the handle back, so this relies on
// the handle leading to the printer's own record.
template <typename F>
void EditMode(TPrinter& printer, F edit) {
  std::string device, driver, port;
  TDeviceModeHandle handle;
  printer.GetPrinter(device, driver, port, handle);
  edit(*TDeviceModeLock(handle));
}

// The built-in PDF printer: 600 dpi, every paper, every device-mode field.
class PrinterSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The printer is chosen before the edit because the device mode belongs to the selected
    // printer. A4 is pinned so that expected sizes such as 2100 by 2970 do not depend on a default
    // paper.
    printer.SetPrinterIndex(PdfPrinterIndex(printer));
    EditMode(printer, [](TDeviceMode& m) { m.dmPaperSize = DMPAPER_A4; });
  }
  // Kept out of SetUp so that a test can edit the device mode first.
  void Attach() { settings.SetPrinter(&printer); }

  TPrinter printer;
  // Declared after the printer, so it is destroyed before the printer it was attached to.
  TPrinterSettings settings;
};

TEST_F(PrinterSettingsTest, ReadsWhatTheDriverReports) {
  Attach();
  EXPECT_EQ(settings.PixelsX(), 600);
  EXPECT_EQ(settings.PixelsY(), 600);
  EXPECT_EQ(settings.Copies(), 1);
  EXPECT_EQ(settings.OutputBin(), TQRBin::Auto);
  EXPECT_FALSE(settings.Duplex());
  EXPECT_EQ(settings.PaperSize(), TQRPaperSize::A4);
  EXPECT_EQ(settings.LeftOffset(), 0);
  EXPECT_EQ(settings.TopOffset(), 0);
  EXPECT_EQ(settings.Orientation(), poPortrait);
  for (int i = 1; i <= static_cast<int>(TQRPaperSize::Custom); ++i)
    EXPECT_TRUE(settings.PaperSupported(static_cast<TQRPaperSize>(i))) << i;
}

TEST_F(PrinterSettingsTest, DefaultPaperIsThePhysicalPage) {
  EditMode(printer, [](TDeviceMode& m) {
    m.dmPaperSize = DMPAPER_A5;
    // The A5 value stays in the record and only its flag is cleared: a field counts only while its
    // flag is set.
    m.dmFields &= ~DM_PAPERSIZE;
  });
  Attach();
  EXPECT_EQ(settings.PaperSize(), TQRPaperSize::Default);
  // The sheet the driver prints on when it takes no paper size: its own.
  EXPECT_EQ(settings.GetPaperWidth(), PixelsToTenthMM(printer.PageWidth(), 600));
  EXPECT_EQ(settings.GetPaperLength(), PixelsToTenthMM(printer.PageHeight(), 600));
  // A5 is 1480 tenths of a millimetre wide, so a width above 2000 proves that the unflagged A5 was
  // not used.
  EXPECT_GT(settings.GetPaperWidth(), 2000);
}

TEST_F(PrinterSettingsTest, FieldsTheDriverLacksReadAsDefaultsAndRefuseChanges) {
  EditMode(printer, [](TDeviceMode& m) {
    // Copies and duplex keep telling values, 4 and vertical, behind cleared flags. Reading 1 and
    // false below shows that the flags are checked first.
    m.dmFields &= ~(DM_COPIES | DM_ORIENTATION | DM_DEFAULTSOURCE | DM_DUPLEX);
    m.dmCopies = 4;
    m.dmDuplex = DMDUP_VERTICAL;
  });
  Attach();
  EXPECT_FALSE(settings.Supports(DM_COPIES));
  EXPECT_TRUE(settings.Supports(DM_PAPERSIZE));
  EXPECT_EQ(settings.Copies(), 1);
  EXPECT_FALSE(settings.Duplex());
  EXPECT_EQ(settings.OutputBin(), TQRBin::First);
  // Setters for unsupported fields do nothing and raise no error; the defaults read above must
  // still stand afterwards.
  settings.SetCopies(5);
  settings.SetOrientation(poLandscape);
  settings.SetOutputBin(TQRBin::Manual);
  EXPECT_EQ(settings.Copies(), 1);
  EXPECT_EQ(settings.Orientation(), poPortrait);
  EXPECT_EQ(settings.OutputBin(), TQRBin::First);
}

TEST_F(PrinterSettingsTest, BinsReadAsTheFirstMatchAndWriteTheirNumber) {
  EditMode(printer, [](TDeviceMode& m) { m.dmDefaultSource = DMBIN_CASSETTE; });
  Attach();
  EXPECT_EQ(settings.OutputBin(), TQRBin::Cassette);
  settings.SetOutputBin(TQRBin::Last);
  settings.ApplySettings();
  // Last writes 14, the number of DMBIN_CASSETTE. Reading 14 cannot tell the two apart and gives
  // Cassette, the first match.
  EXPECT_EQ(ModeOf(printer).dmDefaultSource, 14);
  settings.SetOutputBin(TQRBin::Envelope);
  settings.ApplySettings();
  EXPECT_EQ(ModeOf(printer).dmDefaultSource, 5);
}

TEST_F(PrinterSettingsTest, DuplexIsAnythingButSimplexAndIsWrittenShortEdge) {
  EditMode(printer, [](TDeviceMode& m) { m.dmDuplex = DMDUP_VERTICAL; });
  Attach();
  EXPECT_TRUE(settings.Duplex());
  // Nothing was set, yet applying rewrites the record: the setting is a plain yes or no, so
  // vertical is not remembered and comes out as horizontal.
  settings.ApplySettings();
  EXPECT_EQ(ModeOf(printer).dmDuplex, DMDUP_HORIZONTAL);
}

TEST_F(PrinterSettingsTest, ApplyWritesPaperCopiesAndOrientationThatThePrinterThenUses) {
  Attach();
  settings.SetPaperSize(TQRPaperSize::A3);
  settings.SetCopies(3);
  settings.SetOrientation(poLandscape);
  settings.ApplySettings();
  const TDeviceMode mode = ModeOf(printer);
  EXPECT_EQ(mode.dmPaperSize, DMPAPER_A3);
  EXPECT_EQ(mode.dmCopies, 3);
  EXPECT_EQ(mode.dmOrientation, DMORIENT_LANDSCAPE);
  EXPECT_EQ(printer.Orientation(), poLandscape);
  EXPECT_EQ(printer.Copies(), 3);
  // A3 landscape at 600 dpi: 420 mm across.
  EXPECT_NEAR(printer.PageWidth(), 420 / 25.4 * 600, 1);
}

TEST_F(PrinterSettingsTest, CustomSizeIsTakenOnlyWhileThePaperIsCustom) {
  Attach();
  settings.SetPaperWidth(1500);
  // The 1500 was dropped because the paper is still A4, whose width is 2100 tenths of a
  // millimetre.
  EXPECT_EQ(settings.GetPaperWidth(), 2100);
  settings.SetPaperSize(TQRPaperSize::Custom);
  // An assertion that stops the test, since the sizes set next would be ignored under any other
  // paper.
  ASSERT_EQ(settings.PaperSize(), TQRPaperSize::Custom);
  settings.SetPaperWidth(1500);
  settings.SetPaperLength(2500);
  EXPECT_EQ(settings.GetPaperWidth(), 1500);
  EXPECT_EQ(settings.GetPaperLength(), 2500);
  settings.ApplySettings();
  const TDeviceMode mode = ModeOf(printer);
  EXPECT_EQ(mode.dmPaperSize, 256);
  EXPECT_EQ(mode.dmPaperWidth, 1500);
  EXPECT_EQ(mode.dmPaperLength, 2500);
  // 1500 tenths are 150 mm, or 150 / 25.4 * 600 = 3543.3 pixels; the tolerance of 1 absorbs the
  // rounding.
  EXPECT_NEAR(printer.PageWidth(), 150 / 25.4 * 600, 1);
}

TEST_F(PrinterSettingsTest, NamedSizesComeFromThePaperTable) {
  Attach();
  // Width and length are in tenths of a millimetre. Note is as wide as Letter but 4 tenths
  // shorter, so the two cannot share a row.
  const std::vector<std::tuple<TQRPaperSize, Integer, Integer>> cases = {
      {TQRPaperSize::A4, 2100, 2970}, {TQRPaperSize::Letter, 2159, 2794}, {TQRPaperSize::Env9, 984, 2254},
      {TQRPaperSize::Note, 2159, 2790}};
  for (const auto& [size, width, length] : cases) {
    settings.SetPaperSize(size);
    EXPECT_EQ(settings.GetPaperWidth(), width) << static_cast<int>(size);
    EXPECT_EQ(settings.GetPaperLength(), length) << static_cast<int>(size);
  }
}

TEST_F(PrinterSettingsTest, ResetBringsBackTheDriverDefaults) {
  EditMode(printer, [](TDeviceMode& m) { m.dmCopies = 7; });
  // Shows that the edit reached the printer; without this the final 1 would prove nothing about
  // the reset.
  EXPECT_EQ(printer.Copies(), 7);
  ResetPrinterDevMode(printer);
  EXPECT_EQ(printer.Copies(), 1);
}

TEST(PrinterSettingsWithoutPrinterTest, SupportsNothingAndChangesNothing) {
  TPrinterSettings settings;
  EXPECT_FALSE(settings.Supports(DM_COPIES));
  settings.SetCopies(4);
  settings.SetPaperSize(TQRPaperSize::A3);
  settings.ApplySettings();
  // With no printer the copies read 0, not the 1 given for a printer that lacks the field, while
  // the paper still reads as A4.
  EXPECT_EQ(settings.Copies(), 0);
  EXPECT_EQ(settings.PaperSize(), TQRPaperSize::A4);
  EXPECT_EQ(settings.GetPaperWidth(), 2100);
}

// A driver that reports what the built-in printer cannot: a printing
// offset, only two papers, a given resolution.
class StandInDriverSettings : public TPrinterSettings {
 public:
  explicit StandInDriverSettings(TPrinterDriverFacts facts) : facts_(std::move(facts)) {}

 protected:
  // Ignores the printer and the names and gives the same facts at each query. The device mode
  // still comes from the real printer passed to SetPrinter.
  TPrinterDriverFacts QueryDriver(TPrinter&, const std::string&, const std::string&) override { return facts_; }

 private:
  TPrinterDriverFacts facts_;
};

TEST_F(PrinterSettingsTest, PrintingOffsetAndPhysicalSizeAreConvertedFromDevicePixels) {
  // The facts are the two resolutions, the offset, the physical page and the papers. Pixels become
  // tenths of a millimetre as pixels * 254 / resolution: 120 * 254 / 600 = 50.8.
  StandInDriverSettings driver({600, 600, TPoint{120, 150}, TPoint{4960, 7016}, {DMPAPER_LETTER, DMPAPER_A4}});
  driver.SetPrinter(&printer);
  EXPECT_EQ(driver.LeftOffset(), 51);  // Round(50.8)
  EXPECT_EQ(driver.TopOffset(), 64);   // Round(63.5): halves to even
  // Default makes the size come from the physical page. Under A4 the paper table would give the
  // same 2100 by 2970 and hide a wrong conversion.
  driver.SetPaperSize(TQRPaperSize::Default);
  EXPECT_EQ(driver.GetPaperWidth(), 2100);  // Round(2099.7)
  EXPECT_EQ(driver.GetPaperLength(), 2970);
}

TEST_F(PrinterSettingsTest, OnlyListedPapersAreTaken) {
  StandInDriverSettings driver({600, 600, std::nullopt, std::nullopt, {DMPAPER_LETTER, DMPAPER_A4}});
  driver.SetPrinter(&printer);
  EXPECT_EQ(driver.PaperSize(), TQRPaperSize::A4);
  driver.SetPaperSize(TQRPaperSize::A3);
  EXPECT_EQ(driver.PaperSize(), TQRPaperSize::A4);
  driver.SetPaperSize(TQRPaperSize::Letter);
  EXPECT_EQ(driver.PaperSize(), TQRPaperSize::Letter);
  // Custom must be on the list like any named paper, so Letter stays; Default is taken although it
  // is not listed.
  driver.SetPaperSize(TQRPaperSize::Custom);
  EXPECT_EQ(driver.PaperSize(), TQRPaperSize::Letter);
  driver.SetPaperSize(TQRPaperSize::Default);
  EXPECT_EQ(driver.PaperSize(), TQRPaperSize::Default);
  // No escapes: no offsets and no physical size.
  EXPECT_EQ(driver.LeftOffset(), 0);
  EXPECT_EQ(driver.GetPaperWidth(), 0);
}

TEST_F(PrinterSettingsTest, AZeroResolutionGivesZeroOffsets) {
  // The conversion divides by the resolution, so 0 has to be caught and give 0.
  StandInDriverSettings driver({0, 0, TPoint{120, 150}, TPoint{4960, 7016}, {}});
  driver.SetPrinter(&printer);
  EXPECT_EQ(driver.LeftOffset(), 0);
  EXPECT_EQ(driver.TopOffset(), 0);
}

// ---------------------------------------------------------------------------
// The settings a report keeps

class TSettingsHolder : public TComponent {
  FOLIAN_CLASS(TSettingsHolder, TComponent)

 public:
  explicit TSettingsHolder(TComponent* owner) : TComponent(owner) {}
  static void DefineClass(TPropertyBuilder<TSettingsHolder>& p) {
    // The name given here becomes the prefix of each streamed value, as in PrinterSettings.Copies.
    p.Property("PrinterSettings", &TSettingsHolder::settings);
  }
  // Created with the holder, so the stream reader finds an object to fill.
  std::unique_ptr<TQRReportPrinterSettings> settings = std::make_unique<TQRReportPrinterSettings>();
};

std::string AsText(TComponent* root) {
  TMemoryStream binary, text;
  WriteComponentStream(binary, root);
  // Writing leaves the position at the end; without the rewind the converter would find nothing to
  // read.
  binary.SetPosition(0);
  ObjectBinaryToText(binary, text);
  return text.ToString();
}

TEST(ReportPrinterSettingsTest, NewSettingsStreamEveryValueInOrder) {
  auto holder = CreateUnique<TSettingsHolder>(nullptr);
  holder->SetName("Holder");
  EXPECT_EQ(holder->settings->PrinterIndex(), -1);
  EXPECT_EQ(AsText(holder.get()),
            "object Holder: TSettingsHolder\r\n"
            "  PrinterSettings.Copies = 1\r\n"
            "  PrinterSettings.Duplex = False\r\n"
            "  PrinterSettings.FirstPage = 0\r\n"
            "  PrinterSettings.LastPage = 0\r\n"
            "  PrinterSettings.OutputBin = First\r\n"
            "end\r\n");
}

TEST(ReportPrinterSettingsTest, ValuesComeBackFromTheStream) {
  auto holder = CreateUnique<TSettingsHolder>(nullptr);
  TQRReportPrinterSettings& s = *holder->settings;
  // The values differ from those of new settings, so none can match in the copy unless it was
  // streamed.
  s.SetCopies(3);
  s.SetDuplex(true);
  s.SetFirstPage(2);
  s.SetLastPage(9);
  s.SetOutputBin(TQRBin::Cassette);
  s.SetPrinterIndex(1);
  TMemoryStream binary;
  WriteComponentStream(binary, holder.get());
  binary.SetPosition(0);
  auto copy = CreateUnique<TSettingsHolder>(nullptr);
  ReadComponentStream(binary, copy.get());
  EXPECT_EQ(copy->settings->Copies(), 3);
  EXPECT_TRUE(copy->settings->Duplex());
  EXPECT_EQ(copy->settings->FirstPage(), 2);
  EXPECT_EQ(copy->settings->LastPage(), 9);
  EXPECT_EQ(copy->settings->OutputBin(), TQRBin::Cassette);
  // The printer index belongs to this machine and is not streamed.
  EXPECT_EQ(copy->settings->PrinterIndex(), -1);

  // Unlike streaming, Assign carries the printer index over.
  TQRPrinterSettings assigned;
  assigned.Assign(&s);
  EXPECT_EQ(assigned.PrinterIndex(), 1);
  EXPECT_EQ(assigned.LastPage(), 9);
}

}  // namespace
