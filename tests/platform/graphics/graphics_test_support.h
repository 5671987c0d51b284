#pragma once
// Shared by the graphics tests: a white image canvas at 96 dpi and ways to
// read its pixels back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphics_startup.h"
#include "platform/graphics/screen_metrics.h"

namespace folian::test {

// Pins the screen to 96 dpi for the whole test.
class GraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetScreenPixelsPerInch(96);
    StartGraphics();
  }
  void TearDown() override { SetScreenPixelsPerInch(0); }
};

// A white bitmap of the given size.
inline std::unique_ptr<TBitmap> WhiteBitmap(int width, int height) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetSize(width, height);
  return bitmap;
}

// Row y, one character per pixel: '#' black, '.' white, 'o' other.
inline std::string Row(const TBitmap& bitmap, int y) {
  std::string row;
  for (int x = 0; x < bitmap.Width(); ++x) {
    COLORREF c = bitmap.Image().PixelColor(x, y);
    row += c == 0xFFFFFF ? '.' : c == 0 ? '#' : 'o';
  }
  return row;
}

// The number of pixels that differ between two equally large bitmaps.
inline int DifferentPixels(const TBitmap& a, const TBitmap& b) {
  int count = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Image().PixelColor(x, y) != b.Image().PixelColor(x, y)) ++count;
  return count;
}

// The box of pixels that are not white, as (left, top, right, bottom);
// empty when all are white.
inline TRect InkBounds(const TBitmap& bitmap) {
  TRect box{bitmap.Width(), bitmap.Height(), 0, 0};
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      if (bitmap.Image().PixelColor(x, y) != 0xFFFFFF) {
        box.Left = std::min(box.Left, x);
        box.Top = std::min(box.Top, y);
        box.Right = std::max(box.Right, x + 1);
        box.Bottom = std::max(box.Bottom, y + 1);
      }
  return box.IsEmpty() ? TRect{} : box;
}

inline std::filesystem::path FixturePath(const std::string& name) {
  const char* source = std::getenv("FOLIAN_SOURCE_DIR");
  std::filesystem::path root = source ? source : ".";
  return root / "tests/platform/graphics/fixtures" / name;
}

}  // namespace folian::test
