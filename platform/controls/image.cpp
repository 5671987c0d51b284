/*
 * Shows an owned picture inside a control and asks for a repaint when the picture or a display
 * setting changes. Changes to the picture arrive through its OnChange callback, which may resize
 * the control before the repaint is requested. Painting takes its target from DestRect, so the
 * choice between stretched, centred and natural placement is made in one place.
 */
#include "platform/controls/image.h"

#include <algorithm>

TImage::TImage(TComponent* owner) : TGraphicControl(owner), picture_(std::make_unique<TPicture>()) {
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  SetBounds(Left(), Top(), 105, 105);
  picture_->OnChange = [this](TObject*) { PictureChanged(); };
}

TImage::~TImage() = default;

void TImage::DefineClass(TPropertyBuilder<TImage>& p) {
  p.Property("AutoSize", &TImage::AutoSize, &TImage::SetAutoSize).Default(false);
  p.Property("Center", &TImage::Center, &TImage::SetCenter).Default(false);
  p.Property("Picture", &TImage::Picture);
  p.Property("Stretch", &TImage::Stretch, &TImage::SetStretch).Default(false);
}

void TImage::PictureChanged() {
  // A picture without a positive width and height leaves the bounds alone, so the control does not
  // collapse to nothing when its picture is emptied.
  if (autoSize_ && picture_->Width() > 0 && picture_->Height() > 0)
    SetBounds(Left(), Top(), picture_->Width(), picture_->Height());
  Invalidate();
}

void TImage::SetAutoSize(bool value) {
  if (value == autoSize_) return;
  autoSize_ = value;
  PictureChanged();
}

void TImage::SetStretch(bool value) {
  if (value == stretch_) return;
  stretch_ = value;
  Invalidate();
}

void TImage::SetCenter(bool value) {
  if (value == center_) return;
  center_ = value;
  Invalidate();
}

TRect TImage::DestRect() const {
  if (stretch_) return {0, 0, Width(), Height()};
  const Integer w = picture_->Width(), h = picture_->Height();
  // A picture 40 wide in a control 105 wide starts at (105 - 40) / 2 = 32. One 200 wide starts at
  // -47, so it overhangs on both sides.
  if (center_) return Bounds((Width() - w) / 2, (Height() - h) / 2, w, h);
  return {0, 0, w, h};
}

void TImage::Paint() {
  TCanvas& canvas = *Canvas();
  if (ComponentState().Contains(csDesigning)) {
    // An empty image would be invisible on the design surface.
    canvas.Pen()->SetStyle(psDash);
    canvas.Brush()->SetStyle(bsClear);
    canvas.Rectangle(0, 0, Width(), Height());
  }
  TGraphic* graphic = picture_->Graphic();
  if (graphic == nullptr || graphic->Empty()) return;
  canvas.StretchDraw(DestRect(), graphic);
}
