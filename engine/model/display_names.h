#pragma once
// Display texts of paper sizes and band types, from the string table, and
// the stems from which new bands get their component names.
#include <string>

#include "engine/model/band_type.h"
#include "engine/output/paper_size.h"

// "A4 210 x 297 mm", ...
std::string GetPaperSizeName(TQRPaperSize size);
// "Page Header", ...
std::string GetBandTypeName(TQRBandType type);
// "PageHeaderBand", ...: the report numbers these to name new bands.
std::string GetBandTypeComponentName(TQRBandType type);
