#pragma once
// Format with the class library's directives over a type-safe argument list:
//   "%" [index ":"] ["-"] [width] ["." precision] type
// index, width and precision may be "*" (taken from the next Integer
// argument). Types (either case): d u x (Integer or Int64; precision is the
// minimum digits), e f g n m (floating; n adds thousand separators, m is
// currency), s (string or char; precision cuts), p (pointer), "%%" a percent.
// A directive that is malformed, has no argument or does not fit its
// argument's type raises EConvertError
// "Format '<format>' invalid or incompatible with argument".
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/rtl/format_settings.h"
#include "platform/rtl/types.h"

class TVarRec {
 public:
  enum class Kind { Integer, Int64, Extended, String, Pointer };

  // Signed integers of up to 32 bits are Integer, wider ones Int64 (an
  // unsigned 64-bit value wraps).
  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
  TVarRec(T value)  // NOLINT: implicit by design
      : kind_(Narrow<T>() ? Kind::Integer : Kind::Int64), integer_(static_cast<Int64>(value)) {}
  template <std::floating_point T>
  TVarRec(T value) : kind_(Kind::Extended), extended_(static_cast<Extended>(value)) {}  // NOLINT
  TVarRec(char c) : kind_(Kind::String), string_(1, c) {}                                // NOLINT
  TVarRec(const char* s) : kind_(Kind::String), string_(s ? s : "") {}                   // NOLINT
  TVarRec(std::string s) : kind_(Kind::String), string_(std::move(s)) {}                 // NOLINT
  TVarRec(std::string_view s) : kind_(Kind::String), string_(s) {}                       // NOLINT
  TVarRec(const void* p) : kind_(Kind::Pointer), pointer_(p) {}                          // NOLINT
  TVarRec(std::nullptr_t) : kind_(Kind::Pointer) {}                                      // NOLINT
  TVarRec(bool) = delete;  // no Boolean directive

  Kind kind() const { return kind_; }
  Integer AsInteger() const { return static_cast<Integer>(integer_); }
  Int64 AsInt64() const { return integer_; }
  Extended AsExtended() const { return extended_; }
  const std::string& AsString() const { return string_; }
  const void* AsPointer() const { return pointer_; }

 private:
  template <typename T>
  static constexpr bool Narrow() {
    return std::is_signed_v<T> ? sizeof(T) <= 4 : sizeof(T) < 4;
  }

  Kind kind_;
  Int64 integer_ = 0;
  Extended extended_ = 0;
  const void* pointer_ = nullptr;
  std::string string_;
};

std::string Format(std::string_view format, std::span<const TVarRec> args);
std::string Format(std::string_view format, std::span<const TVarRec> args, const TFormatSettings& settings);
inline std::string Format(std::string_view format, std::initializer_list<TVarRec> args) {
  return Format(format, std::span<const TVarRec>(args.begin(), args.size()));
}
