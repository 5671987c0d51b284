/*
 * Holds the drawing state shared by the concrete device contexts and does the work that needs no
 * output device: mapping, clipping, saving and measuring text. Drawing calls stay with the
 * subclasses, which read the state, the scale and the visible bounds. The mapping mode and extents
 * become two cached scale factors, so a change to either must be followed by UpdateScale before
 * anything is converted. Version counters tell caches, such as the resolved font here, that what
 * they were built from has changed. Mapping works in doubles and rounds when it returns integer
 * coordinates.
 */
#include "platform/graphics/device_context.h"

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/graphics/font_engine.h"
#include "platform/rtl/codepage.h"

namespace {

// Half the side of the square used when a device has no resolution. The full span, 33554432, still
// fits an Integer, so widths computed from these bounds do not overflow.
constexpr Integer kUnboundedDevice = 1 << 24;

// NaN and infinities give 0 and large values stop at the Integer limits; these tests come first
// because casting an out-of-range double is undefined. The cast cuts towards zero and the
// remainder decides the rest: 2.5 leaves 0.5 and gives 3, -2.5 leaves -0.5 and gives -3, 2.4 gives
// 2.
Integer RoundToInt(double v) {
  if (!std::isfinite(v)) return 0;
  if (v > 2147483647.0) return 2147483647;
  if (v < -2147483648.0) return -2147483647 - 1;
  // Halves away from zero, as lround, without a library call.
  const auto whole = static_cast<std::int64_t>(v);
  const double rest = v - static_cast<double>(whole);
  return static_cast<Integer>(whole + (rest >= 0.5) - (rest <= -0.5));
}

}  // namespace

Integer TDeviceCaps::Get(Integer index) const {
  switch (index) {
    case TECHNOLOGY: return technology;
    case LOGPIXELSX: return logPixelsX;
    case LOGPIXELSY: return logPixelsY;
    case HORZRES: return horzRes;
    case VERTRES: return vertRes;
    // Millimetres from pixels and pixels per inch: 960 pixels at 96 per inch are 254 mm.
    case HORZSIZE: return logPixelsX > 0 ? RoundToInt(horzRes * 25.4 / logPixelsX) : 0;
    case VERTSIZE: return logPixelsY > 0 ? RoundToInt(vertRes * 25.4 / logPixelsY) : 0;
    case PHYSICALWIDTH: return physicalWidth > 0 ? physicalWidth : horzRes;
    case PHYSICALHEIGHT: return physicalHeight > 0 ? physicalHeight : vertRes;
    case PHYSICALOFFSETX: return physicalOffsetX;
    case PHYSICALOFFSETY: return physicalOffsetY;
    case BITSPIXEL: return bitsPixel;
    case PLANES: return 1;
    case NUMCOLORS: return numColors;
    case ASPECTX: case ASPECTY: return 36;
    case ASPECTXY: return 51;
    case COLORRES: return 24;
    case RASTERCAPS: return 0x0001 | 0x0008 | 0x0080 | 0x0200 | 0x0800 | 0x2000;
    default: return 0;
  }
}

// A resolution of zero or less becomes 96, since the metric modes would otherwise get a zero scale
// and DPtoLP divides by the scale.
TDeviceContext::TDeviceContext(const TDeviceCaps& caps) : caps_(caps) {
  if (caps_.logPixelsX <= 0) caps_.logPixelsX = 96;
  if (caps_.logPixelsY <= 0) caps_.logPixelsY = 96;
  UpdateScale();
}

TDeviceContext::~TDeviceContext() = default;

// The state, clip included, is kept. All versions move on because font sizes and scales follow
// from the resolution.
void TDeviceContext::SetCaps(const TDeviceCaps& caps) {
  caps_ = caps;
  if (caps_.logPixelsX <= 0) caps_.logPixelsX = 96;
  if (caps_.logPixelsY <= 0) caps_.logPixelsY = 96;
  UpdateScale();
  TouchAll();
}

