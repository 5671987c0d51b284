/*
 * Keeps a bitmap's pixels as 32-bit words whatever its pixel format, while the format and palette
 * decide how it is encoded and which colours it may hold. Drawing goes through a canvas whose
 * device context works directly on those pixels. Code that replaces or rewrites the pixels
 * therefore releases that context first, and the canvas makes a new one when it next needs a
 * handle. Loading, saving and the DIB functions convert between these pixels and the BMP layout.
 */
#include "platform/graphics/bitmap.h"

#include <algorithm>
#include <cstring>

#include "platform/graphics/canvas.h"
#include "platform/graphics/dib.h"
#include "platform/graphics/qt_device.h"
#include "platform/graphics/qt_pixel_image.h"
#include "platform/graphics/screen_metrics.h"
#include "platform/graphics/stream_bytes.h"
#include "resources/resources.h"

// The canvas of a bitmap: a device context on the bitmap's pixels, made
// when first used and dropped whenever the pixels are replaced.
class TBitmapCanvas : public TCanvas {
 public:
  explicit TBitmapCanvas(TBitmap& bitmap) : bitmap_(bitmap) {
    OnChange = [this](TObject*) { bitmap_.CanvasChanged(); };
  }
  ~TBitmapCanvas() override { Release(); }

  void Release() {
    // The canvas lets go of the context before it is destroyed, so it never holds a dangling
    // handle.
    SetHandle(nullptr);
    dc_.reset();
  }

 protected:
  void CreateHandle() override {
    QImage& target = bitmap_.image_.IsNull() ? Scratch() : QImageOf(bitmap_.image_);
    TDeviceCaps caps = ImageDeviceCaps(target, ScreenPixelsPerInch());
    // The colour count comes from the screen, not from the image the context draws on.
    caps.numColors = ScreenNumColors();
    dc_ = std::make_unique<QtDeviceContext>(target, caps);
    SetHandle(dc_.get());
  }

 private:
  // An empty bitmap's canvas still measures text; its drawing goes nowhere.
  QImage& Scratch() {
    if (scratch_.isNull()) {
      scratch_ = QImage(1, 1, QImage::Format_RGB32);
      scratch_.fill(Qt::white);
    }
    return scratch_;
  }

  TBitmap& bitmap_;
  QImage scratch_;
  std::unique_ptr<QtDeviceContext> dc_;
};

namespace {

// Formats not listed, pfDevice among them, count as 24 bits.
Integer FormatBits(TPixelFormat format) {
  switch (format) {
    case pf1bit: return 1;
    case pf4bit: return 4;
    case pf8bit: return 8;
    case pf15bit:
    case pf16bit: return 16;
    case pf32bit: return 32;
    default: return 24;
  }
}

TPixelFormat FormatOfBits(Integer bits) {
  switch (bits) {
    case 1: return pf1bit;
    case 4: return pf4bit;
    case 8: return pf8bit;
    // Both 15 and 16 bit formats are stored with 16 bits, so a pf16bit bitmap that is saved and
    // loaded comes back as pf15bit.
    case 16: return pf15bit;
    case 32: return pf32bit;
    default: return pf24bit;
  }
}

}  // namespace

TBitmap::TBitmap() = default;
TBitmap::~TBitmap() { ReleaseCanvas(); }

// Drops only the device context. The canvas object stays, so pointers from Canvas() remain valid
// until the bitmap is destroyed.
void TBitmap::ReleaseCanvas() {
  if (canvas_) static_cast<TBitmapCanvas*>(canvas_.get())->Release();
}

TCanvas* TBitmap::Canvas() {
  if (!canvas_) canvas_ = std::make_unique<TBitmapCanvas>(*this);
  return canvas_.get();
}

void TBitmap::Dormant() { ReleaseCanvas(); }

void TBitmap::Assign(TPersistent* source) {
  // Null empties the bitmap and resets format and palette, but leaves the transparent colour and
  // mode as they were.
  if (!source) {
    ReleaseCanvas();
    image_ = TPixelImage();
    format_ = pfDevice;
    palette_.clear();
    Changed();
    return;
  }
  if (auto* other = dynamic_cast<TBitmap*>(source)) {
    if (other == this) return;
    ReleaseCanvas();
    image_ = other->image_;
    format_ = other->format_;
    palette_ = other->palette_;
    transparentColor_ = other->transparentColor_;
    transparentMode_ = other->transparentMode_;
    SetTransparent(other->Transparent());
    Changed();
    return;
  }
  TGraphic::Assign(source);
}

