#pragma once
// Code pages of rich text: the bytes of \'hh escapes and of 8-bit text are in
// the document's code page (\ansicpg) or in that of the current font's
// character set (\fcharset).
#include <map>
#include <memory>
#include <string>

constexpr int kCodePageWestern = 1252;

// The code page of an \fcharset value, or 0 when the set names none of its
// own (the document's code page applies).
int CodePageOfCharset(int charset);

// Decodes byte strings of one code page to UTF-16. Multi-byte code pages
// (932, 936, 949, 950) decode a whole sequence of bytes at once, so escapes
// that split a character over two \'hh still read as one character.
class TCodePageDecoder {
 public:
  explicit TCodePageDecoder(int codePage);
  ~TCodePageDecoder();
  TCodePageDecoder(const TCodePageDecoder&) = delete;
  TCodePageDecoder& operator=(const TCodePageDecoder&) = delete;

  int CodePage() const { return codePage_; }
  // Undecodable bytes become U+FFFD each; nothing is ever dropped silently.
  std::u16string Decode(const std::string& bytes);

 private:
  class TConverter;
  int codePage_;
  std::unique_ptr<TConverter> converter_;  // null for the built-in 1252 table
};

// One decoder per code page, made on first use.
class TCodePageDecoders {
 public:
  TCodePageDecoder& For(int codePage);

 private:
  std::map<int, std::unique_ptr<TCodePageDecoder>> decoders_;
};
