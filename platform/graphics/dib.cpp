/*
 * Converts device-independent bitmaps to TPixelImage and back. Decoding has two steps: ReadLayout
 * turns the header, masks and colour table into a Layout, then DecodeWithLayout uses it to turn
 * the stored rows into 32-bit ARGB pixels, top row first, with ExpandRle in between for run-length
 * data. Encoding goes the other way: EncodeDib writes an uncompressed bottom-up bitmap and
 * EncodeBmpFile puts a file header before it. StandardPalette supplies colours to both directions.
 * Nothing is kept between calls.
 */
#include "platform/graphics/dib.h"

#include <bit>
#include <cstdlib>
#include <limits>
#include <unordered_map>

#include "platform/graphics/byte_reader.h"

using folian::graphics::ByteReader;
using folian::graphics::PutU16;
using folian::graphics::PutU32;

namespace {

// Like BI_BITFIELDS, but with a fourth mask, for alpha, after the three colour masks.
constexpr LongWord kBiAlphaBitfields = 6;
constexpr Integer kDefaultPelsPerMeter = 3780;  // 96 pixels per inch

// What ReadLayout learns from the header and DecodeWithLayout needs to find and read the pixels.
// The height is kept positive; the row order is in topDown.
struct Layout {
  Integer width = 0;
  Integer height = 0;  // rows
  bool topDown = false;
  Integer bitCount = 0;
  LongWord compression = BI_RGB;
  LongWord masks[4] = {0, 0, 0, 0};  // red, green, blue, alpha
  std::vector<COLORREF> palette;
  // Also the offset of the pixels in a packed bitmap, where they follow the colour table directly.
  std::size_t infoSize = 0;  // header, masks and colour table
};

[[noreturn]] void Unsupported() { throw EInvalidGraphic("Unsupported bitmap format"); }

// Walks the header, the masks and the colour table in stored order; tableStart moves past whatever
// comes before the table. With a 40-byte header, 8 bits per pixel and a full table, infoSize is 40
// + 4 * 256 = 1064.
Layout ReadLayout(std::span<const Byte> info, Cardinal usage) {
  ByteReader h(info, "bitmap");
  Layout layout;
  const LongWord headerSize = h.U32(0);
  std::size_t entrySize = 4;
  LongWord colorsUsed = 0;
  // The old 12-byte header has unsigned 16-bit sizes, so its rows are bottom-up and uncompressed,
  // and its colour entries take three bytes instead of four.
  if (headerSize == 12) {
    layout.width = h.U16(4);
    layout.height = h.U16(6);
    layout.bitCount = h.U16(10);
    entrySize = 3;
  } else if (headerSize >= kBitmapInfoHeaderSize && headerSize <= 1024) {
    h.Require(0, headerSize);
    layout.width = h.I32(4);
    Integer height = h.I32(8);
    // The lowest integer has no positive counterpart, so std::abs below would be undefined for it.
    if (height == std::numeric_limits<Integer>::min()) h.Fail();
    // A negative height means that the top row is stored first.
    layout.topDown = height < 0;
    layout.height = std::abs(height);
    layout.bitCount = h.U16(14);
    layout.compression = h.U32(16);
    colorsUsed = h.U32(32);
  } else {
    h.Fail();
  }
  CheckImageSize(layout.width, layout.height);
  switch (layout.bitCount) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: Unsupported();
  }
  std::size_t tableStart = headerSize;
  if (layout.compression == BI_BITFIELDS || layout.compression == kBiAlphaBitfields) {
    if (layout.bitCount != 16 && layout.bitCount != 32) Unsupported();
    int count = layout.compression == kBiAlphaBitfields ? 4 : 3;
    // Headers of 52 bytes or more hold the masks themselves, at offset 40. With shorter ones the
    // masks follow the header, and the colour table starts after them: 40 + 4 * 3 = 52 for three
    // masks.
    std::size_t at = headerSize >= 52 ? 40 : headerSize;
    for (int i = 0; i < count; ++i) layout.masks[i] = h.U32(at + 4 * i);
    if (headerSize >= 56) layout.masks[3] = h.U32(52);
    if (headerSize < 52) tableStart += 4 * count;
  } else if (layout.compression == BI_RLE8) {
    // Run-length data is accepted in bottom-up order only, which ExpandRle and the row flip in
    // DecodeWithLayout rely on.
    if (layout.bitCount != 8 || layout.topDown) Unsupported();
  } else if (layout.compression == BI_RLE4) {
    if (layout.bitCount != 4 || layout.topDown) Unsupported();
  } else if (layout.compression != BI_RGB) {
    Unsupported();
  }
  std::size_t entries = 0;
  if (layout.bitCount <= 8) {
    std::size_t full = std::size_t{1} << layout.bitCount;
    // A count of zero, or one too large for the depth, means a full table: at 4 bits, 10 gives 10
    // entries, while 0 and 300 give 16.
    entries = colorsUsed != 0 && colorsUsed < full ? colorsUsed : full;
    // Here the table holds 16-bit palette indexes, not colours. They are looked up in the
    // 256-colour standard palette, and the remainder keeps every index inside it. Entries take two
    // bytes, which changes infoSize too.
    if (usage == DIB_PAL_COLORS) {
      std::vector<COLORREF> system = StandardPalette(8);
      for (std::size_t i = 0; i < entries; ++i) layout.palette.push_back(system[h.U16(tableStart + 2 * i) % 256]);
      layout.infoSize = tableStart + 2 * entries;
      return layout;
    }
    for (std::size_t i = 0; i < entries; ++i) {
      std::size_t at = tableStart + entrySize * i;
      // Entries are stored blue, green, red; the fourth byte of the longer form is not read.
      layout.palette.push_back(RGB(h.U8(at + 2), h.U8(at + 1), h.U8(at)));
    }
  }
  layout.infoSize = tableStart + entrySize * entries;
  return layout;
}

