#pragma once
// Platform-internal: the Qt image behind a TPixelImage.
#include <QImage>

#include "platform/graphics/pixel_image.h"

struct TPixelImage::Impl {
  QImage image;
};

inline const QImage& QImageOf(const TPixelImage& image) { return image.impl().image; }
inline QImage& QImageOf(TPixelImage& image) { return image.impl().image; }
// Takes a Qt image (converted to one of the two 32-bit formats).
TPixelImage PixelImageFromQImage(const QImage& image);
