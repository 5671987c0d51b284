/*
 * Draws a picture owned by the component, in the design view and on the printer, and offers the
 * bitmap output and natural-size calculation as free functions. Changes to the picture or its
 * layout properties run through PictureChanged, which fits the control, updates its opacity and
 * repaints. Print works in the printer's device coordinates, while Paint works in control pixels
 * with the zoom.
 */
#include "engine/printables/image.h"

#include <vector>

#include "engine/model/design_painting.h"
#include "engine/model/report.h"
#include "engine/output/report_printer.h"
#include "engine/printables/printable_canvas.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/gdi.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/screen_metrics.h"

namespace {

constexpr Integer kNewImageSize = 105;

// The rectangle a picture takes in a design-view control of that size: the
// client area with `stretch`, else its own size centred or at the origin,
// scaled by the zoom.
TRect DesignPictureRect(Integer width, Integer height, Integer pictureWidth, Integer pictureHeight, bool stretch,
                        bool center, Integer zoom) {
  if (stretch) return TRect{0, 0, width, height};
  TRect rect{0, 0, pictureWidth, pictureHeight};
  if (center) {
    // In a control of 105 by 105, a picture of 50 by 30 goes to left 27 and top 37, and ends at 77
    // and 67.
    rect.Left = (width - pictureWidth) / 2;
    rect.Top = (height - pictureHeight) / 2;
    rect.Right = rect.Left + pictureWidth;
    rect.Bottom = rect.Top + pictureHeight;
  }
  if (zoom != 100) {
    // Multiplying before dividing keeps the integer result exact: 50 * 150 / 100 is 75, while 150
    // / 100 on its own would already be cut to 1.
    rect.Right = rect.Left + (rect.Right - rect.Left) * zoom / 100;
    rect.Bottom = rect.Top + (rect.Bottom - rect.Top) * zoom / 100;
  }
  return rect;
}

// Bitmaps through their device-independent form, anything else stretched.
void DrawPicture(TCanvas& canvas, const TRect& rect, TGraphic& graphic) {
  if (auto* bitmap = dynamic_cast<TBitmap*>(&graphic))
    PrintBitmap(canvas, rect, *bitmap);
  else
    canvas.StretchDraw(rect, &graphic);
}

}  // namespace

void PrintBitmap(TCanvas& canvas, const TRect& dest, TBitmap& bitmap) {
  LongWord infoSize = 0;
  LongWord imageSize = 0;
  // The first call only gives the sizes, so that both buffers can be allocated before GetDIB fills
  // them.
  GetDIBSizes(bitmap.Handle(), infoSize, imageSize);
  std::vector<Byte> info(infoSize);
  std::vector<Byte> bits(imageSize);
  // A bitmap that cannot be converted is left out of the output, without an error.
  if (!GetDIB(bitmap.Handle(), bitmap.Palette(), info.data(), bits.data())) return;
  HDC dc = canvas.Handle();
  // In this mode shrinking drops pixel rows and columns instead of combining them, which would
  // distort colours. Monochrome bitmaps keep the mode the context already has.
  if (!bitmap.Monochrome()) SetStretchBltMode(dc, COLORONCOLOR);
  StretchDIBits(dc, dest.Left, dest.Top, dest.Right - dest.Left, dest.Bottom - dest.Top, 0, 0, bitmap.Width(),
                bitmap.Height(), bits.data(), info.data(), DIB_RGB_COLORS, SRCCOPY);
}


TRect NaturalPictureRect(const TQRPrinter& printer, const TRect& dest, Extended width, Extended height,
                         Integer pictureWidth, Integer pictureHeight, bool center) {
  const Extended ppi = ScreenPixelsPerInch();
  // Screen pixels become tenths of a millimetre, 254 to the inch, and then device units: at 96
  // pixels per inch, a picture 96 wide is 254 tenths, times XFactor.
  const Integer naturalWidth = RoundToInteger(pictureWidth / ppi * 254 * printer.XFactor());
  const Integer naturalHeight = RoundToInteger(pictureHeight / ppi * 254 * printer.YFactor());
  TRect rect{dest.Left, dest.Top, dest.Left + naturalWidth, dest.Top + naturalHeight};
  if (center) {
    // The offset is negative for a picture larger than its area: 400 in 300 gives -50, so it
    // sticks out equally on both sides and callers clip it.
    const Integer dx = (printer.XSize(width) - naturalWidth) / 2;
    const Integer dy = (printer.YSize(height) - naturalHeight) / 2;
    rect = TRect{rect.Left + dx, rect.Top + dy, rect.Right + dx, rect.Bottom + dy};
  }
  return rect;
}

