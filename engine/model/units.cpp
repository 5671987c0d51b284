#include "engine/model/units.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/model/report.h"
#include "platform/classes/reader.h"
#include "platform/classes/writer.h"
#include "platform/graphics/screen_metrics.h"
#include "platform/rtl/float_math.h"
#include "platform/rtl/locale.h"

namespace {

bool inchDefault = false;

constexpr Extended kInchesPerTenthMM = 0.003937007874015748L;
constexpr Extended kInchesPerCM = 0.3937007874015748L;
// The Characters unit of a report without font size (none, or a stored
// height of 0): the size of a new report's font.
constexpr Integer kFallbackFontSize = 10;
// Stand-ins for a resolution or zoom that would divide by zero.
constexpr Integer kFallbackResolution = 96;
constexpr Integer kFallbackZoom = 100;

Extended TenthMMPerPixel(Integer resolution) {
  return 254 / static_cast<Extended>(resolution > 0 ? resolution : kFallbackResolution);
}

}  // namespace

bool InchDefault() { return inchDefault; }
void SetInchDefault(bool value) { inchDefault = value; }

void InitReportUnits() { inchDefault = LocaleMeasurementSystem() == TMeasurementSystem::msUSInches; }

TQRUnitBase::TQRUnitBase()
    : resolution_(ScreenPixelsPerInch()),
      tenthMMPerPixel_(TenthMMPerPixel(resolution_)),
      units_(inchDefault ? TQRUnit::Inches : TQRUnit::MM),
      savedUnits_(units_) {}

void TQRUnitBase::SetResolution(Integer value) {
  resolution_ = value;
  tenthMMPerPixel_ = TenthMMPerPixel(value);
}

void TQRUnitBase::DefineProperties(TFiler& filer) {
  filer.DefineProperty(
      "Values", [this](TReader& reader) { ReadValues(reader); }, [this](TWriter& writer) { WriteValues(writer); },
      true);
}

Extended TQRUnitBase::CharacterExtent(bool horizontal) const {
  Integer size = parentReport_ != nullptr ? std::abs(parentReport_->Font()->Size()) : 0;
  if (size == 0) size = kFallbackFontSize;
  const Extended s = size;
  return horizontal ? (80 / s) * kInchesPerCM : (145.3L / s) * kInchesPerCM;
}

Extended TQRUnitBase::LoadUnit(Extended value, TQRUnit unit, bool horizontal) const {
  const Extended zoom = zoom_ > 0 ? zoom_ : kFallbackZoom;
  switch (unit) {
    case TQRUnit::MM:
      return value * 0.1L;
    case TQRUnit::Inches:
      return value * kInchesPerTenthMM;
    case TQRUnit::Pixels:
      return value / tenthMMPerPixel_ * zoom * 0.01L;
    case TQRUnit::Characters:
      return value * 0.1L / CharacterExtent(horizontal);
    default:
      return value;
  }
}

Extended TQRUnitBase::SaveUnit(Extended value, TQRUnit unit, bool horizontal) const {
  const Extended zoom = zoom_ > 0 ? zoom_ : kFallbackZoom;
  switch (unit) {
    case TQRUnit::MM:
      return value * 10;
    case TQRUnit::Inches:
      return value * 254;
    case TQRUnit::Pixels:
      return value * tenthMMPerPixel_ / zoom * 100;
    case TQRUnit::Characters:
      return value * CharacterExtent(horizontal) * 10;
    default:
      return value;
  }
}

void TQRUnitBase::UpdateParent() { SetParentSizes(); }

void TQRUnitBase::UsePixels() {
  savedUnits_ = units_;
  units_ = TQRUnit::Pixels;
}

Integer TQRUnitBase::ToPixels(Extended value, bool horizontal) const {
  return RoundToInteger(LoadUnit(value, TQRUnit::Pixels, horizontal));
}

void TQRUnitBase::ReadValueList(TReader& reader, std::initializer_list<Extended*> targets) {
  std::vector<Extended> values;
  reader.ReadListBegin();
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const Extended value = reader.ReadFloat();
    if (!std::isfinite(value)) throw EReadError("Invalid property value");
    values.push_back(value);
  }
  reader.ReadListEnd();
  auto value = values.begin();
  for (Extended* target : targets) *target = *value++;
}

void TQRUnitBase::WriteValueList(TWriter& writer, std::initializer_list<Extended> values) {
  writer.WriteListBegin();
  for (Extended value : values) writer.WriteFloat(value);
  writer.WriteListEnd();
}
