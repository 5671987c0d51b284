#pragma once
// Playing enhanced metafiles (EMF) onto a device context: the picture frame
// maps onto a destination rectangle at the device's resolution; positions,
// fonts, pen widths and clipping are scaled with it. Records are checked
// against the data before use; records that fail the checks and records of
// unknown kinds are skipped.
#include <span>

#include "platform/graphics/device_context.h"

struct TEmfHeader {
  TRect bounds;     // device units of the reference device, inclusive
  TRect frame;      // 0.01 mm, as stored
  TSize device;     // reference device, pixels
  TSize millimeters;
  TSize micrometers;  // 0 when the header predates them
  LongWord bytes = 0;
  LongWord records = 0;
  Word handles = 0;
  LongWord headerSize = 0;
  // Reference-device pixels per millimetre.
  double PixelsPerMmX() const;
  double PixelsPerMmY() const;
};

// Reads and checks the header at the start of `data`; EInvalidGraphic when
// it is not an enhanced metafile or claims more bytes than there are.
TEmfHeader ReadEmfHeader(std::span<const Byte> data);
// Walks every record and checks its size against the data; EInvalidGraphic
// when the chain is broken.
void CheckEmfRecords(std::span<const Byte> data);

// Draws `emf` with its frame on `dest` (logical units of `dc`).
void PlayEnhMetaFile(HDC dc, std::span<const Byte> emf, const TRect& dest);
