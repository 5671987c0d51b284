/*
 * Draws one of six simple figures with a pen and a brush of its own, in the design view through
 * Paint and on the page through Print. Both switch over the same shape type, so a new kind needs a
 * case in each. Paint works in pixels of the control; Print works in report units and converts
 * each corner with XPos and YPos. A change of pen, brush or shape invalidates the control.
 */
#include "engine/printables/shape.h"

#include "engine/model/design_painting.h"
#include "engine/model/report.h"
#include "engine/output/report_printer.h"
#include "engine/printables/old_visible.h"
#include "platform/graphics/canvas.h"

namespace {

constexpr Integer kNewShapeSize = 65;

void Line(TCanvas& canvas, Integer x1, Integer y1, Integer x2, Integer y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

}  // namespace

TQRShape::TQRShape(TComponent* owner)
    : TQRPrintable(owner), brush_(std::make_unique<TBrush>()), pen_(std::make_unique<TPen>()) {
  // The pen and brush are edited in place through their getters, so these handlers are what gets
  // the control repainted.
  brush_->OnChange = [this](TObject*) { Invalidate(); };
  pen_->OnChange = [this](TObject*) { Invalidate(); };
}

TQRShape::~TQRShape() = default;

void TQRShape::DefineClass(TPropertyBuilder<TQRShape>& p) {
  p.Property("Brush", &TQRShape::Brush);
  p.Property("Pen", &TQRShape::Pen);
  p.Property("Shape", &TQRShape::Shape, &TQRShape::SetShape);
  PublishOldVisible(p);
}

void TQRShape::AfterConstruction() {
  TQRPrintable::AfterConstruction();
  SetBounds(Left(), Top(), kNewShapeSize, kNewShapeSize);
}

void TQRShape::SetShape(TQRShapeType value) {
  if (value == shape_) return;
  shape_ = value;
  Invalidate();
}

void TQRShape::Paint() {
  TCanvas& canvas = *Canvas();
  // The design look goes first, so that the figure lies on top of it and is drawn with the pen and
  // brush set below.
  PaintPrintableDesign(*this, canvas);
  canvas.SetPen(pen_.get());
  canvas.SetBrush(brush_.get());
  const Integer w = Width();
  const Integer h = Height();
  switch (shape_) {
    case qrsRectangle:
      canvas.Rectangle(0, 0, w, h);
      break;
    case qrsCircle:
      canvas.Ellipse(0, 0, w, h);
      break;
    case qrsVertLine:
      Line(canvas, w / 2, 0, w / 2, h);
      break;
    case qrsHorLine:
      Line(canvas, 0, h / 2, w, h / 2);
      break;
    case qrsTopAndBottom:
      Line(canvas, 0, 0, w, 0);
      // Row h would lie just outside the control, so the lower line uses h - 1; at a height of 65
      // that is row 64. The right line below does the same with w - 1.
      Line(canvas, 0, h - 1, w, h - 1);
      break;
    case qrsRightAndLeft:
      Line(canvas, 0, 0, 0, h);
      Line(canvas, w - 1, 0, w - 1, h);
      break;
  }
}

void TQRShape::Print(Integer ofsX, Integer ofsY) {
  TQRReport* report = ParentReport();
  TQRPrinter* printer = QRPrinter();
  if (report == nullptr || printer == nullptr || printer->Canvas() == nullptr) return;
  // Enabled is tested here and not in Paint, so a disabled shape still shows in the design view.
  if (!report->RunState().CanvasOutput || !Enabled()) return;
  TCanvas& canvas = *printer->Canvas();
  canvas.SetPen(pen_.get());
  canvas.SetBrush(brush_.get());
  const Extended l = Size()->Left() + ofsX;
  const Extended t = Size()->Top() + ofsY;
  const Extended w = Size()->Width();
  const Extended h = Size()->Height();
  const TQRPrinter& p = *printer;
  switch (shape_) {
    case qrsRectangle:
      canvas.Rectangle(p.XPos(l), p.YPos(t), p.XPos(l + w), p.YPos(t + h));
      break;
    case qrsCircle:
      canvas.Ellipse(p.XPos(l), p.YPos(t), p.XPos(l + w), p.YPos(t + h));
      break;
    case qrsVertLine:
      // The middle is found in report units and converted once, so both ends get the same x: left
      // 10 and width 100 give XPos(60).
      Line(canvas, p.XPos(l + w * 0.5L), p.YPos(t), p.XPos(l + w * 0.5L), p.YPos(t + h));
      break;
    case qrsHorLine:
      Line(canvas, p.XPos(l), p.YPos(t + h * 0.5L), p.XPos(l + w), p.YPos(t + h * 0.5L));
      break;
    case qrsTopAndBottom:
      Line(canvas, p.XPos(l), p.YPos(t), p.XPos(l + w), p.YPos(t));
      Line(canvas, p.XPos(l), p.YPos(t + h), p.XPos(l + w), p.YPos(t + h));
      break;
    case qrsRightAndLeft:
      Line(canvas, p.XPos(l), p.YPos(t), p.XPos(l), p.YPos(t + h));
      Line(canvas, p.XPos(l + w), p.YPos(t), p.XPos(l + w), p.YPos(t + h));
      break;
  }
}
