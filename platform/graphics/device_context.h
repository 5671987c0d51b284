#pragma once
// The device context: the drawing surface with GDI's rules. Lines leave out
// their end point; rectangles, ellipses and fills leave out their right and
// bottom edge; text is placed by the text alignment from the top of its cell
// (TA_TOP), the baseline or the bottom; mapping modes, background mode,
// clipping and SaveDC/RestoreDC behave as GDI's do.
//
// Coordinates given to drawing calls are logical; the mapping mode turns
// them into device pixels. Clipping regions are kept in device pixels.
// Implementations: an image, widget or printer painter (qt_device.h) and the
// enhanced-metafile recorder (metafile_canvas.h).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/geometry.h"
#include "platform/graphics/log_objects.h"
#include "platform/graphics/region.h"

class TPixelImage;
namespace folian::graphics {
class ResolvedFont;
}

// What GetDeviceCaps answers. HORZSIZE and VERTSIZE follow from the
// resolution and the pixel size.
struct TDeviceCaps {
  Integer technology = DT_RASDISPLAY;
  Integer logPixelsX = 96;
  Integer logPixelsY = 96;
  Integer horzRes = 0;  // printable or drawable width in pixels
  Integer vertRes = 0;
  Integer physicalWidth = 0;  // whole page, for printers; 0: as horzRes
  Integer physicalHeight = 0;
  Integer physicalOffsetX = 0;
  Integer physicalOffsetY = 0;
  Integer bitsPixel = 32;
  Integer numColors = -1;  // -1: more than 256
  Integer Get(Integer index) const;
};

struct TDcState {
  TLogPen pen;
  TLogBrush brush;
  TLogFont font;
  COLORREF textColor = 0;
  COLORREF bkColor = 0xFFFFFF;
  Integer bkMode = OPAQUE;
  Cardinal textAlign = TA_LEFT | TA_TOP;
  Integer rop2 = R2_COPYPEN;
  Integer stretchMode = BLACKONWHITE;
  Integer polyFillMode = ALTERNATE;
  Integer mapMode = MM_TEXT;
  TPoint windowOrg;
  TSize windowExt{1, 1};
  TPoint viewportOrg;
  TSize viewportExt{1, 1};
  TPoint position;  // the current position, logical
  bool hasClip = false;
  TRegion clip;  // device pixels, when hasClip
};

class TDeviceContext {
 public:
  // The device's own area, where clipping starts from.
  TRect DeviceBounds() const;
  explicit TDeviceContext(const TDeviceCaps& caps);
  virtual ~TDeviceContext();
  TDeviceContext(const TDeviceContext&) = delete;
  TDeviceContext& operator=(const TDeviceContext&) = delete;

  const TDeviceCaps& Caps() const { return caps_; }
  Integer GetDeviceCaps(Integer index) const { return caps_.Get(index); }
  const TDcState& State() const { return state_; }

  // Attributes; each returns the previous value.
  virtual COLORREF SetTextColor(COLORREF color);
  virtual COLORREF SetBkColor(COLORREF color);
  virtual Integer SetBkMode(Integer mode);
  virtual Cardinal SetTextAlign(Cardinal align);
  virtual Integer SetROP2(Integer mode);
  virtual Integer SetStretchBltMode(Integer mode);
  virtual Integer SetPolyFillMode(Integer mode);

  // Objects: the value is copied into the context.
  virtual void SelectPen(const TLogPen& pen);
  virtual void SelectBrush(const TLogBrush& brush);
  virtual void SelectFont(const TLogFont& font);

  // Mapping. Extents are ignored outside MM_ISOTROPIC and MM_ANISOTROPIC.
  virtual Integer SetMapMode(Integer mode);
  virtual void SetWindowOrgEx(Integer x, Integer y, TPoint* old = nullptr);
  virtual void SetWindowExtEx(Integer cx, Integer cy, TSize* old = nullptr);
  virtual void SetViewportOrgEx(Integer x, Integer y, TPoint* old = nullptr);
  virtual void SetViewportExtEx(Integer cx, Integer cy, TSize* old = nullptr);
  TPoint LPtoDP(TPoint p) const;
  TPoint DPtoLP(TPoint p) const;
  TRect LPtoDP(const TRect& r) const;
  // Device pixels per logical unit (negative where the axis points up).
  double ScaleX() const { return scaleX_; }
  double ScaleY() const { return scaleY_; }
  double DeviceX(double x) const { return (x - state_.windowOrg.X) * scaleX_ + state_.viewportOrg.X; }
  double DeviceY(double y) const { return (y - state_.windowOrg.Y) * scaleY_ + state_.viewportOrg.Y; }

  // The state stack. RestoreDC(-1) goes back one level, RestoreDC(n > 0) to
  // the level SaveDC returned.
  virtual Integer SaveDC();
  virtual bool RestoreDC(Integer saved);

