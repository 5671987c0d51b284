// The preview windows offscreen: the page image's size and place at each
// zoom, the zoom modes, page navigation and the status text, the progress
// window's text, the save and load commands and what they say when they
// cannot act.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/engine_startup.h"
#include "engine/output/preview.h"
#include "engine/output/preview_image.h"
#include "engine/output/progress_form.h"
#include "engine/output/qr_gauge.h"
#include "engine/output/report_printer.h"
#include "engine/output/standard_preview.h"
#include "platform/controls/application.h"
#include "platform/controls/buttons.h"
#include "platform/controls/common_dialogs.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/input_state.h"
#include "platform/controls/label.h"
#include "platform/controls/message_queue.h"
#include "platform/controls/speed_button.h"
#include "platform/graphics/screen_metrics.h"
#include "platform/rtl/float_math.h"
#include "tests/engine/band_engine_support.h"
#include "tests/support/test_environment.h"

namespace folian::test {
namespace {

// Turns tenths of a millimetre into pixels at 96 per inch, as an inch has 254 tenths: 2100 becomes
// 793.7 and 2970 becomes 1122.5. It matches the engine's sizes only while SetUp holds the screen
// at 96.
constexpr Extended kScreenFactor = 96.0L / 254.0L;

// A finished printer object with `pages` stored A4 pages.
TObjectPtr<TQRPrinter> PrinterWithPages(Integer pages) {
  // Paper and orientation are set before BeginDoc, so the stored pages are portrait A4. EndDoc
  // closes the document, so the previews get a printer that is no longer writing pages.
  TObjectPtr<TQRPrinter> printer = CreateUnique<TQRPrinter>();
  printer->SetPaperSize(TQRPaperSize::A4);
  printer->SetOrientation(poPortrait);
  printer->BeginDoc();
  for (Integer i = 0; i < pages; ++i) printer->NewPage();
  printer->EndDoc();
  return printer;
}

class PreviewTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartEngine(); }
  // Pixel sizes depend on the screen resolution, so it is fixed here; kScreenFactor assumes the
  // same 96.
  void SetUp() override { SetScreenPixelsPerInch(96); }
  void TearDown() override {
    // Key states outlive a test. A Ctrl left down would change what the next test's page keys do.
    ResetKeyStates();
    SetScreenPixelsPerInch(0);
  }
  // A preview of the given size on a form of its own.
  TQRPreview& NewPreview(Integer width, Integer height) {
    // A second call destroys the earlier form together with the preview it owns, so references
    // from the earlier call must not be used afterwards.
    form = CreateUnique<TForm>(nullptr);
    preview = Create<TQRPreview>(form.get());
    preview->SetParent(form.get());
    preview->SetBounds(0, 0, width, height);
    return *preview;
  }
  TObjectPtr<TForm> form;
  TQRPreview* preview = nullptr;
};

TEST_F(PreviewTest, TheImageTakesThePaperAtTheZoomWithOrWithoutAPrinter) {
  TObjectPtr<TQRPrinter> printer = PrinterWithPages(1);
  // At zoom 50 without a printer the image is 108 + 4 = 112 wide and 140 + 4 = 144 high. With the
  // A4 printer it is 397 + 4 = 401 by 561 + 4 = 565. The 4 is a fixed addition that does not grow
  // with the zoom.
  for (Integer zoom : {2, 50, 100, 218}) {
    NewPreview(300, 300);
    preview->SetZoom(zoom);
    EXPECT_EQ(preview->PreviewImage()->Width(), Round(215.9L * 0.01L * zoom) + 4) << zoom;
    EXPECT_EQ(preview->PreviewImage()->Height(), Round(279.4L * 0.01L * zoom) + 4) << zoom;
    preview->SetQRPrinter(printer.get());
    // The zoom is set again so that the sizes below belong to this zoom, whatever attaching the
    // printer did to it.
    preview->SetZoom(zoom);
    EXPECT_EQ(preview->PreviewImage()->Width(), Round(2100 * 0.01L * zoom * kScreenFactor) + 4) << zoom;
    EXPECT_EQ(preview->PreviewImage()->Height(), Round(2970 * 0.01L * zoom * kScreenFactor) + 4) << zoom;
    EXPECT_EQ(preview->PreviewImage()->Zoom(), zoom);
    // Detached before the next round replaces the preview. After the last round it matters too:
    // the printer is a local and dies before the fixture's form.
    preview->SetQRPrinter(nullptr);
  }
}

