/*
 * Turns ico data into one picture and back. Loading checks the directory, picks one entry by size
 * and colour depth, and decodes it as png or as a bitmap with a mask; the icon then keeps both the
 * picture and the raw file bytes. Saving writes those bytes, and builds them from the picture only
 * when there are none. So whatever replaces the picture must also replace or clear the bytes, or
 * the two would disagree.
 */
#include "platform/graphics/icon.h"

#include <QImage>

#include <algorithm>
#include <cstring>

#include "platform/graphics/byte_reader.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/dib.h"
#include "platform/graphics/qt_application.h"
#include "platform/graphics/qt_pixel_image.h"
#include "platform/graphics/stream_bytes.h"
#include "resources/resources.h"

using folian::graphics::ByteReader;
using folian::graphics::PutU16;
using folian::graphics::PutU32;

namespace {

constexpr std::size_t kDirectorySize = 6, kEntrySize = 16;
constexpr Integer kStandardSize = 32;
constexpr Byte kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

struct Entry {
  Integer width, height, bits;
  std::size_t offset, size;
};

// The minimum of 24 bytes covers the signature and the width and height at offsets 16 and 20,
// which DecodePng reads without a check of its own.
bool IsPng(std::span<const Byte> data) {
  return data.size() >= 24 && std::memcmp(data.data(), kPngSignature, sizeof kPngSignature) == 0;
}

TPixelImage DecodePng(std::span<const Byte> data) {
  auto bigEndian = [&](std::size_t at) {
    // Only the top byte needs the wide cast: shifted by 24 it could reach the sign bit of an int.
    return (static_cast<Int64>(data[at]) << 24) | (data[at + 1] << 16) | (data[at + 2] << 8) | data[at + 3];
  };
  // The size is checked from the header, before the decoder allocates the picture.
  CheckImageSize(bigEndian(16), bigEndian(20));
  folian::platform::EnsureGuiApplication();
  QImage image = QImage::fromData(data.data(), static_cast<int>(data.size()), "PNG");
  if (image.isNull()) throw EInvalidGraphic("Icon image is not valid");
  return PixelImageFromQImage(image.convertToFormat(QImage::Format_ARGB32));
}

// A bmp-coded icon image: the colour rows, then a one-bit mask of the
// transparent pixels, both in a bitmap twice the icon's height.
TPixelImage DecodeIconDib(std::span<const Byte> data) {
  ByteReader r(data, "icon");
  if (r.U32(0) < kBitmapInfoHeaderSize) throw EInvalidGraphic("Icon image is not valid");
  std::vector<Byte> info(data.begin(), data.end());
  // The stored height counts the colour rows and the mask rows together, so a 32-pixel icon says
  // 64. A value of 1 or less, negative ones included, is refused.
  const Integer fullHeight = r.I32(8);
  if (fullHeight <= 1) throw EInvalidGraphic("Icon image is not valid");
  const Integer height = fullHeight / 2;
  // The halved height goes into a copy of the data, at offset 8 of the header, so that DecodeDib
  // reads the colour rows and stops before the mask.
  std::memcpy(info.data() + 8, &height, 4);
  const std::size_t infoSize = PackedDibInfoSize(info);
  if (infoSize == 0 || infoSize > data.size()) throw EInvalidGraphic("Icon image is not valid");
  TDecodedDib color = DecodeDib(std::span<const Byte>(info).first(infoSize), data.subspan(infoSize), DIB_RGB_COLORS,
                                true);
  TPixelImage image = std::move(color.image);
  // An alpha channel that is zero throughout would make the icon invisible. It counts as no alpha,
  // and the mask decides instead.
  bool hasAlpha = false;
  if (image.HasAlpha())
    for (Integer y = 0; y < image.Height() && !hasAlpha; ++y)
      for (Integer x = 0; x < image.Width(); ++x)
        if (image.PixelArgb(x, y) >> 24) {
          hasAlpha = true;
          break;
        }
  if (!hasAlpha) {
    TPixelImage opaque(image.Width(), image.Height(), true);
    const std::size_t colorBytes = DibRowBytes(image.Width(), color.bitCount) * height;
    const std::size_t maskStride = DibRowBytes(image.Width(), 1);
    const std::size_t maskAt = infoSize + colorBytes;
    // Data that ends before the mask is complete gives a fully opaque icon.
    const bool masked = r.Has(maskAt, maskStride * height);
    for (Integer y = 0; y < image.Height(); ++y)
      for (Integer x = 0; x < image.Width(); ++x) {
        // Mask rows run from the bottom up and the leftmost pixel is the highest bit: x = 10 is in
        // byte 1, shifted right by 7 - 2 = 5.
        bool transparent = masked && (r.U8(maskAt + maskStride * (height - 1 - y) + x / 8) >> (7 - x % 8)) & 1;
        opaque.SetPixelArgb(x, y, transparent ? 0 : image.PixelArgb(x, y) | 0xFF000000u);
      }
    image = std::move(opaque);
  }
  return image;
}

}  // namespace

bool LooksLikeIco(std::span<const Byte> data) {
  return data.size() >= kDirectorySize && data[0] == 0 && data[1] == 0 && (data[2] == 1 || data[2] == 2) &&
         data[3] == 0 && (data[4] | data[5]) != 0;
}

