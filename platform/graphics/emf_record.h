#pragma once
// Platform-internal: one record of an enhanced metafile, every access
// checked against the record's size. A record that does not hold what it
// claims raises EInvalidGraphic.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "platform/graphics/meta_player.h"
#include "platform/rtl/types.h"

namespace folian::graphics {

// A sum or difference of record fields, worked out in 64 bits; a result
// that does not fit the 32 bits it is used in makes the record corrupt.
inline Integer Fitting(Int64 value) {
  if (value < INT32_MIN || value > INT32_MAX) CorruptMetafile();
  return static_cast<Integer>(value);
}

inline LongWord Load32(const Byte* p) {
  LongWord v;
  std::memcpy(&v, p, 4);
  return v;
}

class EmfRecord {
 public:
  // `data` is aligned for the record layouts and holds `size` bytes.
  EmfRecord(const Byte* data, std::size_t size) : data_(data), size_(size) {}
  LongWord Type() const { return Load32(data_); }
  std::size_t Size() const { return size_; }
  const Byte* Data() const { return data_; }
  // The record as `T` when it holds at least `need` bytes (sizeof(T) by
  // default). With a smaller `need`, only the fields within it may be read.
  template <typename T>
  const T& As(std::size_t need = sizeof(T)) const {
    if (size_ < need) CorruptMetafile();
    return *reinterpret_cast<const T*>(data_);
  }
  std::span<const Byte> Bytes(std::size_t offset, std::size_t count) const {
    if (offset > size_ || count > size_ - offset) CorruptMetafile();
    return {data_ + offset, count};
  }
  template <typename T>
  std::vector<T> Array(std::size_t offset, std::size_t count) const {
    if (count > size_ / sizeof(T)) CorruptMetafile();
    std::span<const Byte> bytes = Bytes(offset, count * sizeof(T));
    std::vector<T> out(count);
    if (count) std::memcpy(out.data(), bytes.data(), bytes.size());
    return out;
  }

 private:
  const Byte* data_;
  std::size_t size_;
};

}  // namespace folian::graphics
