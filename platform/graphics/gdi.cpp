/*
 * Draws a packed DIB by reading its header just far enough to work out how many bytes the header,
 * colour table and pixel rows take, then passing those ranges to DecodeDib and the image to the
 * device context. The caller's buffers must really hold what the header announces. The other two
 * calls forward to screen functions and ignore their device context.
 */
#include "platform/graphics/gdi.h"

#include <cstdlib>
#include <cstring>
#include <span>

#include "platform/graphics/dib.h"
#include "platform/graphics/screen_metrics.h"

Integer StretchDIBits(HDC dc, Integer xDest, Integer yDest, Integer destWidth, Integer destHeight, Integer xSrc,
                      Integer ySrc, Integer srcWidth, Integer srcHeight, const void* bits, const void* bitmapInfo,
                      Cardinal usage, LongWord rop) {
  if (!dc || !bits || !bitmapInfo) return 0;
  const Byte* info = static_cast<const Byte*>(bitmapInfo);
  TBitmapInfoHeader h;
  std::memcpy(&h.biSize, info, 4);
  const std::size_t headerSize = h.biSize == 12 ? 12 : std::max<std::size_t>(h.biSize, kBitmapInfoHeaderSize);
  std::vector<Byte> header(info, info + headerSize);
  Integer height, bitCount;
  LongWord colorsUsed = 0, compression = BI_RGB, sizeImage = 0;
  Integer width;
  // The 12-byte header has unsigned 16-bit sizes, so its height is never negative.
  if (h.biSize == 12) {
    width = info[4] | (info[5] << 8);
    height = info[6] | (info[7] << 8);
    bitCount = info[10] | (info[11] << 8);
  } else {
    std::memcpy(&width, info + 4, 4);
    std::memcpy(&height, info + 8, 4);
    bitCount = info[14] | (info[15] << 8);
    std::memcpy(&compression, info + 16, 4);
    std::memcpy(&sizeImage, info + 20, 4);
    std::memcpy(&colorsUsed, info + 32, 4);
  }
  std::size_t tableBytes = 0;
  // Three 4-byte colour masks follow a header of this size.
  if (compression == BI_BITFIELDS && h.biSize == kBitmapInfoHeaderSize) tableBytes = 12;
  if (bitCount > 0 && bitCount <= 8) {
    // A count of 0 means a full table: 4 bits give 16 entries, 64 bytes at 4 bytes each.
    std::size_t entries = colorsUsed ? std::min<std::size_t>(colorsUsed, 1u << bitCount) : 1u << bitCount;
    tableBytes += entries * (usage == DIB_PAL_COLORS ? 2 : h.biSize == 12 ? 3 : 4);
  }
  // Widened first, as the lowest 32-bit value has no positive counterpart.
  const std::size_t rows = static_cast<std::size_t>(std::abs(static_cast<Int64>(height)));
  // Run-length data has no fixed row size, so the header's own byte count is used.
  const std::size_t bitsSize = compression == BI_RLE8 || compression == BI_RLE4
                                   ? sizeImage
                                   : DibRowBytes(width, bitCount) * rows;
  TDecodedDib dib = DecodeDib({info, headerSize + tableBytes}, {static_cast<const Byte*>(bits), bitsSize}, usage);
  // Turns a bottom-up ySrc into a row from the top: with 100 rows, ySrc 10 and srcHeight 20 give
  // 70.
  Integer top = height > 0 ? dib.image.Height() - ySrc - srcHeight : ySrc;
  dc->DrawImage({xDest, yDest, xDest + destWidth, yDest + destHeight}, dib.image,
                NormalizedRect({xSrc, top, xSrc + srcWidth, top + srcHeight}), rop);
  return srcHeight;
}

std::unique_ptr<TDeviceContext> CreateCompatibleDC(HDC) { return CreateScreenCompatibleDC(); }

std::vector<std::string> EnumFonts(HDC) { return ScreenFontNames(); }
