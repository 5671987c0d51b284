#pragma once
// TCanvas: the class library's drawing surface over a device context. The
// canvas selects its pen, brush and font into the context before each call
// that needs them; a solid brush makes text backgrounds opaque in its
// colour, any other brush makes them transparent.
//
// Subclasses give the device context: TBitmap's canvas, TMetafileCanvas,
// the printer's and the controls' canvases (through SetHandle or CreateHandle).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classes/event.h"
#include "platform/classes/persistent.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/font.h"
#include "platform/graphics/pen_brush.h"

class TGraphic;
class TBitmap;

class TCanvas : public TPersistent {
  FOLIAN_CLASS(TCanvas, TPersistent)

 public:
  TCanvas();
  ~TCanvas() override;

  TFont* Font() { return font_.get(); }
  TPen* Pen() { return pen_.get(); }
  TBrush* Brush() { return brush_.get(); }
  void SetFont(TFont* value) {
    if (value != nullptr)
      font_->AssignFont(*value);
    else
      font_->Assign(value);
  }
  void SetPen(TPen* value) { pen_->Assign(value); }
  void SetBrush(TBrush* value) { brush_->Assign(value); }

  TPoint PenPos();
  void SetPenPos(TPoint value) { MoveTo(value.X, value.Y); }
  void MoveTo(Integer x, Integer y);
  void LineTo(Integer x, Integer y);
  void Rectangle(Integer x1, Integer y1, Integer x2, Integer y2);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void Ellipse(Integer x1, Integer y1, Integer x2, Integer y2);
  void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
  void RoundRect(Integer x1, Integer y1, Integer x2, Integer y2, Integer x3, Integer y3);
  void Polygon(const std::vector<TPoint>& points);
  void Polyline(const std::vector<TPoint>& points);
  // With the brush, not the pen.
  void FillRect(const TRect& rect);
  void FrameRect(const TRect& rect);

  // Text at (x, y) by the context's text alignment; the pen position moves
  // to the end of the text.
  void TextOut(Integer x, Integer y, std::string_view text);
  // Text clipped to `rect`, its background filled unless the brush is clear.
  void TextRect(const TRect& rect, Integer x, Integer y, std::string_view text);
  TSize TextExtent(std::string_view text);
  Integer TextWidth(std::string_view text) { return TextExtent(text).cx; }
  // The same for every text: the height of a line in the font.
  Integer TextHeight(std::string_view text);
  // ETO_* options every TextOut passes.
  Cardinal TextFlags() const { return textFlags_; }
  void SetTextFlags(Cardinal value) { textFlags_ = value; }

  void Draw(Integer x, Integer y, TGraphic* graphic);
  void StretchDraw(const TRect& rect, TGraphic* graphic);
  // Copies pixels of another canvas (one that keeps pixels) by CopyMode.
  void CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect);
  LongWord CopyMode() const { return copyMode_; }
  void SetCopyMode(LongWord value) { copyMode_ = value; }
  // Draws part of a bitmap with `color` replaced by the brush.
  void BrushCopy(const TRect& dest, TBitmap* bitmap, const TRect& source, TColor color);

  // -1 where the device keeps no pixels.
  TColor Pixel(Integer x, Integer y);
  void SetPixel(Integer x, Integer y, TColor color);
  TRect ClipRect();

  // The device context; subclasses make it on demand. Raises
  // EInvalidOperation "Canvas does not allow drawing" when there is none.
  HDC Handle() { return dc_ != nullptr ? dc_ : MakeHandle(); }
  // The handle with the canvas's font and text colour selected, for text
  // calls made straight on it.
  HDC TextHandle() { return Require(kFont); }
  // Uses `dc` (not owned) from now on; null detaches.
  void SetHandle(HDC dc);
  bool HandleAllocated() const { return dc_ != nullptr; }
  // Selects pen, brush and font again (after the context was used directly).
  void Refresh();

  void Lock() { ++lockCount_; }
  void Unlock() {
    if (lockCount_ > 0) --lockCount_;
  }
  Integer LockCount() const { return lockCount_; }

  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

 protected:
  // Makes the device context when it is first needed; the base has none.
  virtual void CreateHandle() {}
  virtual void Changing();
  virtual void Changed();

 private:
  enum Need : unsigned { kPen = 1, kBrush = 2, kFont = 4 };
  // The handle with what `needs` selected; inline when all of it already is,
  // as for most calls of a run.
  HDC Require(unsigned needs) { return dc_ != nullptr && (needs & ~valid_) == 0 ? dc_ : SelectNeeded(needs); }
  HDC SelectNeeded(unsigned needs);
  HDC MakeHandle();

  std::unique_ptr<TFont> font_;
  std::unique_ptr<TPen> pen_;
  std::unique_ptr<TBrush> brush_;
  HDC dc_ = nullptr;
  unsigned valid_ = 0;
  Cardinal textFlags_ = 0;
  LongWord copyMode_ = SRCCOPY;
  Integer lockCount_ = 0;
};
