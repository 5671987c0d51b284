#pragma once
// Platform-internal: the WMF records the player draws or keeps state from,
// one handler per record type, found through one table. A handler raises
// EInvalidGraphic for a record that does not hold what it claims.
#include <cstddef>
#include <span>

#include "platform/graphics/meta_player.h"

namespace folian::graphics {

// One record; pointers that the record layouts hand out are checked to lie
// inside it.
class WmfRecord {
 public:
  WmfRecord(const Byte* data, std::size_t size) : data_(data), size_(size) {}
  const char* Contents() const { return reinterpret_cast<const char*>(data_); }
  Word Function() const { return static_cast<Word>(data_[4] | (data_[5] << 8)); }
  // The record type: the low byte of the function number.
  Word Type() const { return Function() & 0xFF; }
  std::size_t Size() const { return size_; }
  std::span<const Byte> Bytes() const { return {data_, size_}; }
  // Bytes from `p` (inside the record) to its end, at least `count`.
  std::span<const Byte> From(const char* p, std::size_t count = 0) const {
    const Byte* at = reinterpret_cast<const Byte*>(p);
    if (!p || at < data_ || at > data_ + size_ || static_cast<std::size_t>(data_ + size_ - at) < count)
      CorruptMetafile();
    return {at, static_cast<std::size_t>(data_ + size_ - at)};
  }

 private:
  const Byte* data_;
  std::size_t size_;
};

// What the handlers share while one metafile plays.
struct WmfPlayback {
  MetaPlayer& player;
};

using WmfHandler = void (*)(WmfPlayback& playback, const WmfRecord& record);

// The handler of a record type; none for kinds the player does not draw.
WmfHandler WmfHandlerFor(Word type);

// What the record layout's getters answer: 0 for a record too short.
inline void CheckWmfField(int ok) {
  if (!ok) CorruptMetafile();
}

// Pictures (wmf_picture_records.cpp).
void PlayStretchDib(WmfPlayback& playback, const WmfRecord& record);
void PlayDibStretchBlt(WmfPlayback& playback, const WmfRecord& record);
void PlayDibBitBlt(WmfPlayback& playback, const WmfRecord& record);
void PlaySetDibToDevice(WmfPlayback& playback, const WmfRecord& record);
void PlayDibCreatePatternBrush(WmfPlayback& playback, const WmfRecord& record);

}  // namespace folian::graphics