COLORREF TDeviceContext::SetTextColor(COLORREF color) { return std::exchange(state_.textColor, color); }
COLORREF TDeviceContext::SetBkColor(COLORREF color) { return std::exchange(state_.bkColor, color); }
// An unknown mode leaves the state alone and returns 0, which is no valid mode; the other mode
// setters that check their argument do the same.
Integer TDeviceContext::SetBkMode(Integer mode) {
  if (mode != OPAQUE && mode != TRANSPARENT) return 0;
  return std::exchange(state_.bkMode, mode);
}
Cardinal TDeviceContext::SetTextAlign(Cardinal align) { return std::exchange(state_.textAlign, align); }
Integer TDeviceContext::SetROP2(Integer mode) {
  if (mode < R2_BLACK || mode > R2_WHITE) return 0;
  return std::exchange(state_.rop2, mode);
}
Integer TDeviceContext::SetStretchBltMode(Integer mode) {
  if (mode < BLACKONWHITE || mode > HALFTONE) return 0;
  return std::exchange(state_.stretchMode, mode);
}
Integer TDeviceContext::SetPolyFillMode(Integer mode) {
  if (mode != ALTERNATE && mode != WINDING) return 0;
  return std::exchange(state_.polyFillMode, mode);
}

// Selecting an equal pen keeps the version, so repeated selection before each drawing call does
// not discard caches. Brush and font follow the same rule.
void TDeviceContext::SelectPen(const TLogPen& pen) {
  if (state_.pen == pen) return;
  state_.pen = pen;
  ++penVersion_;
}
void TDeviceContext::SelectBrush(const TLogBrush& brush) {
  if (state_.brush == brush) return;
  state_.brush = brush;
  ++brushVersion_;
}
void TDeviceContext::SelectFont(const TLogFont& font) {
  if (state_.font == font) return;
  state_.font = font;
  ++fontVersion_;
}

Integer TDeviceContext::SetMapMode(Integer mode) {
  if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
  Integer old = state_.mapMode;
  if (mode == MM_ISOTROPIC && old != MM_ISOTROPIC) {
    // Starts from the metric mode's extents, as GDI does.
    state_.windowExt = {10000, 10000};
    // At 96 pixels per inch this is 3780 by -3780; the negative height makes y point up.
    state_.viewportExt = {RoundToInt(10000 * caps_.logPixelsX / 254.0), RoundToInt(-10000 * caps_.logPixelsY / 254.0)};
  } else if (mode == MM_ANISOTROPIC && old != MM_ANISOTROPIC && old != MM_ISOTROPIC) {
    // Keeps the scale the previous mode had.
    state_.windowExt = {10000, 10000};
    // Must run before UpdateScale, while the scale factors still belong to the old mode. From
    // MM_TWIPS at 96 pixels per inch, the scale 0.0667 gives 667 by -667. Coming from
    // MM_ISOTROPIC, the extents are kept as they are.
    state_.viewportExt = {RoundToInt(10000 * scaleX_), RoundToInt(10000 * scaleY_)};
  }
  state_.mapMode = mode;
  UpdateScale();
  // Pen widths and font sizes in device pixels depend on the scale, so caches of both must be
  // rebuilt.
  ++penVersion_;
  ++fontVersion_;
  return old;
}

// An origin only shifts coordinates; the scale and the versions stay valid.
void TDeviceContext::SetWindowOrgEx(Integer x, Integer y, TPoint* old) {
  if (old) *old = state_.windowOrg;
  state_.windowOrg = {x, y};
}
void TDeviceContext::SetViewportOrgEx(Integer x, Integer y, TPoint* old) {
  if (old) *old = state_.viewportOrg;
  state_.viewportOrg = {x, y};
}
// The old extent is reported even when the new one is ignored. Zero is refused because UpdateScale
// divides by the window extent, and a zero viewport extent would give a scale DPtoLP cannot divide
// by.
void TDeviceContext::SetWindowExtEx(Integer cx, Integer cy, TSize* old) {
  if (old) *old = state_.windowExt;
  if (cx == 0 || cy == 0) return;
  if (state_.mapMode != MM_ISOTROPIC && state_.mapMode != MM_ANISOTROPIC) return;
  state_.windowExt = {cx, cy};
  UpdateScale();
  ++penVersion_;
  ++fontVersion_;
}
void TDeviceContext::SetViewportExtEx(Integer cx, Integer cy, TSize* old) {
  if (old) *old = state_.viewportExt;
  if (cx == 0 || cy == 0) return;
  if (state_.mapMode != MM_ISOTROPIC && state_.mapMode != MM_ANISOTROPIC) return;
  state_.viewportExt = {cx, cy};
  UpdateScale();
  ++penVersion_;
  ++fontVersion_;
}