TEST_F(PreviewTest, ASmallPageIsCentredAndALargeOneStartsTopLeft) {
  NewPreview(600, 500);
  // At 50 the image is 112 by 144, well inside the window. In a client area of the full 600 by 500
  // it would stand at 244, 178.
  preview->SetZoom(50);
  const TQRPreviewImage& image = *preview->PreviewImage();
  EXPECT_EQ(image.Left(), (preview->ClientWidth() - image.Width()) / 2);
  EXPECT_EQ(image.Top(), (preview->ClientHeight() - image.Height()) / 2);
  // At 400 the image is 868 by 1122, larger than the window both ways. Centring would give
  // negative offsets, so it must start at 0, 0 with the scroll bars at their beginning.
  preview->SetZoom(400);
  EXPECT_EQ(image.Left(), 0);
  EXPECT_EQ(image.Top(), 0);
  EXPECT_EQ(preview->HorzScrollBar()->Position(), 0);
  EXPECT_EQ(preview->VertScrollBar()->Position(), 0);
}

TEST_F(PreviewTest, ZoomsOutsideTwoToTwoThousandAreIgnored) {
  NewPreview(300, 300);
  for (Integer zoom : {1, 2001, 0, -5}) {
    // Sets a known valid zoom before each refused one. Finding 77 afterwards shows that the value
    // is dropped and not clamped: 2001 does not become 2000.
    preview->SetZoom(77);
    preview->SetZoom(zoom);
    EXPECT_EQ(preview->Zoom(), 77) << zoom;
  }
  for (Integer zoom : {2, 2000}) {
    // Leaves the explicit mode first, so that the mode check below proves SetZoom switched back to
    // it.
    preview->ZoomToFit();
    preview->SetZoom(zoom);
    EXPECT_EQ(preview->Zoom(), zoom);
    EXPECT_EQ(preview->ZoomMode(), TQRZoomMode::Explicit);
  }
}

TEST_F(PreviewTest, FitAndWidthZoomsUseTheirFactorsAndFollowTheSize) {
  TObjectPtr<TQRPrinter> printer = PrinterWithPages(1);
  // The page is rounded to whole pixels before the zoom is worked out, giving 794 by 1123. The
  // expected zooms below rest on these rounded sizes.
  const Extended pageWidth = Round(2100 * kScreenFactor);
  const Extended pageHeight = Round(2970 * kScreenFactor);
  NewPreview(800, 600);
  preview->ZoomToFit();
  // The smaller of the two zooms wins, so that the whole page fits: 352 for the width and 204 for
  // the height give 204.
  EXPECT_EQ(preview->Zoom(), std::min(Round(800 / 215.9L * 95), Round(600 / 279.4L * 95)));
  preview->ZoomToWidth();
  EXPECT_EQ(preview->Zoom(), Round(800 / 215.9L * 95)) << "without a printer";
  EXPECT_EQ(preview->ZoomMode(), TQRZoomMode::PageWidth);

  preview->SetQRPrinter(printer.get());
  preview->ZoomToFit();
  // The width would allow 96 and the height 51, so the result is 51.
  EXPECT_EQ(preview->Zoom(), std::min(Round(800 / pageWidth * 95), Round(600 / pageHeight * 95)));
  EXPECT_EQ(preview->ZoomMode(), TQRZoomMode::FitWholePage);
  // No zoom call follows the resize, so the preview must refit by itself. The width is now the
  // tighter side: 48 against 76 gives 48.
  preview->SetBounds(0, 0, 400, 900);
  EXPECT_EQ(preview->Zoom(), std::min(Round(400 / pageWidth * 95), Round(900 / pageHeight * 95))) << "follows";
  preview->ZoomToWidth();
  // With a printer the width zoom uses 90, not the 95 used without one: 400 / 794 * 90 gives 45,
  // where 95 would give 48.
  EXPECT_EQ(preview->Zoom(), Round(400 / pageWidth * 90)) << "with a printer";
  preview->SetZoom(100);
  preview->SetBounds(0, 0, 700, 700);
  EXPECT_EQ(preview->Zoom(), 100) << "an explicit zoom stays";
  // The printer is destroyed at the end of this body, before the form, so the preview must let go
  // of it first.
  preview->SetQRPrinter(nullptr);
}

