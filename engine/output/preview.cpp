/*
 * Shows one page of a report printer in a child image and keeps its size and position in step with
 * the zoom and the box. Printer messages are posted to the window's queue and come back through
 * WndProc, which turns them into events. Zoom changes go through SetZoom to LayOutImage, and
 * zoomMode_ tells a later resize whether to compute the zoom again.
 */
#include "engine/output/preview.h"

#include <algorithm>

#include "engine/output/preview_image.h"
#include "engine/output/report_printer.h"
#include "platform/controls/message_queue.h"
#include "platform/rtl/float_math.h"

namespace {

// A letter-size sheet, in millimetres, when no printer is attached.
constexpr Extended kDefaultPageWidth = 215.9L;
constexpr Extended kDefaultPageHeight = 279.4L;
// Room for the outline and the shadow.
constexpr Integer kImageBorder = 4;

Integer RoundPercent(Extended value) { return static_cast<Integer>(Round(value)); }

}  // namespace

TQRPreview::TQRPreview(TComponent* owner) : TScrollBox(owner) {
  OnResize = [this](TObject*) { PreviewResize(); };
  previewImage_ = Create<TQRPreviewImage>(this);
  previewImage_->SetParent(this);
  previewImage_->SetBounds(0, 0, previewImage_->Width(), previewImage_->Height());
  HorzScrollBar()->SetTracking(true);
  VertScrollBar()->SetTracking(true);
  SetBounds(Left(), Top(), 250, 250);
}

TQRPreview::~TQRPreview() = default;

void TQRPreview::BeforeDestruction() {
  if (qrPrinter_ != nullptr) SetQRPrinter(nullptr);
  TScrollBox::BeforeDestruction();
}

void TQRPreview::PostPrinterMessage(Cardinal message, Integer value) {
  // Posting returns at once; the event fires later, when the queue is handled. WndProc reads the
  // low 16 bits, so values up to 65535 arrive unchanged.
  PostMessage(this, message, static_cast<WPARAM>(value), 0);
}

void TQRPreview::WndProc(TMessage& message) {
  if (message.Msg == QR_PAGE_AVAILABLE_MESSAGE) {
    PageAvailable(LoWord(message.WParam));
    return;
  }
  if (message.Msg == QR_PROGRESS_MESSAGE) {
    if (OnProgressUpdate) OnProgressUpdate(this, LoWord(message.WParam));
    return;
  }
  TScrollBox::WndProc(message);
}

void TQRPreview::SetQRPrinter(TQRPrinter* printer) {
  // A printer that has since been given another client is left alone.
  if (qrPrinter_ != nullptr && qrPrinter_->Client() == this) {
    // The local pointer keeps both calls on the same printer even if an AfterPreview handler
    // changes qrPrinter_.
    TQRPrinter* old = qrPrinter_;
    old->SetShowingPreview(false);
    old->SetClient(nullptr);
  }
  qrPrinter_ = printer;
  previewImage_->SetQRPrinter(printer);
  if (printer != nullptr) {
    printer->SetClient(this);
    printer->SetShowingPreview(true);
  }
  pageNumber_ = 1;
  previewImage_->SetPageNumber(1);
  Invalidate();
  // The image gets the handlers the preview holds at this moment, so set them before attaching the
  // printer.
  previewImage_->OnClick = OnClick;
  previewImage_->OnDblClick = OnDblClick;
  previewImage_->OnMouseDown = OnMouseDown;
  previewImage_->OnMouseMove = OnMouseMove;
  previewImage_->OnMouseUp = OnMouseUp;
  previewImage_->OnDragDrop = OnDragDrop;
  previewImage_->OnDragOver = OnDragOver;
  previewImage_->OnEndDrag = OnEndDrag;
}

void TQRPreview::SetPageNumber(Integer value) {
  // The current number still goes through while the image has no page to show.
  if (value == pageNumber_ && previewImage_->HasPage()) return;
  if (value < 1 || qrPrinter_ == nullptr || value > qrPrinter_->PageCount()) return;
  previewImage_->SetPageNumber(value);
  pageNumber_ = value;
  HorzScrollBar()->SetPosition(0);
  VertScrollBar()->SetPosition(0);
}

