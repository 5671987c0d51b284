// PNG encoding: the file decodes to the same pixels, transparency included.
#include "platform/graphics/png_encoding.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/rtl/exceptions.h"

namespace folian::test {
namespace {

TEST(PngEncodingTest, TheFileHoldsTheSamePixels) {
  TPixelImage image(3, 2, true);
  image.Fill(0x00000000);
  image.SetPixelArgb(0, 0, 0xFFFF0000);
  image.SetPixelArgb(2, 1, 0x800000FF);
  const std::string png = EncodePng(image);
  const QImage decoded = QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG")
                             .convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(decoded.width(), 3);
  ASSERT_EQ(decoded.height(), 2);
  EXPECT_EQ(decoded.pixel(0, 0), 0xFFFF0000u);
  EXPECT_EQ(qAlpha(decoded.pixel(1, 0)), 0);
  EXPECT_EQ(qAlpha(decoded.pixel(2, 1)), 0x80);
  EXPECT_EQ(qBlue(decoded.pixel(2, 1)), 0xFF);
}

TEST(PngEncodingTest, AnEmptyPictureRaises) { EXPECT_THROW(EncodePng(TPixelImage()), EInvalidGraphicOperation); }

}  // namespace
}  // namespace folian::test
