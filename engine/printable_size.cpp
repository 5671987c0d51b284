/*
 * Holds a printable's height, left, top and width in one array, converting to and from the current
 * unit on access. Setting a value stores it and then moves the control to match.
 */
#include "engine/printable_size.h"

#include "engine/base_panel.h"
#include "engine/printable.h"

void TQRPrintableSize::DefineClass(TPropertyBuilder<TQRPrintableSize>& p) {
  // The four properties are not stored one by one; ReadValues and WriteValues stream them as a
  // list.
  p.Indexed("Height", kHeight, &TQRPrintableSize::GetValue, &TQRPrintableSize::SetValue).NotStored();
  p.Indexed("Left", kLeft, &TQRPrintableSize::GetValue, &TQRPrintableSize::SetValue).NotStored();
  p.Indexed("Top", kTop, &TQRPrintableSize::GetValue, &TQRPrintableSize::SetValue).NotStored();
  p.Indexed("Width", kWidth, &TQRPrintableSize::GetValue, &TQRPrintableSize::SetValue).NotStored();
}

Extended TQRPrintableSize::GetValue(int index) const {
  Extended value = LoadUnit(values_[index], GetUnits(), IsHorizontal(index));
  // Pixel values follow the zoom of the parent panel: 200 pixels at zoom 50 read as 100.
  if (GetUnits() == TQRUnit::Pixels && control_ != nullptr)
    if (auto* panel = dynamic_cast<TQRBasePanel*>(control_->Parent())) value = value * panel->Zoom() * 0.01L;
  return value;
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

void TQRPrintableSize::ReadValues(TReader& reader) {
  // The order height, left, top, width must match WriteValues, or streamed values land in the
  // wrong slots.
  ReadValueList(reader, {&values_[kHeight], &values_[kLeft], &values_[kTop], &values_[kWidth]});
}

void TQRPrintableSize::WriteValues(TWriter& writer) {
  WriteValueList(writer, {values_[kHeight], values_[kLeft], values_[kTop], values_[kWidth]});
}
