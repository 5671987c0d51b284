/*
 * Drives TQRPrinter through whole runs and checks what they leave behind: stored metafile pages,
 * PDF files and messages to a client. The base fixture gives a test a new printer on the PDF
 * driver with A4 paper; a derived fixture sends the run to the printer and watches the output
 * folder. A run goes BeginDoc, NewPage and drawing for each page, then EndDoc or Abort, which
 * leaves the printer Finished, so that its stored pages can be saved, loaded elsewhere or printed.
 * Cleanup returns it to Ready. Tests that install global hooks put the earlier hook back before
 * they end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/output/report_printer.h"
#include "engine/output/report_printer_hooks.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/metafile.h"
#include "platform/printing/paper.h"
#include "platform/rtl/files.h"
#include "tests/engine/report_page_support.h"

namespace {

using folian::test::PdfPageCount;
using folian::test::PdfPageText;
using folian::test::WritePageText;

using Message = std::pair<Cardinal, Integer>;

// Keeps the posted messages in order of arrival, so tests can check which pages were announced and
// that nothing else was sent.
class RecordingClient : public TQRPrinterClient {
 public:
  void PostPrinterMessage(Cardinal message, Integer value) override { messages.emplace_back(message, value); }
  std::vector<Integer> Values(Cardinal message) const {
    std::vector<Integer> values;
    for (const auto& [m, v] : messages)
      if (m == message) values.push_back(v);
    return values;
  }
  std::vector<Message> messages;
};

Integer PdfPrinterIndex() {
  const auto& names = Printer().Printers();
  // A missing name makes find return end(), and the result is then the number of printers, one
  // past the last valid index.
  return static_cast<Integer>(std::find(names.begin(), names.end(), "PDF file") - names.begin());
}

// Runs `pages` pages, each showing "Page <n>", on whatever destination the
// printer has.
void RunPages(TQRPrinter& printer, int pages) {
  printer.BeginDoc();
  for (int n = 1; n <= pages; ++n) {
    printer.NewPage();
    WritePageText(*printer.Canvas(), "Page " + std::to_string(n));
  }
  printer.EndDoc();
}

class ReportPrinterTest : public ::testing::Test {
 protected:
  // The printer is built here, so a derived SetUp must call this one before it touches `printer`.
  void SetUp() override {
    printer = std::make_unique<TQRPrinter>();
    printer->SetPrinterIndex(PdfPrinterIndex());
    printer->SetPaperSize(TQRPaperSize::A4);
    printer->SetClient(&client);
  }

  // Relies on the run having ended, because Save writes a file only for a finished printer.
  std::string SaveRun(int pages, const std::string& name) {
    RunPages(*printer, pages);
    const std::string file = (dir / name).string();
    printer->Save(file);
    return file;
  }

  // Members are destroyed in reverse order, so the printer, declared last, goes while its client,
  // the folder and the pinned resolution still exist.
  folian::test::ScreenResolution screen{96};
  folian::test::TempDir dir;
  RecordingClient client;
  std::unique_ptr<TQRPrinter> printer;
};

TEST_F(ReportPrinterTest, StartsReadyWithUnitFactors) {
  EXPECT_EQ(printer->Status(), TQRPrinterStatus::Ready);
  EXPECT_TRUE(printer->PrinterOK());
  // Both factors are 1 before a run; after BeginDoc or Load XFactor holds pixels per tenth of a
  // millimetre, such as 96 / 254.
  EXPECT_EQ(printer->XFactor(), 1.0L);
  EXPECT_EQ(printer->YFactor(), 1.0L);
  EXPECT_EQ(printer->Destination(), TQRPrinterDestination::Metafile);
  EXPECT_EQ(printer->Canvas(), nullptr);
  EXPECT_EQ(printer->GetPage(1), nullptr);
}

TEST_F(ReportPrinterTest, MetafileRunAnnouncesEveryPage) {
  RunPages(*printer, 3);
  EXPECT_EQ(client.Values(QR_PAGE_AVAILABLE_MESSAGE), (std::vector<Integer>{1, 2, 3}));
  EXPECT_EQ(printer->PageCount(), 3);
  EXPECT_EQ(printer->AvailablePages(), 3);
  EXPECT_EQ(printer->Status(), TQRPrinterStatus::Finished);
  EXPECT_EQ(printer->PageList().PageCount(), 3);
  // Pages are the paper at the screen's resolution: A4 at 96 dpi.
  TObjectPtr<TMetafile> page = printer->GetPage(2);
  ASSERT_NE(page, nullptr);
  // 2100 tenths of a millimetre * 96 / 254 is 793.7, rounded to 794; 2970 gives 1122.52, rounded
  // to 1123.
  EXPECT_EQ(page->Width(), 794);
  EXPECT_EQ(page->Height(), 1123);
  EXPECT_NE(page->Data(), printer->GetPage(3)->Data());
  // Page numbers run from 1 to PageCount(); outside that range the result is null, not an error.
  EXPECT_EQ(printer->GetPage(4), nullptr);
  EXPECT_EQ(printer->GetPage(0), nullptr);
}

TEST_F(ReportPrinterTest, ProgressIsPosted) {
  printer->SetProgress(40);
  EXPECT_EQ(printer->Progress(), 40);
  EXPECT_EQ(client.messages, (std::vector<Message>{{QR_PROGRESS_MESSAGE, 40}}));
}

TEST_F(ReportPrinterTest, CompletedPagesCanBeReadWhileTheRunGoesOn) {
  printer->BeginDoc();
  printer->NewPage();
  printer->NewPage();
  // A page is finished by the next NewPage or by EndDoc. After two NewPage calls page 1 can be
  // read, and page 2 only once EndDoc has run.
  EXPECT_NE(printer->GetPage(1), nullptr);
  EXPECT_EQ(printer->GetPage(2), nullptr);  // still being drawn
  printer->EndDoc();
  EXPECT_NE(printer->GetPage(2), nullptr);
}

TEST_F(ReportPrinterTest, ASecondBeginDocIsRefusedAndTheRunGoesOn) {
  printer->BeginDoc();
  printer->NewPage();
  try {
    printer->BeginDoc();
    ADD_FAILURE() << "BeginDoc was accepted";
  } catch (const EQRError& e) {
    EXPECT_STREQ(e.what(), "QRPrinter not ready");
  }
  ASSERT_NE(printer->Canvas(), nullptr);
  WritePageText(*printer->Canvas(), "still drawing");
  printer->NewPage();
  printer->EndDoc();
  // One page from before the refused call and one from after it make 2, so the refusal neither
  // lost a page nor restarted the count.
  EXPECT_EQ(printer->PageCount(), 2);
  EXPECT_EQ(client.Values(QR_PAGE_AVAILABLE_MESSAGE), (std::vector<Integer>{1, 2}));
}

TEST_F(ReportPrinterTest, NewPageOutsideARunIsIllegal) {
  // Tries a printer that has not run yet, then one whose run has finished. The single page counted
  // at the end comes from RunPages in the second pass, so the refused calls added none.
  for (bool finished : {false, true}) {
    if (finished) RunPages(*printer, 1);
    try {
      printer->NewPage();
      ADD_FAILURE() << "NewPage was accepted";
    } catch (const EQRError& e) {
      EXPECT_STREQ(e.what(), "Illegal call to NewPage");
    }
  }
  EXPECT_EQ(printer->PageCount(), 1);
}

TEST_F(ReportPrinterTest, ARunWithoutPagesAnnouncesNone) {
  RunPages(*printer, 0);
  EXPECT_EQ(printer->Status(), TQRPrinterStatus::Finished);
  EXPECT_EQ(printer->AvailablePages(), 0);
  EXPECT_TRUE(client.messages.empty());
}

TEST_F(ReportPrinterTest, UnitsRoundHalvesToEven) {
  // 127 pixels per inch is 127 / 254 = 0.5 pixel per tenth of a millimetre, so odd sizes land on a
  // half: 5 gives 2.5 and rounds to 2, 7 gives 3.5 and rounds to 4, -5 gives -2.5 and rounds to
  // -2. It replaces the fixture's 96 and is set before BeginDoc, which works out the factor.
  folian::test::ScreenResolution halfPixelPerTenth{127};
  printer->BeginDoc();
  EXPECT_EQ(printer->XFactor(), 0.5L);
  EXPECT_EQ(printer->XSize(100), 50);
  EXPECT_EQ(printer->XSize(5), 2);
  EXPECT_EQ(printer->XSize(7), 4);
  EXPECT_EQ(printer->YSize(3), 2);
  EXPECT_EQ(printer->YSize(-5), -2);
  EXPECT_EQ(printer->XPos(100), 50);
  EXPECT_EQ(printer->YPos(9), 4);
  printer->EndDoc();
}

TEST_F(ReportPrinterTest, PortraitAndLandscapePaper) {
  // Paper sizes are in tenths of a millimetre: A4 is 2100 by 2970, and landscape swaps the two.
  EXPECT_EQ(printer->OrientedPaperWidth(), 2100);
  EXPECT_EQ(printer->OrientedPaperLength(), 2970);
  printer->SetOrientation(poLandscape);
  EXPECT_EQ(printer->OrientedPaperWidth(), 2970);
  EXPECT_EQ(printer->OrientedPaperLength(), 2100);
  // Default paper is the driver's physical page, swapped as well.
  printer->SetPaperSize(TQRPaperSize::Default);
  EXPECT_EQ(printer->OrientedPaperWidth(), printer->PrinterSettings().GetPaperLength());
  EXPECT_EQ(printer->OrientedPaperLength(), printer->PrinterSettings().GetPaperWidth());
  // Equal or zero driver sizes would pass the two checks above; this one needs a portrait page
  // that has been turned.
  EXPECT_GT(printer->OrientedPaperWidth(), printer->OrientedPaperLength());
}

TEST_F(ReportPrinterTest, CustomPaperSizeIsTakenOnlyWhenCustom) {
  // While the paper is A4 the setter is ignored without an error, so Custom has to be chosen
  // before the sizes are set.
  printer->SetPaperWidth(1000);
  EXPECT_EQ(printer->GetPaperWidth(), 2100);
  printer->SetPaperSize(TQRPaperSize::Custom);
  printer->SetPaperWidth(1000);
  printer->SetPaperLength(1500);
  EXPECT_EQ(printer->OrientedPaperWidth(), 1000);
  EXPECT_EQ(printer->OrientedPaperLength(), 1500);
}

// ---------------------------------------------------------------------------
// Printing directly

class ReportPrinterOutputTest : public ReportPrinterTest {
 protected:
  void SetUp() override {
    ReportPrinterTest::SetUp();
    printer->SetDestination(TQRPrinterDestination::Printer);
    printer->SetTitle("report");
    printer->AfterPrint = [this](TObject* sender) {
      EXPECT_EQ(sender, printer.get());
      ++afterPrint;
    };
  }
  // ASSERT_EQ needs a function returning void, so the count is only expected here and the empty
  // list is handled apart, since front() on it is undefined.
  std::filesystem::path OnlyPdf() const {
    const auto files = pdf.Files();
    EXPECT_EQ(files.size(), 1u);
    return files.empty() ? std::filesystem::path() : files.front();
  }

  folian::test::PdfOutputFolder pdf;
  int afterPrint = 0;
};

TEST_F(ReportPrinterOutputTest, APageRangePrintsOnlyItsSheetsWhileEveryPageIsCounted) {
  // The range limits the sheets, not the run: of five pages, 2 and 3 reach the PDF as sheets 1 and
  // 2, while all five are counted and announced.
  printer->SetFirstPage(2);
  printer->SetLastPage(3);
  RunPages(*printer, 5);
  EXPECT_EQ(printer->PageCount(), 5);
  EXPECT_EQ(client.Values(QR_PAGE_AVAILABLE_MESSAGE), (std::vector<Integer>{1, 2, 3, 4, 5}));
  EXPECT_EQ(afterPrint, 1);
  const auto file = OnlyPdf();
  EXPECT_EQ(PdfPageCount(file), 2);
  EXPECT_NE(PdfPageText(file, 1).find("Page 2"), std::string::npos) << PdfPageText(file, 1);
  EXPECT_NE(PdfPageText(file, 2).find("Page 3"), std::string::npos) << PdfPageText(file, 2);
}

TEST_F(ReportPrinterOutputTest, ARangeBeyondTheLastPageOpensNoDocument) {
  // Page 9 is never reached in a run of 3, so no PDF appears, yet the run finishes normally and
  // AfterPrint fires.
  printer->SetFirstPage(9);
  RunPages(*printer, 3);
  EXPECT_EQ(printer->Status(), TQRPrinterStatus::Finished);
  EXPECT_EQ(afterPrint, 1);
  EXPECT_TRUE(pdf.Files().empty());
}

TEST_F(ReportPrinterOutputTest, PrintsAtThePrintersResolution) {
  printer->BeginDoc();
  // At 600 dots per inch a tenth of a millimetre is 600 / 254 pixels, so 254 tenths, one inch, are
  // 600 pixels.
  EXPECT_EQ(printer->XFactor(), 600.0L / 254);
  EXPECT_EQ(printer->XSize(254), 600);
  EXPECT_EQ(printer->GetPage(1), nullptr);
  printer->Abort();
  EXPECT_TRUE(pdf.Files().empty());
}

// A driver whose printable area starts 94 pixels across and 150 down.
class OffsetDriverSettings : public TPrinterSettings {
 protected:
  // Replaces only the offset and keeps the other driver facts, so the test still works at the PDF
  // printer's 600 dots per inch.
  TPrinterDriverFacts QueryDriver(TPrinter& printer, const std::string& device, const std::string& port) override {
    TPrinterDriverFacts facts = TPrinterSettings::QueryDriver(printer, device, port);
    facts.printingOffset = TPoint{94, 150};
    return facts;
  }
};

TEST(ReportPrinterOffsetTest, PositionsMoveIntoThePrintableArea) {
  folian::test::PdfOutputFolder pdf;
  TQRPrinter printer(std::make_unique<OffsetDriverSettings>());
  printer.SetPrinterIndex(PdfPrinterIndex());
  EXPECT_EQ(printer.GetLeftOffset(), 0);  // metafile pages have no margin
  printer.SetDestination(TQRPrinterDestination::Printer);
  // 94 * 254 / 600 is 39.79, rounded to 40; 150 * 254 / 600 is 63.5, a half that goes to the even
  // 64.
  EXPECT_EQ(printer.GetLeftOffset(), 40);  // Round(39.79)
  EXPECT_EQ(printer.GetTopOffset(), 64);   // Round(63.5)
  printer.BeginDoc();
  EXPECT_EQ(printer.LeftOffset(), 40);
  // Positions lose the offset before scaling: (294 - 40) * 600 / 254 = 600, and 64 - 64 gives 0.
  // Sizes do not, so XSize(254) is 600 as well.
  EXPECT_EQ(printer.XPos(40 + 254), 600);
  EXPECT_EQ(printer.YPos(64), 0);
  EXPECT_EQ(printer.XSize(254), 600);
  printer.Abort();
}

// ---------------------------------------------------------------------------
// Stored pages

TEST_F(ReportPrinterTest, SaveWorksOnlyWhenFinished) {
  const std::string file = (dir / "early.qrp").string();
  // Before and during a run Save returns without writing and without raising, so the call itself
  // does not tell a caller that nothing was saved.
  printer->Save(file);
  printer->BeginDoc();
  printer->NewPage();
  printer->Save(file);
  EXPECT_FALSE(FileExists(file));
  printer->EndDoc();
  printer->Save(file);
  EXPECT_TRUE(FileExists(file));
}

TEST_F(ReportPrinterTest, LoadGivesBackTheSavedPages) {
  printer->SetCompression(true);
  const std::string file = SaveRun(4, "run.qrp");
  std::vector<std::vector<Byte>> pages;
  for (int n = 1; n <= 4; ++n) pages.push_back(printer->GetPage(n)->Data());

  TQRPrinter loaded;
  loaded.OnPrint = [] {};
  loaded.OnPreview = [](TObject*) {};
  loaded.Load(file);
  EXPECT_EQ(loaded.Status(), TQRPrinterStatus::Finished);
  EXPECT_EQ(loaded.PageCount(), 4);
  EXPECT_TRUE(loaded.Compression());
  // Load sets the factors too, though no BeginDoc ran on this printer: 96 / 254 fits pages
  // recorded at 96 pixels per inch.
  EXPECT_EQ(loaded.XFactor(), 96.0L / 254);
  // Reads the pages out of order, so GetPage must find a page by its number and not by reading on
  // from the last one.
  for (int n : {3, 1, 4, 2}) EXPECT_EQ(loaded.GetPage(n)->Data(), pages[n - 1]) << n;
  // Load clears OnPrint, which would otherwise replace the printing of the loaded pages, and keeps
  // OnPreview.
  EXPECT_FALSE(loaded.OnPrint);
  EXPECT_TRUE(loaded.OnPreview);
}

TEST_F(ReportPrinterTest, LoadGuessesThePaperFromTheFirstPage) {
  struct Case {
    std::string name;
    TQRPaperSize runPaper;
    TPrinterOrientation runOrientation;
    TQRPaperSize guessed;
    TPrinterOrientation guessedOrientation;
  };
  // The last matching table entry decides.
  const std::vector<Case> cases = {
      {"a4_landscape", TQRPaperSize::A4, poLandscape, TQRPaperSize::A4Small, poLandscape},
      {"a4_portrait", TQRPaperSize::A4, poPortrait, TQRPaperSize::A4Small, poPortrait},
      {"letter", TQRPaperSize::Letter, poPortrait, TQRPaperSize::Note, poPortrait},
      {"b5_landscape", TQRPaperSize::B5, poLandscape, TQRPaperSize::B5, poLandscape},
  };
  // Each case has its own pair of printers, so no guess carries over. A4 comes back as A4Small and
  // Letter as Note, because the guess goes by the page's size and table entries can share one.
  for (const Case& c : cases) {
    TQRPrinter run;
    run.SetPaperSize(c.runPaper);
    run.SetOrientation(c.runOrientation);
    RunPages(run, 1);
    const std::string file = (dir / (c.name + ".qrp")).string();
    run.Save(file);
    TQRPrinter loaded;
    loaded.SetPrinterIndex(PdfPrinterIndex());
    loaded.Load(file);
    EXPECT_EQ(loaded.GetPaperSize(), c.guessed) << c.name;
    EXPECT_EQ(loaded.GetOrientation(), c.guessedOrientation) << c.name;
  }
}

TEST_F(ReportPrinterTest, APageOfNoTableSizeLeavesThePaperAsItWas) {
  printer->SetPaperSize(TQRPaperSize::Custom);
  // 123.4 by 77.7 mm matches no table entry. The page is wider than long, yet the orientation
  // stays portrait as well, since nothing is guessed without a match.
  printer->SetPaperWidth(1234);
  printer->SetPaperLength(777);
  const std::string file = SaveRun(1, "odd.qrp");
  TQRPrinter loaded;
  loaded.SetPrinterIndex(PdfPrinterIndex());
  loaded.SetPaperSize(TQRPaperSize::Legal);
  loaded.Load(file);
  EXPECT_EQ(loaded.GetPaperSize(), TQRPaperSize::Legal);
  EXPECT_EQ(loaded.GetOrientation(), poPortrait);
}

TEST_F(ReportPrinterTest, AFileWithoutPagesLoadsFinishedAndEmpty) {
  const std::string file = SaveRun(0, "empty.qrp");
  TQRPrinter loaded;
  loaded.Load(file);
  EXPECT_EQ(loaded.Status(), TQRPrinterStatus::Finished);
  EXPECT_EQ(loaded.PageCount(), 0);
  EXPECT_EQ(loaded.GetPage(1), nullptr);
}

TEST_F(ReportPrinterTest, LoadingMissingOrDamagedFilesRaisesAndLeavesThePrinterReady) {
  TQRPrinter loaded;
  EXPECT_THROW(loaded.Load((dir / "missing.qrp").string()), EFOpenError);
  const std::string bad = (dir / "bad.qrp").string();
  // The temporary stream is closed at the end of this statement, so the text is written out before
  // Load opens the file.
  std::ofstream(bad) << "not pages";
  EXPECT_THROW(loaded.Load(bad), EQRFileError);
  EXPECT_EQ(loaded.Status(), TQRPrinterStatus::Ready);
}

TEST_F(ReportPrinterTest, LoadDuringARunCancelsItAndKeepsItsPages) {
  const std::string file = SaveRun(2, "other.qrp");
  // SaveRun left the printer Finished; Cleanup makes it Ready for the run that Load interrupts.
  printer->Cleanup();
  printer->BeginDoc();
  printer->NewPage();
  printer->NewPage();
  EXPECT_THROW(printer->Load(file), EQRError);
  EXPECT_TRUE(printer->Cancelled());
  // The run still owns its pages and ends as the band engine ends it.
  EXPECT_NE(printer->GetPage(1), nullptr);
  // Load on a busy printer cancels the run and raises, and the run must still be ended. After
  // Abort the printer is Finished and the same Load succeeds.
  printer->Abort();
  EXPECT_EQ(printer->PageCount(), 2);
  printer->Load(file);
  EXPECT_EQ(printer->PageCount(), 2);
}

TEST_F(ReportPrinterTest, AnAbortedRunKeepsItsLastPageAndItsCount) {
  printer->BeginDoc();
  printer->NewPage();
  printer->NewPage();
  printer->NewPage();
  printer->Abort();
  EXPECT_EQ(printer->Status(), TQRPrinterStatus::Finished);
  // The third page was still open at Abort: it is not announced, but it is kept and saved, so the
  // file has 3 pages against 2 messages.
  EXPECT_EQ(client.Values(QR_PAGE_AVAILABLE_MESSAGE), (std::vector<Integer>{1, 2}));
  const std::string file = (dir / "aborted.qrp").string();
  printer->Save(file);
  TQRPrinter loaded;
  loaded.Load(file);
  EXPECT_EQ(loaded.PageCount(), 3);
  EXPECT_NE(loaded.GetPage(3), nullptr);
}

TEST_F(ReportPrinterTest, ALargeRunSpillsAndItsFileGoesWithThePrinter) {
  printer->BeginDoc();
  // Adds pages until the page stream moves from memory to a temporary file. Nothing else ends the
  // loop, so it depends on the stream having such a limit.
  while (printer->PageList().Stream()->InMemory()) {
    printer->NewPage();
    WritePageText(*printer->Canvas(), std::string(300, 'x'));
  }
  printer->EndDoc();
  // The name is copied, because the stream it comes from goes with the printer below.
  const std::string spill = printer->PageList().Stream()->TempFileName();
  EXPECT_TRUE(FileExists(spill));
  EXPECT_NE(printer->GetPage(printer->PageCount()), nullptr);
  printer.reset();
  EXPECT_FALSE(FileExists(spill));
}

TEST_F(ReportPrinterTest, CleanupFreesThePagesAndMakesThePrinterReady) {
  RunPages(*printer, 2);
  printer->Cleanup();
  EXPECT_EQ(printer->Status(), TQRPrinterStatus::Ready);
  EXPECT_EQ(printer->PageList().Stream(), nullptr);
  EXPECT_EQ(printer->PageList().PageCount(), 0);
  RunPages(*printer, 1);
  EXPECT_EQ(printer->PageCount(), 1);
}

class ReportPrinterReprintTest : public ReportPrinterOutputTest {};

TEST_F(ReportPrinterReprintTest, StoredPagesPrintOnePerSheet) {
  // Stored pages need the metafile destination; the run then makes no PDF of its own, and the one
  // found later comes from `loaded`.
  printer->SetDestination(TQRPrinterDestination::Metafile);
  const std::string file = SaveRun(3, "three.qrp");
  TQRPrinter loaded;
  loaded.SetPrinterIndex(PdfPrinterIndex());
  loaded.SetTitle("stored");
  loaded.Load(file);
  loaded.Print();
  const auto printed = OnlyPdf();
  EXPECT_EQ(PdfPageCount(printed), 3);
  for (int n = 1; n <= 3; ++n)
    EXPECT_NE(PdfPageText(printed, n).find("Page " + std::to_string(n)), std::string::npos) << n;
}

TEST_F(ReportPrinterReprintTest, CancellingWhileStoredPagesPrintKeepsNothing) {
  printer->SetDestination(TQRPrinterDestination::Metafile);
  const std::string file = SaveRun(3, "three.qrp");
  TQRPrinter loaded;
  loaded.SetPrinterIndex(PdfPrinterIndex());
  loaded.Load(file);
  int pumped = 0;
  auto previous = SetProcessMessagesHook([&] {
    // Cancels from inside message handling, the second time Print lets messages through. The count
    // staying at 2 shows that Print stops there, and the unfinished document leaves no file.
    if (++pumped == 2) loaded.Cancel();
  });
  loaded.Print();
  // The hook is global and refers to locals of this test, so it must be replaced before they go
  // out of scope.
  SetProcessMessagesHook(previous);
  EXPECT_EQ(pumped, 2);
  EXPECT_TRUE(pdf.Files().empty());
}

TEST_F(ReportPrinterReprintTest, OnPrintReplacesPrintingStoredPages) {
  RunPages(*printer, 1);
  int calls = 0;
  printer->OnPrint = [&] { ++calls; };
  printer->Print();
  EXPECT_EQ(calls, 1);
  // A run printed directly stores no pages: nothing to print again.
  printer->OnPrint.Clear();
  printer->Print();
  EXPECT_EQ(pdf.Files().size(), 1u);
}

// ---------------------------------------------------------------------------
// Preview and client

TEST_F(ReportPrinterTest, ClosingThePreviewCancelsABusyRunAndFiresAfterPreviewOnce) {
  int afterPreview = 0;
  printer->AfterPreview = [&](TObject* sender) {
    EXPECT_EQ(sender, printer.get());
    ++afterPreview;
  };
  // Turning off a preview that is not showing does nothing, neither here nor on the repeated call
  // at the end, hence one AfterPreview.
  printer->SetShowingPreview(false);
  EXPECT_EQ(afterPreview, 0);
  printer->SetShowingPreview(true);
  printer->BeginDoc();
  printer->NewPage();
  printer->SetShowingPreview(false);
  printer->SetShowingPreview(false);
  EXPECT_TRUE(printer->Cancelled());
  EXPECT_FALSE(printer->ShowingPreview());
  EXPECT_EQ(afterPreview, 1);
}

TEST_F(ReportPrinterTest, ShowingPreviewTurnsOffEvenWhenAfterPreviewRaises) {
  printer->AfterPreview = [](TObject*) { throw Exception("handler failed"); };
  printer->SetShowingPreview(true);
  EXPECT_THROW(printer->SetShowingPreview(false), Exception);
  EXPECT_FALSE(printer->ShowingPreview());
}

TEST_F(ReportPrinterTest, AClientThatIsGoneIsNoLongerPosted) {
  auto window = std::make_unique<RecordingClient>();
  printer->SetClient(window.get());
  EXPECT_EQ(printer->Client(), window.get());
  // Destroying the client clears the printer's link to it, so later posts have no target. The
  // fixture's client was replaced and must stay empty.
  window.reset();
  EXPECT_EQ(printer->Client(), nullptr);
  RunPages(*printer, 2);
  printer->SetProgress(100);
  EXPECT_TRUE(client.messages.empty());
}

TEST_F(ReportPrinterTest, PreviewUsesOnPreviewOrTheStandardWindow) {
  TObject* shown = nullptr;
  printer->OnPreview = [&](TObject* sender) { shown = sender; };
  printer->Preview();
  EXPECT_EQ(shown, printer.get());

  printer->OnPreview.Clear();
  // Without the standard window (the engine's start-up installs it).
  auto previous = SetStandardPreviewHook({});
  EXPECT_THROW(printer->Preview(), EInvalidOperation);
  TQRPrinter* standard = nullptr;
  // The returned hook is ignored here, as it is the empty one set above; `previous` holds the one
  // to restore.
  SetStandardPreviewHook([&](TQRPrinter& p) { standard = &p; });
  printer->Preview();
  SetStandardPreviewHook(previous);
  EXPECT_EQ(standard, printer.get());
}

TEST_F(ReportPrinterTest, SetupAndExportGoToTheirEventsOnly) {
  int setups = 0;
  // Only the address matters: the pointer is passed through and compared, and must never be
  // dereferenced, as it points to an int.
  TQRExportFilter* exported = reinterpret_cast<TQRExportFilter*>(&setups);
  TQRExportFilter* received = nullptr;
  // Without handlers both calls do nothing, so `setups` ends at 1 and not 2.
  printer->PrinterSetup();
  printer->ExportToFilter(exported);
  printer->OnPrintSetup = [&] { ++setups; };
  printer->OnExportToFilter = [&](TQRExportFilter* filter) { received = filter; };
  printer->PrinterSetup();
  printer->ExportToFilter(exported);
  EXPECT_EQ(setups, 1);
  EXPECT_EQ(received, exported);
}

TEST(ReportPrinterFontsTest, ListsThePrinterFonts) {
  const std::vector<std::string> fonts = TQRPrinter::GetPrinterFonts();
  EXPECT_NE(std::find(fonts.begin(), fonts.end(), "Liberation Sans"), fonts.end());
}

}  // namespace
