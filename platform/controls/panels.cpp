#include "platform/controls/panels.h"

#include "platform/controls/control_drawing.h"

namespace {
void BevelColors(TBevelCut bevel, TColor& top, TColor& bottom) {
  top = bevel == bvLowered ? clBtnShadow : clBtnHighlight;
  bottom = bevel == bvLowered ? clBtnHighlight : clBtnShadow;
}
}  // namespace

TCustomPanel::TCustomPanel(TComponent* owner) : TCustomControl(owner) {
  SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csDoubleClicks,
                   csReplicatable});
  SetColor(clBtnFace);
  SetBounds(Left(), Top(), 185, 41);
}

void TCustomPanel::Changed() {
  Realign();
  Invalidate();
}

void TCustomPanel::SetAlignment(TAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  Invalidate();
}

void TCustomPanel::SetBevelInner(TBevelCut value) {
  if (value == bevelInner_) return;
  bevelInner_ = value;
  Changed();
}

void TCustomPanel::SetBevelOuter(TBevelCut value) {
  if (value == bevelOuter_) return;
  bevelOuter_ = value;
  Changed();
}

void TCustomPanel::SetBevelWidth(TBevelWidth value) {
  // Clamped before the comparison, so 0 on a panel of width 1 counts as no change.
  if (value < 1) value = 1;
  if (value == bevelWidth_) return;
  bevelWidth_ = value;
  Changed();
}

void TCustomPanel::SetBorderWidth(TBorderWidth value) {
  if (value < 0) value = 0;
  if (value == borderWidth_) return;
  borderWidth_ = value;
  Changed();
}

void TCustomPanel::SetBorderStyle(TBorderStyle value) {
  if (value != bsNone) value = bsSingle;
  if (value == borderStyle_) return;
  borderStyle_ = value;
  Changed();
}

void TCustomPanel::AdjustClientRect(TRect& rect) const {
  // With a border of 3, a bevel width of 2 and both bevels on, each side moves in by 3 + 2 + 2 =
  // 7.
  Integer inset = borderWidth_;
  if (bevelOuter_ != bvNone) inset += bevelWidth_;
  if (bevelInner_ != bvNone) inset += bevelWidth_;
  rect = {rect.Left + inset, rect.Top + inset, rect.Right - inset, rect.Bottom - inset};
}

TRect TCustomPanel::ClientRect() const {
  // The single border takes a pixel from each side: 185 x 41 becomes 183 x 39. The floor of 0
  // keeps a 1-pixel panel from getting a negative size.
  const Integer edge = BorderEdge();
  return {0, 0, std::max<Integer>(0, Width() - 2 * edge), std::max<Integer>(0, Height() - 2 * edge)};
}

TPoint TCustomPanel::ClientOffset() const { return {BorderEdge(), BorderEdge()}; }

void TCustomPanel::PaintNonClient(HDC dc) {
  if (BorderEdge() == 0) return;
  TLogBrush brush;
  brush.color = ColorToColorRef(clWindowFrame);
  dc->FrameRect({0, 0, Width(), Height()}, brush);
}

void TCustomPanel::Paint() {
  TCanvas& canvas = *Canvas();
  TRect rect = ClientRect();
  TColor top, bottom;
  if (bevelOuter_ != bvNone) {
    BevelColors(bevelOuter_, top, bottom);
    Frame3D(canvas, rect, top, bottom, bevelWidth_);
  }
  Frame3D(canvas, rect, Color(), Color(), borderWidth_);
  if (bevelInner_ != bvNone) {
    BevelColors(bevelInner_, top, bottom);
    Frame3D(canvas, rect, top, bottom, bevelWidth_);
  }
  canvas.Brush()->SetColor(Color());
  canvas.Brush()->SetStyle(bsSolid);
  canvas.FillRect(rect);
  canvas.Brush()->SetStyle(bsClear);
  canvas.SetFont(Font());
  const Integer fontHeight = canvas.TextHeight("W");
  rect.Top = (rect.Bottom + rect.Top - fontHeight) / 2;
  rect.Bottom = rect.Top + fontHeight;
  DrawText(canvas, GetText(), rect, DT_EXPANDTABS | DT_VCENTER | DrawTextAlignment(alignment_));
}

void TCustomPanel::TextChanged() { Invalidate(); }
