#pragma once
// Shared by the metafile tests: enhanced and Windows metafiles built field
// by field, for inputs the program's own recorder never writes.
#include <cstring>
#include <vector>

#include "platform/graphics/geometry.h"

namespace folian::test {

using Words = std::vector<LongWord>;
using Bytes = std::vector<Byte>;

inline Bytes BytesOf(const Words& words) {
  Bytes out(words.size() * 4);
  std::memcpy(out.data(), words.data(), out.size());
  return out;
}

// An EMF record: its type and fields; the size word is filled in.
inline Bytes EmfRecordOf(LongWord type, const Words& fields) {
  Words words{type, static_cast<LongWord>(8 + fields.size() * 4)};
  words.insert(words.end(), fields.begin(), fields.end());
  return BytesOf(words);
}

inline LongWord Field(Integer value) { return static_cast<LongWord>(value); }

// A 200 x 120 pixel page at 96 dpi, one logical unit a pixel.
struct EmfPageFrame {
  TRect bounds{0, 0, 199, 119};  // pixels, inclusive
  TRect frame{0, 0, 5292, 3175};  // 0.01 mm
};

// A whole EMF: the header, `records` and the end record.
inline Bytes EmfPageOf(const std::vector<Bytes>& records, const EmfPageFrame& page = {}) {
  constexpr LongWord kHeaderBytes = 88, kEndBytes = 20;
  LongWord bytes = kHeaderBytes + kEndBytes;
  for (const Bytes& r : records) bytes += static_cast<LongWord>(r.size());
  const Words header{1, kHeaderBytes,
                     Field(page.bounds.Left), Field(page.bounds.Top), Field(page.bounds.Right), Field(page.bounds.Bottom),
                     Field(page.frame.Left), Field(page.frame.Top), Field(page.frame.Right), Field(page.frame.Bottom),
                     0x464D4520, 0x10000, bytes, static_cast<LongWord>(records.size() + 2),
                     16, 0, 0, 0,  // handles, description, palette
                     1920, 1920, 508, 508};  // the reference device: 96 dpi
  Bytes out = BytesOf(header);
  for (const Bytes& r : records) out.insert(out.end(), r.begin(), r.end());
  const Bytes end = EmfRecordOf(14, {0, 16, 20});
  out.insert(out.end(), end.begin(), end.end());
  return out;
}

// A WMF record: its function number and 16-bit parameters, as stored
// (GDI's arguments in reverse order); the size is filled in.
inline Bytes WmfRecordOf(Word function, const std::vector<Word>& parameters) {
  const LongWord words = static_cast<LongWord>(3 + parameters.size());
  Bytes out{static_cast<Byte>(words), static_cast<Byte>(words >> 8), static_cast<Byte>(words >> 16),
            static_cast<Byte>(words >> 24), static_cast<Byte>(function), static_cast<Byte>(function >> 8)};
  for (Word p : parameters) {
    out.push_back(static_cast<Byte>(p));
    out.push_back(static_cast<Byte>(p >> 8));
  }
  return out;
}

// A plain WMF: the header, `records` and the end record.
inline Bytes WmfPageOf(std::vector<Bytes> records) {
  records.push_back(WmfRecordOf(0, {}));
  std::size_t bytes = 18;
  for (const Bytes& r : records) bytes += r.size();
  const LongWord words = static_cast<LongWord>(bytes / 2);
  Bytes out{1, 0, 9, 0, 0, 3,  // in memory, 9-word header, version 3
            static_cast<Byte>(words), static_cast<Byte>(words >> 8), static_cast<Byte>(words >> 16),
            static_cast<Byte>(words >> 24), 0, 0, 0, 0, 0, 0, 0, 0};
  for (const Bytes& r : records) out.insert(out.end(), r.begin(), r.end());
  return out;
}

}  // namespace folian::test
