#pragma once
// TQRImage: prints a picture held in the report: stretched into the
// control, centred, or at its natural size (its screen pixels at the
// screen's resolution), clipped to the control. PrintBitmap: the
// device-independent path every bitmap takes to the page.
#include <memory>

#include "engine/model/printable.h"

class TBitmap;
class TCanvas;
class TPicture;
class TQRPrinter;

class TQRImage : public TQRPrintable {
  FOLIAN_CLASS(TQRImage, TQRPrintable)

 public:
  explicit TQRImage(TComponent* owner);
  ~TQRImage() override;
  // AutoSize, Center, Picture, Stretch.
  static void DefineClass(TPropertyBuilder<TQRImage>& p);
  // 105 x 105 pixels.
  void AfterConstruction() override;
  void Print(Integer ofsX, Integer ofsY) override;

  TPicture* Picture() const { return picture_.get(); }
  void SetPicture(TPicture* value);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  bool Center() const { return center_; }
  void SetCenter(bool value);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool value);

 protected:
  void Paint() override;

 private:
  // Follows the picture's size with AutoSize; a bitmap covering the control
  // makes it opaque.
  void PictureChanged();

  std::unique_ptr<TPicture> picture_;
  bool autoSize_ = false;
  bool center_ = false;
  bool stretch_ = false;
};

// The whole bitmap stretched into `dest` through its device-independent
// form (header, colour table, bits).
void PrintBitmap(TCanvas& canvas, const TRect& dest, TBitmap& bitmap);

// The device rectangle of a picture kept at its natural size: screen pixels
// converted to the printer's, from `dest`'s top-left, centred in `dest`
// (whose size is `width` x `height` in 0.1 mm) when `center`.
TRect NaturalPictureRect(const TQRPrinter& printer, const TRect& dest, Extended width, Extended height,
                         Integer pictureWidth, Integer pictureHeight, bool center);
