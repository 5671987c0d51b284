/*
 * Turns drawing calls into calls on a device context, loading the canvas's font, pen and brush
 * into it only when a call needs them. valid_ has one bit for each object already selected: a
 * change to the object clears its bit, and SelectNeeded selects again what the next call asks for.
 * Methods that draw straight on the context get it first, then call Changing, draw, and call
 * Changed, so a context that can't be made raises before any notification.
 */
#include "platform/graphics/canvas.h"

#include "platform/graphics/bitmap.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/pixel_image.h"
#include "platform/rtl/exceptions.h"

TCanvas::TCanvas()
    : font_(std::make_unique<TFont>()), pen_(std::make_unique<TPen>()), brush_(std::make_unique<TBrush>()) {
  // These handlers occupy the OnChange of the canvas's own objects; replacing one would leave an
  // outdated object selected in the context.
  font_->OnChange = [this](TObject*) { valid_ &= ~kFont; };
  pen_->OnChange = [this](TObject*) { valid_ &= ~kPen; };
  brush_->OnChange = [this](TObject*) { valid_ &= ~kBrush; };
}

TCanvas::~TCanvas() = default;

void TCanvas::SetHandle(HDC dc) {
  dc_ = dc;
  // The bits describe the previous context, so they are cleared and the next calls select
  // everything they need into the new one.
  valid_ = 0;
}

void TCanvas::Refresh() { valid_ = 0; }

HDC TCanvas::MakeHandle() {
  // dc_ is private, so a subclass's CreateHandle has to install its context through SetHandle.
  CreateHandle();
  if (!dc_) throw EInvalidOperation("Canvas does not allow drawing");
  return dc_;
}

HDC TCanvas::SelectNeeded(unsigned needs) {
  // Must come before valid_ is read: making the context goes through SetHandle, which clears the
  // bits.
  HDC dc = Handle();
  unsigned missing = needs & ~valid_;
  if (missing & kFont) {
    dc->SelectFont(font_->Handle());
    dc->SetTextColor(ColorToColorRef(font_->Color()));
  }
  if (missing & kPen) {
    dc->SelectPen(pen_->Handle());
    dc->SetROP2(PenModeToRop2(pen_->Mode()));
  }
  if (missing & kBrush) {
    dc->SelectBrush(brush_->Handle());
    if (brush_->Style() == bsSolid) {
      dc->SetBkColor(ColorToColorRef(brush_->Color()));
      dc->SetBkMode(OPAQUE);
    } else {
      // The background is the inverse of the brush colour, cut to 24 bits: 0x0000FF gives
      // 0xFFFF00.
      dc->SetBkColor(~ColorToColorRef(brush_->Color()) & 0xFFFFFF);
      dc->SetBkMode(TRANSPARENT);
    }
  }
  valid_ |= needs;
  return dc;
}

void TCanvas::Changing() {
  if (OnChanging) OnChanging(this);
}
void TCanvas::Changed() {
  if (OnChange) OnChange(this);
}

TPoint TCanvas::PenPos() { return Handle()->State().position; }

void TCanvas::MoveTo(Integer x, Integer y) { Handle()->MoveToEx(x, y); }

void TCanvas::LineTo(Integer x, Integer y) {
  HDC dc = Require(kPen | kBrush);
  Changing();
  dc->LineTo(x, y);
  Changed();
}

void TCanvas::Rectangle(Integer x1, Integer y1, Integer x2, Integer y2) {
  HDC dc = Require(kPen | kBrush);
  Changing();
  dc->Rectangle(x1, y1, x2, y2);
  Changed();
}

void TCanvas::Ellipse(Integer x1, Integer y1, Integer x2, Integer y2) {
  HDC dc = Require(kPen | kBrush);
  Changing();
  dc->Ellipse(x1, y1, x2, y2);
  Changed();
}

void TCanvas::RoundRect(Integer x1, Integer y1, Integer x2, Integer y2, Integer x3, Integer y3) {
  HDC dc = Require(kPen | kBrush);
  Changing();
  dc->RoundRect(x1, y1, x2, y2, x3, y3);
  Changed();
}

void TCanvas::Polygon(const std::vector<TPoint>& points) {
  HDC dc = Require(kPen | kBrush);
  Changing();
  dc->Polygon(points.data(), static_cast<Integer>(points.size()));
  Changed();
}

void TCanvas::Polyline(const std::vector<TPoint>& points) {
  HDC dc = Require(kPen | kBrush);
  Changing();
  dc->Polyline(points.data(), static_cast<Integer>(points.size()));
  Changed();
}

