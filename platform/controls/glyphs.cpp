/*
 * Cuts the image for a button state out of a glyph strip, or makes a greyed one, and draws it
 * transparently. DrawGlyph picks the source; Section copies one cell into a new bitmap, and
 * Disabled recolours such a copy of the first cell. These bitmaps are temporary and go when
 * DrawGlyph returns.
 */
#include "platform/controls/glyphs.h"

#include <algorithm>
#include <memory>

#include "platform/graphics/pixel_image.h"

namespace {

// One image of the strip as a transparent bitmap.
std::unique_ptr<TBitmap> Section(const TBitmap& strip, Integer index, Integer count) {
  const TSize size = GlyphSize(strip, count);
  const TPixelImage& source = strip.Image();
  TPixelImage pixels(size.cx, size.cy);
  for (Integer y = 0; y < size.cy; ++y)
    for (Integer x = 0; x < size.cx; ++x) pixels.SetPixelArgb(x, y, source.PixelArgb(index * size.cx + x, y));
  auto section = std::make_unique<TBitmap>();
  section->SetImage(pixels);
  section->SetTransparentMode(tmFixed);
  section->SetTransparentColor(strip.TransparentColor());
  section->SetTransparent(true);
  return section;
}

LongWord Argb(TColor color) {
  const TColor rgb = ColorToRGB(color);
  // TColor keeps red in the low byte where ARGB keeps blue, so the two swap: 0x0000FF becomes
  // 0xFFFF0000.
  return 0xFF000000u | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

// The disabled look: dark pixels of the up image as an engraved shadow.
std::unique_ptr<TBitmap> Disabled(const TBitmap& up) {
  const TPixelImage& source = up.Image();
  const Integer width = source.Width(), height = source.Height();
  // The bottom-left pixel is the background; alpha is forced opaque here and in dark, so the
  // comparison looks at colour alone.
  const LongWord key = source.PixelArgb(0, height - 1) | 0xFF000000u;
  TPixelImage pixels(width, height);
  pixels.Fill(key);
  auto dark = [&](Integer x, Integer y) {
    const LongWord p = source.PixelArgb(x, y) | 0xFF000000u;
    if (p == key) return false;
    const LongWord r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return (r * 30 + g * 59 + b * 11) / 100 < 192;
  };
  // Highlight first, one pixel down and right; the shadow pass then overwrites it where both fall
  // on the same pixel.
  for (Integer y = 0; y < height; ++y)
    for (Integer x = 0; x < width; ++x)
      if (dark(x, y) && x + 1 < width && y + 1 < height) pixels.SetPixelArgb(x + 1, y + 1, Argb(clBtnHighlight));
  for (Integer y = 0; y < height; ++y)
    for (Integer x = 0; x < width; ++x)
      if (dark(x, y)) pixels.SetPixelArgb(x, y, Argb(clBtnShadow));
  auto result = std::make_unique<TBitmap>();
  result->SetImage(pixels);
  result->SetTransparentMode(tmFixed);
  result->SetTransparentColor(static_cast<TColor>(((key >> 16) & 0xFF) | (key & 0xFF00) | ((key & 0xFF) << 16)));
  result->SetTransparent(true);
  return result;
}

}  // namespace

Integer GlyphCountOf(const TBitmap& strip) {
  // A 64 x 16 strip holds 4 images; 80 x 16 would give 5, above the limit, and counts as 1.
  if (strip.Empty() || strip.Height() <= 0 || strip.Width() % strip.Height() != 0) return 1;
  const Integer count = strip.Width() / strip.Height();
  return count >= 1 && count <= 4 ? count : 1;
}

TSize GlyphSize(const TBitmap& strip, Integer count) {
  if (strip.Empty()) return {0, 0};
  return {strip.Width() / std::max<Integer>(1, count), strip.Height()};
}

void DrawGlyph(TCanvas& canvas, const TBitmap& strip, Integer count, TButtonState state, Integer x, Integer y) {
  if (strip.Empty()) return;
  count = std::max<Integer>(1, count);
  const auto index = static_cast<Integer>(state);
  std::unique_ptr<TBitmap> image;
  // States number the cells from bsUp at 0, so a strip of two has no cell for bsDown and uses the
  // first.
  if (index < count)
    image = Section(strip, index, count);
  else if (state == bsDisabled)
    image = Disabled(*Section(strip, 0, count));
  else
    image = Section(strip, 0, count);
  canvas.Draw(x, y, image.get());
}
