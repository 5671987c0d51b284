/*
 * Keeps a set as one 64-bit word, so union, difference and intersection are single bitwise
 * operations and the whole set converts to and from an integer unchanged.
 */
#pragma once
// A set of enumeration values, as the class library's set types: the
// ordinal of each member is its bit. Ordinals must be below 64.
#include <cstdint>
#include <initializer_list>

template <typename E>
class TSet {
 public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> members) {
    for (E e : members) Include(e);
  }
  static constexpr TSet FromBits(std::uint64_t bits) {
    TSet s;
    // Bits are taken as they stand: one that matches no enumerator still counts in Empty and in
    // comparison.
    s.bits_ = bits;
    return s;
  }
  constexpr std::uint64_t Bits() const { return bits_; }

  constexpr bool Contains(E e) const { return (bits_ & Bit(e)) != 0; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr TSet& Include(E e) {
    bits_ |= Bit(e);
    return *this;
  }
  constexpr TSet& Exclude(E e) {
    bits_ &= ~Bit(e);
    return *this;
  }

  friend constexpr TSet operator+(TSet a, TSet b) { return FromBits(a.bits_ | b.bits_); }
  friend constexpr TSet operator-(TSet a, TSet b) { return FromBits(a.bits_ & ~b.bits_); }
  friend constexpr TSet operator*(TSet a, TSet b) { return FromBits(a.bits_ & b.bits_); }
  friend constexpr bool operator==(TSet a, TSet b) { return a.bits_ == b.bits_; }

 private:
  static constexpr std::uint64_t Bit(E e) {
    auto ordinal = static_cast<unsigned>(e);
    // Shifting by 64 or more is undefined, so such ordinals give an empty mask: Include adds
    // nothing and Contains answers false.
    return ordinal < 64 ? std::uint64_t{1} << ordinal : 0;
  }
  std::uint64_t bits_ = 0;
};
