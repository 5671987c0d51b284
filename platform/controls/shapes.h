#pragma once
// TBevel (a 3D line or frame) and TShape (a rectangle, square, rounded
// rectangle, ellipse or circle with its own pen and brush): graphic
// controls.
#include <memory>

#include "platform/controls/custom_control.h"
#include "platform/graphics/pen_brush.h"

FOLIAN_ENUM(TBevelStyle, bsLowered, bsRaised);
FOLIAN_ENUM(TBevelShape, bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer);
FOLIAN_ENUM(TShapeType, stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle);

class TBevel : public TGraphicControl {
  FOLIAN_CLASS(TBevel, TGraphicControl)

 public:
  // 50 x 50, a lowered box.
  explicit TBevel(TComponent* owner);
  static void DefineClass(TPropertyBuilder<TBevel>& p);

  TBevelShape Shape() const { return shape_; }
  void SetShape(TBevelShape value);
  TBevelStyle Style() const { return style_; }
  void SetStyle(TBevelStyle value);

 protected:
  void Paint() override;

 private:
  TBevelShape shape_ = bsBox;
  TBevelStyle style_ = bsLowered;
};

class TShape : public TGraphicControl {
  FOLIAN_CLASS(TShape, TGraphicControl)

 public:
  // 65 x 65, a rectangle, black pen, white brush.
  explicit TShape(TComponent* owner);
  ~TShape() override;
  static void DefineClass(TPropertyBuilder<TShape>& p);

  TPen* Pen() const { return pen_.get(); }
  TBrush* Brush() const { return brush_.get(); }
  void SetPen(TPen* value) { pen_->Assign(value); }
  void SetBrush(TBrush* value) { brush_->Assign(value); }
  TShapeType Shape() const { return shape_; }
  void SetShape(TShapeType value);

 protected:
  void Paint() override;

 private:
  std::unique_ptr<TPen> pen_;
  std::unique_ptr<TBrush> brush_;
  TShapeType shape_ = stRectangle;
};
