/*
 * Keeps a frame's settings and draws its sides as bundles of one-pixel lines. Each setter stores
 * its value and goes through Changed, which invalidates the parent control if one was set. PaintIt
 * turns the width in points into pixels for each axis, and PaintSides strokes that many lines.
 */
#include "engine/model/frame.h"

#include <algorithm>

#include "engine/model/units.h"
#include "platform/classes/reader.h"
#include "platform/controls/control.h"
#include "platform/graphics/canvas.h"

namespace {

// A width read from a damaged file must not turn into billions of lines:
// no side is drawn thicker than the device coordinate range.
constexpr Integer kMaxThickness = 32767;

// Device pixels of a frame side `points` thick at `factor` pixels per 0.1 mm.
Integer LineThickness(Extended factor, Integer points) {
  // An inch is 72 points or 254 tenths of a millimetre. At a factor of 0.378 one point gives 1.33,
  // rounded to 1, and three points give 4.
  Integer thickness = RoundToInteger(factor * (1.0L / 72) * 254 * points);
  // A side at least one point wide never rounds away to nothing, and a width of -1 means one pixel
  // at any factor.
  if ((points >= 1 && thickness < 1) || points == -1) thickness = 1;
  return std::min(thickness, kMaxThickness);
}

}  // namespace

void TQRFrame::DefineClass(TPropertyBuilder<TQRFrame>& p) {
  p.Property("Color", &TQRFrame::Color, &TQRFrame::SetColor).Idents("TColor");
  p.Indexed("DrawTop", kTop, &TQRFrame::GetDraw, &TQRFrame::SetDraw).Default(false);
  p.Indexed("DrawBottom", kBottom, &TQRFrame::GetDraw, &TQRFrame::SetDraw).Default(false);
  p.Indexed("DrawLeft", kLeft, &TQRFrame::GetDraw, &TQRFrame::SetDraw).Default(false);
  p.Indexed("DrawRight", kRight, &TQRFrame::GetDraw, &TQRFrame::SetDraw).Default(false);
  p.Property("Style", &TQRFrame::Style, &TQRFrame::SetStyle).Default(psSolid);
  p.Property("Width", &TQRFrame::Width, &TQRFrame::SetWidth).Default(1);
}

void TQRFrame::DefineProperties(TFiler& filer) {
  filer.DefineProperty(
      "Mode", [this](TReader& reader) { ReadMode(reader); }, nullptr, false);
}

// The value is unused but must still be consumed, or the reader would stand in the wrong place for
// the next property.
void TQRFrame::ReadMode(TReader& reader) { reader.ReadIdent(); }

void TQRFrame::Changed() {
  if (parent_ != nullptr) parent_->Invalidate();
}

void TQRFrame::SetColor(TColor value) {
  color_ = value;
  Changed();
}

void TQRFrame::SetDraw(int side, bool value) {
  sides_[side] = value;
  Changed();
}

void TQRFrame::SetStyle(TPenStyle value) {
  style_ = value;
  Changed();
}

void TQRFrame::SetWidth(Integer value) {
  width_ = value;
  Changed();
}

bool TQRFrame::AnyFrame() const { return DrawTop() || DrawBottom() || DrawLeft() || DrawRight(); }

void TQRFrame::SetPen(TPen* pen) const {
  pen->SetWidth(1);
  pen->SetStyle(style_);
  pen->SetColor(color_);
}

void TQRFrame::PaintIt(TCanvas* canvas, const TRect& rect, Extended xFactor, Extended yFactor) const {
  // Width 0 and negative widths other than -1 draw nothing and leave the pen and brush as they
  // were.
  if (width_ < 1 && width_ != -1) return;
  SetPen(canvas->Pen());
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(color_);
  // Most bands draw no side: they leave the canvas as above, unmeasured.
  if (AnyFrame()) PaintSides(*canvas, rect, LineThickness(xFactor, width_), LineThickness(yFactor, width_));
  canvas->Brush()->SetStyle(bsClear);
}

// Top and bottom sides grow vertically and so take `vWidth`, while left and right take `hWidth`.
// With a `vWidth` of 3 and a Bottom of 39, the bottom side fills rows 39, 38 and 37.
void TQRFrame::PaintSides(TCanvas& canvas, const TRect& rect, Integer hWidth, Integer vWidth) const {
  auto line = [&canvas](Integer x1, Integer y1, Integer x2, Integer y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
  };
  if (DrawTop())
    for (Integer i = 0; i < vWidth; ++i) line(rect.Left, rect.Top + i, rect.Right, rect.Top + i);
  if (DrawBottom())
    for (Integer i = 0; i < vWidth; ++i) line(rect.Left, rect.Bottom - i, rect.Right, rect.Bottom - i);
  if (DrawLeft())
    for (Integer i = 0; i < hWidth; ++i) line(rect.Left + i, rect.Top, rect.Left + i, rect.Bottom);
  if (DrawRight())
    for (Integer i = 0; i < hWidth; ++i) line(rect.Right - i, rect.Top, rect.Right - i, rect.Bottom);
}
