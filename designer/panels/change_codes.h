#pragma once
// Change codes: one byte per property write of the editor panels. A panel's
// click turns the touched control into a code, and its setter writes the
// property the code names; the same code means the same property on every
// panel.
#include <span>

#include "platform/rtl/types.h"

constexpr Byte kChangeNothing = 0;    // a dialog was cancelled
constexpr Byte kChangeReread = 1;     // the setter re-reads its panel
constexpr Byte kChangeDataField = 2;  // reaches the first selected control only
constexpr Byte kChangeFrame = 9;
constexpr Byte kChangeColor = 26;
constexpr Byte kLastChangeCode = 62;

struct TChangeCodeRow {
  Byte code;
  const char* writes;      // what the setter writes into each component of its class
  const char* producedBy;  // null: no control produces the code
};

// Every code from 0 to kLastChangeCode, in order.
std::span<const TChangeCodeRow> ChangeCodeTable();
