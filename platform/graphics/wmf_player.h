#pragma once
// Playing Windows metafiles (WMF), plain or with the placeable header, onto
// a device context: the picture's window (the placeable bounding box, or
// the window the records set) maps onto the destination rectangle.
#include <span>

#include "platform/graphics/device_context.h"

struct TWmfHeader {
  bool placeable = false;
  TRect bounds;           // logical units: the placeable box, or the records' window
  Word unitsPerInch = 1440;
  LongWord bytes = 0;     // the whole metafile, placeable header included
  Word objects = 0;
  std::size_t recordsStart = 0;
};

// Reads and checks the headers; EInvalidGraphic when `data` is not a
// Windows metafile or is shorter than its header says.
TWmfHeader ReadWmfHeader(std::span<const Byte> data);
// Checks the chain of records against the data (EInvalidGraphic).
void CheckWmfRecords(std::span<const Byte> data);

void PlayWinMetaFile(HDC dc, std::span<const Byte> wmf, const TRect& dest);
