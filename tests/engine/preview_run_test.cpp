// A report previewed in the standard preview window, offscreen: the pages
// appear as the run stores them; the window saves them as a page file and
// as text; the page file loads into a new preview with the same pages; and
// what the window does when the user acts while the run is still busy.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>

#include "engine/model/band.h"
#include "engine/model/report.h"
#include "engine/output/preview.h"
#include "engine/output/preview_image.h"
#include "engine/output/report_printer.h"
#include "engine/output/standard_preview.h"
#include "engine/printables/db_text.h"
#include "engine/printables/label.h"
#include "engine/printables/sys_data.h"
#include "engine/run/band_engine.h"
#include "platform/controls/application.h"
#include "platform/controls/buttons.h"
#include "platform/controls/common_dialogs.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/label.h"
#include "platform/controls/message_queue.h"
#include "platform/controls/speed_button.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/metafile.h"
#include "platform/rtl/stream.h"
#include "tests/engine/band_engine_support.h"
#include "tests/engine/memory_dataset.h"
#include "tests/support/test_environment.h"

namespace folian::test {
namespace {

// Lies above WM_USER, in the range left to an application's own messages.
constexpr Cardinal kScriptMessage = WM_USER + 100;

// Runs an action when its posted message arrives, from the event loop.
class TScriptTarget : public TControl {
 public:
  explicit TScriptTarget(TComponent* owner) : TControl(owner) {}
  void WndProc(TMessage& message) override {
    if (message.Msg == kScriptMessage && action) {
      // Moved out and cleared before the call: the running action then stays alive on the stack
      // and may itself call Later without its new action being wiped afterwards.
      auto run = std::move(action);
      action = nullptr;
      run();
      return;
    }
    TControl::WndProc(message);
  }
  // There is one slot. A second call before the message arrives replaces the first action; the
  // first message then runs the newer one, and the second finds the slot empty and goes to the
  // inherited WndProc.
  void Later(std::function<void()> next) {
    action = std::move(next);
    PostMessage(this, kScriptMessage);
  }
  std::function<void()> action;
};

// Binary mode keeps line ends as written, which the checks for "\r\n" rely on. A file that cannot
// be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The page as metafile bytes, for comparing pages across two printers; a page that does not exist
// gives an empty string.
std::string PageBytes(TQRPrinter& printer, Integer page) {
  TObjectPtr<TMetafile> metafile = printer.GetPage(page);
  if (metafile == nullptr) return {};
  TMemoryStream stream;
  metafile->SaveToStream(stream);
  return std::string(reinterpret_cast<const char*>(stream.Memory()), static_cast<std::size_t>(stream.Size()));
}

// Sets up a report with four bands and six records, which the tests expect to come out as three
// pages. Tests attach handlers to the detail or summary band and act on the window from there,
// because PreviewReport does not return before the preview has been closed or the run has failed.
class PreviewRunTest : public BandEngineTest {
 protected:
  void SetUp() override {
    BandEngineTest::SetUp();
    script = CreateUnique<TScriptTarget>(nullptr);
    AddBand(rbPageHeader, "Header", 100);
    detail = AddBand(rbDetail, "Detail", 1000);
    summary = AddBand(rbSummary, "Summary", 100);
    AddBand(rbPageFooter, "Footer", 100);
    std::vector<std::vector<std::string>> rows;
    for (int i = 1; i <= 6; ++i) rows.push_back({std::to_string(i)});
    Report().SetDataSet(AddDataSet("Data", {"V"}, rows));
    Report().SetReportTitle("Six records");
    Report().AfterPreview = [this](TObject*) { ++afterPreview; };
  }
  void TearDown() override {
    // Messages still waiting may be addressed to the script target, so they are handled while it
    // exists; the report is torn down last.
    Application->ProcessMessages();
    script.reset();
    BandEngineTest::TearDown();
  }
  // The standard preview window showing the report's run.
  TQRStandardPreview* Window() {
    auto* preview = dynamic_cast<TQRPreview*>(Report().QRPrinter()->Client());
    return preview != nullptr ? dynamic_cast<TQRStandardPreview*>(preview->Owner()) : nullptr;
  }
  // Saves through the window as the user would: file name and type.
  void SaveAs(TQRStandardPreview& window, const std::filesystem::path& file, Integer filterIndex) {
    // The dialog opens inside Click, so the hook has to be in place before it and last until it
    // returns. The filter index picks the format: 1 is used for the page file, 2 for text.
    TDialogHookScope hook([&](TObject& dialog) {
      auto& save = dynamic_cast<TSaveDialog&>(dialog);
      save.SetFileName(file.string());
      save.SetFilterIndex(filterIndex);
      return mrOk;
    });
    window.Save()->Click();
  }
  void LoadFrom(TQRStandardPreview& window, const std::filesystem::path& file) {
    // Answers the open dialog with the file name. During a run the click may return before the
    // file is loaded, so callers then have to wait for the load.
    TDialogHookScope hook([&](TObject& dialog) {
      dynamic_cast<TOpenDialog&>(dialog).SetFileName(file.string());
      return mrOk;
    });
    window.Load()->Click();
  }

