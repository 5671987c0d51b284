#pragma once
// TPen and TBrush: the canvas's line and fill settings, published for
// streaming (Pen.Color, Pen.Mode, Pen.Style, Pen.Width, Brush.Color,
// Brush.Style), each notifying OnChange and assigned by copy.
#include "platform/classes/properties.h"
#include "platform/graphics/color.h"
#include "platform/graphics/graphics_object.h"
#include "platform/graphics/log_objects.h"

FOLIAN_ENUM(TPenStyle, psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame);
FOLIAN_ENUM(TPenMode, pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
            pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor);
FOLIAN_ENUM(TBrushStyle, bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross,
            bsDiagCross);

// The binary raster operation (R2_*) of a pen mode.
Integer PenModeToRop2(TPenMode mode);

class TPen : public TGraphicsObject {
  FOLIAN_CLASS(TPen, TGraphicsObject)

 public:
  TPen() = default;
  static void DefineClass(TPropertyBuilder<TPen>& p);
  void Assign(TPersistent* source) override;

  TColor Color() const { return color_; }
  void SetColor(TColor value);
  TPenMode Mode() const { return mode_; }
  void SetMode(TPenMode value);
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle value);
  // In device pixels; 0 is one pixel on every device.
  Integer Width() const { return width_; }
  void SetWidth(Integer value);

  // The pen as a device context selects it.
  TLogPen Handle() const;

 private:
  TColor color_ = clBlack;
  TPenMode mode_ = pmCopy;
  TPenStyle style_ = psSolid;
  Integer width_ = 1;
};

class TBrush : public TGraphicsObject {
  FOLIAN_CLASS(TBrush, TGraphicsObject)

 public:
  TBrush() = default;
  static void DefineClass(TPropertyBuilder<TBrush>& p);
  void Assign(TPersistent* source) override;

  TColor Color() const { return color_; }
  void SetColor(TColor value);
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle value);

  TLogBrush Handle() const;

 private:
  TColor color_ = clWhite;
  TBrushStyle style_ = bsSolid;
};