// The fixed modes divide pixels per inch by their units per inch, 254 for tenths of a millimetre,
// with y negated to point up.
void TDeviceContext::UpdateScale() {
  const double dx = caps_.logPixelsX, dy = caps_.logPixelsY;
  switch (state_.mapMode) {
    case MM_LOMETRIC: scaleX_ = dx / 254.0; scaleY_ = -dy / 254.0; break;
    case MM_HIMETRIC: scaleX_ = dx / 2540.0; scaleY_ = -dy / 2540.0; break;
    case MM_LOENGLISH: scaleX_ = dx / 100.0; scaleY_ = -dy / 100.0; break;
    case MM_HIENGLISH: scaleX_ = dx / 1000.0; scaleY_ = -dy / 1000.0; break;
    case MM_TWIPS: scaleX_ = dx / 1440.0; scaleY_ = -dy / 1440.0; break;
    case MM_ISOTROPIC:
    case MM_ANISOTROPIC: {
      scaleX_ = static_cast<double>(state_.viewportExt.cx) / state_.windowExt.cx;
      scaleY_ = static_cast<double>(state_.viewportExt.cy) / state_.windowExt.cy;
      if (state_.mapMode == MM_ISOTROPIC) {
        // Both axes take the smaller magnitude but keep their own sign: a window of 100 by 100 on
        // a viewport of 200 by -300 gives 2 and -3, which become 2 and -2.
        double s = std::min(std::fabs(scaleX_), std::fabs(scaleY_));
        scaleX_ = std::copysign(s, scaleX_);
        scaleY_ = std::copysign(s, scaleY_);
      }
      break;
    }
    default: scaleX_ = scaleY_ = 1; break;
  }
}

TPoint TDeviceContext::LPtoDP(TPoint p) const { return {RoundToInt(DeviceX(p.X)), RoundToInt(DeviceY(p.Y))}; }

// Inverse of LPtoDP up to rounding. With window origin 10, viewport origin 5 and scale 2, logical
// 12 maps to 9, and 9 maps back to (9 - 5) / 2 + 10 = 12.
TPoint TDeviceContext::DPtoLP(TPoint p) const {
  return {RoundToInt((p.X - state_.viewportOrg.X) / scaleX_ + state_.windowOrg.X),
          RoundToInt((p.Y - state_.viewportOrg.Y) / scaleY_ + state_.windowOrg.Y)};
}

// The corners are not reordered: where y points up, the result has Top below Bottom, so callers
// that need an ordered rectangle normalise it.
TRect TDeviceContext::LPtoDP(const TRect& r) const {
  TPoint a = LPtoDP(r.TopLeft()), b = LPtoDP(r.BottomRight());
  return {a.X, a.Y, b.X, b.Y};
}

Integer TDeviceContext::SaveDC() {
  saved_.push_back(state_);
  return static_cast<Integer>(saved_.size());
}

bool TDeviceContext::RestoreDC(Integer saved) {
  Integer depth = static_cast<Integer>(saved_.size());
  // With three states saved, -1 gives index 2, the latest, and 1 gives index 0, the first.
  Integer target = saved < 0 ? depth + saved : saved - 1;  // the index of the state to take back
  if (saved == 0 || target < 0 || target >= depth) return false;
  state_ = saved_[target];
  // Drops the restored state and those saved after it, so it must follow the copy above.
  saved_.resize(target);
  UpdateScale();
  // Versions count on instead of returning to their saved values, so a cache built between save
  // and restore cannot pass as current.
  TouchAll();
  return true;
}

void TDeviceContext::TouchAll() {
  ++penVersion_;
  ++brushVersion_;
  ++fontVersion_;
  ++clipVersion_;
}

TRect TDeviceContext::DeviceBounds() const {
  if (caps_.horzRes > 0 && caps_.vertRes > 0) return {0, 0, caps_.horzRes, caps_.vertRes};
  return {-kUnboundedDevice, -kUnboundedDevice, kUnboundedDevice, kUnboundedDevice};
}

TRect TDeviceContext::VisibleBounds() const {
  return state_.hasClip ? IntersectRects(DeviceBounds(), state_.clip.Bounds()) : DeviceBounds();
}

