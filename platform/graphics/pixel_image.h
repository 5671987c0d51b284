#pragma once
// A picture held as 32-bit pixels in memory: what bitmaps, icons and the
// device contexts hand to each other. Copies share their pixels until one of
// them changes.
#include <memory>

#include "platform/graphics/gdi_constants.h"
#include "platform/rtl/types.h"

class TPixelImage {
 public:
  TPixelImage();
  // Raises EOutOfResources when the size is beyond the set limit.
  TPixelImage(Integer width, Integer height, bool withAlpha = false);
  TPixelImage(const TPixelImage& other);
  TPixelImage& operator=(const TPixelImage& other);
  TPixelImage(TPixelImage&&) noexcept;
  TPixelImage& operator=(TPixelImage&&) noexcept;
  ~TPixelImage();

  Integer Width() const;
  Integer Height() const;
  bool IsNull() const;
  bool HasAlpha() const;

  // Pixels as $AARRGGBB; (x, y) outside the picture read as 0.
  LongWord PixelArgb(Integer x, Integer y) const;
  void SetPixelArgb(Integer x, Integer y, LongWord argb);
  COLORREF PixelColor(Integer x, Integer y) const;
  void Fill(LongWord argb);
  // Row y as width $AARRGGBB values.
  const LongWord* ScanLine(Integer y) const;
  LongWord* ScanLine(Integer y);

  struct Impl;
  Impl& impl() { return *impl_; }
  const Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

// The largest picture any reader or drawing call accepts, in pixels.
constexpr Int64 kMaxImagePixels = 100'000'000;
// Raises EInvalidGraphic when width x height is not a picture we accept.
void CheckImageSize(Int64 width, Int64 height);
