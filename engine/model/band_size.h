#pragma once
// TQRBandSize: a band's height and width, kept in 0.1 mm; the band's pixel
// bounds follow them.
#include "engine/model/units.h"

class TQRCustomBand;

class TQRBandSize final : public TQRUnitBase {
  FOLIAN_CLASS(TQRBandSize, TQRUnitBase)

 public:
  static constexpr int kHeight = 0, kWidth = 1;

  // `band`: the control the values are pushed to (may be null).
  explicit TQRBandSize(TQRCustomBand* band) : band_(band) {}
  // Height and Width in the current unit, streamed only through "Values".
  static void DefineClass(TPropertyBuilder<TQRBandSize>& p);

  Extended GetValue(int index) const;
  // Stores the converted value and pushes the band's new pixel size.
  void SetValue(int index, Extended value);
  Extended Height() const { return GetValue(kHeight); }
  void SetHeight(Extended value) { SetValue(kHeight, value); }
  Extended Width() const { return GetValue(kWidth); }
  void SetWidth(Extended value) { SetValue(kWidth, value); }
  // The stored value in 0.1 mm, whatever the unit.
  Extended NativeValue(int index) const { return values_[index]; }

  void SetParentSizes() override;
  void ReadValues(TReader& reader) override;
  void WriteValues(TWriter& writer) override;

 private:
  static bool IsHorizontal(int index) { return index == kWidth; }

  TQRCustomBand* band_;
  Extended values_[2] = {20.0L, 40.0L};
};