// An empty region with hasClip set lets nothing through, while hasClip unset means no clip at all;
// the flag, not the region, tells them apart.
void TDeviceContext::SetClip(const TRegion* region) {
  if (region == nullptr && !state_.hasClip) return;
  state_.hasClip = region != nullptr;
  state_.clip = region ? *region : TRegion();
  ++clipVersion_;
}

Integer TDeviceContext::IntersectClipRect(Integer left, Integer top, Integer right, Integer bottom) {
  TRegion rect(NormalizedRect(LPtoDP(TRect{left, top, right, bottom})));
  // Without a clip the device's own area is the start: on an 800 by 600 device in MM_TEXT, (700,
  // 500, 900, 700) leaves (700, 500, 800, 600).
  TRegion result = (state_.hasClip ? state_.clip : TRegion(DeviceBounds())).Intersected(rect);
  SetClip(&result);
  return result.Kind();
}

Integer TDeviceContext::ExcludeClipRect(Integer left, Integer top, Integer right, Integer bottom) {
  TRegion rect(NormalizedRect(LPtoDP(TRect{left, top, right, bottom})));
  TRegion result = (state_.hasClip ? state_.clip : TRegion(DeviceBounds())).Subtracted(rect);
  SetClip(&result);
  return result.Kind();
}

Integer TDeviceContext::ExtSelectClipRgn(const TRegion* region, Integer mode) {
  if (!region) {
    if (mode != RGN_COPY) return RGN_ERROR;
    SetClip(nullptr);
    return SIMPLEREGION;
  }
  if (mode < RGN_AND || mode > RGN_COPY) return RGN_ERROR;
  // RGN_COPY takes the region as given, even beyond the device; VisibleBounds cuts it later.
  TRegion result = mode == RGN_COPY ? *region
                                    : (state_.hasClip ? state_.clip : TRegion(DeviceBounds())).Combined(*region, mode);
  SetClip(&result);
  return result.Kind();
}

Integer TDeviceContext::GetClipBox(TRect& box) const {
  TRect device = state_.hasClip ? state_.clip.Bounds() : DeviceBounds();
  TPoint a = DPtoLP(device.TopLeft()), b = DPtoLP(device.BottomRight());
  box = NormalizedRect({a.X, a.Y, b.X, b.Y});
  if (!state_.hasClip) return SIMPLEREGION;
  return state_.clip.Kind();
}

void TDeviceContext::MoveToEx(Integer x, Integer y, TPoint* old) {
  if (old) *old = state_.position;
  state_.position = {x, y};
}

void TDeviceContext::FrameRect(const TRect& rect, const TLogBrush& brush) {
  TRect r = NormalizedRect(rect);
  if (r.IsEmpty()) return;
  // The sides leave out the top and bottom rows so corners are not filled twice: a 4 by 3 frame at
  // the origin has rows 0 and 2 in full and only row 1 at each side.
  FillRect({r.Left, r.Top, r.Right, r.Top + 1}, brush);
  FillRect({r.Left, r.Bottom - 1, r.Right, r.Bottom}, brush);
  FillRect({r.Left, r.Top + 1, r.Left + 1, r.Bottom - 1}, brush);
  FillRect({r.Right - 1, r.Top + 1, r.Right, r.Bottom - 1}, brush);
}

COLORREF TDeviceContext::GetPixel(Integer, Integer) const { return CLR_INVALID; }
bool TDeviceContext::GetImage(const TRect&, TPixelImage&) const { return false; }

// `dx` is passed on unchanged, so it needs one entry per UTF-16 unit, not per byte.
void TDeviceContext::ExtTextOut(Integer x, Integer y, Cardinal options, const TRect* rect, std::string_view utf8,
                                const Integer* dx) {
  std::u16string text = Utf8ToUtf16(utf8);
  ExtTextOut(x, y, options, rect, std::u16string_view(text), dx);
}

// A negative height is the character height, so -12 at scale 2 gives 24 pixels; a positive one is
// the cell height and is converted. The size for 0 follows the resolution but not the mapping
// mode.
double TDeviceContext::FontEmPixels(const TLogFont& font) const {
  const double sy = std::fabs(scaleY_);
  if (font.height < 0) return -static_cast<double>(font.height) * sy;
  if (font.height > 0) return folian::graphics::EmPixelsForCellHeight(font, font.height * sy);
  // GDI's default size for a height of 0.
  return 12.0 * caps_.logPixelsY / 96.0;
}

