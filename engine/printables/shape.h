#pragma once
// TQRShape: a rectangle, a circle or lines drawn with its own pen and brush.
// The pen width is in device pixels, on screen and on the page alike.
#include <memory>

#include "engine/model/printable.h"
#include "platform/graphics/pen_brush.h"

FOLIAN_ENUM(TQRShapeType, qrsRectangle, qrsCircle, qrsVertLine, qrsHorLine, qrsTopAndBottom, qrsRightAndLeft);

class TQRShape : public TQRPrintable {
  FOLIAN_CLASS(TQRShape, TQRPrintable)

 public:
  explicit TQRShape(TComponent* owner);
  ~TQRShape() override;
  // Brush, Pen, Shape; the old "Visible" is read into Enabled.
  static void DefineClass(TPropertyBuilder<TQRShape>& p);
  // 65 x 65 pixels.
  void AfterConstruction() override;
  // The shape on the page; a shape prints no frame.
  void Print(Integer ofsX, Integer ofsY) override;

  TQRShapeType Shape() const { return shape_; }
  void SetShape(TQRShapeType value);
  TBrush* Brush() const { return brush_.get(); }
  void SetBrush(TBrush* value) { brush_->Assign(value); }
  TPen* Pen() const { return pen_.get(); }
  void SetPen(TPen* value) { pen_->Assign(value); }

 protected:
  void Paint() override;

 private:
  TQRShapeType shape_ = qrsRectangle;
  std::unique_ptr<TBrush> brush_;
  std::unique_ptr<TPen> pen_;
};
