/*
 * Turns text into a name gtest accepts, one byte at a time: ParamName keeps what IsNameChar
 * accepts and hands the rest, blanks aside, to Spelled, which looks in kSymbolWords first.
 */
#include "tests/support/param_names.h"

#include <cstdio>

namespace folian::test {

namespace {

struct SymbolWord {
  char symbol;
  const char* word;
};

constexpr SymbolWord kSymbolWords[] = {
    {'+', "Plus"},        {'-', "Minus"},       {'*', "Star"},      {'/', "Slash"},      {'\\', "Backslash"},
    {'=', "Eq"},          {'<', "Lt"},          {'>', "Gt"},        {'(', "Open"},       {')', "Close"},
    {'[', "OpenSquare"},  {']', "CloseSquare"}, {'{', "OpenBrace"}, {'}', "CloseBrace"}, {'\'', "Quote"},
    {'"', "DoubleQuote"}, {'`', "Backquote"},   {',', "Comma"},     {'.', "Dot"},        {':', "Colon"},
    {';', "Semicolon"},   {'#', "Hash"},        {'|', "Bar"},       {'%', "Percent"},    {'&', "Amp"},
    {'!', "Bang"},        {'?', "Question"},    {'$', "Dollar"},    {'@', "At"},         {'^', "Caret"},
    {'~', "Tilde"},       {'\t', "Tab"},        {'\n', "Newline"},  {'\r', "Return"}};

// Plain ASCII ranges, so the locale has no say.
bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::string Spelled(char c) {
  for (const SymbolWord& s : kSymbolWords)
    if (s.symbol == c) return s.word;
  char hex[8];
  // A byte without a word becomes X and two hex digits, so "é" in UTF-8 gives "XC3XA9"; without
  // the unsigned cast a negative char would widen to eight digits.
  std::snprintf(hex, sizeof hex, "X%02X", static_cast<unsigned char>(c));
  return hex;
}

}  // namespace

std::string ParamName(std::string_view text) {
  // gtest refuses an empty name.
  if (text.empty()) return "Empty";
  std::string name;
  for (char c : text) {
    if (IsNameChar(c))
      name += c;
    else if (c == ' ')
      name += '_';
    else
      name += Spelled(c);
  }
  return name;
}

}  // namespace folian::test