// Negative sizes count as 0, and a 0 in either direction empties the image. Otherwise the overlap
// at the top left is kept: going from 4x10 to 8x5 copies 4 pixels in each of 5 rows.
void TBitmap::SetSize(Integer width, Integer height) {
  width = std::max(0, width);
  height = std::max(0, height);
  if (width == Width() && height == Height()) return;
  ReleaseCanvas();
  if (width == 0 || height == 0) {
    image_ = TPixelImage();
  } else {
    TPixelImage resized(width, height);
    if (!image_.IsNull()) {
      Integer w = std::min(width, image_.Width()), h = std::min(height, image_.Height());
      for (Integer y = 0; y < h; ++y) std::memcpy(resized.ScanLine(y), image_.ScanLine(y), sizeof(LongWord) * w);
    }
    image_ = std::move(resized);
  }
  Changed();
}

void TBitmap::SetImage(const TPixelImage& image) {
  ReleaseCanvas();
  image_ = image;
  format_ = pfDevice;
  palette_.clear();
  Changed();
}

void TBitmap::LoadFromStream(TStream& stream) {
  std::vector<Byte> bytes = folian::graphics::ReadRemaining(stream);
  // Decoding comes before any member is touched, so a decoder that throws leaves the bitmap
  // unchanged.
  TDecodedDib dib = DecodeBmpFile(bytes);
  ReleaseCanvas();
  image_ = std::move(dib.image);
  format_ = FormatOfBits(dib.bitCount);
  palette_ = std::move(dib.palette);
  Changed();
}

void TBitmap::SaveToStream(TStream& stream) {
  if (Empty()) return;
  std::vector<Byte> file = EncodeBmpFile(image_, BitCount(), palette_);
  stream.WriteBuffer(file.data(), static_cast<Int64>(file.size()));
}

void TBitmap::ReadData(TStream& stream) {
  LongWord size = stream.ReadValue<LongWord>();
  std::vector<Byte> bytes = folian::graphics::ReadExactly(stream, size);
  // LoadFromStream consumes all that remains in its stream, so it gets one holding just this
  // bitmap's bytes and the outer stream stops right after them.
  TBytesStream part(bytes.data(), static_cast<Int64>(bytes.size()));
  LoadFromStream(part);
}

// Writes the length before the data, as ReadData expects; an empty bitmap is a length of 0 and
// nothing more.
void TBitmap::WriteData(TStream& stream) {
  std::vector<Byte> file = Empty() ? std::vector<Byte>{} : EncodeBmpFile(image_, BitCount(), palette_);
  stream.WriteValue(static_cast<LongWord>(file.size()));
  if (!file.empty()) stream.WriteBuffer(file.data(), static_cast<Int64>(file.size()));
}

void TBitmap::LoadFromResourceName(const std::string& name) {
  auto data = resources::Find("glyphs/" + name + ".bmp");
  if (!data) throw EResNotFound("Resource " + name + " not found");
  TBytesStream stream(data->data(), static_cast<Int64>(data->size()));
  LoadFromStream(stream);
}

// Points at the bitmap's own palette, so it is valid only while the bitmap lives, and is null
// above 8 bits.
HPALETTE TBitmap::Palette() const { return FormatBits(format_) <= 8 && !Empty() ? &palette_ : nullptr; }

Integer TBitmap::BitCount() const { return FormatBits(format_); }

void TBitmap::SetMonochrome(bool value) {
  if (value == Monochrome()) return;
  SetPixelFormat(value ? pf1bit : pfDevice);
}

// Moving to 8 bits or fewer rewrites the pixels with palette colours, and a later return to a
// deeper format does not bring the old ones back.
void TBitmap::SetPixelFormat(TPixelFormat value) {
  if (value == format_) return;
  format_ = value;
  Integer bits = FormatBits(value);
  palette_ = bits <= 8 ? StandardPalette(bits) : std::vector<COLORREF>{};
  Quantize();
  Changed();
}

