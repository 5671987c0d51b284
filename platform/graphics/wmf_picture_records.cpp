// The picture records of a Windows metafile: packed device-independent
// bitmaps drawn by a raster operation or taken as a brush pattern.
#include <uwmf.h>

#include <memory>

#include "platform/graphics/dib.h"
#include "platform/graphics/wmf_handlers.h"

namespace folian::graphics {
namespace {

// The packed DIB at `dib`, whose header says where its pixels start.
TDecodedDib PackedDib(const WmfRecord& r, const char* dib, Word usage) {
  // Also refuses a null `dib`, since From raises on it. Callers for which a missing picture is
  // valid must test for that first.
  const std::span<const Byte> packed = r.From(dib, 12);
  const std::size_t infoSize = PackedDibInfoSize(packed);
  // The split below needs a header size within the data: first() and subspan() do not check their
  // bounds.
  if (infoSize == 0 || infoSize > packed.size()) CorruptMetafile();
  return DecodeDib(packed.first(infoSize), packed.subspan(infoSize), usage);
}

// `src` counts rows from the bottom where `fromBottom`.
void DrawDib(WmfPlayback& p, const WmfRecord& r, const char* dib, U_POINT16 at, U_POINT16 size, TRect src,
             bool fromBottom, LongWord rop, Word usage) {
  const TDecodedDib decoded = PackedDib(r, dib, usage);
  if (fromBottom) {
    // Taken before Top changes, because the height depends on Top. In an image 100 rows high, a
    // source from 10 to 30 counted from the bottom becomes 70 to 90 from the top.
    const Integer height = src.Height();
    src.Top = decoded.image.Height() - src.Top - height;
    src.Bottom = src.Top + height;
  }
  p.player.Image(at.x, at.y, size.x, size.y, decoded.image, NormalizedRect(src), rop);
}

// The 16-bit values are added as int, so 32000 + 1000 gives 33000 and does not wrap.
TRect SourceBox(U_POINT16 at, U_POINT16 size) { return {at.x, at.y, at.x + size.x, at.y + size.y}; }

// A bit block: a picture, or a fill by the raster operation when the record
// carries none.
void DrawDibOrFill(WmfPlayback& p, const WmfRecord& r, const char* dib, U_POINT16 at, U_POINT16 size, TRect src,
                   LongWord rop) {
  // Must come before DrawDib, which raises on a null picture.
  if (!dib) {
    p.player.PatBlt(at.x, at.y, size.x, size.y, rop);
    return;
  }
  // These records carry no colour usage, so the colour table is read as RGB values, and source
  // rows count from the top.
  DrawDib(p, r, dib, at, size, src, false, rop, DIB_RGB_COLORS);
}

}  // namespace

void PlayStretchDib(WmfPlayback& p, const WmfRecord& r) {
  U_POINT16 dst, cdst, src, csrc;
  uint16_t usage;
  uint32_t rop;
  const char* dib;
  CheckWmfField(U_WMRSTRETCHDIB_get(r.Contents(), &dst, &cdst, &src, &csrc, &usage, &rop, &dib));
  // Here source rows count from the bottom, unlike in the two bit block records below.
  DrawDib(p, r, dib, dst, cdst, SourceBox(src, csrc), true, rop, usage);
}

void PlayDibStretchBlt(WmfPlayback& p, const WmfRecord& r) {
  U_POINT16 dst, cdst, src, csrc;
  uint32_t rop;
  const char* dib;
  CheckWmfField(U_WMRDIBSTRETCHBLT_get(r.Contents(), &dst, &cdst, &src, &csrc, &rop, &dib));
  DrawDibOrFill(p, r, dib, dst, cdst, SourceBox(src, csrc), rop);
}

void PlayDibBitBlt(WmfPlayback& p, const WmfRecord& r) {
  U_POINT16 dst, size, src;
  uint32_t rop;
  const char* dib;
  CheckWmfField(U_WMRDIBBITBLT_get(r.Contents(), &dst, &size, &src, &rop, &dib));
  // One size serves both the destination and the source, so the picture is not stretched by the
  // record itself.
  DrawDibOrFill(p, r, dib, dst, size, SourceBox(src, size), rop);
}

void PlaySetDibToDevice(WmfPlayback& p, const WmfRecord& r) {
  U_POINT16 dst, size, src;
  uint16_t usage, scans, start;
  const char* dib;
  CheckWmfField(U_WMRSETDIBTODEV_get(r.Contents(), &dst, &size, &src, &usage, &scans, &start, &dib));
  // The record names no raster operation, so the picture is copied as it is.
  DrawDib(p, r, dib, dst, size, SourceBox(src, size), true, SRCCOPY, usage);
}

void PlayDibCreatePatternBrush(WmfPlayback& p, const WmfRecord& r) {
  uint16_t style, usage;
  const char* bm16;
  const char* dib;
  CheckWmfField(U_WMRDIBCREATEPATTERNBRUSH_get(r.Contents(), &style, &usage, &bm16, &dib));
  PlayObject o;
  o.kind = PlayObject::Brush;
  // Grey stays when the record has no picture or its header size is zero or too large. Those cases
  // do not raise, so the brush is still added and later objects keep their numbers.
  o.brush.color = RGB(128, 128, 128);
  if (dib) {
    const std::span<const Byte> packed = r.From(dib, 12);
    const std::size_t infoSize = PackedDibInfoSize(packed);
    if (infoSize != 0 && infoSize <= packed.size()) {
      o.brush.style = BS_DIBPATTERNPT;
      o.brush.pattern =
          std::make_shared<TPixelImage>(DecodeDib(packed.first(infoSize), packed.subspan(infoSize), usage).image);
    }
  }
  p.player.AddObject(std::move(o));
}

}  // namespace folian::graphics
