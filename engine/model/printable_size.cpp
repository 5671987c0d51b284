/*
 * Stores a printable's place and size in 0.1 mm and converts them to and from the current unit. A
 * write stores first and then pushes all four values to the control as pixels, under the updating
 * scope, so that the control takes them as its bounds and does not convert them back. Reads in
 * Pixels also take in the zoom of the panel underneath.
 */
#include "engine/model/printable_size.h"

#include "engine/model/base_panel.h"
#include "engine/model/printable.h"

void TQRPrintableSize::DefineClass(TPropertyBuilder<TQRPrintableSize>& p) {
  p.Indexed("Height", kHeight, &TQRPrintableSize::GetValue, &TQRPrintableSize::SetValue).NotStored();
  p.Indexed("Left", kLeft, &TQRPrintableSize::GetValue, &TQRPrintableSize::SetValue).NotStored();
  p.Indexed("Top", kTop, &TQRPrintableSize::GetValue, &TQRPrintableSize::SetValue).NotStored();
  p.Indexed("Width", kWidth, &TQRPrintableSize::GetValue, &TQRPrintableSize::SetValue).NotStored();
}

std::optional<Integer> TQRPrintableSize::PanelZoom() const {
  if (GetUnits() != TQRUnit::Pixels) return std::nullopt;
  return ParentPanelZoom();
}

std::optional<Integer> TQRPrintableSize::ParentPanelZoom() const {
  if (control_ == nullptr) return std::nullopt;
  TWinControl* parent = control_->Parent();
  if (parent == nullptr) return std::nullopt;
  // Asked for every bounds change of a run; the type test is made once per
  // parent (instance ids are never reused).
  if (parent->InstanceId() != checkedParent_) {
    checkedParent_ = parent->InstanceId();
    parentIsPanel_ = dynamic_cast<TQRBasePanel*>(parent) != nullptr;
  }
  if (!parentIsPanel_) return std::nullopt;
  // The flag was worked out for this very parent, so the cast needs no further test; the zoom
  // itself is read fresh each time.
  return static_cast<TQRBasePanel*>(parent)->Zoom();
}

Extended TQRPrintableSize::Scaled(int index, std::optional<Integer> panelZoom) const {
  const Extended value = LoadUnit(values_[index], GetUnits(), IsHorizontal(index));
  // A value of 40 pixels on a panel at zoom 50 reads as 20.
  return panelZoom ? value * *panelZoom * 0.01L : value;
}

std::array<Integer, 4> TQRPrintableSize::RoundedValues() const {
  const std::optional<Integer> panelZoom = PanelZoom();
  std::array<Integer, 4> rounded;
  for (int index = 0; index < 4; ++index) rounded[index] = RoundToInteger(Scaled(index, panelZoom));
  return rounded;
}

void TQRPrintableSize::SetValue(int index, Extended value) {
  values_[index] = SaveUnit(value, GetUnits(), IsHorizontal(index));
  SetParentSizes();
}

void TQRPrintableSize::SetParentSizes() {
  if (control_ == nullptr) return;
  TUpdatingScope updating(*this);
  control_->SetBounds(ToPixels(values_[kLeft], true), ToPixels(values_[kTop], false), ToPixels(values_[kWidth], true),
                      ToPixels(values_[kHeight], false));
}

// Nothing is pushed to the control here; TQRPrintable::Loaded does that once reading is over. The
// order must match WriteValues.
void TQRPrintableSize::ReadValues(TReader& reader) {
  ReadValueList(reader, {&values_[kHeight], &values_[kLeft], &values_[kTop], &values_[kWidth]});
}

void TQRPrintableSize::WriteValues(TWriter& writer) {
  WriteValueList(writer, {values_[kHeight], values_[kLeft], values_[kTop], values_[kWidth]});
}
