// The picture records of an enhanced metafile: device-independent bitmaps
// drawn by a raster operation, blended, keyed by a colour, or taken as a
// brush pattern.
#include <uemf.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/graphics/dib.h"
#include "platform/graphics/emf_handlers.h"

namespace folian::graphics {
namespace {

// Offsets count from the start of the record. The header range and the bits range are fetched
// separately, so they need not lie next to each other.
TDecodedDib DibFrom(const EmfRecord& r, LongWord offBmi, LongWord cbBmi, LongWord offBits, LongWord cbBits,
                    LongWord usage, bool alpha = false) {
  // Without a header there is no size or format to decode by. Callers for which a missing picture
  // is legitimate, such as PlayBlock, must test for it before coming here.
  if (cbBmi == 0) CorruptMetafile();
  return DecodeDib(r.Bytes(offBmi, cbBmi), r.Bytes(offBits, cbBits), usage, alpha);
}

// The DIB of a record laid out as the bit-block records are.
template <typename Rec>
TDecodedDib DibOf(const EmfRecord& r, const Rec& b, bool alpha = false) {
  return DibFrom(r, b.offBmiSrc, b.cbBmiSrc, b.offBitsSrc, b.cbBitsSrc, b.iUsageSrc, alpha);
}

// Alpha-blended pictures carry premultiplied pixels.
void Unpremultiply(TPixelImage& image, Byte globalAlpha) {
  for (Integer y = 0; y < image.Height(); ++y) {
    LongWord* row = image.ScanLine(y);
    for (Integer x = 0; x < image.Width(); ++x) {
      LongWord a = row[x] >> 24;
      // Dividing by alpha restores the full colour: alpha 128 with channel 64 gives 64 * 255 / 128
      // = 127. Alpha 0 gives 0 instead of a division by zero, and a channel larger than its alpha
      // is held at 255.
      auto un = [a](LongWord c) { return a == 0 ? 0u : std::min<LongWord>(255, c * 255 / a); };
      LongWord r = un((row[x] >> 16) & 0xFF), g = un((row[x] >> 8) & 0xFF), b = un(row[x] & 0xFF);
      // The global alpha scales only the coverage, after the colours were restored with the
      // pixel's own alpha. 128 with a global alpha of 128 becomes 64.
      a = a * globalAlpha / 255;
      row[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
}

// For pictures without their own alpha: each pixel keeps its colour and gets the same coverage, in
// a new image that has an alpha channel.
TPixelImage WithGlobalAlpha(const TPixelImage& source, Byte globalAlpha) {
  TPixelImage image(source.Width(), source.Height(), true);
  for (Integer y = 0; y < image.Height(); ++y)
    for (Integer x = 0; x < image.Width(); ++x)
      image.SetPixelArgb(x, y, (source.PixelArgb(x, y) & 0xFFFFFF) | (static_cast<LongWord>(globalAlpha) << 24));
  return image;
}

// The source rectangle of a picture record in image rows from the top:
// StretchDIBits counts a bottom-up picture's rows from the bottom.
TRect SourceRect(const TPixelImage& image, Integer x, Integer y, Integer w, Integer h, bool fromBottom) {
  // The decoded image has its top row first. In a picture 100 rows high, y = 10 and h = 30 counted
  // from the bottom give top = 60, so rows 60 to 89 are used. The sums run in 64 bits because x,
  // y, w and h come straight from the record.
  const Integer top = fromBottom ? Fitting(Int64{image.Height()} - y - h) : y;
  return NormalizedRect({x, top, Fitting(Int64{x} + w), Fitting(Int64{top} + h)});
}

bool BottomUp(const EmfRecord& r, LongWord offBmi) {
  std::span<const Byte> header = r.Bytes(offBmi, 12);
  LongWord size = Load32(header.data());
  // The 12-byte header form has unsigned 16-bit dimensions, so it cannot mark rows as stored from
  // the top.
  if (size == 12) return true;
  Integer height;
  // In the longer header the height is a signed 32-bit field at offset 8, and a negative value
  // means rows from the top.
  std::memcpy(&height, r.Bytes(offBmi + 8, 4).data(), 4);
  return height > 0;
}

// A bit block: a picture whose source is `sourceSize` large, or a fill by
// the raster operation when the record carries none.
template <typename Rec>
void PlayBlock(EmfPlayback& p, const EmfRecord& r, const Rec& b, const U_POINTL& sourceSize) {
  // An absent source is normal for these records: the operation then works on the brush and the
  // destination alone.
  if (b.cbBmiSrc == 0) {
    p.player.PatBlt(b.Dest.x, b.Dest.y, b.cDest.x, b.cDest.y, b.dwRop);
    return;
  }
  TDecodedDib dib = DibOf(r, b);
  p.player.Image(b.Dest.x, b.Dest.y, b.cDest.x, b.cDest.y, dib.image,
                 SourceRect(dib.image, b.Src.x, b.Src.y, sourceSize.x, sourceSize.y, false), b.dwRop);
}

}  // namespace

void PlayBitBlt(EmfPlayback& p, const EmfRecord& r) {
  const auto& b = r.As<U_EMRBITBLT>();
  // The record has no source size, so the destination size is used for both and the picture is not
  // scaled.
  PlayBlock(p, r, b, b.cDest);
}

void PlayStretchBlt(EmfPlayback& p, const EmfRecord& r) {
  const auto& b = r.As<U_EMRSTRETCHBLT>();
  PlayBlock(p, r, b, b.cSrc);
}

void PlayMaskBlt(EmfPlayback& p, const EmfRecord& r) {
  const auto& b = r.As<U_EMRMASKBLT>();
  // Unlike PlayBlock, a record without a picture draws nothing.
  if (b.cbBmiSrc == 0) return;
  TDecodedDib dib = DibOf(r, b);
  // The top byte of the operation holds the background part of a MaskBlt code; only the foreground
  // part in the lower 24 bits is passed on.
  p.player.Image(b.Dest.x, b.Dest.y, b.cDest.x, b.cDest.y, dib.image,
                 SourceRect(dib.image, b.Src.x, b.Src.y, b.cDest.x, b.cDest.y, false), b.dwRop & 0x00FFFFFF);
}

void PlayStretchDibits(EmfPlayback& p, const EmfRecord& r) {
  const auto& b = r.As<U_EMRSTRETCHDIBITS>();
  TDecodedDib dib = DibOf(r, b);
  // The row order is read again from the stored header, because the decoded picture no longer
  // tells which way its rows ran.
  p.player.Image(b.Dest.x, b.Dest.y, b.cDest.x, b.cDest.y, dib.image,
                 SourceRect(dib.image, b.Src.x, b.Src.y, b.cSrc.x, b.cSrc.y, BottomUp(r, b.offBmiSrc)), b.dwRop);
}

void PlaySetDibitsToDevice(EmfPlayback& p, const EmfRecord& r) {
  const auto& b = r.As<U_EMRSETDIBITSTODEVICE>();
  TDecodedDib dib = DibOf(r, b);
  // The source size also serves as the destination size, since this record copies without scaling.
  p.player.Image(b.Dest.x, b.Dest.y, b.cSrc.x, b.cSrc.y, dib.image,
                 SourceRect(dib.image, b.Src.x, b.Src.y, b.cSrc.x, b.cSrc.y, BottomUp(r, b.offBmiSrc)), SRCCOPY);
}

void PlayAlphaBlend(EmfPlayback& p, const EmfRecord& r) {
  const auto& b = r.As<U_EMRALPHABLEND>();
  const bool perPixel = b.Blend.Op & U_AC_SRC_ALPHA;
  TDecodedDib dib = DibOf(r, b, perPixel);
  // Must be worked out before the next line moves the image out of dib.
  const TRect source = SourceRect(dib.image, b.Src.x, b.Src.y, b.cSrc.x, b.cSrc.y, false);
  TPixelImage image = std::move(dib.image);
  // Tests the decoded image and not perPixel, so a picture that came out without an alpha channel
  // still gets the global alpha.
  if (image.HasAlpha())
    Unpremultiply(image, b.Blend.Global);
  else
    image = WithGlobalAlpha(image, b.Blend.Global);
  p.player.Image(b.Dest.x, b.Dest.y, b.cDest.x, b.cDest.y, image, source, SRCCOPY);
}

void PlayTransparentBlt(EmfPlayback& p, const EmfRecord& r) {
  const auto& b = r.As<U_EMRTRANSPARENTBLT>();
  TDecodedDib dib = DibOf(r, b);
  TPixelImage image(dib.image.Width(), dib.image.Height(), true);
  // RGB leaves the top byte zero, so the key's top byte is cleared to make the comparison below
  // possible.
  const LongWord key = b.TColor & 0xFFFFFF;
  for (Integer y = 0; y < image.Height(); ++y)
    for (Integer x = 0; x < image.Width(); ++x) {
      LongWord argb = dib.image.PixelArgb(x, y);
      // ARGB keeps red in the high colour byte and COLORREF in the low one, so the channels are
      // swapped before comparing: 0xFFFF8000 becomes 0x000080FF.
      COLORREF c = RGB(static_cast<Byte>(argb >> 16), static_cast<Byte>(argb >> 8), static_cast<Byte>(argb));
      // A pixel equal to the key becomes fully transparent, and every other one fully opaque.
      image.SetPixelArgb(x, y, c == key ? 0 : argb | 0xFF000000u);
    }
  p.player.Image(b.Dest.x, b.Dest.y, b.cDest.x, b.cDest.y, image,
                 SourceRect(dib.image, b.Src.x, b.Src.y, b.cSrc.x, b.cSrc.y, false), SRCCOPY);
}

void PlayDibPatternBrush(EmfPlayback& p, const EmfRecord& r) {
  // The table sends CREATEMONOBRUSH here as well, so both records are read through this one
  // layout.
  const auto& rec = r.As<U_EMRCREATEDIBPATTERNBRUSHPT>();
  PlayObject o;
  o.kind = PlayObject::Brush;
  o.brush.style = BS_DIBPATTERNPT;
  TDecodedDib dib = DibFrom(r, rec.offBmi, rec.cbBmi, rec.offBits, rec.cbBits, rec.iUsage);
  o.brush.pattern = std::make_shared<TPixelImage>(std::move(dib.image));
  p.player.PutObject(rec.ihBrush, std::move(o));
}

}  // namespace folian::graphics