void TQRPreview::SetZoom(Integer value) {
  if (value < kMinZoom || value > kMaxZoom) return;
  zoomMode_ = TQRZoomMode::Explicit;
  zoom_ = value;
  LayOutImage();
}

Extended TQRPreview::PageWidthAt100() const {
  return qrPrinter_ != nullptr ? qrPrinter_->XSize(qrPrinter_->OrientedPaperWidth()) : kDefaultPageWidth;
}

Extended TQRPreview::PageHeightAt100() const {
  return qrPrinter_ != nullptr ? qrPrinter_->YSize(qrPrinter_->OrientedPaperLength()) : kDefaultPageHeight;
}

void TQRPreview::LayOutImage() {
  Integer width;
  Integer height;
  if (qrPrinter_ != nullptr) {
    width = qrPrinter_->XSize(qrPrinter_->OrientedPaperWidth() * 0.01L * zoom_) + kImageBorder;
    height = qrPrinter_->YSize(qrPrinter_->OrientedPaperLength() * 0.01L * zoom_) + kImageBorder;
  } else {
    width = RoundPercent(kDefaultPageWidth * 0.01L * zoom_) + kImageBorder;
    height = RoundPercent(kDefaultPageHeight * 0.01L * zoom_) + kImageBorder;
  }
  HorzScrollBar()->SetPosition(0);
  VertScrollBar()->SetPosition(0);
  // Placed before it is sized, so that the box measures its client area
  // with the scroll bars the new size needs.
  previewImage_->SetBounds(0, 0, width, height);
  // A page 220 wide in a client area of 250 starts at 15; a wider one starts at 0 and is scrolled.
  const Integer left = width < ClientWidth() ? (ClientWidth() - width) / 2 : 0;
  const Integer top = height < ClientHeight() ? (ClientHeight() - height) / 2 : 0;
  previewImage_->SetBounds(left, top, width, height);
  previewImage_->SetZoom(zoom_);
}

void TQRPreview::ZoomToFit() {
  // Paper without a positive size would make the divisions below meaningless, so the zoom stays as
  // it is.
  if (PageWidthAt100() <= 0 || PageHeightAt100() <= 0) return;
  const Extended across = Width() / PageWidthAt100() * 95;
  const Extended down = Height() / PageHeightAt100() * 95;
  // The smaller zoom wins so that both directions fit. Without a printer, a box of 250 x 250 gives
  // 110 across and 85 down, so 85 is used.
  SetZoom(std::min(RoundPercent(across), RoundPercent(down)));
  // Set after SetZoom, which switches the mode to Explicit; the other way round, the next resize
  // would no longer fit the page.
  zoomMode_ = TQRZoomMode::FitWholePage;
}

void TQRPreview::ZoomToWidth() {
  if (PageWidthAt100() <= 0) return;
  const Extended factor = qrPrinter_ != nullptr ? 90 : 95;
  SetZoom(RoundPercent(Width() / PageWidthAt100() * factor));
  LayOutImage();
  zoomMode_ = TQRZoomMode::PageWidth;
}

void TQRPreview::PreviewResize() {
  if (zoomMode_ == TQRZoomMode::FitWholePage)
    ZoomToFit();
  else if (zoomMode_ == TQRZoomMode::PageWidth)
    ZoomToWidth();
  // For an explicit zoom this is the only step: the percentage stays and the page is centred anew.
  LayOutImage();
}

void TQRPreview::PageAvailable(Integer count) {
  // Acts only when the awaited page arrives and nothing is shown yet. ZoomToWidth then replaces an
  // earlier zoom choice, and the image is given its page number again to pick the page up.
  if (count == pageNumber_ && !previewImage_->HasPage() && qrPrinter_ != nullptr &&
      previewImage_->PageNumber() <= qrPrinter_->AvailablePages()) {
    ZoomToWidth();
    previewImage_->SetPageNumber(pageNumber_);
  }
  // Fires for each page message, also when the shown page didn't change.
  if (OnPageAvailable) OnPageAvailable(this, count);
}
