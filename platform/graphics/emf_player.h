#pragma once
// Playing enhanced metafiles (EMF) onto a device context: the picture frame
// maps onto a destination rectangle at the device's resolution; positions,
// fonts, pen widths and clipping are scaled with it. The input is
// untrusted: the chain of records is checked against the data (a broken
// chain raises EInvalidGraphic), and each record against its own size
// before use. A record that fails its checks is refused and one of a kind
// the player does not draw is passed over; the player counts both.
#include <span>

#include "platform/graphics/device_context.h"
#include "platform/graphics/skipped_records.h"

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
// it is not an enhanced metafile, claims more bytes than there are, or has
// a frame or bounds whose extent does not fit 32 bits.
TEmfHeader ReadEmfHeader(std::span<const Byte> data);
// Walks every record and checks its size against the data; EInvalidGraphic
// when the chain is broken.
void CheckEmfRecords(std::span<const Byte> data);

class TEmfPlayer {
 public:
  // Draws `emf` with its frame on `dest` (logical units of `dc`).
  void Play(HDC dc, std::span<const Byte> emf, const TRect& dest);
  // What every Play so far left out, by EMF record type.
  const TSkippedRecords& Skipped() const { return skipped_; }

 private:
  TSkippedRecords skipped_;
};

// Plays `emf` with a player of its own.
void PlayEnhMetaFile(HDC dc, std::span<const Byte> emf, const TRect& dest);
