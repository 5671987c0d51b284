#pragma once
// Printer escapes and device capabilities: what a driver tells about its
// paper and its unprintable margins, in device pixels.
#include <string>
#include <vector>

#include "platform/graphics/device_context.h"
#include "platform/graphics/geometry.h"
#include "platform/rtl/types.h"

constexpr Integer QUERYESCSUPPORT = 8;
constexpr Integer GETPHYSPAGESIZE = 12;
constexpr Integer GETPRINTINGOFFSET = 13;
constexpr Integer SP_ERROR = -1;

// QUERYESCSUPPORT: `query` holds the escape asked about; 1 when the device
// supports it, else 0. GETPHYSPAGESIZE fills `result` with the sheet's size,
// GETPRINTINGOFFSET with the printable area's corner on the sheet; both
// answer 1, or 0 on a device that is no printer. SP_ERROR when a needed
// pointer is missing.
Integer Escape(HDC dc, Integer escape, const Integer* query, TPoint* result);

constexpr Word DC_PAPERS = 2;

// DC_PAPERS: the paper numbers the printer named `device` accepts, into
// `output` when given; answers their count. -1 for an unknown printer or
// capability.
Integer DeviceCapabilities(const std::string& device, const std::string& port, Word capability,
                           std::vector<Word>* output);