// The cached version starts at 0 and the font version at 1, so the first call resolves. The
// reference may die at the first call after a font or scale change; do not keep it across one.
const folian::graphics::ResolvedFont& TDeviceContext::SelectedFont() const {
  if (selectedFont_ == nullptr || selectedFontVersion_ != fontVersion_) {
    selectedFont_ = folian::graphics::ResolveFont(state_.font, FontEmPixels(state_.font));
    selectedFontVersion_ = fontVersion_;
    // A scale change also changes the font version.
    selectedTextHeight_ = RoundToInt(selectedFont_->Height() / std::fabs(scaleY_));
  }
  return *selectedFont_;
}

Integer TDeviceContext::TextHeight() const {
  // Called for its effect: it refreshes the cached height.
  SelectedFont();
  return selectedTextHeight_;
}

std::vector<Integer> TDeviceContext::GetCharAdvances(std::u16string_view text) const {
  using namespace folian::graphics;
  std::vector<Integer> advances(text.size(), 0);
  const double sx = std::fabs(scaleX_);
  double device = 0;
  Integer logical = 0;
  ForEachGlyph(SelectedFont(), text, [&](std::size_t unit, const GlyphInfo& glyph) {
    device += glyph.advance;
    // Rounds the running total, not each glyph, so errors do not add up. Three glyphs of 5 pixels
    // at scale 2 end at 2.5, 5 and 7.5, giving advances 3, 2 and 3, in all 8; rounded singly they
    // would make 9. Units for which no glyph is reported keep 0.
    const Integer next = RoundToInt(device / sx);
    advances[unit] = next - logical;
    logical = next;
  });
  return advances;
}

Integer TDeviceContext::LogicalWidth(long long width) const { return RoundToInt(width / std::fabs(scaleX_)); }

TSize TDeviceContext::GetTextExtent(std::u16string_view text) const {
  return {LogicalWidth(folian::graphics::TextAdvance(SelectedFont(), text)), TextHeight()};
}

TSize TDeviceContext::GetTextExtent(std::string_view utf8) const { return {GetTextWidth(utf8), TextHeight()}; }

Integer TDeviceContext::GetTextWidth(std::string_view utf8) const {
  // ASCII is one character per byte: measured without converting.
  const folian::graphics::ResolvedFont& font = SelectedFont();
  long long width = 0;
  for (char c : utf8) {
    // The first byte outside ASCII drops the partial sum and measures the whole text again as
    // UTF-16.
    if (static_cast<unsigned char>(c) >= 0x80) return GetTextExtent(std::u16string_view(Utf8ToUtf16(utf8))).cx;
    width += font.Advance(static_cast<unsigned char>(c));
  }
  return LogicalWidth(width);
}

TTextMetric TDeviceContext::GetTextMetrics() const {
  using namespace folian::graphics;
  const ResolvedFont& font = SelectedFont();
  const double sx = std::fabs(scaleX_), sy = std::fabs(scaleY_);
  TTextMetric tm;
  tm.tmAscent = RoundToInt(font.Ascent() / sy);
  tm.tmDescent = RoundToInt(font.Descent() / sy);
  // Summed after rounding so the three fields agree: at scale 2, an ascent of 11 and a descent of
  // 3 give 6 + 2 = 8, where 14 / 2 would give 7.
  tm.tmHeight = tm.tmAscent + tm.tmDescent;
  tm.tmInternalLeading = RoundToInt(font.InternalLeading() / sy);
  tm.tmAveCharWidth = RoundToInt(font.AverageCharWidth() / sx);
  tm.tmMaxCharWidth = RoundToInt(font.MaxCharWidth() / sx);
  tm.tmWeight = state_.font.weight == 0 ? FW_NORMAL : state_.font.weight;
  tm.tmItalic = state_.font.italic;
  tm.tmUnderlined = state_.font.underline;
  tm.tmStruckOut = state_.font.strikeOut;
  tm.tmPitchAndFamily = state_.font.pitchAndFamily;
  tm.tmCharSet = state_.font.charSet;
  return tm;
}
