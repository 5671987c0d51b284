/*
 * Draws nothing of its own at run time: it loads the control's font and colour into the canvas,
 * then leaves the picture to the handler.
 */
#include "platform/controls/paint_box.h"

TPaintBox::TPaintBox(TComponent* owner) : TGraphicControl(owner) {
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  SetBounds(Left(), Top(), 105, 105);
}

void TPaintBox::DefineClass(TPropertyBuilder<TPaintBox>& p) {
  p.Property("OnPaint", &TPaintBox::OnPaint);
  p.Property("OnResize", &TControl::OnResize);
}

void TPaintBox::Paint() {
  TCanvas& canvas = *Canvas();
  canvas.SetFont(Font());
  canvas.Brush()->SetColor(Color());
  if (ComponentState().Contains(csDesigning)) {
    canvas.Pen()->SetStyle(psDash);
    canvas.Brush()->SetStyle(bsClear);
    canvas.Rectangle(0, 0, Width(), Height());
  }
  // Runs last, so the handler draws over the design frame.
  if (OnPaint) OnPaint(this);
}
