#pragma once
// Splits rich text into its tokens: braces, control words with their
// parameter, control symbols, \'hh bytes and runs of plain text. Works on
// any bytes: a malformed escape becomes the nearest sensible token and the
// tokenizer always moves forward.
#include <cstddef>
#include <cstdint>
#include <string_view>

struct TRtfToken {
  enum TKind { tkEnd, tkGroupOpen, tkGroupClose, tkWord, tkSymbol, tkHexByte, tkText };
  TKind Kind = tkEnd;
  std::string_view Word;  // tkWord: the letters; tkText: the text bytes
  bool HasParam = false;
  std::int32_t Param = 0;  // clamped to the 32-bit range
  char Symbol = 0;         // tkSymbol: the character after the backslash
  unsigned char Byte = 0;  // tkHexByte
};

class TRtfTokenizer {
 public:
  explicit TRtfTokenizer(std::string_view input) : input_(input) {}

  TRtfToken Next();
  // Steps over the data of \binN; returns false when the input ends first.
  bool SkipBinary(std::int64_t count);

 private:
  TRtfToken ReadControl();
  std::string_view input_;
  std::size_t pos_ = 0;
};
