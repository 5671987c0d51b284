/*
 * Keeps a printable's pixel bounds and its stored size in step, aligns it on its band and draws
 * its frame during a run. An outside SetBounds is converted into size values; the size object then
 * calls SetBounds again while Updating, and that inner call moves the control. During loading,
 * bounds are only noted, and Loaded settles them. Prepare has to come before Print, which draws
 * nothing without a printer.
 */
#include "engine/model/printable.h"

#include "engine/model/band.h"
#include "engine/model/design_painting.h"
#include "engine/model/report.h"
#include "engine/output/report_printer.h"
#include "platform/rtl/flag_scope.h"

namespace {

constexpr Integer kNewPrintableSize = 10;

}  // namespace

TQRPrintable::TQRPrintable(TComponent* owner)
    : TCustomControl(owner), frame_(std::make_unique<TQRFrame>()), size_(std::make_unique<TQRPrintableSize>(this)) {
  frame_->SetParent(this);
  TControlStyle style = ControlStyle();
  style.Include(csOpaque);
  SetControlStyle(style);
  SetColor(clWhite);
}

TQRPrintable::~TQRPrintable() = default;

void TQRPrintable::DefineClass(TPropertyBuilder<TQRPrintable>& p) {
  p.Property("Frame", &TQRPrintable::Frame);
  p.Property("Size", &TQRPrintable::Size);
}

void TQRPrintable::AfterConstruction() {
  TCustomControl::AfterConstruction();
  SetBounds(Left(), Top(), kNewPrintableSize, kNewPrintableSize);
}

void TQRPrintable::Loaded() {
  TCustomControl::Loaded();
  // Bounds streamed earlier were only noted by SetBounds, so this push has to come before the
  // zeros are tested.
  size_->SetParentSizes();
  // Only the bounds the size values left at 0 are taken from the stream, so
  // the size object keeps what it read.
  auto taken = [](Integer current, Integer loaded) { return current == 0 ? loaded : current; };
  const Integer left = taken(Left(), loadedBounds_.Left), top = taken(Top(), loadedBounds_.Top);
  const Integer width = taken(Width(), loadedBounds_.Width), height = taken(Height(), loadedBounds_.Height);
  if (left != Left() || top != Top() || width != Width() || height != Height()) SetBounds(left, top, width, height);
}

void TQRPrintable::Notification(TComponent* component, TOperation operation) {
  TCustomControl::Notification(component, operation);
  if (operation == opRemove && component == parentReport_) SetParentReport(nullptr);
}

// The size object is given the report too, so both references change together. FreeNotification
// makes the report announce its end, and Notification then clears both.
void TQRPrintable::SetParentReport(TQRReport* report) {
  parentReport_ = report;
  size_->SetParentReport(report);
  if (report != nullptr) report->FreeNotification(this);
}

void TQRPrintable::SetParent(TWinControl* parent) {
  TCustomControl::SetParent(parent);
  TQRReport* report = dynamic_cast<TQRReport*>(parent);
  auto* band = dynamic_cast<TQRCustomBand*>(parent);
  if (report == nullptr && band == nullptr) return;
  // The unit is taken even from a band that has no report yet; the zoom needs a report.
  size_->SetUnits(report != nullptr ? report->Units() : band->GetUnits());
  if (band != nullptr) report = band->ParentReport();
  if (report != nullptr) {
    SetParentReport(report);
    SetZoom(report->Zoom());
  }
  // Writing the place back runs SetBounds, which aligns the control on its new band when
  // AlignToBand is set.
  SetTop(Top());
  SetLeft(Left());
}

