/*
 * Cuts the input into tokens on demand: each call of Next returns one, and pos_ is the only state
 * carried between calls. Next deals with line ends, braces and text itself and hands a backslash
 * to ReadControl. Words and text are views into the input, so its bytes must outlive the tokens.
 * SkipBinary moves the same pos_, so it has to be called before Next reads on into the binary
 * data.
 */
#include "platform/richtext/rtf_tokenizer.h"

#include <limits>

namespace {

constexpr std::size_t kMaxWordLength = 32;
// Ten digits make at most 9,999,999,999, which the 64-bit sum holds, so it cannot overflow before
// it is clamped.
constexpr int kMaxParamDigits = 10;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool EndsText(char c) { return c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n'; }

}  // namespace

TRtfToken TRtfTokenizer::Next() {
  TRtfToken token;
  while (pos_ < input_.size()) {
    char c = input_[pos_];
    if (c == '\r' || c == '\n') {  // line ends in rich text carry no meaning
      ++pos_;
      continue;
    }
    if (c == '{' || c == '}') {
      ++pos_;
      token.Kind = c == '{' ? TRtfToken::tkGroupOpen : TRtfToken::tkGroupClose;
      return token;
    }
    if (c == '\\') return ReadControl();
    // The byte here is none of those EndsText accepts, so the run holds at least one byte and pos_
    // moves on.
    std::size_t start = pos_;
    while (pos_ < input_.size() && !EndsText(input_[pos_])) ++pos_;
    token.Kind = TRtfToken::tkText;
    token.Word = input_.substr(start, pos_ - start);
    return token;
  }
  return token;
}

TRtfToken TRtfTokenizer::ReadControl() {
  TRtfToken token;
  ++pos_;  // the backslash
  if (pos_ >= input_.size()) return token;
  char c = input_[pos_];
  if (!IsLetter(c)) {
    ++pos_;
    if (c == '\'') {
      int high = pos_ < input_.size() ? HexValue(input_[pos_]) : -1;
      int low = pos_ + 1 < input_.size() ? HexValue(input_[pos_ + 1]) : -1;
      if (high < 0 || low < 0) {  // a broken escape: drop it and its one good digit
        // With \'4z the 4 is dropped and z starts the next text; with \'zz both letters stay as
        // text.
        if (high >= 0) ++pos_;
        token.Kind = TRtfToken::tkSymbol;
        token.Symbol = '\'';
        return token;
      }
      pos_ += 2;
      token.Kind = TRtfToken::tkHexByte;
      token.Byte = static_cast<unsigned char>(high * 16 + low);
      return token;
    }
    if (c == '\r' || c == '\n') c = '\n';  // a backslash before a line end is a paragraph end
    token.Kind = TRtfToken::tkSymbol;
    token.Symbol = c;
    return token;
  }
  std::size_t start = pos_;
  while (pos_ < input_.size() && IsLetter(input_[pos_])) ++pos_;
  token.Kind = TRtfToken::tkWord;
  // An over-long word is kept whole so it matches no known word.
  token.Word = input_.substr(start, pos_ - start);
  // The view is cut to 33 letters, one over the limit. pos_ is already past the whole word, so the
  // remainder does not turn up as text.
  if (token.Word.size() > kMaxWordLength) token.Word = input_.substr(start, kMaxWordLength + 1);
  bool negative = false;
  // A minus without a digit after it is left in the input as text.
  if (pos_ + 1 < input_.size() && input_[pos_] == '-' && IsDigit(input_[pos_ + 1])) {
    negative = true;
    ++pos_;
  }
  if (pos_ < input_.size() && IsDigit(input_[pos_])) {
    std::int64_t value = 0;
    int digits = 0;
    // Digits after the tenth are consumed but not added, so they do not leak into the text.
    while (pos_ < input_.size() && IsDigit(input_[pos_])) {
      if (digits++ < kMaxParamDigits) value = value * 10 + (input_[pos_] - '0');
      ++pos_;
    }
    if (negative) value = -value;
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    token.HasParam = true;
    token.Param = static_cast<std::int32_t>(value < low ? low : value > high ? high : value);
  }
  if (pos_ < input_.size() && input_[pos_] == ' ') ++pos_;  // the delimiting space belongs to the word
  return token;
}

bool TRtfTokenizer::SkipBinary(std::int64_t count) {
  if (count < 0) return true;
  std::size_t left = input_.size() - pos_;
  // Comparing with the bytes left avoids a sum of pos_ and count that could wrap.
  if (static_cast<std::uint64_t>(count) > left) {
    pos_ = input_.size();
    return false;
  }
  pos_ += static_cast<std::size_t>(count);
  return true;
}
