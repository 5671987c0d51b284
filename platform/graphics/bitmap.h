#pragma once
// TBitmap: a picture of pixels with its own canvas, read from and written to
// bmp files (1, 4, 8, 16, 24 and 32 bits; RLE-coded files are read). The
// pixel format decides how it is saved and what GetDIB gives; drawing
// always works on 32-bit pixels. Palettes are kept as colour tables only.
#include <memory>
#include <string>
#include <vector>

#include "platform/classes/properties.h"
#include "platform/graphics/color.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/pixel_image.h"

class TCanvas;
class TBitmap;

FOLIAN_ENUM(TPixelFormat, pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom);
FOLIAN_ENUM(TTransparentMode, tmAuto, tmFixed);

using HBITMAP = const TBitmap*;
// A palette is its colour table; device contexts ignore it.
using HPALETTE = const std::vector<COLORREF>*;

class TBitmap : public TGraphic {
  FOLIAN_CLASS(TBitmap, TGraphic)

 public:
  TBitmap();
  ~TBitmap() override;

  // From another bitmap (a copy of its pixels and format); none empties it.
  void Assign(TPersistent* source) override;

  bool Empty() const override { return image_.IsNull(); }
  Integer Width() const override { return image_.Width(); }
  Integer Height() const override { return image_.Height(); }
  void SetWidth(Integer value) override { SetSize(value, Height()); }
  void SetHeight(Integer value) override { SetSize(Width(), value); }
  // Keeps the pixels that still fit; new pixels are white.
  void SetSize(Integer width, Integer height);

  // A bmp file from the stream's position to its end.
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) override;
  // The component-stream form: a 32-bit byte count, then the bmp file.
  void ReadData(TStream& stream) override;
  void WriteData(TStream& stream) override;
  // "glyphs/<name>.bmp" of the program's resources (any case); raises
  // EResNotFound when there is none.
  void LoadFromResourceName(const std::string& name);

  void Draw(TCanvas& canvas, const TRect& rect) override;
  TCanvas* Canvas();

  HBITMAP Handle() const { return this; }
  bool HandleAllocated() const { return !Empty(); }
  // The colour table of 1-, 4- and 8-bit formats, else none.
  HPALETTE Palette() const;
  bool Monochrome() const { return format_ == pf1bit; }
  void SetMonochrome(bool value);
  TPixelFormat PixelFormat() const { return format_; }
  // Indexed formats map every pixel to the nearest colour of their table.
  void SetPixelFormat(TPixelFormat value);
  // The colour that Transparent leaves out: the bottom-left pixel in
  // tmAuto, else the colour set.
  TColor TransparentColor() const;
  void SetTransparentColor(TColor value);
  TTransparentMode TransparentMode() const { return transparentMode_; }
  void SetTransparentMode(TTransparentMode value);
  // Lets go of the canvas's drawing resources; the pixels stay.
  void Dormant();
  void FreeImage() { Dormant(); }

  const TPixelImage& Image() const { return image_; }
  // Replaces the pixels (the format becomes pfDevice).
  void SetImage(const TPixelImage& image);
  // Bits per pixel of the current format as GetDIB writes it.
  Integer BitCount() const;

 private:
  friend class TBitmapCanvas;
  void ReleaseCanvas();
  void Quantize();
  void CanvasChanged() { Changed(); }

  TPixelImage image_;
  TPixelFormat format_ = pfDevice;
  std::vector<COLORREF> palette_;
  TColor transparentColor_ = clDefault;
  TTransparentMode transparentMode_ = tmAuto;
  std::unique_ptr<TCanvas> canvas_;
};

// The sizes of the header with colour table and of the bits GetDIB writes.
void GetDIBSizes(HBITMAP bitmap, LongWord& infoHeaderSize, LongWord& imageSize);
// Writes the bitmap's header and colour table to `bitmapInfo` and its rows
// (bottom-up) to `bits`, both sized by GetDIBSizes. The palette is ignored.
bool GetDIB(HBITMAP bitmap, HPALETTE palette, void* bitmapInfo, void* bits);
