/*
 * Paints bevels and simple geometric shapes on the canvas of a graphic control. Setters store a
 * value and invalidate only when it changes, and Paint then works everything out from the current
 * size and style. The shape also listens to its own pen and brush, so editing either one repaints
 * it.
 */
#include "platform/controls/shapes.h"

#include <algorithm>

TBevel::TBevel(TComponent* owner) : TGraphicControl(owner) {
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  SetBounds(Left(), Top(), 50, 50);
}

void TBevel::DefineClass(TPropertyBuilder<TBevel>& p) {
  p.Property("Shape", &TBevel::Shape, &TBevel::SetShape).Default(bsBox);
  p.Property("Style", &TBevel::Style, &TBevel::SetStyle).Default(bsLowered);
}

void TBevel::SetShape(TBevelShape value) {
  if (value == shape_) return;
  shape_ = value;
  Invalidate();
}

void TBevel::SetStyle(TBevelStyle value) {
  if (value == style_) return;
  style_ = value;
  Invalidate();
}

void TBevel::Paint() {
  TCanvas& canvas = *Canvas();
  // The first colour goes to the top and left of a box. Dark there and light opposite looks
  // sunken; swapping the two looks raised.
  const TColor first = style_ == bsLowered ? clBtnShadow : clBtnHighlight;
  const TColor second = style_ == bsLowered ? clBtnHighlight : clBtnShadow;
  const Integer w = Width(), h = Height();
  // LineTo stops short of its end point, hence ends such as -1 or w, which let a line reach the
  // last pixel.
  auto line = [&canvas](TColor color, Integer x1, Integer y1, Integer x2, Integer y2) {
    canvas.Pen()->SetColor(color);
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
  };
  canvas.Pen()->SetWidth(1);
  switch (shape_) {
    case bsBox:
      line(first, 0, h - 1, 0, 0);
      line(first, 0, 0, w - 1, 0);
      line(second, w - 1, 0, w - 1, h - 1);
      line(second, w - 1, h - 1, -1, h - 1);
      break;
    // Two outlines one pixel apart, the first colour's at the top left, together read as a groove
    // or a ridge.
    case bsFrame:
      line(first, 0, h - 2, 0, 0);
      line(first, 0, 0, w - 2, 0);
      line(first, w - 2, 0, w - 2, h - 2);
      line(first, w - 2, h - 2, -1, h - 2);
      line(second, 1, h - 2, 1, 1);
      line(second, 1, 1, w - 2, 1);
      line(second, w - 1, 0, w - 1, h - 1);
      line(second, w - 1, h - 1, -1, h - 1);
      break;
    case bsTopLine:
      line(first, 0, 0, w, 0);
      line(second, 0, 1, w, 1);
      break;
    case bsBottomLine:
      line(first, 0, h - 2, w, h - 2);
      line(second, 0, h - 1, w, h - 1);
      break;
    case bsLeftLine:
      line(first, 0, 0, 0, h);
      line(second, 1, 0, 1, h);
      break;
    case bsRightLine:
      line(first, w - 2, 0, w - 2, h);
      line(second, w - 1, 0, w - 1, h);
      break;
    // Takes up room but draws nothing.
    case bsSpacer:
      break;
  }
}

TShape::TShape(TComponent* owner)
    : TGraphicControl(owner), pen_(std::make_unique<TPen>()), brush_(std::make_unique<TBrush>()) {
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  SetBounds(Left(), Top(), 65, 65);
  // Callers can change the pen and brush through their pointers without passing a setter here, so
  // these handlers trigger the repaint.
  pen_->OnChange = [this](TObject*) { Invalidate(); };
  brush_->OnChange = [this](TObject*) { Invalidate(); };
}

TShape::~TShape() = default;

void TShape::DefineClass(TPropertyBuilder<TShape>& p) {
  p.Property("Brush", &TShape::Brush);
  p.Property("Pen", &TShape::Pen);
  p.Property("Shape", &TShape::Shape, &TShape::SetShape).Default(stRectangle);
}

void TShape::SetShape(TShapeType value) {
  if (value == shape_) return;
  shape_ = value;
  Invalidate();
}

void TShape::Paint() {
  TCanvas& canvas = *Canvas();
  canvas.SetPen(pen_.get());
  canvas.SetBrush(brush_.get());
  const Integer penWidth = pen_->Width();
  // The pen straddles the outline, so the outline is inset by half its width. At 65 pixels with a
  // pen of 3, it runs from 1 to 64, the end excluded, and the stroke covers 0 to 64.
  Integer x = penWidth / 2, y = x;
  Integer w = Width() - penWidth + 1, h = Height() - penWidth + 1;
  // Width 0 draws like width 1: the formula gives 66 for 65 pixels, and this takes the extra one
  // off.
  if (penWidth == 0) {
    --w;
    --h;
  }
  if (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle) {
    // Uses the shorter side and centres it: 100 x 40 with a pen of 1 gives side 40 at x 30.
    const Integer side = std::min(w, h);
    x += (w - side) / 2;
    y += (h - side) / 2;
    w = h = side;
  }
  switch (shape_) {
    case stRectangle:
    case stSquare:
      canvas.Rectangle(x, y, x + w, y + h);
      break;
    case stRoundRect:
    case stRoundSquare:
      canvas.RoundRect(x, y, x + w, y + h, std::min(w, h) / 4, std::min(w, h) / 4);
      break;
    case stEllipse:
    case stCircle:
      canvas.Ellipse(x, y, x + w, y + h);
      break;
  }
}