// One colour channel of a pixel, located by its mask. Extract scales the channel to 0..255.
struct MaskField {
  LongWord mask = 0;
  int shift = 0;
  int bits = 0;
  Byte Extract(LongWord pixel) const {
    if (mask == 0) return 0;
    LongWord v = (pixel & mask) >> shift;
    // Wide channels keep their top eight bits. Narrow ones are stretched so that the largest value
    // becomes 255: with 5 bits, 31 gives 255 and 16 gives 16 * 255 / 31 = 131.
    if (bits >= 8) return static_cast<Byte>(v >> (bits - 8));
    LongWord max = (LongWord{1} << bits) - 1;
    return static_cast<Byte>(v * 255 / max);
  }
};

MaskField Field(LongWord mask) {
  MaskField f;
  f.mask = mask;
  if (mask == 0) return f;
  // For the mask 0x07E0 the shift is 5 and the width 6 bits. A zero mask has returned before this,
  // as its shift would be 32, which is undefined for a 32-bit value.
  f.shift = std::countr_zero(mask);
  f.bits = std::popcount(mask >> f.shift);
  return f;
}

// COLORREF keeps red in the low byte and ARGB keeps it in bits 16 to 23, so the channels are
// swapped: RGB(255, 0, 0) becomes 0xFFFF0000.
LongWord Argb(COLORREF c) {
  return 0xFF000000u | (static_cast<LongWord>(GetRValue(c)) << 16) | (static_cast<LongWord>(GetGValue(c)) << 8) |
         GetBValue(c);
}

