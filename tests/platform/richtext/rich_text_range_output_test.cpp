// The range output on canvases: measuring and drawing agree, and drawing is
// made of the canvas's text calls.
#include <gtest/gtest.h>

#include <numeric>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/metafile_canvas.h"
#include "platform/richtext/rich_document.h"
#include "platform/richtext/rich_text_range_output.h"
#include "platform/rtl/codepage.h"
#include "tests/platform/graphics/text_recording_context.h"
#include "tests/platform/richtext/rich_text_test_support.h"

namespace {

// Checks RichTextFormatRange, which lays out a stretch of a document in a rectangle and either
// measures or draws it, returning the position where the next rectangle continues. Rectangles are
// in 1/1440 inch, so kInch is one inch, and the canvas's resolution turns them into pixels. The
// fixture loads one formatted text, and each test builds requests on it with Request. Drawing is
// checked first call by call on a recording context against the runs of TRichTextLayout, then by
// counting pixels on a bitmap and on a metafile played back.
constexpr Integer kInch = 1440;

using folian::test::TTextRecordingContext;

// Three paragraphs that together hold the attributes checked on the recorded calls: two fonts and
// sizes, bold, italic, a red word and a yellow highlight. The tab, the centring and the bullet
// with its hanging indent add runs that do not simply follow one another from the left edge.
const char* kText =
    R"({\rtf1{\fonttbl{\f0 Arial;}{\f1 Times New Roman;}}{\colortbl;\red255\green0\blue0;\red255\green255\blue0;})"
    R"(\f0\fs20 Some words in Arial, \b bold\b0 , \cf1 red\cf0 , {\highlight2 marked} and \f1\fs28\i larger italic )"
    R"(Times words\i0\f0\fs20 , then a tab\tab and more text to fill several lines of a narrow column.\par)"
    R"(\pard\qc Second paragraph centred, long enough to wrap at least once in the column.\par)"
    R"(\pard{\pntext\'95\tab}{\*\pn\pnlvlblt{\pntxtb\'95}}\li720\fi-360 A bulleted third paragraph that wraps too.\par})";

class RichTextRangeOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiApplication();
    doc.LoadFromBytes(kText);
  }

  // The page is 8 by 11 inches. The resolution stays unset, so a test that calls Layout directly
  // has to fill it in, as the first one does.
  static TRichTextRangeRequest Request(const TRect& rect, Integer first) {
    TRichTextRangeRequest request;
    request.Rect = rect;
    request.Page = {0, 0, 8 * kInch, 11 * kInch};
    request.FirstChar = first;
    return request;
  }

  TRichTextDocument doc;
};

TEST_F(RichTextRangeOutput, DrawingSendsExactlyTheMeasuredRunsAsTextCalls) {
  TTextRecordingContext dc(300);
  TCanvas canvas;
  canvas.SetHandle(&dc);
  TRichTextLayout layout(doc);
  // Two small rectangles and a large one, so the text is split twice and the last takes the rest.
  // At 300 dots per inch they are 600 by 300, 450 by 600 and 1800 by 1800 pixels.
  const TRect rects[] = {{kInch, kInch, 3 * kInch, 2 * kInch},
                         {4 * kInch, kInch, 5 * kInch + kInch / 2, 3 * kInch},
                         {kInch, 4 * kInch, 7 * kInch, 10 * kInch}};
  Integer next = 0;
  std::u16string drawn;
  for (const auto& rect : rects) {
    TRichTextRangeRequest request = Request(rect, next);
    Integer measured = RichTextFormatRange(layout, &canvas, &request, false);
    EXPECT_TRUE(dc.Calls.empty()) << "measuring draws nothing";

    // The layout is asked directly for the same range at the context's resolution. Its runs are
    // the reference for the recorded calls, so a different resolution would shift the positions
    // and advances.
    request.DpiX = request.DpiY = 300;
    TRichTextRangeLayout expected = layout.Layout(request);
    Cardinal alignBefore = dc.State().textAlign;
    Integer rendered = RichTextFormatRange(layout, &canvas, &request, true);
    EXPECT_EQ(rendered, measured);
    EXPECT_EQ(rendered, expected.NextChar);
    EXPECT_EQ(dc.State().textAlign, alignBefore) << "the context's state is restored";

    // The loop below indexes both lists with the same i, so a different count has to end the test
    // here.
    ASSERT_EQ(dc.Calls.size(), expected.Runs.size());
    for (std::size_t i = 0; i < dc.Calls.size(); ++i) {
      const auto& call = dc.Calls[i];
      const auto& run = expected.Runs[i];
      EXPECT_EQ(call.Text, Utf8ToUtf16(run.Text));
      EXPECT_EQ(call.X, run.X);
      EXPECT_EQ(call.Y, run.Baseline);
      EXPECT_EQ(call.Dx, run.Advances);
      // With baseline alignment the Y passed to the text call is the run's baseline, so runs of
      // different sizes share a line without correction.
      EXPECT_EQ(call.State.textAlign, TA_LEFT | TA_BASELINE);
      // A negative height asks for the character height and not the cell height, as is usual for
      // Win32 fonts.
      EXPECT_EQ(call.State.font.height, -run.FontHeight);
      EXPECT_EQ(call.State.font.faceName, run.Format.Name);
      EXPECT_EQ(call.State.font.weight, run.Format.Bold ? FW_BOLD : FW_NORMAL);
      EXPECT_EQ(call.State.font.italic, run.Format.Italic);
      bool marked = run.Format.BackColor != kRichTextNoBackground;
      EXPECT_EQ(call.State.bkMode, marked ? OPAQUE : TRANSPARENT);
      EXPECT_EQ((call.Options & ETO_OPAQUE) != 0, marked);
      if (marked) {
        // Colours hold blue in the high byte and red in the low one, so the yellow of the table,
        // red 255 and green 255, is 0x00FFFF, and its red is 0x0000FF.
        EXPECT_EQ(call.State.bkColor, 0x00FFFFu);
      }
      if (run.Format.Color == 0x0000FF) {
        EXPECT_EQ(call.State.textColor, 0x0000FFu);
      }
      // Runs with a negative FirstChar stay out of the collected text, which is compared below
      // with the document's own text.
      if (run.FirstChar >= 0) drawn += call.Text;
    }
    // Emptied so that the check that measuring draws nothing also holds for the next rectangle.
    dc.Calls.clear();
    next = rendered;
  }
  EXPECT_EQ(next, doc.TextLength());
  std::u16string expected;
  for (char16_t c : Utf8ToUtf16(doc.PlainText()))
    if (c != ' ' && c != '\t' && c != '\n') expected += c;
  // Only spaces are removed from the drawn text, while the expected text also loses tabs and
  // breaks. A tab or break that reached a text call would therefore still make the comparison
  // fail.
  std::erase_if(drawn, [](char16_t c) { return c == ' '; });
  EXPECT_EQ(drawn, expected);
  // The context is a local, so the canvas lets go of it before both are destroyed.
  canvas.SetHandle(nullptr);
}

