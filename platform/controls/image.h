#pragma once
// TImage: shows a picture; AutoSize fits the control to the picture,
// Stretch fits the picture to the control, Center centres an unstretched
// picture.
#include <memory>

#include "platform/controls/custom_control.h"
#include "platform/graphics/picture.h"

class TImage : public TGraphicControl {
  FOLIAN_CLASS(TImage, TGraphicControl)

 public:
  // 105 x 105.
  explicit TImage(TComponent* owner);
  ~TImage() override;
  static void DefineClass(TPropertyBuilder<TImage>& p);

  TPicture* Picture() const { return picture_.get(); }
  void SetPicture(TPicture* value) { picture_->Assign(value); }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool value);
  bool Center() const { return center_; }
  void SetCenter(bool value);
  // Where the picture is drawn, in client coordinates.
  TRect DestRect() const;

 protected:
  void Paint() override;

 private:
  void PictureChanged();

  std::unique_ptr<TPicture> picture_;
  bool autoSize_ = false;
  bool stretch_ = false;
  bool center_ = false;
};
