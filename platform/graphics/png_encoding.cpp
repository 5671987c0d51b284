/*
 * Encodes a picture as PNG in memory: Qt writes the converted image into a buffer over a byte
 * array.
 */
#include "platform/graphics/png_encoding.h"

#include <QBuffer>
#include <QByteArray>

#include "platform/graphics/qt_pixel_image.h"
#include "platform/rtl/exceptions.h"

std::string EncodePng(const TPixelImage& image) {
  if (image.IsNull()) throw EInvalidGraphicOperation("Cannot save an empty picture as PNG");
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!QImageOf(image).save(&buffer, "PNG")) throw EInvalidGraphicOperation("Cannot encode the picture as PNG");
  // Copies by length, so zero bytes in the PNG survive.
  return bytes.toStdString();
}
