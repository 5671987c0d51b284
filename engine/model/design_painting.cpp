/*
 * Draws the design view by setting pen, brush and font state on a canvas and then stroking lines.
 * The report and band routines fill the background first and lay ruler, outlines and frame over
 * it, so a later step covers an earlier one. Canvas state carries over between steps: the clear
 * brush left by PaintPanelBackground keeps ruler numbers from painting boxes behind them. Page
 * measures serve as pixel coordinates, so they are read while a TPixelsScope is alive.
 */
#include "engine/model/design_painting.h"

#include <cstdlib>

#include "engine/model/band.h"
#include "engine/model/base_panel.h"
#include "engine/model/design_colors.h"
#include "engine/model/display_names.h"
#include "engine/model/page.h"
#include "engine/model/printable.h"
#include "engine/model/report.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/screen_metrics.h"
#include "platform/rtl/convert.h"

namespace {

constexpr TColor kRulerColor = 0xC0C0C0;
constexpr Extended kInchesPerMM = 0.03937007874015748L;

Extended ScreenPPI() { return ScreenPixelsPerInch(); }

void SetPen(TCanvas& canvas, TColor color, TPenStyle style) {
  canvas.Pen()->SetColor(color);
  canvas.Pen()->SetStyle(style);
}

void SetCaptionFont(TCanvas& canvas) {
  const TQRDesignColors& colors = DesignColors();
  canvas.Font()->SetName(colors.CaptionFontName);
  canvas.Font()->SetSize(colors.CaptionFontSize);
  canvas.Font()->SetColor(colors.CaptionFontColor);
}

void VerticalLine(TCanvas& canvas, Integer x, Integer height) {
  canvas.MoveTo(x, 0);
  canvas.LineTo(x, height);
}

void HorizontalLine(TCanvas& canvas, Integer y, Integer width) {
  canvas.MoveTo(0, y);
  canvas.LineTo(width, y);
}

void SetMinorPen(TCanvas& canvas) {
  SetPen(canvas, DesignColors().RulerMinorColor, DesignColors().RulerMinorStyle);
}

void SetMajorPen(TCanvas& canvas) {
  SetPen(canvas, DesignColors().RulerMajorColor, DesignColors().RulerMajorStyle);
}

// Works in quarter inches, with every fourth line major and numbered in inches. At 96 pixels per
// inch and zoom 100 the step is 24 pixels, and a width of 816 gives 816 / 96 / 100 * 400 = 34
// lines.
void PaintInchRuler(TCanvas& canvas, Integer width, Integer height, Integer zoom, bool numbered) {
  const Extended step = ScreenPPI() * 0.25L * zoom * 0.01L;
  auto paintAxis = [&](Integer extent, bool vertical) {
    const Integer count = RoundToInteger(extent / ScreenPPI() / zoom * 400);
    for (Integer i = 1; i <= count; ++i) {
      const Integer at = RoundToInteger(i * step);
      const bool major = i % 4 == 0;
      if (!major && zoom <= 49) continue;
      major ? SetMajorPen(canvas) : SetMinorPen(canvas);
      vertical ? VerticalLine(canvas, at, height) : HorizontalLine(canvas, at, width);
      if (major && numbered) {
        const std::string number = IntToStr(i / 4);
        vertical ? canvas.TextOut(at + 2, 2, number) : canvas.TextOut(2, at + 2, number);
      }
    }
  };
  paintAxis(width, true);
  paintAxis(height, false);
}

void PaintMMRuler(TCanvas& canvas, Integer width, Integer height, Integer zoom, bool numbered) {
  const Extended scale = (1 / ScreenPPI()) * 5.08L / zoom * 100;
  auto paintAxis = [&](Integer extent, bool vertical) {
    const Integer count = RoundToInteger(extent * scale);
    for (Integer i = 1; i <= count; ++i) {
      const Integer at = RoundToInteger(i / scale);
      const bool major = i % 2 == 0;
      major ? SetMajorPen(canvas) : SetMinorPen(canvas);
      if (major && numbered && zoom > 59) {
        const std::string number = IntToStr(i / 2);
        vertical ? canvas.TextOut(at + 2, 2, number) : canvas.TextOut(2, at + 2, number);
      }
      // Up to zoom 59 the 5 mm lines and the numbers drop out, while the centimetre lines stay.
      if (zoom > 59 || major) vertical ? VerticalLine(canvas, at, height) : HorizontalLine(canvas, at, width);
    }
  };
  paintAxis(width, true);
  paintAxis(height, false);
}

// Spaced by the font size alone: this ruler does not follow the zoom.
void PaintCharacterRuler(TCanvas& canvas, Integer width, Integer height, Integer fontSize, bool numbered) {
  const Extended s = fontSize;
  // Both spacings are in millimetres and shrink as the font grows: at size 10 a character is about
  // 3.15 wide and a line about 5.72 high.
  const Extended characterWidth = 80 / (2.54L * s);
  const Extended lineHeight = 145.3L / (2.54L * s);
  canvas.Pen()->SetStyle(psDot);
  const Integer columns = RoundToInteger((width / ScreenPPI() * 25.4L) / characterWidth * 0.1L);
  for (Integer i = 1; i <= columns; ++i) {
    // One vertical line stands for ten characters, hence the label `i * 10`; the last factor is 10
    // / 25.4, which turns ten widths in millimetres into inches. At size 10 and 96 pixels per inch
    // the first line lies at pixel 119.
    const Integer x = RoundToInteger(characterWidth * i * ScreenPPI() * 0.3937007874015748L);
    VerticalLine(canvas, x, height);
    if (numbered) canvas.TextOut(x + 2, 2, IntToStr(i * 10));
  }
  const Integer rows = RoundToInteger((height / ScreenPPI() * 25.4L) / lineHeight);
  for (Integer i = 1; i <= rows; ++i) {
    const Integer y = RoundToInteger(lineHeight * i * ScreenPPI() * kInchesPerMM);
    HorizontalLine(canvas, y, width);
    if (numbered) canvas.TextOut(2, y + 2, IntToStr(i));
  }
}

// The frame factor of the design view: device pixels per 0.1 mm on screen.
Extended ScreenPixelsPerTenthMM() { return ScreenPPI() * 0.003937007874015748L; }

// The frame strokes its right and bottom sides on the rectangle's own edge coordinates, so these
// must be the last visible pixels: a 200 by 40 control gives 199 and 39.
TRect InnerRect(Integer width, Integer height) { return {0, 0, width - 1, height - 1}; }

}  // namespace