// Without a request there is nothing to lay out, so the call returns 0 even without a canvas. A
// real request needs one for its resolution and throws EInvalidOperation when it is missing.
TEST_F(RichTextRangeOutput, ANullRangeReleasesTheFormatting) {
  TRichTextLayout layout(doc);
  EXPECT_EQ(RichTextFormatRange(layout, nullptr, nullptr, false), 0);
  TRichTextRangeRequest request = Request({0, 0, kInch, kInch}, 0);
  EXPECT_THROW(RichTextFormatRange(layout, nullptr, &request, false), EInvalidOperation);
}

TEST_F(RichTextRangeOutput, DrawsInkInsideTheRectangleOfABitmap) {
  TBitmap bitmap;
  bitmap.SetSize(400, 300);
  TCanvas* canvas = bitmap.Canvas();
  TRichTextLayout layout(doc);
  const Integer dpi = canvas->Handle()->GetDeviceCaps(LOGPIXELSX);
  const TRect rect{kInch / 2, kInch / 4, 3 * kInch, kInch};
  TRichTextRangeRequest request = Request(rect, 0);
  Integer next = RichTextFormatRange(layout, canvas, &request, true);
  EXPECT_GT(next, 0);
  EXPECT_LT(next, doc.TextLength());

  // The same rectangle in pixels. At 96 dots per inch it runs from 48 to 288 across and from 24 to
  // 96 down.
  const TRect pixels{static_cast<Integer>(rect.Left * dpi / 1440), static_cast<Integer>(rect.Top * dpi / 1440),
                     static_cast<Integer>(rect.Right * dpi / 1440), static_cast<Integer>(rect.Bottom * dpi / 1440)};
  int inkInside = 0, inkOutside = 0;
  for (Integer y = 0; y < bitmap.Height(); ++y)
    for (Integer x = 0; x < bitmap.Width(); ++x) {
      // The mask keeps the three colour bytes. Whatever is not white counts as ink, a highlight's
      // background included.
      if ((canvas->Pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) continue;
      // Two pixels of slack at the sides allow for glyphs that reach slightly past their advance,
      // as slanted ones do. Above and below there is none.
      bool inside = x >= pixels.Left - 2 && x < pixels.Right + 2 && y >= pixels.Top && y < pixels.Bottom;
      ++(inside ? inkInside : inkOutside);
    }
  EXPECT_GT(inkInside, 500);
  EXPECT_EQ(inkOutside, 0);
}

// A page recorded as a metafile and played back looks as if drawn directly.
TEST_F(RichTextRangeOutput, AMetafileCanvasRecordsTheSameText) {
  const TRect rect{kInch / 2, kInch / 4, 3 * kInch, kInch};
  TRichTextRangeRequest request = Request(rect, 0);
  TRichTextLayout layout(doc);

  TBitmap direct;
  direct.SetSize(400, 200);
  Integer directNext = RichTextFormatRange(layout, direct.Canvas(), &request, true);

  TMetafile metafile;
  metafile.SetWidth(400);  // the page's frame, so playing it puts everything where it was drawn
  metafile.SetHeight(200);
  Integer recordedNext = 0;
  {
    // The recording is handed to the metafile when its canvas is destroyed, so the inner block has
    // to end before the metafile is drawn.
    TMetafileCanvas canvas(&metafile);
    recordedNext = RichTextFormatRange(layout, &canvas, &request, true);
  }
  EXPECT_EQ(recordedNext, directNext);
  TBitmap played;
  played.SetSize(400, 200);
  played.Canvas()->Draw(0, 0, &metafile);

  int ink = 0, differing = 0;
  for (Integer y = 0; y < 200; ++y)
    for (Integer x = 0; x < 400; ++x) {
      TColor a = direct.Canvas()->Pixel(x, y) & 0xFFFFFF, b = played.Canvas()->Pixel(x, y) & 0xFFFFFF;
      if (a != 0xFFFFFF) ++ink;
      if (a != b) ++differing;
    }
  // Enough ink is required first, since two blank pages would agree as well. With 2000 ink pixels
  // the next check then accepts at most 99 that differ.
  EXPECT_GT(ink, 500);
  EXPECT_LT(differing, ink / 20) << "the played page differs from the direct one";
}

}  // namespace