TQRImage::TQRImage(TComponent* owner) : TQRPrintable(owner), picture_(std::make_unique<TPicture>()) {
  picture_->OnChange = [this](TObject*) { PictureChanged(); };
}

// Unhooked first, so that destroying the picture cannot call back into a component that is being
// destroyed.
TQRImage::~TQRImage() { picture_->OnChange = nullptr; }

void TQRImage::DefineClass(TPropertyBuilder<TQRImage>& p) {
  p.Property("AutoSize", &TQRImage::AutoSize, &TQRImage::SetAutoSize).Default(false);
  p.Property("Center", &TQRImage::Center, &TQRImage::SetCenter).Default(false);
  p.Property("Picture", &TQRImage::Picture);
  p.Property("Stretch", &TQRImage::Stretch, &TQRImage::SetStretch).Default(false);
}

void TQRImage::AfterConstruction() {
  TQRPrintable::AfterConstruction();
  SetBounds(Left(), Top(), kNewImageSize, kNewImageSize);
}

// Assigning keeps the owned object, and with it the OnChange hook.
void TQRImage::SetPicture(TPicture* value) { picture_->Assign(value); }

void TQRImage::SetAutoSize(bool value) {
  // There is no test for an equal value, so setting True again fits the control to the picture
  // once more.
  autoSize_ = value;
  PictureChanged();
}

void TQRImage::SetCenter(bool value) {
  if (value == center_) return;
  center_ = value;
  PictureChanged();
}

void TQRImage::SetStretch(bool value) {
  if (value == stretch_) return;
  stretch_ = value;
  PictureChanged();
}

void TQRImage::PictureChanged() {
  const Integer pictureWidth = picture_->Width();
  const Integer pictureHeight = picture_->Height();
  // An empty picture leaves the size alone, so the control does not shrink to nothing. The fit
  // comes before the test below, which compares with the new bounds.
  if (autoSize_ && pictureWidth > 0 && pictureHeight > 0) SetBounds(Left(), Top(), pictureWidth, pictureHeight);
  // Opaque means that nothing behind the control shows through, so it is claimed only for a bitmap
  // at least as large as the control in both directions. Other graphics may have transparent
  // parts.
  const bool covers = dynamic_cast<TBitmap*>(picture_->Graphic()) != nullptr && pictureWidth >= Width() &&
                      pictureHeight >= Height();
  TControlStyle style = ControlStyle();
  if (covers)
    style.Include(csOpaque);
  else
    style.Exclude(csOpaque);
  SetControlStyle(style);
  Invalidate();
}

void TQRImage::Paint() {
  TCanvas& canvas = *Canvas();
  PaintPrintableDesign(*this, canvas);
  if (ComponentState().Contains(csDesigning)) {
    canvas.Pen()->SetStyle(psDash);
    // A clear brush keeps the rectangle to its outline, so what is already painted stays visible.
    canvas.Brush()->SetStyle(bsClear);
    canvas.Rectangle(0, 0, Width(), Height());
  }
  TGraphic* graphic = picture_->Graphic();
  if (graphic == nullptr || graphic->Empty()) return;
  canvas.StretchDraw(
      DesignPictureRect(Width(), Height(), picture_->Width(), picture_->Height(), stretch_, center_, Zoom()),
      graphic);
}

void TQRImage::Print(Integer ofsX, Integer ofsY) {
  TQRReport* report = ParentReport();
  TQRPrinter* printer = QRPrinter();
  if (report == nullptr || printer == nullptr || printer->Canvas() == nullptr) return;
  TGraphic* graphic = picture_->Graphic();
  if (report->RunState().CanvasOutput && graphic != nullptr && !graphic->Empty()) {
    TCanvas& canvas = *printer->Canvas();
    const Extended l = Size()->Left() + ofsX;
    const Extended t = Size()->Top() + ofsY;
    const Extended w = Size()->Width();
    const Extended h = Size()->Height();
    const TRect dest{printer->XPos(l), printer->YPos(t), printer->XPos(l + w), printer->YPos(t + h)};
    if (stretch_) {
      DrawPicture(canvas, dest, *graphic);
    } else {
      // At natural size the picture may be larger than the printable, so drawing is limited to its
      // area.
      TClipScope clip(canvas, dest);
      DrawPicture(canvas,
                  NaturalPictureRect(*printer, dest, w, h, picture_->Width(), picture_->Height(), center_),
                  *graphic);
    }
  }
  // Reached with an empty picture too, but not when the report, printer or canvas is absent.
  TQRPrintable::Print(ofsX, ofsY);
}