TEST_F(PreviewTest, AttachingAPrinterMakesThePreviewItsWindowAndDetachingEndsThePreview) {
  TObjectPtr<TQRPrinter> printer = PrinterWithPages(2);
  int afterPreview = 0;
  printer->AfterPreview = [&afterPreview](TObject*) { ++afterPreview; };
  NewPreview(300, 300);
  preview->SetQRPrinter(printer.get());
  EXPECT_EQ(printer->Client(), preview);
  EXPECT_TRUE(printer->ShowingPreview());
  EXPECT_TRUE(preview->PreviewImage()->HasPage());
  // Destroys the preview through its owner while the printer lives on. The preview has to detach
  // itself: the printer must be left without a client, and AfterPreview must have run exactly
  // once.
  form.reset();
  EXPECT_FALSE(printer->ShowingPreview());
  EXPECT_EQ(printer->Client(), nullptr);
  EXPECT_EQ(afterPreview, 1);
}

class StandardPreviewTest : public PreviewTest {
 protected:
  void Open(Integer pages) {
    printer = PrinterWithPages(pages);
    printer->SetTitle("Sales");
    // The window is owned by Application, not by the fixture, so the pointer is a plain one and
    // TearDown frees the window.
    window = TQRStandardPreview::CreatePreview(Application, printer.get());
    window->Show();
  }
  void TearDown() override {
    // The window goes while its printer still exists, since fixture members are destroyed after
    // TearDown. Pumping afterwards empties the queue, so no message reaches the next test.
    if (window != nullptr) window->Free();
    Application->ProcessMessages();
    PreviewTest::TearDown();
  }
  void Key(Word key, bool ctrl = false) {
    // The message carries only the key itself, so Ctrl is given through the key state. It is
    // released again at once and cannot colour the next key.
    SetKeyDown(VK_CONTROL, ctrl);
    window->Perform(WM_KEYDOWN, key, 0);
    SetKeyDown(VK_CONTROL, false);
  }
  std::string StatusText() const { return window->Status()->Caption(); }

  TObjectPtr<TQRPrinter> printer;
  TQRStandardPreview* window = nullptr;
};

TEST_F(StandardPreviewTest, TheWindowIsBuiltAsItsResourceSays) {
  Open(1);
  EXPECT_EQ(window->Caption(), "Sales");
  EXPECT_EQ(window->WindowState(), wsMaximized);
  EXPECT_TRUE(window->KeyPreview());
  EXPECT_TRUE(window->ZoomToWidth()->Down());
  EXPECT_EQ(window->Exit()->Caption(), "&Close");
  EXPECT_TRUE(window->Exit()->Cancel());
  const TSpeedButton* buttons[] = {window->ZoomToFit(), window->ZoomTo100(), window->ZoomToWidth(),
                                   window->FirstPage(), window->PrevPage(), window->NextPage(),
                                   window->LastPage(), window->PrintSetup(), window->Print(),
                                   window->Save(), window->Load()};
  // Buttons in a group are 25 apart, and a new group starts after a step of 30, as from 54 to 84.
  // The three arrays run in parallel, so a new button needs an entry in each and a higher loop
  // bound.
  const Integer lefts[] = {4, 29, 54, 84, 109, 134, 159, 189, 214, 244, 269};
  const char* hints[] = {"Zoom to fit", "Zoom to 100%", "Zoom to page width", "First Page", "Previous page",
                         "Next page", "Last page", "Printer setup", "Print", "Save", "Load"};
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(buttons[i]->Left(), lefts[i]) << hints[i];
    EXPECT_EQ(buttons[i]->Hint(), hints[i]);
    EXPECT_FALSE(buttons[i]->Glyph()->Empty()) << hints[i];
  }
  // The page width button is down, yet the preview itself starts with an explicit zoom of 218.
  EXPECT_EQ(window->QRPreview()->ZoomMode(), TQRZoomMode::Explicit);
  EXPECT_EQ(window->QRPreview()->Zoom(), 218);
}