void PaintPanelBackground(TQRBasePanel& panel, TCanvas& canvas) {
  canvas.Brush()->SetColor(panel.Color());
  canvas.Brush()->SetStyle(bsSolid);
  canvas.FillRect(panel.ClientRect());
  canvas.Brush()->SetStyle(bsClear);
}

void PaintPanelRuler(TQRBasePanel& panel, TCanvas& canvas, TQRUnit units, bool numbered) {
  SetCaptionFont(canvas);
  // Only the character ruler draws in this colour; the inch and millimetre rulers set their own
  // before each line.
  canvas.Pen()->SetColor(kRulerColor);
  canvas.Pen()->SetWidth(1);
  switch (units) {
    case TQRUnit::Inches:
      PaintInchRuler(canvas, panel.Width(), panel.Height(), panel.Zoom(), numbered);
      break;
    case TQRUnit::MM:
      PaintMMRuler(canvas, panel.Width(), panel.Height(), panel.Zoom(), numbered);
      break;
    case TQRUnit::Characters:
      PaintCharacterRuler(canvas, panel.Width(), panel.Height(), panel.CharacterFontSize(), numbered);
      break;
    case TQRUnit::Pixels:
    case TQRUnit::Native:
      break;
  }
  canvas.Pen()->SetStyle(psSolid);
}

void PaintReportDesign(TQRReport& report, TCanvas& canvas) {
  PaintPanelBackground(report, canvas);
  if (report.Page()->Ruler()) {
    // The character ruler divides by this size, so it must be set before the ruler is painted, and
    // without its sign: a negative size would give a negative line count and no lines.
    report.SetCharacterFontSize(std::abs(report.Font()->Size()));
    PaintPanelRuler(report, canvas, report.Units(), true);
  }
  PaintReportMargins(report, canvas);
  PaintReportFrame(report, canvas);
  PaintReportColumns(report, canvas);
}

void PaintReportMargins(TQRReport& report, TCanvas& canvas) {
  TQRPage& page = *report.Page();
  TPixelsScope pixels(page);
  SetPen(canvas, DesignColors().MarginColor, DesignColors().MarginStyle);
  // Rectangle also fills its inside with the current brush, so the brush must still be clear here
  // or the ruler would vanish within the margins.
  canvas.Rectangle(RoundToInteger(page.LeftMargin()), RoundToInteger(page.TopMargin()),
                   report.Width() - RoundToInteger(page.RightMargin()),
                   report.Height() - RoundToInteger(page.BottomMargin()));
  canvas.Pen()->SetStyle(psSolid);
}

void PaintReportFrame(TQRReport& report, TCanvas& canvas) {
  TQRPage& page = *report.Page();
  TQRFrame& frame = *report.Frame();
  TPixelsScope pixels(page);
  canvas.Pen()->SetStyle(frame.Style());
  canvas.Pen()->SetColor(frame.Color());
  canvas.Pen()->SetWidth(1);
  const Integer left = RoundToInteger(page.LeftMargin());
  const Integer top = RoundToInteger(page.TopMargin());
  const Integer right = RoundToInteger(page.Width() - page.RightMargin()) - 1;
  const Integer bottom = RoundToInteger(page.Length() - page.BottomMargin()) - 1;
  auto stroke = [&canvas](Integer x1, Integer y1, Integer x2, Integer y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
  };
  if (frame.DrawTop()) stroke(left, top, right, top);
  if (frame.DrawBottom()) stroke(left, bottom, right, bottom);
  if (frame.DrawLeft()) stroke(left, top, left, bottom);
  if (frame.DrawRight()) stroke(right, top, right, bottom);
}

