#pragma once
// The paper bins a report can ask for, with their device-mode bin numbers.
#include <optional>

#include "platform/classes/properties.h"
#include "platform/rtl/types.h"

enum class TQRBin : int {
  First, Upper, Lower, Middle, Manual, Envelope, EnvManual, Auto, Tractor, SmallFormat, LargeFormat,
  LargeCapacity, Cassette, Last
};
FOLIAN_ENUM_NAMES(TQRBin, First, Upper, Lower, Middle, Manual, Envelope, EnvManual, Auto, Tractor, SmallFormat,
                  LargeFormat, LargeCapacity, Cassette, Last);

// The DMBIN number of a bin (First and Upper 1, Cassette and Last 14).
Word BinNumber(TQRBin bin);
// The first bin whose number is `number`; none for unknown numbers.
std::optional<TQRBin> BinOfNumber(Word number);
