#pragma once
// TQRFrame: the lines a report, band or printable draws around itself.
// Line widths are whole points (1/72 inch).
#include "platform/classes/persistent.h"
#include "platform/graphics/color.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/pen_brush.h"

class TCanvas;
class TControl;
class TReader;

class TQRFrame : public TPersistent {
  FOLIAN_CLASS(TQRFrame, TPersistent)

 public:
  // Width 1, no side, psSolid, clBlack.
  TQRFrame() = default;
  // Color (always written), DrawTop, DrawBottom, DrawLeft, DrawRight, Style, Width.
  static void DefineClass(TPropertyBuilder<TQRFrame>& p);
  // The legacy "Mode": read and dropped, never written.
  void DefineProperties(TFiler& filer) override;

  // Side indexes of GetDraw/SetDraw.
  static constexpr int kTop = 0, kBottom = 1, kLeft = 2, kRight = 3;

  TColor Color() const { return color_; }
  void SetColor(TColor value);
  bool GetDraw(int side) const { return sides_[side]; }
  void SetDraw(int side, bool value);
  bool DrawTop() const { return sides_[kTop]; }
  bool DrawBottom() const { return sides_[kBottom]; }
  bool DrawLeft() const { return sides_[kLeft]; }
  bool DrawRight() const { return sides_[kRight]; }
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle value);
  Integer Width() const { return width_; }
  void SetWidth(Integer value);

  // True when any side is drawn.
  bool AnyFrame() const;
  // The control invalidated on every change (set once by the owner).
  void SetParent(TControl* control) { parent_ = control; }
  // Pen width 1, Style and Color.
  void SetPen(TPen* pen) const;
  // Draws the sides that are on inside `rect`, each as one-pixel lines from
  // its edge inward; the factors are device pixels per 0.1 mm. The canvas
  // brush is left clear.
  void PaintIt(TCanvas* canvas, const TRect& rect, Extended xFactor, Extended yFactor) const;

 protected:
  virtual void ReadMode(TReader& reader);

 private:
  void Changed();
  // The lines of PaintIt, `hWidth` and `vWidth` pixels thick.
  void PaintSides(TCanvas& canvas, const TRect& rect, Integer hWidth, Integer vWidth) const;

  TColor color_ = clBlack;
  bool sides_[4] = {false, false, false, false};
  TPenStyle style_ = psSolid;
  Integer width_ = 1;
  TControl* parent_ = nullptr;
};