TPixelImage DecodeIcoFile(std::span<const Byte> data, std::size_t* fileSize) {
  if (!LooksLikeIco(data)) throw EInvalidGraphic("Icon image is not valid");
  ByteReader r(data, "icon");
  const Word count = r.U16(4);
  std::vector<Entry> entries;
  std::size_t end = kDirectorySize + kEntrySize * count;
  r.Require(0, end);
  for (Word i = 0; i < count; ++i) {
    const std::size_t at = kDirectorySize + kEntrySize * i;
    // Width and height are single bytes, in which 0 stands for 256.
    Entry e{r.U8(at) ? r.U8(at) : 256, r.U8(at + 1) ? r.U8(at + 1) : 256, r.U16(at + 6), r.U32(at + 12),
            r.U32(at + 8)};
    r.Require(e.offset, e.size);
    end = std::max(end, e.offset + e.size);
    entries.push_back(e);
  }
  // Pairs compare by distance first, then by depth. A 16 x 16 and a 48 x 48 image are both 32 away
  // from the standard size, so the one with more bits wins.
  auto score = [](const Entry& e) {
    Int64 distance = std::abs(e.width - kStandardSize) + std::abs(e.height - kStandardSize);
    return std::make_pair(-distance, static_cast<Int64>(e.bits));
  };
  // LooksLikeIco has refused a count of 0, so there is an entry to point at. Among equal scores
  // the first one wins.
  const Entry& best = *std::max_element(entries.begin(), entries.end(),
                                        [&](const Entry& a, const Entry& b) { return score(a) < score(b); });
  std::span<const Byte> image = r.Sub(best.offset, best.size);
  if (fileSize) *fileSize = end;
  return IsPng(image) ? DecodePng(image) : DecodeIconDib(image);
}

// A null source empties the icon, and assigning an icon to itself does nothing, not even a change
// notice. Other kinds of source go to the base class.
void TIcon::Assign(TPersistent* source) {
  if (!source) {
    image_ = TPixelImage();
    file_.clear();
    Changed();
    return;
  }
  if (auto* icon = dynamic_cast<TIcon*>(source)) {
    if (icon == this) return;
    image_ = icon->image_;
    file_ = icon->file_;
    Changed();
    return;
  }
  TGraphic::Assign(source);
}

void TIcon::SetWidth(Integer value) {
  if (value != Width()) throw EInvalidGraphicOperation("Cannot change the size of an icon");
}
void TIcon::SetHeight(Integer value) {
  if (value != Height()) throw EInvalidGraphicOperation("Cannot change the size of an icon");
}

void TIcon::LoadFromStream(TStream& stream) {
  const Int64 start = stream.Position();
  std::vector<Byte> rest = folian::graphics::ReadRemaining(stream);
  std::size_t size = 0;
  // Decoding comes before any member is touched, so data that raises an exception leaves the old
  // icon in place.
  TPixelImage image = DecodeIcoFile(rest, &size);
  rest.resize(size);
  stream.SetPosition(start + static_cast<Int64>(size));
  image_ = std::move(image);
  file_ = std::move(rest);
  Changed();
}

void TIcon::SetImage(const TPixelImage& image) {
  image_ = image;
  // Without the file bytes, the next SaveToStream encodes the new picture.
  file_.clear();
  Changed();
}

void TIcon::SaveToStream(TStream& stream) {
  if (Empty()) return;
  if (file_.empty()) {
    // A one-image 32-bit icon: colour rows with alpha, then an empty mask.
    TPixelImage pixels(Width(), Height(), true);
    for (Integer y = 0; y < Height(); ++y)
      for (Integer x = 0; x < Width(); ++x) pixels.SetPixelArgb(x, y, image_.PixelArgb(x, y) | (image_.HasAlpha() ? 0 : 0xFF000000u));
    std::vector<Byte> info, bits;
    EncodeDib(pixels, 32, {}, info, bits);
    const Integer doubled = Height() * 2;
    // The header must count the mask rows too, the reverse of the halving in DecodeIconDib.
    std::memcpy(info.data() + 8, &doubled, 4);
    // Zero mask bits mean opaque; the alpha in the colour rows carries the transparency.
    bits.resize(bits.size() + DibRowBytes(Width(), 1) * Height(), 0);
    std::vector<Byte> file;
    PutU16(file, 0);
    PutU16(file, 1);
    PutU16(file, 1);
    file.push_back(static_cast<Byte>(Width() >= 256 ? 0 : Width()));
    file.push_back(static_cast<Byte>(Height() >= 256 ? 0 : Height()));
    file.push_back(0);
    file.push_back(0);
    PutU16(file, 1);
    PutU16(file, 32);
    PutU32(file, static_cast<LongWord>(info.size() + bits.size()));
    // The single image starts right after the directory and its one entry, at 6 + 16 = 22.
    PutU32(file, static_cast<LongWord>(kDirectorySize + kEntrySize));
    file.insert(file.end(), info.begin(), info.end());
    file.insert(file.end(), bits.begin(), bits.end());
    file_ = std::move(file);
  }
  stream.WriteBuffer(file_.data(), static_cast<Int64>(file_.size()));
}

void TIcon::LoadFromResourceName(const std::string& name) {
  auto data = resources::Find("glyphs/" + name + ".ico");
  if (!data) throw EResNotFound("Resource " + name + " not found");
  TBytesStream stream(data->data(), static_cast<Int64>(data->size()));
  LoadFromStream(stream);
}

void TIcon::Draw(TCanvas& canvas, const TRect& rect) {
  if (Empty()) return;
  canvas.Handle()->DrawImage(rect, image_, {0, 0, Width(), Height()}, SRCCOPY);
}