void TBitmap::Quantize() {
  if (Empty() || palette_.empty()) return;
  ReleaseCanvas();
  for (Integer y = 0; y < image_.Height(); ++y) {
    LongWord* row = image_.ScanLine(y);
    for (Integer x = 0; x < image_.Width(); ++x) {
      // Pixels hold red in the higher byte and blue in the lowest, while COLORREF is the reverse:
      // 0xFF204060 becomes 0x00604020. The alpha byte is dropped here and set to opaque on the way
      // back.
      COLORREF c = RGB(static_cast<Byte>(row[x] >> 16), static_cast<Byte>(row[x] >> 8), static_cast<Byte>(row[x]));
      COLORREF p = palette_[NearestPaletteIndex(palette_, c)];
      row[x] = 0xFF000000u | (GetRValue(p) << 16) | (GetGValue(p) << 8) | GetBValue(p);
    }
  }
}

TColor TBitmap::TransparentColor() const {
  // A fixed mode with no colour set falls through to the automatic choice, the bottom left pixel.
  if (transparentMode_ == tmFixed && transparentColor_ != clDefault) return transparentColor_;
  if (Empty()) return clDefault;
  return static_cast<TColor>(image_.PixelColor(0, Height() - 1));
}

void TBitmap::SetTransparentColor(TColor value) {
  transparentColor_ = value;
  transparentMode_ = value == clDefault ? tmAuto : tmFixed;
  Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode value) {
  // Automatic mode forgets the fixed colour, so switching back to fixed does not restore it.
  if (value == tmAuto) transparentColor_ = clDefault;
  transparentMode_ = value;
  Changed();
}

void TBitmap::Draw(TCanvas& canvas, const TRect& rect) {
  if (Empty()) return;
  HDC dc = canvas.Handle();
  const TRect source{0, 0, Width(), Height()};
  if (!Transparent()) {
    // The canvas's copy mode applies only to opaque drawing; the masked image below is drawn with
    // SRCCOPY.
    dc->DrawImage(rect, image_, source, canvas.CopyMode());
    return;
  }
  TPixelImage masked(Width(), Height(), true);
  const COLORREF key = ColorToColorRef(TransparentColor());
  for (Integer y = 0; y < Height(); ++y) {
    const LongWord* in = image_.ScanLine(y);
    LongWord* out = masked.ScanLine(y);
    for (Integer x = 0; x < Width(); ++x) {
      COLORREF c = RGB(static_cast<Byte>(in[x] >> 16), static_cast<Byte>(in[x] >> 8), static_cast<Byte>(in[x]));
      // Pixels equal to the key become fully transparent and the others fully opaque; the source's
      // alpha takes no part in the comparison.
      out[x] = c == key ? 0 : in[x] | 0xFF000000u;
    }
  }
  dc->DrawImage(rect, masked, source, SRCCOPY);
}

void GetDIBSizes(HBITMAP bitmap, LongWord& infoHeaderSize, LongWord& imageSize) {
  infoHeaderSize = imageSize = 0;
  if (!bitmap || bitmap->Empty()) return;
  Integer bits = bitmap->BitCount();
  // The palette takes 4 bytes per colour: 4 << 1 = 8 bytes at 1 bit, 4 << 8 = 1024 at 8 bits, none
  // above that.
  infoHeaderSize = static_cast<LongWord>(kBitmapInfoHeaderSize + (bits <= 8 ? 4u << bits : 0u));
  imageSize = static_cast<LongWord>(DibRowBytes(bitmap->Width(), bits) * bitmap->Height());
}

// Copies the encoded header and rows into the caller's buffers without knowing their size, so both
// must already be large enough. The palette argument is ignored in favour of the bitmap's own.
bool GetDIB(HBITMAP bitmap, HPALETTE, void* bitmapInfo, void* bits) {
  if (!bitmap || bitmap->Empty() || !bitmapInfo || !bits) return false;
  std::vector<Byte> info, rows;
  const HPALETTE table = bitmap->Palette();
  EncodeDib(bitmap->Image(), bitmap->BitCount(), table ? *table : std::vector<COLORREF>{}, info, rows);
  std::memcpy(bitmapInfo, info.data(), info.size());
  std::memcpy(bits, rows.data(), rows.size());
  return true;
}