void TCanvas::FillRect(const TRect& rect) {
  HDC dc = Require(kBrush);
  Changing();
  dc->FillRect(rect, brush_->Handle());
  Changed();
}

void TCanvas::FrameRect(const TRect& rect) {
  HDC dc = Require(kBrush);
  Changing();
  dc->FrameRect(rect, brush_->Handle());
  Changed();
}

void TCanvas::TextOut(Integer x, Integer y, std::string_view text) {
  HDC dc = Require(kFont | kBrush);
  Changing();
  dc->ExtTextOut(x, y, textFlags_, nullptr, text);
  // Moves by the text's logical width: from x = 10, a text 35 wide leaves the position at (45, y).
  MoveTo(x + dc->GetTextExtent(text).cx, y);
  Changed();
}

void TCanvas::TextRect(const TRect& rect, Integer x, Integer y, std::string_view text) {
  HDC dc = Require(kFont | kBrush);
  Changing();
  Cardinal options = ETO_CLIPPED | textFlags_;
  if (brush_->Style() != bsClear) options |= ETO_OPAQUE;
  dc->ExtTextOut(x, y, options, &rect, text);
  Changed();
}

TSize TCanvas::TextExtent(std::string_view text) { return Require(kFont)->GetTextExtent(text); }

Integer TCanvas::TextHeight(std::string_view) { return Require(kFont)->TextHeight(); }

void TCanvas::Draw(Integer x, Integer y, TGraphic* graphic) {
  if (!graphic || graphic->Empty()) return;
  Changing();
  graphic->Draw(*this, Bounds(x, y, graphic->Width(), graphic->Height()));
  Changed();
}

void TCanvas::StretchDraw(const TRect& rect, TGraphic* graphic) {
  if (!graphic || graphic->Empty()) return;
  Changing();
  graphic->Draw(*this, rect);
  Changed();
}

void TCanvas::CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect) {
  if (!source) return;
  HDC from = source->Handle();
  TPixelImage pixels;
  // The source rectangle is mapped by the source's own context and may come out flipped, hence the
  // normalising. When no pixels can be had, nothing is drawn and no notification is sent.
  if (!from->GetImage(NormalizedRect(from->LPtoDP(sourceRect)), pixels)) return;
  HDC dc = Require(kBrush);
  Changing();
  dc->DrawImage(dest, pixels, {0, 0, pixels.Width(), pixels.Height()}, copyMode_);
  Changed();
}

void TCanvas::BrushCopy(const TRect& dest, TBitmap* bitmap, const TRect& source, TColor color) {
  if (!bitmap || bitmap->Empty()) return;
  // Limits the source to the bitmap, so the loops below read only pixels that exist.
  TRect area = IntersectRects(NormalizedRect(source), {0, 0, bitmap->Width(), bitmap->Height()});
  if (area.IsEmpty()) return;
  TPixelImage pixels(area.Width(), area.Height());
  const TPixelImage& image = bitmap->Image();
  // clNone and clDefault become white here, so with them white pixels are the ones replaced.
  const LongWord key = ColorToColorRef(color);
  const COLORREF fill = ColorToColorRef(brush_->Color());
  // A COLORREF has red in its low byte, the image pixels have blue there, so the two change
  // places: 0x0000FF becomes 0xFFFF0000.
  const LongWord fillArgb =
      0xFF000000u | (static_cast<LongWord>(GetRValue(fill)) << 16) | (GetGValue(fill) << 8) | GetBValue(fill);
  for (Integer y = 0; y < area.Height(); ++y)
    for (Integer x = 0; x < area.Width(); ++x) {
      bool transparent = image.PixelColor(area.Left + x, area.Top + y) == key;
      pixels.SetPixelArgb(x, y, transparent ? fillArgb : image.PixelArgb(area.Left + x, area.Top + y));
    }
  // Nothing needs selecting, since the brush colour is already in the pixels.
  HDC dc = Handle();
  Changing();
  dc->DrawImage(dest, pixels, {0, 0, area.Width(), area.Height()}, SRCCOPY);
  Changed();
}

// CLR_INVALID has all bits set, so the cast turns it into -1.
TColor TCanvas::Pixel(Integer x, Integer y) { return static_cast<TColor>(Handle()->GetPixel(x, y)); }

void TCanvas::SetPixel(Integer x, Integer y, TColor color) {
  HDC dc = Handle();
  Changing();
  dc->SetPixel(x, y, ColorToColorRef(color));
  Changed();
}

TRect TCanvas::ClipRect() {
  TRect box;
  Handle()->GetClipBox(box);
  return box;
}
