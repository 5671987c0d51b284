/*
 * Keeps the paper, margins and columns of a report as stored lengths in 0.1 mm and passes the
 * effects on to the report control. Setters convert from the page's current unit, so the unit has
 * to be right before a length is written. Width and length also size the report in pixels, and
 * under Custom paper the report writes its own new size back; the updating scope keeps the two
 * directions from feeding each other.
 */
#include "engine/model/page.h"

#include <utility>

#include "engine/model/report.h"

namespace {

constexpr Extended kInchMargin = 0.5L;
constexpr Extended kMetricMargin = 10;

}  // namespace

TQRPage::TQRPage() {
  SetBottomMargin(0);
  const bool inches = InchDefault();
  // The unit goes first because the margins below are plain numbers in it: 0.5 in Inches is 12.7
  // mm, stored as 127, while 10 in MM is stored as 100.
  SetUnits(inches ? TQRUnit::Inches : TQRUnit::MM);
  SetPaperSize(inches ? TQRPaperSize::Letter : TQRPaperSize::A4);
  const Extended margin = inches ? kInchMargin : kMetricMargin;
  SetTopMargin(margin);
  SetBottomMargin(margin);
  SetRightMargin(margin);
  SetLeftMargin(margin);
  SetRuler(true);
  SetColumns(1);
}

void TQRPage::DefineClass(TPropertyBuilder<TQRPage>& p) {
  p.Indexed("BottomMargin", kBottomMargin, &TQRPage::GetValue, &TQRPage::SetValue).NotStored();
  p.Indexed("Length", kLength, &TQRPage::GetValue, &TQRPage::SetValue).NotStored();
  p.Indexed("TopMargin", kTopMargin, &TQRPage::GetValue, &TQRPage::SetValue).NotStored();
  p.Indexed("Width", kWidth, &TQRPage::GetValue, &TQRPage::SetValue).NotStored();
  p.Indexed("LeftMargin", kLeftMargin, &TQRPage::GetValue, &TQRPage::SetValue).NotStored();
  p.Indexed("RightMargin", kRightMargin, &TQRPage::GetValue, &TQRPage::SetValue).NotStored();
  p.Indexed("ColumnSpace", kColumnSpace, &TQRPage::GetValue, &TQRPage::SetValue).NotStored();
  p.Property("Columns", &TQRPage::Columns, &TQRPage::SetColumns);
  p.Property("Orientation", &TQRPage::Orientation, &TQRPage::SetOrientation);
  p.Property("PaperSize", &TQRPage::PaperSize, &TQRPage::SetPaperSize);
  p.Property("Ruler", &TQRPage::Ruler, &TQRPage::SetRuler).Default(true);
}

Extended TQRPage::GetValue(int index) const { return LoadUnit(values_[index], GetUnits(), IsHorizontal(index)); }

void TQRPage::StoreValue(int index, Extended value) {
  values_[index] = SaveUnit(value, GetUnits(), IsHorizontal(index));
}

void TQRPage::SetValue(int index, Extended value) {
  switch (index) {
    case kLength:
    case kWidth:
      // SetPaperSize gets past this test by holding paperSize_ at Custom while it writes the
      // table's sizes.
      if (paperSize_ != TQRPaperSize::Custom) return;
      [[fallthrough]];
    case kBottomMargin:
      StoreValue(index, value);
      SetParentSizes();
      Relayout();
      return;
    default:
      StoreValue(index, value);
      Relayout();
      InvalidateReport();
  }
}

void TQRPage::SetColumns(Integer value) {
  if (value == columns_ || value <= 0) return;
  columns_ = value;
  Relayout();
  InvalidateReport();
}

// A named size is read from the paper table again, so writing poLandscape twice does not swap the
// sides back.
void TQRPage::SetOrientation(TPrinterOrientation value) {
  orientation_ = value;
  SetPaperSize(paperSize_);
}

void TQRPage::SetPaperSize(TQRPaperSize value) {
  if (!IsNamedPaper(value)) {
    paperSize_ = value;
    return;
  }
  {
    TPixelsScope remembered(*this);
    // The table is in millimetres. The enclosing scope brings the page's own unit back at the
    // closing brace, so the constructor can still write inch margins after this call.
    SetUnits(TQRUnit::MM);
    paperSize_ = TQRPaperSize::Custom;
    Extended width = PaperWidthMM(value);
    Extended length = PaperLengthMM(value);
    // A4 is 210 x 297 mm: landscape gives width 297 and length 210, stored as 2970 and 2100.
    if (orientation_ == poLandscape) std::swap(width, length);
    SetWidth(width);
    SetLength(length);
  }
  Relayout();
  paperSize_ = value;
}

void TQRPage::SetRuler(bool value) {
  if (value == ruler_) return;
  ruler_ = value;
  InvalidateReport();
  if (TQRReport* report = ParentReport()) report->SetUnits(report->Units());
}

void TQRPage::SetUnits(TQRUnit value) {
  TQRUnitBase::SetUnits(value);
  InvalidateReport();
}

void TQRPage::SetParentSizes() {
  TQRReport* report = ParentReport();
  if (Updating() || report == nullptr) return;
  // While this is held, the report's SetBounds sees Updating and does not store the rounded pixel
  // size over the exact lengths.
  TUpdatingScope updating(*this);
  report->SetBounds(report->Left(), report->Top(), ToPixels(values_[kWidth], true), ToPixels(values_[kLength], false));
}

void TQRPage::ReadValues(TReader& reader) {
  // The list order is the stream format and must match WriteValues. The values bypass SetValue, so
  // width and length are taken under a named paper size too.
  ReadValueList(reader, {&values_[kBottomMargin], &values_[kLength], &values_[kTopMargin], &values_[kWidth],
                         &values_[kLeftMargin], &values_[kRightMargin], &values_[kColumnSpace]});
  SetParentSizes();
}

void TQRPage::WriteValues(TWriter& writer) {
  WriteValueList(writer, {values_[kBottomMargin], values_[kLength], values_[kTopMargin], values_[kWidth],
                          values_[kLeftMargin], values_[kRightMargin], values_[kColumnSpace]});
}

void TQRPage::Relayout() const {
  if (TQRReport* report = ParentReport()) report->SetBandValues();
}

void TQRPage::InvalidateReport() const {
  if (TQRReport* report = ParentReport()) report->Invalidate();
}