// Expands RLE-coded rows into one palette index per pixel (bottom-up rows).
std::vector<Byte> ExpandRle(std::span<const Byte> bits, const Layout& layout) {
  const bool four = layout.compression == BI_RLE4;
  const std::size_t width = static_cast<std::size_t>(layout.width), height = static_cast<std::size_t>(layout.height);
  // Pixels that the data skips or never reaches keep index 0.
  std::vector<Byte> indexes(width * height, 0);
  std::size_t x = 0, y = 0, pos = 0;
  auto put = [&](Byte index) {
    // Pixels beyond the row or the bitmap are dropped, but x still advances, so an overlong run
    // doesn't spill into the next row.
    if (x < width && y < height) indexes[y * width + x] = index;
    ++x;
  };
  while (pos + 1 < bits.size() && y < height) {
    Byte count = bits[pos], value = bits[pos + 1];
    pos += 2;
    if (count > 0) {
      // In 4-bit data the value byte holds two indexes that alternate, high half first: count 5
      // with value 0x12 gives 1, 2, 1, 2, 1.
      for (Byte i = 0; i < count; ++i) put(four ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
      continue;
    }
    if (value == 0) {  // end of line
      x = 0;
      ++y;
    } else if (value == 1) {  // end of bitmap
      break;
    } else if (value == 2) {  // delta
      if (pos + 1 >= bits.size()) break;
      x += bits[pos];
      y += bits[pos + 1];
      pos += 2;
    } else {  // absolute run of `value` pixels, padded to a word
      // Five 4-bit pixels take 3 bytes and one of padding. A run cut short by the end of the data
      // stops decoding, and what was expanded so far is kept.
      std::size_t bytes = four ? (value + 1) / 2 : value;
      if (pos + bytes > bits.size()) break;
      for (Byte i = 0; i < value; ++i) {
        Byte b = bits[pos + (four ? i / 2 : i)];
        put(four ? (i % 2 == 0 ? b >> 4 : b & 0x0F) : b);
      }
      pos += bytes + (bytes % 2);
    }
  }
  return indexes;
}

// The fourth byte is kept as alpha only for uncompressed 32-bit pixels and only on request;
// otherwise the pixels come out opaque.
TDecodedDib DecodeWithLayout(const Layout& layout, std::span<const Byte> bits, bool keepAlpha = false) {
  TDecodedDib result;
  result.bitCount = layout.bitCount;
  result.palette = layout.palette;
  const bool alpha = keepAlpha && layout.bitCount == 32 && layout.compression == BI_RGB;
  result.image = TPixelImage(layout.width, layout.height, alpha);
  const std::size_t width = static_cast<std::size_t>(layout.width);
  auto paletteColor = [&](std::size_t index) -> LongWord {
    // An index past a short colour table gives opaque black.
    return index < layout.palette.size() ? Argb(layout.palette[index]) : 0xFF000000u;
  };
  if (layout.compression == BI_RLE8 || layout.compression == BI_RLE4) {
    std::vector<Byte> indexes = ExpandRle(bits, layout);
    for (Integer row = 0; row < layout.height; ++row) {
      LongWord* out = result.image.ScanLine(layout.height - 1 - row);
      for (std::size_t x = 0; x < width; ++x) out[x] = paletteColor(indexes[row * width + x]);
    }
    return result;
  }
  const std::size_t stride = DibRowBytes(layout.width, layout.bitCount);
  // The last row may lack its padding. Two rows of three 24-bit pixels need 12 + 9 = 21 bytes, not
  // 24.
  const std::size_t lastRow = (width * layout.bitCount + 7) / 8;
  if (bits.size() < stride * (layout.height - 1) + lastRow) throw EInvalidGraphic("Invalid bitmap");
  LongWord masks[4] = {layout.masks[0], layout.masks[1], layout.masks[2], layout.masks[3]};
  // Uncompressed 16-bit pixels carry no masks; they have five bits per channel, with red highest.
  if (layout.compression == BI_RGB && layout.bitCount == 16) {
    masks[0] = 0x7C00;
    masks[1] = 0x03E0;
    masks[2] = 0x001F;
  }
  const MaskField red = Field(masks[0]), green = Field(masks[1]), blue = Field(masks[2]);
  for (Integer row = 0; row < layout.height; ++row) {
    // Output rows run from the top, so bottom-up data is read from its last stored row backwards.
    const Byte* in = bits.data() + stride * (layout.topDown ? row : layout.height - 1 - row);
    LongWord* out = result.image.ScanLine(row);
    for (std::size_t x = 0; x < width; ++x) {
      switch (layout.bitCount) {
        case 1: out[x] = paletteColor((in[x / 8] >> (7 - x % 8)) & 1); break;
        case 4: out[x] = paletteColor((in[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0F); break;
        case 8: out[x] = paletteColor(in[x]); break;
        case 16: {
          LongWord p = in[2 * x] | (in[2 * x + 1] << 8);
          out[x] = 0xFF000000u | (red.Extract(p) << 16) | (green.Extract(p) << 8) | blue.Extract(p);
          break;
        }
        case 24: out[x] = 0xFF000000u | (in[3 * x + 2] << 16) | (in[3 * x + 1] << 8) | in[3 * x]; break;
        case 32: {
          const Byte* p = in + 4 * x;
          // Without the cast, a fourth byte of 128 or more would be shifted into the sign bit of
          // an int.
          LongWord v = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<LongWord>(p[3]) << 24);
          if (alpha)
            out[x] = v;
          else if (layout.compression == BI_RGB)
            out[x] = 0xFF000000u | (v & 0xFFFFFF);
          else
            out[x] = 0xFF000000u | (red.Extract(v) << 16) | (green.Extract(v) << 8) | blue.Extract(v);
          break;
        }
      }
    }
  }
  return result;
}

}  // namespace

// Rows are padded to a multiple of four bytes: three 24-bit pixels are 72 bits, rounded up to 96,
// so 12 bytes. The 64-bit width keeps the product from overflowing an Integer.
std::size_t DibRowBytes(Int64 width, Integer bitCount) {
  return static_cast<std::size_t>((width * bitCount + 31) / 32 * 4);
}

// Gives 2 colours for 1 bit, 16 for 4 bits and 256 for other depths: the 16 basic ones, a 6 * 6 *
// 6 colour cube and 24 greys from 10 to 240. Cube colours are at 16 + 36 * r + 6 * g + b.
std::vector<COLORREF> StandardPalette(Integer bitCount) {
  if (bitCount == 1) return {RGB(0, 0, 0), RGB(255, 255, 255)};
  std::vector<COLORREF> vga = {RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
                               RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
                               RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
                               RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
  if (bitCount == 4) return vga;
  std::vector<COLORREF> palette = vga;
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b) palette.push_back(RGB(static_cast<Byte>(r * 51), static_cast<Byte>(g * 51),
                                                         static_cast<Byte>(b * 51)));
  for (int i = 1; i <= 24; ++i) {
    Byte v = static_cast<Byte>(i * 10);
    palette.push_back(RGB(v, v, v));
  }
  return palette;
}

// Compares squared RGB distances. On a tie the lowest index wins, so white in the 256-colour
// palette gives 15, not its second copy at 231. An empty palette gives 0.
std::size_t NearestPaletteIndex(const std::vector<COLORREF>& palette, COLORREF color) {
  std::size_t best = 0;
  long best_distance = std::numeric_limits<long>::max();
  for (std::size_t i = 0; i < palette.size(); ++i) {
    long dr = GetRValue(palette[i]) - GetRValue(color), dg = GetGValue(palette[i]) - GetGValue(color),
         db = GetBValue(palette[i]) - GetBValue(color);
    long distance = dr * dr + dg * dg + db * db;
    if (distance < best_distance) {
      best_distance = distance;
      best = i;
      if (distance == 0) break;
    }
  }
  return best;
}

TDecodedDib DecodeDib(std::span<const Byte> info, std::span<const Byte> bits, Cardinal usage, bool keepAlpha) {
  return DecodeWithLayout(ReadLayout(info, usage), bits, keepAlpha);
}

// Zero means that the header can't be used; the exception doesn't reach the caller.
std::size_t PackedDibInfoSize(std::span<const Byte> packed) {
  try {
    return ReadLayout(packed, DIB_RGB_COLORS).infoSize;
  } catch (const EInvalidGraphic&) {
    return 0;
  }
}

TDecodedDib DecodePackedDib(std::span<const Byte> packed) {
  Layout layout = ReadLayout(packed, DIB_RGB_COLORS);
  // subspan is undefined past the end, and reading the table doesn't touch the last byte of a
  // four-byte entry, so the size is checked here.
  if (layout.infoSize > packed.size()) throw EInvalidGraphic("Invalid bitmap");
  return DecodeWithLayout(layout, packed.subspan(layout.infoSize));
}

TDecodedDib DecodeBmpFile(std::span<const Byte> file) {
  ByteReader f(file, "bitmap");
  if (f.U8(0) != 'B' || f.U8(1) != 'M') throw EInvalidGraphic("Bitmap image is not valid");
  const LongWord offBits = f.U32(10);
  std::span<const Byte> info = file.subspan(kBitmapFileHeaderSize);
  Layout layout = ReadLayout(info, DIB_RGB_COLORS);
  // Without a pixel offset the pixels are taken to follow the colour table. Otherwise the offset
  // counts from the start of the file and may leave a gap after the table.
  if (offBits == 0) {
    if (layout.infoSize > info.size()) f.Fail();
    return DecodeWithLayout(layout, info.subspan(layout.infoSize));
  }
  if (offBits < kBitmapFileHeaderSize || offBits > file.size()) f.Fail();
  return DecodeWithLayout(layout, file.subspan(offBits));
}

// A depth outside the list becomes 24. Up to 8 bits, each pixel takes the index of the nearest
// colour in the table written to `info`. Both output vectors are replaced.
void EncodeDib(const TPixelImage& image, Integer bitCount, const std::vector<COLORREF>& palette,
               std::vector<Byte>& info, std::vector<Byte>& bits) {
  if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
    bitCount = 24;
  const Integer width = image.Width(), height = image.Height();
  const std::size_t stride = DibRowBytes(width, bitCount);
  std::vector<COLORREF> table;
  if (bitCount <= 8) {
    std::size_t count = std::size_t{1} << bitCount;
    table = palette;
    std::vector<COLORREF> standard = StandardPalette(bitCount);
    // A short palette is filled up with the standard colours at the same positions, and a long one
    // is cut, so the table has exactly 2, 16 or 256 entries.
    for (std::size_t i = table.size(); i < count; ++i) table.push_back(standard[i]);
    table.resize(count);
  }
  info.clear();
  PutU32(info, kBitmapInfoHeaderSize);
  PutU32(info, static_cast<LongWord>(width));
  PutU32(info, static_cast<LongWord>(height));
  PutU16(info, 1);
  PutU16(info, static_cast<Word>(bitCount));
  PutU32(info, BI_RGB);
  PutU32(info, static_cast<LongWord>(stride * height));
  PutU32(info, kDefaultPelsPerMeter);
  PutU32(info, kDefaultPelsPerMeter);
  PutU32(info, static_cast<LongWord>(table.size()));
  PutU32(info, 0);
  for (COLORREF c : table) {
    info.push_back(GetBValue(c));
    info.push_back(GetGValue(c));
    info.push_back(GetRValue(c));
    info.push_back(0);
  }
  // The zeros serve as row padding, and the 1-bit and 4-bit cases below need them because they OR
  // their pixels into shared bytes.
  bits.assign(stride * height, 0);
  // Remembers the index found for each colour, so the palette is searched once per distinct colour
  // and not once per pixel.
  std::unordered_map<LongWord, std::size_t> nearest;
  for (Integer row = 0; row < height; ++row) {
    const LongWord* in = image.ScanLine(row);
    Byte* out = bits.data() + stride * (height - 1 - row);
    for (Integer x = 0; x < width; ++x) {
      const LongWord p = in[x];
      const Byte r = static_cast<Byte>(p >> 16), g = static_cast<Byte>(p >> 8), b = static_cast<Byte>(p);
      if (bitCount <= 8) {
        auto found = nearest.find(p & 0xFFFFFF);
        std::size_t index = found != nearest.end() ? found->second
                                                   : nearest[p & 0xFFFFFF] = NearestPaletteIndex(table, RGB(r, g, b));
        // The leftmost pixel is in the highest bit: x = 10 with index 1 sets 0x20 in byte 1.
        if (bitCount == 1) out[x / 8] |= static_cast<Byte>(index << (7 - x % 8));
        if (bitCount == 4) out[x / 2] |= static_cast<Byte>(index << (x % 2 == 0 ? 4 : 0));
        if (bitCount == 8) out[x] = static_cast<Byte>(index);
      } else if (bitCount == 16) {
        // The same five-bit layout that DecodeWithLayout assumes. The low three bits of each
        // channel are lost: 128 is stored as 16 and decodes to 131.
        Word v = static_cast<Word>(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
        out[2 * x] = static_cast<Byte>(v);
        out[2 * x + 1] = static_cast<Byte>(v >> 8);
      } else if (bitCount == 24) {
        out[3 * x] = b;
        out[3 * x + 1] = g;
        out[3 * x + 2] = r;
      } else {
        out[4 * x] = b;
        out[4 * x + 1] = g;
        out[4 * x + 2] = r;
        // Alpha is written, but only DecodeDib with keepAlpha brings it back; DecodeBmpFile makes
        // the pixels opaque.
        out[4 * x + 3] = static_cast<Byte>(p >> 24);
      }
    }
  }
}

std::vector<Byte> EncodeBmpFile(const TPixelImage& image, Integer bitCount, const std::vector<COLORREF>& palette) {
  std::vector<Byte> info, bits;
  EncodeDib(image, bitCount, palette, info, bits);
  std::vector<Byte> file;
  file.reserve(kBitmapFileHeaderSize + info.size() + bits.size());
  file.push_back('B');
  file.push_back('M');
  PutU32(file, static_cast<LongWord>(kBitmapFileHeaderSize + info.size() + bits.size()));
  PutU32(file, 0);
  // The pixel offset: 14 + 40 = 54 without a colour table, and 54 + 1024 = 1078 at 8 bits.
  PutU32(file, static_cast<LongWord>(kBitmapFileHeaderSize + info.size()));
  file.insert(file.end(), info.begin(), info.end());
  file.insert(file.end(), bits.begin(), bits.end());
  return file;
}