  // Clipping; each returns the region kind of the result.
  virtual Integer IntersectClipRect(Integer left, Integer top, Integer right, Integer bottom);
  virtual Integer ExcludeClipRect(Integer left, Integer top, Integer right, Integer bottom);
  // `region` in device pixels; none with RGN_COPY removes the clip.
  virtual Integer ExtSelectClipRgn(const TRegion* region, Integer mode);
  Integer SelectClipRgn(const TRegion* region) { return ExtSelectClipRgn(region, RGN_COPY); }
  // The clip's bounds in logical units (the whole device when unclipped).
  Integer GetClipBox(TRect& box) const;

  // Lines and shapes, with the selected pen and brush.
  virtual void MoveToEx(Integer x, Integer y, TPoint* old = nullptr);
  virtual void LineTo(Integer x, Integer y) = 0;
  virtual void Rectangle(Integer left, Integer top, Integer right, Integer bottom) = 0;
  virtual void Ellipse(Integer left, Integer top, Integer right, Integer bottom) = 0;
  virtual void RoundRect(Integer left, Integer top, Integer right, Integer bottom, Integer width, Integer height) = 0;
  virtual void Polygon(const TPoint* points, Integer count) = 0;
  virtual void Polyline(const TPoint* points, Integer count) = 0;
  virtual void PolyPolygon(const TPoint* points, const Integer* counts, Integer polygons) = 0;
  // Fills with `brush` (not the selected one); no raster operation.
  virtual void FillRect(const TRect& rect, const TLogBrush& brush) = 0;
  // A one-pixel frame in the colour of `brush`.
  virtual void FrameRect(const TRect& rect, const TLogBrush& brush);
  // Fills with the selected brush by PATCOPY, PATINVERT, DSTINVERT, BLACKNESS or WHITENESS.
  virtual void PatBlt(Integer x, Integer y, Integer width, Integer height, LongWord rop) = 0;
  virtual COLORREF SetPixel(Integer x, Integer y, COLORREF color) = 0;
  // CLR_INVALID where the device keeps no pixels.
  virtual COLORREF GetPixel(Integer x, Integer y) const;

  // Text, UTF-16 with one advance per code unit in `dx` (logical units).
  virtual void ExtTextOut(Integer x, Integer y, Cardinal options, const TRect* rect, std::u16string_view text,
                          const Integer* dx) = 0;
  void ExtTextOut(Integer x, Integer y, Cardinal options, const TRect* rect, std::string_view utf8,
                  const Integer* dx = nullptr);
  void TextOut(Integer x, Integer y, std::string_view utf8) { ExtTextOut(x, y, 0, nullptr, utf8); }
  // Advance sum without kerning; cy = ascent + descent. Logical units.
  TSize GetTextExtent(std::u16string_view text) const;
  TSize GetTextExtent(std::string_view utf8) const;
  // GetTextExtent(utf8).cx, for measuring that needs no height.
  Integer GetTextWidth(std::string_view utf8) const;
  // The cy of every text extent in the selected font, kept with the font.
  Integer TextHeight() const;
  // The advance of each code unit, logical units.
  std::vector<Integer> GetCharAdvances(std::u16string_view text) const;
  TTextMetric GetTextMetrics() const;

  // Pictures. `src` is in image pixels, `dest` logical; a negative width or
  // height of `dest` mirrors. `rop` is one of the SRC* operations.
  virtual void DrawImage(const TRect& dest, const TPixelImage& image, const TRect& src, LongWord rop) = 0;
  // The pixels of `src` (device pixels), when the device keeps them.
  virtual bool GetImage(const TRect& src, TPixelImage& out) const;

 protected:
  TDcState& MutableState() { return state_; }
  void SetCaps(const TDeviceCaps& caps);
  // Versions that change whenever the selected object or the clip changes,
  // so implementations can cache what they derive from them.
  Cardinal PenVersion() const { return penVersion_; }
  Cardinal BrushVersion() const { return brushVersion_; }
  Cardinal FontVersion() const { return fontVersion_; }
  Cardinal ClipVersion() const { return clipVersion_; }
  void SetClip(const TRegion* region);  // none: unclipped
  // What drawing can reach: the device's own area within the clip's bounds.
  // Shapes are cut to it before they are rasterised.
  TRect VisibleBounds() const;
  // The font's size in device pixels (character height) and the device
  // resolution it is measured for.
  double FontEmPixels(const TLogFont& font) const;
  // The selected font resolved at the current scale, kept until the font
  // version changes.
  const folian::graphics::ResolvedFont& SelectedFont() const;
  // The logical width of advances that add up to `width` device pixels.
  Integer LogicalWidth(long long width) const;

 private:
  void UpdateScale();
  void TouchAll();

  TDeviceCaps caps_;
  TDcState state_;
  std::vector<TDcState> saved_;
  double scaleX_ = 1;
  double scaleY_ = 1;
  Cardinal penVersion_ = 1, brushVersion_ = 1, fontVersion_ = 1, clipVersion_ = 1;
  mutable std::shared_ptr<const folian::graphics::ResolvedFont> selectedFont_;
  mutable Cardinal selectedFontVersion_ = 0;
  mutable Integer selectedTextHeight_ = 0;
};

using HDC = TDeviceContext*;
