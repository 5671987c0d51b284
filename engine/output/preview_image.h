#pragma once
// TQRPreviewImage: the page inside the preview, a white sheet with a black
// outline and a two-pixel shadow, the page's metafile stretched over it.
#include "platform/classes/object.h"
#include "platform/controls/custom_control.h"

class TMetafile;
class TQRPrinter;

class TQRPreviewImage : public TGraphicControl {
  FOLIAN_CLASS(TQRPreviewImage, TGraphicControl)

 public:
  // 100 x 50, page 1, no page shown yet.
  explicit TQRPreviewImage(TComponent* owner);
  ~TQRPreviewImage() override;

  // Not owned; the preview keeps it in step with its own.
  TQRPrinter* QRPrinter() const { return qrPrinter_; }
  void SetQRPrinter(TQRPrinter* printer) { qrPrinter_ = printer; }
  Integer PageNumber() const { return pageNumber_; }
  // Loads the page from the printer (none when it is not stored yet) and
  // paints it at once.
  void SetPageNumber(Integer value);
  TMetafile* PageMetafile() const { return pageMetafile_.get(); }
  bool HasPage() const { return pageMetafile_ != nullptr; }
  // The preview's zoom, kept in step; drawing uses the control's size.
  Integer Zoom() const { return zoom_; }
  void SetZoom(Integer value) { zoom_ = value; }

 protected:
  void Paint() override;

 private:
  TQRPrinter* qrPrinter_ = nullptr;
  Integer pageNumber_ = 1;
  TObjectPtr<TMetafile> pageMetafile_;
  Integer zoom_ = 100;
};