TEST_F(StandardPreviewTest, NavigationKeysMoveWithinThePagesAndTheStatusFollows) {
  Open(12);
  EXPECT_EQ(StatusText(), "Page 1 of 12");
  struct Step {
    Word key;
    bool ctrl;
    Integer page;
  };
  // Each step starts on the page where the one before ended, so the order matters. Page Down on 12
  // and Page Up on 1 must stay put, and Ctrl with either key jumps to the last or first page.
  const Step steps[] = {{VK_NEXT, true, 12}, {VK_NEXT, false, 12}, {VK_PRIOR, false, 11}, {VK_HOME, false, 1},
                        {VK_PRIOR, false, 1}, {VK_NEXT, false, 2},  {VK_END, false, 12},  {VK_PRIOR, true, 1}};
  for (const Step& step : steps) {
    Key(step.key, step.ctrl);
    EXPECT_EQ(window->QRPreview()->PageNumber(), step.page);
    EXPECT_EQ(StatusText(), "Page " + std::to_string(step.page) + " of 12");
  }
  window->LastPage()->Click();
  EXPECT_EQ(StatusText(), "Page 12 of 12");
  window->PrevPage()->Click();
  EXPECT_EQ(StatusText(), "Page 11 of 12");
}

TEST_F(StandardPreviewTest, TheGaugeShowsOnlyWhileARunIsUnderWay) {
  Open(1);
  // Both ends hide the gauge: 0 before a run and 100 after it. The position still follows the
  // message while the gauge is hidden.
  const struct {
    Integer progress;
    bool visible;
  } steps[] = {{0, false}, {50, true}, {99, true}, {100, false}};
  for (const auto& step : steps) {
    // The message is posted, not sent, so nothing changes until the queue is pumped. It goes to
    // the preview, and the window's gauge has to follow.
    PostMessage(window->QRPreview(), QR_PROGRESS_MESSAGE, static_cast<WPARAM>(step.progress));
    Application->ProcessMessages();
    EXPECT_EQ(window->Gauge()->Position(), step.progress);
    EXPECT_EQ(window->Gauge()->Visible(), step.visible) << step.progress;
  }
}

TEST_F(StandardPreviewTest, SaveOffersThePageFileAndEveryFilter) {
  Open(3);
  TempDir dir{"folian-preview"};
  std::string filter;
  std::string defaultExt;
  bool overwritePrompt = false;
  // Runs in place of the dialog. The settings are copied out here because the dialog is at hand
  // only during the call. The variables start empty or false, so the checks fail if no dialog is
  // shown.
  TDialogHookScope hook([&](TObject& dialog) {
    auto& save = dynamic_cast<TSaveDialog&>(dialog);
    filter = save.Filter();
    defaultExt = save.DefaultExt();
    overwritePrompt = save.Options().Contains(ofOverwritePrompt);
    save.SetFileName((dir / "pages.qrp").string());
    // Filter indexes count from 1, so this picks the page file entry and 2 would pick the text
    // file.
    save.SetFilterIndex(1);
    return mrOk;
  });
  window->Save()->Click();
  EXPECT_EQ(filter, "Prepared report file(*.QRP)|*.QRP|Text file (*.TXT)|*.TXT");
  EXPECT_EQ(defaultExt, "QRP");
  EXPECT_TRUE(overwritePrompt);
  TQRPrinter loaded;
  loaded.Load((dir / "pages.qrp").string());
  EXPECT_EQ(loaded.PageCount(), 3);
}

