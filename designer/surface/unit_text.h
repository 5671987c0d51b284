#pragma once
// The name of a report unit as the status bar writes it.
#include <string>

#include "engine/model/units.h"

// "MM", "Inch", "Pixels", "Char" or "Native"; "??" for any other value.
std::string UnitText(TQRUnit unit);
