#pragma once
// TQRPreview: a scroll box that shows one stored page of a report printer
// at a zoom, centred while it is smaller than the box, and relays the
// printer's progress (message 1024) and page-available (1025) messages as
// events. Attaching a printer makes the preview its message receiver and
// switches the printer's ShowingPreview on; detaching switches it off,
// which stops a run still busy and fires the printer's AfterPreview.
#include "engine/output/printer_client.h"
#include "platform/classes/event.h"
#include "platform/controls/scrolling_control.h"

class TQRPreviewImage;
class TQRPrinter;

using TQRPageAvailableEvent = TEvent<void(TObject* sender, Integer pageNum)>;
using TQRProgressUpdateEvent = TEvent<void(TObject* sender, Integer progress)>;

enum class TQRZoomMode : Byte { FitWholePage = 0, PageWidth = 1, Explicit = 2 };

class TQRPreview : public TScrollBox, public TQRPrinterClient {
  FOLIAN_CLASS(TQRPreview, TScrollBox)

 public:
  static constexpr Integer kMinZoom = 2;
  static constexpr Integer kMaxZoom = 2000;

  // 250 x 250, tracking scroll bars, page 1 at 100 % (explicit).
  explicit TQRPreview(TComponent* owner);
  ~TQRPreview() override;
  // Lets go of the printer before the children go.
  void BeforeDestruction() override;
  void WndProc(TMessage& message) override;
  // Posts the message to this window.
  void PostPrinterMessage(Cardinal message, Integer value) override;

  TQRPrinter* QRPrinter() const { return qrPrinter_; }
  // Detaches the old printer (when this preview receives its messages),
  // attaches the new one, goes to page 1 and gives the page image the
  // preview's mouse and drag handlers.
  void SetQRPrinter(TQRPrinter* printer);
  Integer PageNumber() const { return pageNumber_; }
  // Ignored below 1, above the printer's page count, without a printer, or
  // for the page already shown.
  void SetPageNumber(Integer value);
  Integer Zoom() const { return zoom_; }
  // 2 .. 2000 percent, an explicit zoom; other values are ignored.
  void SetZoom(Integer value);
  TQRZoomMode ZoomMode() const { return zoomMode_; }
  // The whole page in the box, following the box's size.
  void ZoomToFit();
  // The page's width in the box, following the box's size.
  void ZoomToWidth();
  // Sizes the page image for the zoom and centres it, scrolled to the top.
  void LayOutImage();
  TQRPreviewImage* PreviewImage() const { return previewImage_; }

  TQRPageAvailableEvent OnPageAvailable;
  TQRProgressUpdateEvent OnProgressUpdate;

 private:
  void PreviewResize();
  void PageAvailable(Integer count);
  // Page pixels across and down at 100 %.
  Extended PageWidthAt100() const;
  Extended PageHeightAt100() const;

  TQRPreviewImage* previewImage_;
  TQRPrinter* qrPrinter_ = nullptr;
  Integer pageNumber_ = 1;
  Integer zoom_ = 100;
  TQRZoomMode zoomMode_ = TQRZoomMode::Explicit;
};