TEST_F(StandardPreviewTest, LoadShowsTheFilesFirstPageOrSaysTheFileDoesNotExist) {
  TempDir dir{"folian-preview"};
  const std::string file = (dir / "five.qrp").string();
  PrinterWithPages(5)->Save(file);
  Open(2);
  // Moves off page 1 first, so that a failed load visibly keeps the page and a good one visibly
  // returns to the first.
  window->NextPage()->Click();
  std::string loadFilter;
  std::string chosen = (dir / "missing.qrp").string();
  // Both captures are by reference, so assigning to chosen later changes what the second Load
  // click picks.
  TDialogHookScope hook([&](TObject& dialog) {
    auto& open = dynamic_cast<TOpenDialog&>(dialog);
    loadFilter = open.Filter();
    open.SetFileName(chosen);
    return mrOk;
  });
  std::vector<std::string> boxes;
  TMessageBoxHook previous = SetMessageBoxHook([&boxes](const std::string& text, const std::string&, Cardinal) {
    boxes.push_back(text);
    return IDOK;
  });
  window->Load()->Click();
  EXPECT_EQ(loadFilter, "Prepared report file (*.QRP)|*.QRP");
  EXPECT_EQ(boxes, (std::vector<std::string>{"File does not exist"}));
  EXPECT_EQ(StatusText(), "Page 2 of 2") << "nothing changed";
  chosen = file;
  window->Load()->Click();
  // The hook refers to the local list of texts and must be taken out before that list goes.
  SetMessageBoxHook(previous);
  EXPECT_EQ(StatusText(), "Page 1 of 5");
  EXPECT_TRUE(window->QRPreview()->PreviewImage()->HasPage());
}

TEST_F(StandardPreviewTest, CommandsThatCannotActSaySo) {
  Open(1);
  // Pages loaded from a file have no report to export again.
  TempDir dir{"folian-preview"};
  TDialogHookScope hook([&](TObject& dialog) {
    auto& save = dynamic_cast<TSaveDialog&>(dialog);
    save.SetFileName((dir / "out.txt").string());
    // Entry 2 is the text file, which needs the report to run again. The window has only finished
    // pages, so the command must leave a notice and create no file.
    save.SetFilterIndex(2);
    return mrOk;
  });
  window->Save()->Click();
  EXPECT_NE(window->Notice()->Caption(), "");
  EXPECT_FALSE(std::filesystem::exists(dir / "out.txt"));
  // The document has a single page, so this cannot move anywhere, but it still counts as a command
  // and clears the notice.
  window->NextPage()->Click();
  EXPECT_EQ(window->Notice()->Caption(), "") << "the next command clears the notice";
}

TEST_F(PreviewTest, TheProgressWindowShowsEveryFifthPercent) {
  TObjectPtr<TQRPrinter> printer = CreateUnique<TQRPrinter>();
  TObjectPtr<TQRProgressForm> progress(Create<TQRProgressForm>(Application));
  // The link is made both ways: the window needs the printer to cancel it, and the printer needs
  // the window as client to show its progress.
  progress->SetQRPrinter(printer.get());
  printer->SetClient(progress.get());
  EXPECT_EQ(progress->Caption(), "Printing progress");
  EXPECT_EQ(progress->ClientWidth(), 147);
  EXPECT_EQ(progress->FormStyle(), fsStayOnTop);
  const struct {
    Integer percent;
    // The order matters for 42: it follows 40 and must still read 40, while 45 is the next
    // multiple of five and shows at once.
    const char* text;
  } steps[] = {{0, "0%  Completed"}, {40, "40%  Completed"}, {42, "40%  Completed"}, {45, "45%  Completed"}};
  for (const auto& step : steps) {
    printer->SetProgress(step.percent);
    Application->ProcessMessages();
    EXPECT_EQ(progress->Info()->Caption(), step.text) << step.percent;
  }
  EXPECT_EQ(progress->Gauge()->Position(), 45);
  progress->CancelButton()->Click();
  EXPECT_TRUE(printer->Cancelled());
}

}  // namespace
}  // namespace folian::test
