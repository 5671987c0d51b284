/*
 * Joins the rich-text layout to a canvas's device context. The caller's request is copied, given
 * the device's resolution and laid out into placed runs, which are then drawn or simply dropped.
 * Measuring and drawing share that one layout step, so both report the same next character.
 */
#include "platform/richtext/rich_text_range_output.h"

#include <numeric>

#include "platform/graphics/canvas.h"
#include "platform/graphics/color.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/exceptions.h"

namespace {

// A negative height asks for the character height itself; a positive one would include the font's
// internal leading and give smaller text.
TLogFont LogFontOf(const TRichTextPlacedRun& run) {
  TLogFont font;
  font.height = -run.FontHeight;
  font.weight = run.Format.Bold ? FW_BOLD : FW_NORMAL;
  font.italic = run.Format.Italic;
  font.underline = run.Format.Underline;
  font.strikeOut = run.Format.StrikeOut;
  font.faceName = run.Format.Name;
  return font;
}

}  // namespace

Integer RichTextFormatRange(TRichTextLayout& layout, TCanvas* canvas, const TRichTextRangeRequest* request,
                            bool render) {
  // Tested before the canvas, because a releasing call may come without one.
  if (!request) {
    layout.Release();
    return 0;
  }
  if (!canvas) throw EInvalidOperation("The range output needs a canvas");
  HDC dc = canvas->Handle();
  TRichTextRangeRequest onDevice = *request;
  onDevice.DpiX = dc->GetDeviceCaps(LOGPIXELSX);
  onDevice.DpiY = dc->GetDeviceCaps(LOGPIXELSY);
  TRichTextRangeLayout placed = layout.Layout(onDevice);
  if (render) DrawRichTextRuns(*canvas, placed);
  return placed.NextChar;
}

void DrawRichTextRuns(TCanvas& canvas, const TRichTextRangeLayout& layout) {
  HDC dc = canvas.Handle();
  Integer saved = dc->SaveDC();
  // With baseline alignment the y passed to ExtTextOut is the baseline, so runs of different sizes
  // line up.
  dc->SetTextAlign(TA_LEFT | TA_BASELINE);
  for (const auto& run : layout.Runs) {
    dc->SelectFont(LogFontOf(run));
    dc->SetTextColor(ColorToColorRef(run.Format.Color));
    std::u16string text = Utf8ToUtf16(run.Text);
    if (run.Format.BackColor == kRichTextNoBackground) {
      dc->SetBkMode(TRANSPARENT);
      dc->ExtTextOut(run.X, run.Baseline, 0, nullptr, text, run.Advances.data());
    } else {
      // The background spans the sum of the advances: X 100 with advances 7, 8 and 5 fills 100 to
      // 120.
      Integer width = std::accumulate(run.Advances.begin(), run.Advances.end(), Integer{0});
      TRect cell{run.X, run.Top, run.X + width, run.Bottom};
      dc->SetBkMode(OPAQUE);
      dc->SetBkColor(ColorToColorRef(run.Format.BackColor));
      dc->ExtTextOut(run.X, run.Baseline, ETO_OPAQUE, &cell, text, run.Advances.data());
    }
  }
  dc->RestoreDC(saved);
  canvas.Refresh();  // the canvas selects its own font and brush again
}
