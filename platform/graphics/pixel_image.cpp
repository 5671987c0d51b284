/*
 * Wraps a QImage behind Impl, so users of the header need no Qt headers. The constructors and
 * PixelImageFromQImage keep pixels in one of two 32-bit formats, with or without alpha, which is
 * what lets rows be read and written as LongWord values.
 */
#include "platform/graphics/pixel_image.h"

#include <string>

#include "platform/graphics/qt_pixel_image.h"
#include "platform/rtl/exceptions.h"

void CheckImageSize(Int64 width, Int64 height) {
  if (width <= 0 || height <= 0) throw EInvalidGraphic("Invalid image size");
  // Each side is tested before the product, so the 64-bit multiplication cannot overflow. 20000 x
  // 5000 is exactly the limit and passes.
  if (width > kMaxImagePixels || height > kMaxImagePixels || width * height > kMaxImagePixels)
    throw EInvalidGraphic("Image too large: " + std::to_string(width) + " x " + std::to_string(height));
}

TPixelImage::TPixelImage() : impl_(std::make_unique<Impl>()) {}

TPixelImage::TPixelImage(Integer width, Integer height, bool withAlpha) : TPixelImage() {
  CheckImageSize(width, height);
  impl_->image = QImage(width, height, withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  // QImage reports a failed allocation by being null, not by throwing.
  if (impl_->image.isNull()) throw EOutOfResources("Out of system resources");
  // A picture with alpha starts fully transparent, one without starts white.
  impl_->image.fill(withAlpha ? 0u : 0xFFFFFFFFu);
}

TPixelImage::TPixelImage(const TPixelImage& other) : impl_(std::make_unique<Impl>(*other.impl_)) {}
TPixelImage& TPixelImage::operator=(const TPixelImage& other) {
  if (this != &other) *impl_ = *other.impl_;
  return *this;
}
// Swaps with a fresh Impl, so the moved-from object still has one and reads as a null picture.
TPixelImage::TPixelImage(TPixelImage&& other) noexcept : impl_(std::make_unique<Impl>()) {
  std::swap(impl_->image, other.impl_->image);
}
TPixelImage& TPixelImage::operator=(TPixelImage&& other) noexcept {
  std::swap(impl_->image, other.impl_->image);
  return *this;
}
TPixelImage::~TPixelImage() = default;

Integer TPixelImage::Width() const { return impl_->image.width(); }
Integer TPixelImage::Height() const { return impl_->image.height(); }
bool TPixelImage::IsNull() const { return impl_->image.isNull(); }
bool TPixelImage::HasAlpha() const { return impl_->image.hasAlphaChannel(); }

LongWord TPixelImage::PixelArgb(Integer x, Integer y) const {
  const QImage& img = impl_->image;
  if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return 0;
  return reinterpret_cast<const LongWord*>(img.constScanLine(y))[x];
}

void TPixelImage::SetPixelArgb(Integer x, Integer y, LongWord argb) {
  QImage& img = impl_->image;
  if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return;
  // Format_RGB32 wants its top byte set, so the caller's alpha is dropped: 0x00102030 is stored as
  // 0xFF102030.
  if (img.format() == QImage::Format_RGB32) argb |= 0xFF000000u;
  reinterpret_cast<LongWord*>(img.scanLine(y))[x] = argb;
}

COLORREF TPixelImage::PixelColor(Integer x, Integer y) const {
  LongWord argb = PixelArgb(x, y);
  // A COLORREF has red in its low byte, the reverse of the pixel: 0xFF102030 gives 0x00302010.
  return RGB(static_cast<Byte>(argb >> 16), static_cast<Byte>(argb >> 8), static_cast<Byte>(argb));
}

void TPixelImage::Fill(LongWord argb) { impl_->image.fill(argb); }

const LongWord* TPixelImage::ScanLine(Integer y) const {
  return reinterpret_cast<const LongWord*>(impl_->image.constScanLine(y));
}
// Taking a writable row first detaches pixels shared with a copy, so row pointers obtained before
// may no longer belong to this picture. The row number is not checked here.
LongWord* TPixelImage::ScanLine(Integer y) { return reinterpret_cast<LongWord*>(impl_->image.scanLine(y)); }

TPixelImage PixelImageFromQImage(const QImage& image) {
  TPixelImage result;
  if (image.isNull()) return result;
  CheckImageSize(image.width(), image.height());
  QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
  QImageOf(result) = image.format() == format ? image : image.convertToFormat(format);
  return result;
}