  TObjectPtr<TScriptTarget> script;
  TQRCustomBand* detail = nullptr;
  TQRCustomBand* summary = nullptr;
  int afterPreview = 0;
  TempDir dir{"folian-preview-run"};
};

TEST_F(PreviewRunTest, APreviewedRunSavesPagesAndTextAndThePagesLoadIntoANewPreview) {
  Integer pages = 0;
  std::string firstPage;
  std::string status;
  bool pageShown = false;
  // The summary is the last band of the run: the script acts once the run
  // has ended, from the preview's own message loop.
  // (The text export runs the report again; its summary starts nothing.)
  bool started = false;
  // The handlers capture the test's locals by reference. That holds because PreviewReport returns
  // after the window has closed, with these variables still in scope.
  summary->AfterPrint = [&](TQRCustomBand*, bool) {
    if (std::exchange(started, true)) return;
    script->Later([&] {
      TQRStandardPreview* window = Window();
      ASSERT_NE(window, nullptr);
      pages = window->QRPrinter()->PageCount();
      // Kept for the second half of the test, where the same page read from the saved file must
      // have identical bytes.
      firstPage = PageBytes(*window->QRPrinter(), 1);
      status = window->Status()->Caption();
      pageShown = window->QRPreview()->PreviewImage()->HasPage();
      EXPECT_EQ(window->Caption(), "Six records");
      EXPECT_EQ(window->QRPreview()->ZoomMode(), TQRZoomMode::PageWidth) << "the first page came at page width";
      SaveAs(*window, dir / "run.qrp", 1);
      SaveAs(*window, dir / "run.txt", 2);
      // Ends the preview's message loop, and with it the PreviewReport call below.
      window->Exit()->Click();
    });
  };
  PreviewReport(Report());
  EXPECT_EQ(pages, 3);
  EXPECT_EQ(status, "Page 1 of 3");
  EXPECT_TRUE(pageShown);
  EXPECT_EQ(afterPreview, 1);
  // The report has let go of its printer and is ready for another run.
  EXPECT_EQ(Report().QRPrinter(), nullptr);
  EXPECT_TRUE(Report().RunState().Available);

  const std::string text = ReadFile(dir / "run.txt");
  EXPECT_NE(text.find("Detail\r\n"), std::string::npos);
  EXPECT_NE(text.find("Footer\r\n"), std::string::npos);

  // A printer that has run nothing: the pages counted below can come only from the loaded file.
  // The window works on it, so it is freed at the end of the test while the printer still exists.
  TObjectPtr<TQRPrinter> empty = CreateUnique<TQRPrinter>();
  TQRStandardPreview* second = TQRStandardPreview::CreatePreview(Application, empty.get());
  second->Show();
  LoadFrom(*second, dir / "run.qrp");
  EXPECT_EQ(second->Status()->Caption(), "Page 1 of 3");
  EXPECT_EQ(empty->PageCount(), 3);
  EXPECT_EQ(PageBytes(*empty, 1), firstPage);
  EXPECT_TRUE(second->QRPreview()->PreviewImage()->HasPage());
  second->Free();
}

// The click comes from inside the run, after the second of six details. The run must stop there:
// two details are recorded, no summary is printed, and AfterPreview is still called exactly once.
TEST_F(PreviewRunTest, ClosingThePreviewDuringTheRunStopsIt) {
  int details = 0;
  detail->AfterPrint = [&](TQRCustomBand*, bool) {
    if (++details == 2) Window()->Exit()->Click();
  };
  PreviewReport(Report());
  EXPECT_EQ(PrintsOf("Detail").size(), 2u);
  EXPECT_TRUE(PrintsOf("Summary").empty());
  EXPECT_EQ(afterPreview, 1);
  EXPECT_TRUE(Report().RunState().Available);
}

TEST_F(PreviewRunTest, SaveAndPrintWhileTheRunIsBusySayWhy) {
  std::string saveNotice;
  std::string printNotice;
  bool dialogShown = false;
  detail->AfterPrint = [&](TQRCustomBand*, bool) {
    // The first detail does the work; once a notice is stored, the later ones return here.
    if (!saveNotice.empty()) return;
    // No dialog is expected. If one opened anyway, this would record it and cancel it, so the test
    // would fail instead of waiting for an answer.
    TDialogHookScope hook([&](TObject&) {
      dialogShown = true;
      return mrCancel;
    });
    TQRStandardPreview* window = Window();
    window->Save()->Click();
    saveNotice = window->Notice()->Caption();
    window->Print()->Click();
    printNotice = window->Notice()->Caption();
  };
  // The window is closed from the message loop after the run, so the count of six details shows
  // that the refused clicks did not stop it.
  summary->AfterPrint = [&](TQRCustomBand*, bool) { script->Later([&] { Window()->Exit()->Click(); }); };
  PreviewReport(Report());
  EXPECT_FALSE(dialogShown);
  EXPECT_NE(saveNotice.find("still being generated"), std::string::npos);
  EXPECT_NE(printNotice.find("still being generated"), std::string::npos);
  EXPECT_EQ(PrintsOf("Detail").size(), 6u) << "the run went on";
}

// The file has two pages, so the final status "Page 1 of 2" tells its pages from those of a
// complete run, which has three.
TEST_F(PreviewRunTest, LoadDuringTheRunStopsItAndLoadsOnceItHasEnded) {
  const auto file = dir / "two.qrp";
  {
    TQRPrinter other;
    other.BeginDoc();
    other.NewPage();
    other.NewPage();
    // The document is ended before saving, as the list's header gets its final page count when a
    // run is finished.
    other.EndDoc();
    other.Save(file.string());
  }
  int details = 0;
  std::string status;
  detail->AfterPrint = [&](TQRCustomBand*, bool) {
    // Only the second detail starts the load; the handler wrapped below must not be wrapped again.
    if (++details != 2) return;
    TQRStandardPreview* window = Window();
    LoadFrom(*window, file);
    // The window hears of the run's end by its page count; it loads then.
    TQRPreview* preview = window->QRPreview();
    // Copied as a plain function: copying a non-const event object recurses.
    const auto loadsPending = preview->OnPageAvailable.Function();
    // Wraps the window's own handler. It outlives this AfterPrint call, so `window` and
    // `loadsPending` are captured by value, while `status` belongs to the test body and can be
    // captured by reference.
    preview->OnPageAvailable = [&, window, loadsPending](TObject* sender, Integer count) {
      // The window's handler goes first because it performs the waiting load; the caption read
      // below would otherwise still describe the stopped run.
      loadsPending(sender, count);
      // Page counts reported while the run is still going are passed on but not examined.
      if (window->QRPrinter()->Status() == TQRPrinterStatus::Busy) return;
      status = window->Status()->Caption();
      // Closing is left to the message loop, since this code still runs inside an event of the
      // preview that the window owns.
      script->Later([window] { window->Exit()->Click(); });
    };
  };
  PreviewReport(Report());
  EXPECT_EQ(PrintsOf("Detail").size(), 2u) << "the run was stopped";
  EXPECT_EQ(status, "Page 1 of 2") << "the file's pages";
}

// The handler's exception must reach the caller of PreviewReport and still leave the report
// without a printer, available, and with AfterPreview called once. The second run then shows that
// nothing of the first one stands in its way.
TEST_F(PreviewRunTest, ARunThatFailsLetsGoOfThePreviewAndTheNextRunWorks) {
  int details = 0;
  detail->AfterPrint = [&](TQRCustomBand*, bool) {
    if (++details == 2) throw EInvalidOperation("handler failed");
  };
  EXPECT_THROW(PreviewReport(Report()), EInvalidOperation);
  EXPECT_EQ(Report().QRPrinter(), nullptr);
  EXPECT_TRUE(Report().RunState().Available);
  EXPECT_EQ(afterPreview, 1) << "the window let go of the printer";

  // The throwing handler captured this test's counter and is taken off so that the next run can
  // finish.
  detail->AfterPrint = nullptr;
  summary->AfterPrint = [&](TQRCustomBand*, bool) { script->Later([&] { Window()->Exit()->Click(); }); };
  // Drops the first run's prints, so the six details counted below belong to the second run alone.
  // afterPreview is not reset and reaches 2.
  log.clear();
  PreviewReport(Report());
  EXPECT_EQ(PrintsOf("Detail").size(), 6u);
  EXPECT_EQ(afterPreview, 2);
}

TEST_F(PreviewRunTest, TheWindowShowsTheFirstPageAsAWhiteSheetWithOutlineAndShadow) {
  // Texts to look at: a heading, the record's value, the page number.
  auto place = [this](TQRCustomLabel* label, const std::string& band, Extended left) {
    // Bands are found by the names given in SetUp; the label becomes a child of the band and is
    // printed with it.
    label->SetParent(dynamic_cast<TWinControl*>(Form().FindComponent(band)));
    label->Size()->SetLeft(left);
    label->Size()->SetTop(20);
    label->Font()->SetSize(14);
  };
  auto* heading = Create<TQRLabel>(&Form());
  place(heading, "Header", 0);
  heading->SetCaption("Six records, one per band");
  auto* value = Create<TQRDBText>(&Form());
  place(value, "Detail", 200);
  value->SetDataSet(Report().DataSet());
  value->SetDataField("V");
  auto* pageNumber = Create<TQRSysData>(&Form());
  place(pageNumber, "Footer", 1600);
  pageNumber->SetData(qrsPageNumber);
  pageNumber->SetPrefix("Page ");

  TObjectPtr<TBitmap> shot = CreateUnique<TBitmap>();
  Integer imageWidth = 0;
  bool started = false;
  summary->AfterPrint = [&](TQRCustomBand*, bool) {
    if (std::exchange(started, true)) return;
    script->Later([&] {
      TQRStandardPreview* window = Window();
      // The bitmap gets the window's size before painting, so the whole window fits and its pixels
      // can be looked up by window position.
      shot->SetSize(window->Width(), window->Height());
      window->PaintTo(shot->Canvas()->Handle(), 0, 0);
      // Taken before Exit, because the window and its image are not available once PreviewReport
      // has returned.
      imageWidth = window->QRPreview()->PreviewImage()->Width();
      window->Exit()->Click();
    });
  };
  PreviewReport(Report());
  // Guards the pixel comparison: without a plausible width, for instance when the script did not
  // run, the test ends here.
  ASSERT_GT(imageWidth, 100);
  // Across the middle of the window: the outline, the white sheet, the
  // outline and its two-pixel shadow at the image's right edge.
  TCanvas& canvas = *shot->Canvas();
  const Integer y = shot->Height() / 2;
  Integer outline = -1;
  Integer shadowEnd = -1;
  // The loop looks up to three pixels ahead, hence the bound x + 3.
  for (Integer x = 0; x + 3 < shot->Width(); ++x) {
    const bool black = canvas.Pixel(x, y) == clBlack;
    // The left edge is the first black pixel with white directly to its right; the test on
    // `outline` keeps later black pixels, such as those of text, from replacing it.
    if (outline < 0 && black && canvas.Pixel(x + 1, y) == clWhite) outline = x;
    // White followed by three black pixels is the sheet, one pixel of outline and two of shadow.
    // Each match overwrites the previous one, so the rightmost on this row counts.
    if (canvas.Pixel(x, y) == clWhite && canvas.Pixel(x + 1, y) == clBlack && canvas.Pixel(x + 2, y) == clBlack &&
        canvas.Pixel(x + 3, y) == clBlack)
      shadowEnd = x + 3;
  }
  ASSERT_GE(outline, 0) << "the outline";
  ASSERT_GE(shadowEnd, 0) << "the outline and the shadow";
  // Both positions are part of the image, hence the minus one: an image 500 pixels wide with its
  // outline at 10 has its shadow end at 509, a difference of 499.
  EXPECT_EQ(shadowEnd - outline, imageWidth - 1);
  // Under a real display (xvfb-run) the picture can be kept for a look.
  if (const char* folder = std::getenv("FOLIAN_SCREENSHOT_DIR"))
    shot->SaveToFile((std::filesystem::path(folder) / "standard_preview.bmp").string());
}

}  // namespace
}  // namespace folian::test
