/*
 * Reads integers, lowest byte first, out of a borrowed span and appends them to a growing vector.
 * The reader holds no position: callers pass each offset, and each read goes through Require, then
 * Has, before it touches the data. The span is not copied, so the bytes must outlive the reader
 * and the spans that Sub hands out.
 */
#pragma once
// Platform-internal: little-endian fields read from untrusted bytes. Every
// read is checked; reading past the end raises EInvalidGraphic.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/types.h"

namespace folian::graphics {

class ByteReader {
 public:
  ByteReader(std::span<const Byte> data, const char* what) : data_(data), what_(what) {}

  std::size_t Size() const { return data_.size(); }
  bool Has(std::size_t offset, std::size_t count) const {
    // Subtracts instead of testing offset + count, which could wrap around; the first test keeps
    // the subtraction from going below zero. With 10 bytes, offset 8 and count 4 the test is 4 <=
    // 2, so false.
    return offset <= data_.size() && count <= data_.size() - offset;
  }
  void Require(std::size_t offset, std::size_t count) const {
    if (!Has(offset, count)) Fail();
  }
  [[noreturn]] void Fail() const { throw EInvalidGraphic(std::string("Invalid ") + what_); }

  Byte U8(std::size_t offset) const {
    Require(offset, 1);
    return data_[offset];
  }
  Word U16(std::size_t offset) const {
    Require(offset, 2);
    return static_cast<Word>(data_[offset] | (data_[offset + 1] << 8));
  }
  LongWord U32(std::size_t offset) const {
    Require(offset, 4);
    return static_cast<LongWord>(data_[offset]) | (static_cast<LongWord>(data_[offset + 1]) << 8) |
           (static_cast<LongWord>(data_[offset + 2]) << 16) | (static_cast<LongWord>(data_[offset + 3]) << 24);
  }
  std::int16_t I16(std::size_t offset) const { return static_cast<std::int16_t>(U16(offset)); }
  Integer I32(std::size_t offset) const { return static_cast<Integer>(U32(offset)); }
  std::span<const Byte> Sub(std::size_t offset, std::size_t count) const {
    Require(offset, count);
    return data_.subspan(offset, count);
  }

 private:
  std::span<const Byte> data_;
  // Kept as a pointer, so the text must outlive the reader.
  const char* what_;
};

// Appends little-endian fields.
inline void PutU16(std::vector<Byte>& out, Word v) {
  out.push_back(static_cast<Byte>(v));
  out.push_back(static_cast<Byte>(v >> 8));
}
inline void PutU32(std::vector<Byte>& out, LongWord v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<Byte>(v >> (8 * i)));
}

}  // namespace folian::graphics
