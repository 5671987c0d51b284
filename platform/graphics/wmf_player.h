#pragma once
// Playing Windows metafiles (WMF), plain or with the placeable header, onto
// a device context: the picture's window (the placeable bounding box, or
// the window the records set) maps onto the destination rectangle. The
// input is untrusted: the chain of records is checked against the data (a
// broken chain raises EInvalidGraphic), and each record against its own
// size before use. A record that fails its checks is refused and one of a
// kind the player does not draw is passed over; the player counts both.
#include <span>

#include "platform/graphics/device_context.h"
#include "platform/graphics/skipped_records.h"

struct TWmfHeader {
  bool placeable = false;
  TRect bounds;           // logical units: the placeable box, or the records' window
  Word unitsPerInch = 1440;
  LongWord bytes = 0;     // the whole metafile, placeable header included
  Word objects = 0;
  std::size_t recordsStart = 0;
};

// Reads and checks the headers; EInvalidGraphic when `data` is not a
// Windows metafile, is shorter than its header says, or (when the window
// is read from the records) has a broken chain of records.
TWmfHeader ReadWmfHeader(std::span<const Byte> data);
// Checks the chain of records against the data (EInvalidGraphic).
void CheckWmfRecords(std::span<const Byte> data);

class TWmfPlayer {
 public:
  // Draws `wmf` with its window on `dest` (logical units of `dc`).
  void Play(HDC dc, std::span<const Byte> wmf, const TRect& dest);
  // What every Play so far left out, by WMF record type (the low byte of
  // the function number).
  const TSkippedRecords& Skipped() const { return skipped_; }

 private:
  TSkippedRecords skipped_;
};

// Plays `wmf` with a player of its own.
void PlayWinMetaFile(HDC dc, std::span<const Byte> wmf, const TRect& dest);
