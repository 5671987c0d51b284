/*
 * Lends a control's canvas the device context of the current paint and takes it back afterwards.
 * PaintWindow and the WM_PAINT branch of Dispatch open a PaintScope around Paint; outside one,
 * CreateHandle supplies a measuring context, created once and reused.
 */
#include "platform/controls/custom_control.h"

#include "platform/graphics/screen_metrics.h"

// Lets go of the handle while measureDc_, which may own it, still exists.
TControlCanvas::~TControlCanvas() { SetHandle(nullptr); }

void TControlCanvas::CreateHandle() {
  // Outside a paint there is nothing on screen to draw on: measure only.
  if (painting_) return;
  if (!measureDc_) measureDc_ = CreateScreenCompatibleDC();
  SetHandle(measureDc_.get());
}

TControlCanvas::PaintScope::PaintScope(TControlCanvas& canvas, HDC dc) : canvas_(canvas) {
  canvas_.painting_ = true;
  canvas_.SetHandle(dc);
}

TControlCanvas::PaintScope::~PaintScope() {
  canvas_.SetHandle(nullptr);
  canvas_.painting_ = false;
}

TCustomControl::TCustomControl(TComponent* owner)
    : TWinControl(owner), canvas_(std::make_unique<TControlCanvas>()) {
  canvas_->SetControl(this);
}

TCustomControl::~TCustomControl() = default;

void TCustomControl::PaintWindow(HDC dc) {
  TWinControl::PaintWindow(dc);
  TControlCanvas::PaintScope scope(*canvas_, dc);
  Paint();
}

TGraphicControl::TGraphicControl(TComponent* owner)
    : TControl(owner), canvas_(std::make_unique<TControlCanvas>()) {
  canvas_->SetControl(this);
}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::Dispatch(TMessage& message) {
  if (message.Msg == WM_PAINT) {
    auto dc = reinterpret_cast<HDC>(message.WParam);
    // Without a context there is nothing to draw on, so the message ends here and does not reach
    // TControl.
    if (dc == nullptr) return;
    TControlCanvas::PaintScope scope(*canvas_, dc);
    Paint();
    return;
  }
  TControl::Dispatch(message);
}
