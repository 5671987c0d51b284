/*
 * Keeps a position inside a range and paints it as a filled share of the bar's length. Changes to
 * either limit meet in SetRange, which checks them and then sends the current position through
 * SetPosition, where the clamping is done.
 */
#include "platform/controls/progress_bar.h"

#include <algorithm>

#include "platform/controls/control_drawing.h"
#include "platform/rtl/exceptions.h"

TProgressBar::TProgressBar(TComponent* owner) : TCustomControl(owner) {
  SetControlStyle({csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque});
  SetColor(clBtnFace);
  SetBounds(0, 0, 150, 16);
}

void TProgressBar::DefineClass(TPropertyBuilder<TProgressBar>& p) {
  p.Property("Max", &TProgressBar::Max, &TProgressBar::SetMax).Default(100);
  p.Property("Min", &TProgressBar::Min, &TProgressBar::SetMin).Default(0);
  p.Property("Orientation", &TProgressBar::Orientation, &TProgressBar::SetOrientation).Default(pbHorizontal);
  p.Property("Position", &TProgressBar::Position, &TProgressBar::SetPosition).Default(0);
  p.Property("Smooth", &TProgressBar::Smooth, &TProgressBar::SetSmooth).Default(false);
  p.Property("Step", &TProgressBar::Step, &TProgressBar::SetStep).Default(10);
}

void TProgressBar::SetRange(Integer min, Integer max) {
  // While loading, the limits are set one at a time and may be crossed for a moment, as when a Min
  // of 200 comes before a Max of 300, so the check is skipped.
  if (max < min && !ComponentState().Contains(csLoading))
    throw EInvalidOperation(ClassName() + " property out of range");
  min_ = min;
  max_ = max;
  // Returns without repainting if the position stays the same, so the Invalidate below is still
  // needed to show the moved limits.
  SetPosition(position_);
  Invalidate();
}

void TProgressBar::SetMin(Integer value) {
  if (value != min_) SetRange(value, max_);
}

void TProgressBar::SetMax(Integer value) {
  if (value != max_) SetRange(min_, value);
}

void TProgressBar::SetPosition(Integer value) {
  // std::clamp is undefined when the lower limit exceeds the upper, so a crossed range leaves the
  // value as it is.
  value = max_ >= min_ ? std::clamp(value, min_, max_) : value;
  if (value == position_) return;
  position_ = value;
  Invalidate();
}

void TProgressBar::SetSmooth(bool value) {
  if (value == smooth_) return;
  smooth_ = value;
  Invalidate();
}

void TProgressBar::SetOrientation(TProgressBarOrientation value) {
  if (value == orientation_) return;
  orientation_ = value;
  Invalidate();
}

void TProgressBar::Paint() {
  TCanvas& canvas = *Canvas();
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(Color());
  canvas.FillRect(ClientRect());
  TRect r = ClientRect();
  Frame3D(canvas, r, clBtnShadow, clBtnHighlight, 1);
  r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
  const bool horizontal = orientation_ == pbHorizontal;
  const Integer length = horizontal ? r.Width() : r.Height();
  const Integer range = max_ - min_;
  // An empty range would divide by zero below; the bar then shows just its background and frame.
  if (range <= 0 || length <= 0) return;
  // The product is taken in long long, as it can exceed an Integer. Position 50 of 0 to 100 over a
  // length of 146 fills 73.
  const auto filled = static_cast<Integer>(static_cast<long long>(position_ - min_) * length / range);
  canvas.Brush()->SetColor(clHighlight);
  if (smooth_) {
    canvas.FillRect(horizontal ? TRect{r.Left, r.Top, r.Left + filled, r.Bottom}
                               : TRect{r.Left, r.Bottom - filled, r.Right, r.Bottom});
    return;
  }
  // Blocks two thirds of the bar's thickness wide with a gap of two.
  const Integer block = std::max<Integer>(2, (horizontal ? r.Height() : r.Width()) * 2 / 3);
  // A block is drawn whole if it starts inside the filled part: with a thickness of 12 and 73
  // filled, blocks of 8 start at 0, 10 and so on to 70, and the last runs to 78. Only the end of
  // the bar cuts a block short.
  for (Integer at = 0; at < filled; at += block + 2) {
    const Integer end = std::min(at + block, length);
    canvas.FillRect(horizontal ? TRect{r.Left + at, r.Top, r.Left + end, r.Bottom}
                               : TRect{r.Left, r.Bottom - end, r.Right, r.Bottom - at});
  }
}
