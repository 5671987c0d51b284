#pragma once
// TQRPrintableSize: a printable's position and size in its band (or on the
// page), kept in 0.1 mm; the control's pixel bounds follow them.
#include <array>
#include <cstdint>
#include <optional>

#include "engine/model/units.h"

class TQRPrintable;

class TQRPrintableSize final : public TQRUnitBase {
  FOLIAN_CLASS(TQRPrintableSize, TQRUnitBase)

 public:
  static constexpr int kHeight = 0, kLeft = 1, kTop = 2, kWidth = 3;

  // `control`: the printable the values are pushed to (may be null).
  explicit TQRPrintableSize(TQRPrintable* control) : control_(control) {}
  // Height, Left, Top, Width in the current unit, streamed only through
  // "Values".
  static void DefineClass(TPropertyBuilder<TQRPrintableSize>& p);

  // In Pixels the value is also scaled by the zoom of the report or band
  // the printable sits on (on top of this object's own zoom); writing does
  // not apply that panel zoom.
  Extended GetValue(int index) const {
    // What a run reads for every print, in Native units.
    return GetUnits() == TQRUnit::Native ? values_[index] : Scaled(index, PanelZoom());
  }
  // The four values as GetValue gives them, rounded, indexed by kHeight...kWidth.
  std::array<Integer, 4> RoundedValues() const;
  // The zoom of the report or band the printable sits on, if any.
  std::optional<Integer> ParentPanelZoom() const;
  // Stores the converted value and pushes the control's new pixel bounds.
  void SetValue(int index, Extended value);
  Extended Height() const { return GetValue(kHeight); }
  void SetHeight(Extended value) { SetValue(kHeight, value); }
  Extended Left() const { return GetValue(kLeft); }
  void SetLeft(Extended value) { SetValue(kLeft, value); }
  Extended Top() const { return GetValue(kTop); }
  void SetTop(Extended value) { SetValue(kTop, value); }
  Extended Width() const { return GetValue(kWidth); }
  void SetWidth(Extended value) { SetValue(kWidth, value); }
  // The stored value in 0.1 mm, whatever the unit.
  Extended NativeValue(int index) const { return values_[index]; }

  void SetParentSizes() override;
  void ReadValues(TReader& reader) override;
  void WriteValues(TWriter& writer) override;

 private:
  static bool IsHorizontal(int index) { return index == kLeft || index == kWidth; }
  // The zoom of the panel the printable sits on, when the unit is Pixels.
  std::optional<Integer> PanelZoom() const;
  Extended Scaled(int index, std::optional<Integer> panelZoom) const;

  TQRPrintable* control_;
  mutable std::uint64_t checkedParent_ = 0;
  mutable bool parentIsPanel_ = false;
  Extended values_[4] = {20.0L, 20.0L, 20.0L, 20.0L};
};