void PaintReportColumns(TQRReport& report, TCanvas& canvas) {
  TQRPage& page = *report.Page();
  const Integer columns = page.Columns();
  if (columns <= 1) return;
  TPixelsScope pixels(page);
  canvas.Pen()->SetWidth(1);
  SetPen(canvas, DesignColors().MarginColor, DesignColors().MarginStyle);
  const Extended leftMargin = page.LeftMargin();
  const Extended space = page.ColumnSpace();
  // What margins and gaps leave over is shared equally. With a width of 816, margins of 48, a
  // space of 24 and 3 columns this is (816 - 96 - 48) / 3 = 224.
  const Integer columnWidth =
      RoundToInteger((page.Width() - leftMargin - page.RightMargin() - space * (columns - 1)) / columns);
  const Integer markHeight = RoundToInteger(page.TopMargin());
  for (Integer i = 1; i < columns; ++i) {
    // Each boundary gets two marks, the end of column `i` and the start of the next. A column
    // width of 224, a left margin of 48 and a space of 24 give 272 and 296, then 520 and 544.
    VerticalLine(canvas, RoundToInteger(leftMargin + i * columnWidth + space * (i - 1)), markHeight);
    VerticalLine(canvas, RoundToInteger(leftMargin + i * (columnWidth + space)), markHeight);
  }
  canvas.Pen()->SetStyle(psSolid);
}

void PaintBandDesign(TQRCustomBand& band, TCanvas& canvas) {
  PaintPanelBackground(band, canvas);
  TQRReport* report = band.ParentReport();
  if (report != nullptr && report->Page()->Ruler()) {
    band.SetCharacterFontSize(std::abs(report->Font()->Size()));
    PaintPanelRuler(band, canvas, report->Units(), false);
  }
  const Integer width = band.Width();
  const Integer height = band.Height();
  canvas.Pen()->SetColor(DesignColors().BandOutlineColor);
  canvas.Pen()->SetWidth(1);
  canvas.Pen()->SetStyle(DesignColors().BandOutlineStyle);
  canvas.MoveTo(0, 0);
  canvas.LineTo(width, 0);
  canvas.MoveTo(0, height - 1);
  canvas.LineTo(width - 1, height - 1);
  canvas.MoveTo(0, 0);
  canvas.LineTo(0, height - 1);
  canvas.MoveTo(width - 1, 0);
  canvas.LineTo(width - 1, height - 1);
  band.Frame()->PaintIt(&canvas, InnerRect(width, height), ScreenPixelsPerTenthMM(), ScreenPixelsPerTenthMM());
  SetCaptionFont(canvas);
  canvas.Brush()->SetStyle(bsClear);
  // The caption font must be set before TextHeight measures with it. With a text height of 11, a
  // band 40 high puts the top of the caption at 25.
  canvas.TextOut(2, height - canvas.TextHeight("W") - 4, GetBandTypeName(band.BandType()));
}

void PaintPrintableDesign(TQRPrintable& printable, TCanvas& canvas) {
  const Integer width = printable.Width();
  const Integer height = printable.Height();
  if (!printable.Transparent()) {
    canvas.Brush()->SetColor(clWhite);
    canvas.Brush()->SetStyle(bsSolid);
    canvas.FillRect(printable.ClientRect());
  }
  PaintPrintableCorners(canvas, width, height);
  // Frame sides thin out with the zoom: at 96 pixels per inch the factor is about 0.378 at zoom
  // 100 and 0.189 at zoom 50.
  const Extended factor = printable.Zoom() * ScreenPixelsPerTenthMM() * 0.01L;
  printable.Frame()->PaintIt(&canvas, InnerRect(width, height), factor, factor);
}

// Sets the pen's colour and width but not its style, so the marks take whatever style the pen
// holds. Each mark is one path from arm end through the corner to the other arm end.
void PaintPrintableCorners(TCanvas& canvas, Integer width, Integer height) {
  canvas.Pen()->SetColor(clBlack);
  canvas.Pen()->SetWidth(1);
  canvas.MoveTo(0, 4);
  canvas.LineTo(0, 0);
  canvas.LineTo(4, 0);
  canvas.MoveTo(0, height - 5);
  canvas.LineTo(0, height - 1);
  canvas.LineTo(4, height - 1);
  canvas.MoveTo(width - 5, 0);
  canvas.LineTo(width - 1, 0);
  canvas.LineTo(width - 1, 4);
  canvas.MoveTo(width - 5, height - 1);
  canvas.LineTo(width - 1, height - 1);
  canvas.LineTo(width - 1, height - 5);
}
