/*
 * Shows one stored page of a report: choosing a page number fetches that page's metafile from the
 * printer, and painting stretches it over a white sheet before the outline and shadow are drawn.
 */
#include "engine/output/preview_image.h"

#include "engine/output/report_printer.h"
#include "platform/graphics/metafile.h"

TQRPreviewImage::TQRPreviewImage(TComponent* owner) : TGraphicControl(owner) { SetBounds(Left(), Top(), 100, 50); }

TQRPreviewImage::~TQRPreviewImage() = default;

void TQRPreviewImage::SetPageNumber(Integer value) {
  pageNumber_ = value;
  // The old page goes first, so without a printer the control holds no page rather than a stale
  // one.
  pageMetafile_.reset();
  if (qrPrinter_ != nullptr) pageMetafile_ = qrPrinter_->GetPage(value);
  Repaint();
}

void TQRPreviewImage::Paint() {
  TCanvas& canvas = *Canvas();
  const bool designing = ComponentState().Contains(csDesigning);
  // At run time a control without a page draws nothing; in the designer the empty sheet still
  // shows.
  if (!HasPage() && !designing) return;
  const Integer w = Width();
  const Integer h = Height();
  canvas.Brush()->SetColor(clWhite);
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Pen()->SetColor(clWhite);
  canvas.Rectangle(1, 1, w - 3, h - 3);
  if (HasPage()) canvas.StretchDraw(ClientRect(), pageMetafile_.get());
  canvas.Pen()->SetColor(clBlack);
  canvas.Pen()->SetWidth(1);
  canvas.Pen()->SetStyle(psSolid);
  canvas.MoveTo(0, 0);
  canvas.LineTo(0, h - 3);
  canvas.LineTo(w - 3, h - 3);
  canvas.LineTo(w - 3, 0);
  canvas.LineTo(0, 0);
  canvas.Brush()->SetColor(clBlack);
  canvas.Rectangle(w - 2, 2, w, h);
  canvas.Rectangle(2, h - 2, w, h);
}
