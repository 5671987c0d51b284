#pragma once
// TIcon: an icon read from an ico file (the image nearest the standard
// 32 x 32 size, with the most colours; bmp- and png-coded images), drawn
// with its transparency. Saving writes the file as it was read.
#include <span>
#include <string>
#include <vector>

#include "platform/graphics/graphic.h"
#include "platform/graphics/pixel_image.h"

class TIcon : public TGraphic {
  FOLIAN_CLASS(TIcon, TGraphic)

 public:
  TIcon() = default;

  void Assign(TPersistent* source) override;
  bool Empty() const override { return image_.IsNull(); }
  Integer Width() const override { return image_.Width(); }
  Integer Height() const override { return image_.Height(); }
  // Raise EInvalidGraphicOperation "Cannot change the size of an icon".
  void SetWidth(Integer value) override;
  void SetHeight(Integer value) override;

  // One ico file from the stream's position; the position moves past the
  // last image the directory names.
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) override;
  // "glyphs/<name>.ico" of the program's resources (any case); raises
  // EResNotFound when there is none.
  void LoadFromResourceName(const std::string& name);
  void Draw(TCanvas& canvas, const TRect& rect) override;

  const TPixelImage& Image() const { return image_; }
  // An icon made from a picture with alpha; saved as a 32-bit ico.
  void SetImage(const TPixelImage& image);

 private:
  TPixelImage image_;
  std::vector<Byte> file_;
};

// The picture of the best image in an ico file (EInvalidGraphic when the
// data is not one); `fileSize` gets the bytes the file takes.
TPixelImage DecodeIcoFile(std::span<const Byte> data, std::size_t* fileSize = nullptr);
bool LooksLikeIco(std::span<const Byte> data);
