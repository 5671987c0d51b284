/*
 * Converts a band's height and width between the current unit and the stored values, and pushes a
 * changed size to the band as pixel bounds.
 */
#include "engine/model/band_size.h"

#include "engine/model/band.h"

void TQRBandSize::DefineClass(TPropertyBuilder<TQRBandSize>& p) {
  p.Indexed("Height", kHeight, &TQRBandSize::GetValue, &TQRBandSize::SetValue).NotStored();
  p.Indexed("Width", kWidth, &TQRBandSize::GetValue, &TQRBandSize::SetValue).NotStored();
}

Extended TQRBandSize::GetValue(int index) const { return LoadUnit(values_[index], GetUnits(), IsHorizontal(index)); }

void TQRBandSize::SetValue(int index, Extended value) {
  values_[index] = SaveUnit(value, GetUnits(), IsHorizontal(index));
  SetParentSizes();
}

void TQRBandSize::SetParentSizes() {
  if (band_ == nullptr) return;
  TUpdatingScope updating(*this);
  // Left and top go back unchanged, so a new size does not move the band.
  band_->SetBounds(band_->Left(), band_->Top(), ToPixels(values_[kWidth], true), ToPixels(values_[kHeight], false));
}

// Height comes first, then width, with no unit conversion; WriteValues must keep the same order.
void TQRBandSize::ReadValues(TReader& reader) { ReadValueList(reader, {&values_[kHeight], &values_[kWidth]}); }

void TQRBandSize::WriteValues(TWriter& writer) { WriteValueList(writer, {values_[kHeight], values_[kWidth]}); }
