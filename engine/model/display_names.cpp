/*
 * Finds each text by adding the enum value to the first number of its block in the string table,
 * so the enumerators must keep the order of the table's entries.
 */
#include "engine/model/display_names.h"

#include "platform/rtl/string_table.h"

namespace {

constexpr int kPaperSizeNames = 36096;
constexpr int kBandTypeNames = 36124;
constexpr int kBandComponentNames = 36135;

}  // namespace

std::string GetPaperSizeName(TQRPaperSize size) { return LoadStr(kPaperSizeNames + static_cast<int>(size)); }

std::string GetBandTypeName(TQRBandType type) { return LoadStr(kBandTypeNames + static_cast<int>(type)); }

std::string GetBandTypeComponentName(TQRBandType type) {
  return LoadStr(kBandComponentNames + static_cast<int>(type));
}
