#pragma once
// Bits of a report control's Tag that lock it on the design surface.
#include "platform/rtl/types.h"

constexpr Integer kTagCannotDelete = 1;
constexpr Integer kTagCannotEdit = 2;
constexpr Integer kTagCannotMove = 4;