void TQRPrintable::SetBounds(Integer left, Integer top, Integer width, Integer height) {
  if (size_->Updating()) {
    TCustomControl::SetBounds(left, top, width, height);
    boundsFromSize_ = true;
    return;
  }
  if (ComponentState().Contains(csLoading)) [[unlikely]] {
    // Each side is noted alone, and a 0 never replaces a side noted before.
    if (left != 0) loadedBounds_.Left = left;
    if (top != 0) loadedBounds_.Top = top;
    if (width != 0) loadedBounds_.Width = width;
    if (height != 0) loadedBounds_.Height = height;
    return;
  }
  // Unzoomed, the control's bounds are the size values in whole pixels, so
  // asking for the bounds the control has changes nothing.
  const bool boundsAreValues = boundsFromSize_ && size_->ParentPanelZoom().value_or(100) == 100;
  const bool unchanged = boundsAreValues && left == Left() && top == Top() && width == Width() && height == Height();
  if (!unchanged) {
    // Compared in whole pixels, so that a value the screen cannot show
    // exactly is kept until the control really moves or resizes.
    TPixelsScope pixels(*size_);
    // The order is that of kHeight, kLeft, kTop and kWidth. It is a copy because each write below
    // moves the control at once.
    const std::array<Integer, 4> current =
        boundsAreValues ? std::array<Integer, 4>{Height(), Left(), Top(), Width()} : size_->RoundedValues();
    // At 96 dpi a stored width of 100 is 37.8 pixels and shows as 38; asking for 38 keeps the 100,
    // where a write would store about 100.5.
    if (height != current[TQRPrintableSize::kHeight]) size_->SetHeight(height);
    if (width != current[TQRPrintableSize::kWidth]) size_->SetWidth(width);
    if (top != current[TQRPrintableSize::kTop]) size_->SetTop(top);
    if (left != current[TQRPrintableSize::kLeft]) size_->SetLeft(left);
  }
  // AlignToBandNow moves the control through SetBounds, so aligning_ stops it from being entered
  // again from here.
  if (alignToBand_ && !aligning_) AlignToBandNow();
}

void TQRPrintable::SetZoom(Integer value) {
  size_->SetZoom(value);
  size_->SetParentSizes();
}

void TQRPrintable::Prepare() {
  isPrinting_ = true;
  qrPrinter_ = parentReport_ != nullptr ? parentReport_->QRPrinter() : nullptr;
}

void TQRPrintable::Unprepare() {
  isPrinting_ = false;
  // The run's printer goes with the run.
  qrPrinter_ = nullptr;
}

void TQRPrintable::Print(Integer ofsX, Integer ofsY) {
  if (parentReport_ == nullptr || qrPrinter_ == nullptr) return;
  if (!parentReport_->RunState().CanvasOutput || !frame_->AnyFrame()) return;
  const Extended left = ofsX + size_->Left();
  const Extended top = ofsY + size_->Top();
  // The far edges are converted from their sums, so printables that share an edge in 0.1 mm share
  // it on the canvas too.
  const TRect rect{qrPrinter_->XPos(left), qrPrinter_->YPos(top), qrPrinter_->XPos(left + size_->Width()),
                   qrPrinter_->YPos(top + size_->Height())};
  frame_->PaintIt(qrPrinter_->Canvas(), rect, qrPrinter_->XFactor(), qrPrinter_->YFactor());
}

void TQRPrintable::ReportNotification(TObject*, TQRNotifyOperation operation) {
  if (operation == TQRNotifyOperation::BandSizeChanged) AlignToBandNow();
}

void TQRPrintable::AlignToBandNow() {
  if (!alignToBand_) return;
  TFlagScope aligning(aligning_);
  auto* band = dynamic_cast<TQRCustomBand*>(Parent());
  // In 64 bits: sizes read from a file may be absurd.
  const Int64 space = band != nullptr ? Int64{band->Width()} - Width() : 0;
  // With a band 700 wide and a control 100 wide the space is 600: right gives 600, centre 300. A
  // control wider than the band gets a negative left. Without a band, only left alignment moves
  // it.
  switch (alignment_) {
    case taLeftJustify:
      SetLeft(0);
      break;
    case taRightJustify:
      if (band != nullptr) SetLeft(RoundToInteger(static_cast<Extended>(space)));
      break;
    case taCenter:
      if (band != nullptr) SetLeft(RoundToInteger(static_cast<Extended>(space / 2)));
      break;
  }
}

void TQRPrintable::SetAlignment(TAlignment value) {
  alignment_ = value;
  AlignToBandNow();
  Invalidate();
}

// Switching it off leaves the control where the last alignment put it.
void TQRPrintable::SetAlignToBand(bool value) {
  alignToBand_ = value;
  AlignToBandNow();
}

void TQRPrintable::Paint() { PaintPrintableDesign(*this, *Canvas()); }
