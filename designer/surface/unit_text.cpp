/*
 * Uses the unit's number as an index, so the names must stand in TQRUnit's order.
 */
#include "designer/surface/unit_text.h"

#include <array>

std::string UnitText(TQRUnit unit) {
  static const std::array<const char*, 5> kNames = {"MM", "Inch", "Pixels", "Char", "Native"};
  const auto index = static_cast<std::size_t>(unit);
  return index < kNames.size() ? kNames[index] : "??";
}
