#pragma once
// Device-independent bitmaps: the BITMAPINFO header, colour table and bits
// that bmp files, metafile records and StretchDIBits carry. The decoder
// checks every size, count and offset against the bytes it is given and
// refuses pictures beyond the set limit (EInvalidGraphic).
#include <cstddef>
#include <span>
#include <vector>

#include "platform/graphics/pixel_image.h"

// The BITMAPINFOHEADER fields (40 bytes in the data).
struct TBitmapInfoHeader {
  LongWord biSize = 40;
  Integer biWidth = 0;
  Integer biHeight = 0;  // negative: rows from the top
  Word biPlanes = 1;
  Word biBitCount = 0;
  LongWord biCompression = 0;
  LongWord biSizeImage = 0;
  Integer biXPelsPerMeter = 0;
  Integer biYPelsPerMeter = 0;
  LongWord biClrUsed = 0;
  LongWord biClrImportant = 0;
};
constexpr std::size_t kBitmapInfoHeaderSize = 40;
constexpr std::size_t kBitmapFileHeaderSize = 14;

// A decoded bitmap with the format it was stored in.
struct TDecodedDib {
  TPixelImage image;
  Integer bitCount = 24;
  std::vector<COLORREF> palette;  // for 1, 4 and 8 bits per pixel
};

// `info` holds the header and colour table, `bits` the pixel rows.
// DIB_PAL_COLORS tables index the default palette. With `keepAlpha`, the
// fourth byte of 32-bit pixels becomes the picture's alpha channel.
TDecodedDib DecodeDib(std::span<const Byte> info, std::span<const Byte> bits, Cardinal usage = DIB_RGB_COLORS,
                      bool keepAlpha = false);
// Header and colour table followed by the bits, as a packed DIB (icons,
// clipboard, pattern brushes): the bits start after the colour table.
TDecodedDib DecodePackedDib(std::span<const Byte> packed);
// The bytes a packed DIB's header and colour table take (0 when invalid).
std::size_t PackedDibInfoSize(std::span<const Byte> packed);

// A bmp file ("BM" header): from the first byte, using only what the
// headers say it holds.
TDecodedDib DecodeBmpFile(std::span<const Byte> file);

// Encodes a picture with `bitCount` bits (1, 4, 8, 16, 24 or 32) and the
// given colour table (for 1, 4 and 8; missing entries come from the
// standard palettes). `info` gets header and colour table, `bits` the rows
// from the bottom up.
void EncodeDib(const TPixelImage& image, Integer bitCount, const std::vector<COLORREF>& palette,
               std::vector<Byte>& info, std::vector<Byte>& bits);
std::vector<Byte> EncodeBmpFile(const TPixelImage& image, Integer bitCount, const std::vector<COLORREF>& palette);

// The standard colour table of a bit depth (black/white, the 16 VGA colours,
// a 256-colour cube).
std::vector<COLORREF> StandardPalette(Integer bitCount);
// The nearest entry of `palette` to `color`.
std::size_t NearestPaletteIndex(const std::vector<COLORREF>& palette, COLORREF color);

// Bytes of one row of `width` pixels at `bitCount` bits, padded to 32 bits.
std::size_t DibRowBytes(Int64 width, Integer bitCount);
