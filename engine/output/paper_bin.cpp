/*
 * Converts report bins to device-mode bin numbers and back through one table indexed by the enum's
 * ordinal.
 */
#include "engine/output/paper_bin.h"

#include <array>

#include "platform/printing/device_mode.h"

namespace {

// Must keep the order of TQRBin, because the ordinal is the index.
constexpr std::array<std::int16_t, 14> kBinNumbers = {
    DMBIN_FIRST,   DMBIN_UPPER,   DMBIN_LOWER,    DMBIN_MIDDLE,   DMBIN_MANUAL,        DMBIN_ENVELOPE, DMBIN_ENVMANUAL,
    DMBIN_AUTO,    DMBIN_TRACTOR, DMBIN_SMALLFMT, DMBIN_LARGEFMT, DMBIN_LARGECAPACITY, DMBIN_CASSETTE, DMBIN_LAST};

}  // namespace

Word BinNumber(TQRBin bin) { return static_cast<Word>(kBinNumbers[static_cast<std::size_t>(bin)]); }

std::optional<TQRBin> BinOfNumber(Word number) {
  // The lowest index wins: 1 gives First, not Upper.
  for (std::size_t i = 0; i < kBinNumbers.size(); ++i)
    if (static_cast<Word>(kBinNumbers[i]) == number) return static_cast<TQRBin>(i);
  return std::nullopt;
}
