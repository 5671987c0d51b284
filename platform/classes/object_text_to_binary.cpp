// Text form of a component stream to the binary stream.
#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classes/object_text.h"
#include "platform/classes/text_float.h"
#include "platform/classes/writer.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_utils.h"

namespace {

// Objects, lists and collections share this limit because each level is a recursive call: level
// 200 is accepted and level 201 raises a parser error, before deep input can exhaust the call
// stack.
constexpr int kMaxNesting = 200;
// Fits in one UTF-16 unit, so ReadString can narrow it to char16_t without loss.
constexpr char32_t kReplacement = 0xFFFD;

enum class TokenKind { End, Symbol, String, Integer, Float, Char };

// Which fields hold data depends on `kind`. A String token fills only `value` and leaves `text`
// empty, while a Float keeps its digits in `text` to be parsed later, once the suffix has settled
// the target type.
struct Token {
  TokenKind kind = TokenKind::End;
  std::string text;    // symbol or number text
  std::string value;   // string: the text in UTF-8
  char ch = 0;         // Char: the character
  char suffix = 0;     // Float: 'S', 'C', 'D' or 0
  Int64 integer = 0;   // Integer: the value
  int line = 1;
};

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Splits the text into the tokens of the component stream's text form.
class Lexer {
 public:
  // Keeps a view, so the caller's text must outlive the lexer. There is no token until the first
  // Next(), which Convert makes.
  explicit Lexer(std::string_view text) : text_(text) {}

  // Reports the line where the current token starts, not the line the scan has reached: an
  // unclosed '{' block is reported at its '{'.
  [[noreturn]] void Fail(const std::string& message) const {
    throw EParserError(message + " on line " + std::to_string(token_.line));
  }
  const Token& Current() const { return token_; }
  // Parsing always holds one token of lookahead, so the start of that token, not `pos_`, marks
  // where the consumed text ends.
  std::size_t Offset() const { return tokenStart_; }

  void Next() {
    SkipBlanks();
    tokenStart_ = pos_;
    // The fresh token has kind End, so the early return below needs no further work, and calling
    // Next() again at the end of the text gives End again.
    token_ = Token();
    token_.line = line_;
    if (pos_ >= text_.size()) return;
    char c = text_[pos_];
    if (IsLetter(c)) {
      std::size_t start = pos_;
      while (pos_ < text_.size() && (IsLetter(text_[pos_]) || IsDigit(text_[pos_]))) ++pos_;
      token_.kind = TokenKind::Symbol;
      token_.text = std::string(text_.substr(start, pos_ - start));
    } else if (c == '\'' || c == '#') {
      ReadString();
    } else if (c == '$') {
      ReadHex();
    } else if (IsDigit(c) || (c == '-' && pos_ + 1 < text_.size() && IsDigit(text_[pos_ + 1]))) {
      // A '-' starts a number only when a digit follows directly; otherwise it becomes a Char
      // token.
      ReadNumber();
    } else {
      token_.kind = TokenKind::Char;
      token_.ch = c;
      ++pos_;
    }
  }

  // Hex digit pairs up to the closing '}' (the '{' is the current token).
  std::vector<Byte> ReadHexBlock() {
    // Reads characters instead of tokens, since hex such as 0A0B0C would otherwise split into
    // numbers and symbols. On return `pos_` is past the '}' but the current token is still the
    // '{', so the caller has to call Next().
    std::vector<Byte> bytes;
    // The first digit of an unfinished pair, or -1 when none is waiting. Blanks and line breaks
    // may fall anywhere, even inside a pair: "0A 0 B" gives the bytes 10 and 11.
    int high = -1;
    while (true) {
      SkipBlanks();
      if (pos_ >= text_.size()) Fail("'}' expected");
      char c = text_[pos_++];
      if (c == '}') break;
      int digit = HexValue(c);
      if (digit < 0) Fail("Invalid binary value");
      if (high < 0) {
        high = digit;
      } else {
        bytes.push_back(static_cast<Byte>(high * 16 + digit));
        high = -1;
      }
    }
    if (high >= 0) Fail("Invalid binary value");
    return bytes;
  }

 private:
  void SkipBlanks() {
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and be
    // skipped as blanks. Only the line feed counts a line, so CR LF counts once.
    while (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) <= ' ') {
      if (text_[pos_] == '\n') ++line_;
      ++pos_;
    }
  }

  // Quoted runs and #nnn codes, side by side, form one string.
  void ReadString() {
    // Collected as UTF-16 so that two codes that are halves of a surrogate pair can meet:
    // #55357#56832 is D83D DE00, which ends up as the single character U+1F600.
    std::u16string units;
    auto addCodePoint = [&units](char32_t cp) {
      if (cp >= 0x10000) {
        // For U+1F600 this leaves 0xF600; its upper bits 0x3D give D83D and its lower ten bits
        // 0x200 give DE00.
        cp -= 0x10000;
        units.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        units.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
      } else {
        units.push_back(static_cast<char16_t>(cp));
      }
    };
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (c == '\'') {
        // The encoding is decided for each quoted run on its own, after its closing quote, so one
        // string may mix UTF-8 runs and Windows-1252 runs.
        std::string run;
        ++pos_;
        while (true) {
          if (pos_ >= text_.size() || text_[pos_] == '\r' || text_[pos_] == '\n') Fail("Unterminated string");
          if (text_[pos_] == '\'') {
            // Two quotes in a row stand for one quote inside the run; a single one closes it.
            if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
              run.push_back('\'');
              pos_ += 2;
              continue;
            }
            ++pos_;
            break;
          }
          run.push_back(text_[pos_++]);
        }
        // Text written by older programs holds Windows-1252 bytes.
        units += Utf8ToUtf16(IsValidUtf8(run) ? run : Cp1252ToUtf8(run));
      } else if (c == '#') {
        ++pos_;
        std::uint32_t code = 0;
        int digits = 0;
        bool hex = pos_ < text_.size() && text_[pos_] == '$';
        if (hex) ++pos_;
        while (pos_ < text_.size() && (hex ? HexValue(text_[pos_]) >= 0 : IsDigit(text_[pos_]))) {
          code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(hex ? HexValue(text_[pos_]) : text_[pos_] - '0');
          ++pos_;
          // Eight digits, decimal or hex, still fit in 32 bits, so `code` cannot wrap around and
          // slip under the range check below.
          if (++digits > 8) Fail("Invalid character code");
        }
        if (digits == 0 || code > 0x10FFFF) Fail("Invalid character code");
        // A UTF-16 unit at a time (surrogate pairs) is how wide text was
        // written before; pairs are joined below.
        if (code >= 0xD800 && code < 0xE000)
          units.push_back(static_cast<char16_t>(code));
        else
          addCodePoint(code);
      } else {
        // A blank also ends the string here; pieces set apart by blanks or line breaks need a '+',
        // which ConvertValue handles.
        break;
      }
    }
    // Lone surrogates cannot be UTF-8.
    std::u16string clean;
    for (std::size_t i = 0; i < units.size(); ++i) {
      char16_t u = units[i];
      bool high = u >= 0xD800 && u < 0xDC00;
      bool low = u >= 0xDC00 && u < 0xE000;
      if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
        clean.push_back(u);
        // Takes the low half together with its high half; without the increment the next pass
        // would see it as a lone surrogate and replace it.
        clean.push_back(units[++i]);
      } else if (high || low) {
        clean.push_back(static_cast<char16_t>(kReplacement));
      } else {
        clean.push_back(u);
      }
    }
    token_.kind = TokenKind::String;
    token_.value = Utf16ToUtf8(clean);
  }

  void ReadHex() {
    ++pos_;
    std::uint64_t value = 0;
    int digits = 0;
    while (pos_ < text_.size() && HexValue(text_[pos_]) >= 0) {
      value = value * 16 + static_cast<std::uint64_t>(HexValue(text_[pos_++]));
      if (++digits > 16) Fail("Invalid integer value");
    }
    if (digits == 0) Fail("Invalid integer value");
    token_.kind = TokenKind::Integer;
    // Sixteen digits fill all 64 bits and are taken as two's complement, so $FFFFFFFFFFFFFFFF is
    // -1 while $FF is 255.
    token_.integer = static_cast<Int64>(value);
    token_.text = std::to_string(token_.integer);
  }

  void ReadNumber() {
    std::size_t start = pos_;
    bool isFloat = false;
    if (text_[pos_] == '-') ++pos_;
    while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '.') {
      isFloat = true;
      ++pos_;
      while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
      // The exponent is consumed only if a digit follows the 'e' and its optional sign. Otherwise
      // the 'e' stays unread: "1e" gives the integer 1 and then the symbol "e".
      std::size_t mark = pos_ + 1;
      if (mark < text_.size() && (text_[mark] == '+' || text_[mark] == '-')) ++mark;
      if (mark < text_.size() && IsDigit(text_[mark])) {
        isFloat = true;
        pos_ = mark;
        while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
      }
    }
    // Taken before the suffix is looked at, so the float parsers get the number without its
    // letter.
    token_.text = std::string(text_.substr(start, pos_ - start));
    if (pos_ < text_.size()) {
      // Clearing this bit turns a lower-case ASCII letter into upper case, so "1.5d" and "1.5D"
      // both get the suffix 'D'.
      char s = static_cast<char>(text_[pos_] & ~0x20);
      if (s == 'S' || s == 'C' || s == 'D') {
        // The letter is a suffix only when it stands alone: "5D" is a date, but "5Days" is the
        // integer 5 followed by the symbol "Days".
        bool followedByName = pos_ + 1 < text_.size() && (IsLetter(text_[pos_ + 1]) || IsDigit(text_[pos_ + 1]));
        if (!followedByName) {
          token_.suffix = s;
          // A suffix makes even a number without a point a Float, because it selects a floating,
          // currency or date value type.
          isFloat = true;
          ++pos_;
        }
      }
    }
    if (isFloat) {
      token_.kind = TokenKind::Float;
      return;
    }
    bool negative = token_.text[0] == '-';
    std::uint64_t magnitude = 0;
    for (char d : std::string_view(token_.text).substr(negative ? 1 : 0)) {
      // Checked before multiplying: up to this bound, ten times the magnitude plus a digit of 9
      // still fits in 64 unsigned bits.
      if (magnitude > (UINT64_MAX - 9) / 10) Fail("Invalid integer value");
      magnitude = magnitude * 10 + static_cast<std::uint64_t>(d - '0');
    }
    // The negative side reaches one further: -9223372036854775808 is accepted, 9223372036854775808
    // is not.
    if (magnitude > static_cast<std::uint64_t>(INT64_MAX) + (negative ? 1 : 0)) Fail("Invalid integer value");
    token_.kind = TokenKind::Integer;
    // Negated while still unsigned, since the lowest Int64 has no positive counterpart to negate.
    token_.integer = negative ? static_cast<Int64>(0 - magnitude) : static_cast<Int64>(magnitude);
  }

  std::string_view text_;
  // The first character not yet scanned, normally just past the current token; `line_` belongs to
  // this position, `token_.line` to the token's start.
  std::size_t pos_ = 0;
  std::size_t tokenStart_ = 0;
  int line_ = 1;
  Token token_;
};

// Recursive descent with one token of lookahead, writing while it parses, so an error leaves the
// output written so far in place. Each Convert method starts with the first token of its construct
// as the current one; all but ConvertFloat leave the token after the construct current, and there
// ConvertValue makes that step.
class TextToBinary {
 public:
  TextToBinary(Lexer& lexer, TStream& output) : lexer_(lexer), output_(output), writer_(output) {}

  void Convert() {
    lexer_.Next();
    writer_.WriteSignature();
    ConvertObject();
  }

 private:
  const Token& Tok() const { return lexer_.Current(); }
  bool SymbolIs(const char* word) const { return Tok().kind == TokenKind::Symbol && SameText(Tok().text, word); }
  bool CharIs(char c) const { return Tok().kind == TokenKind::Char && Tok().ch == c; }
  void ExpectChar(char c) {
    if (!CharIs(c)) lexer_.Fail(std::string("'") + c + "' expected");
  }
  std::string ExpectSymbol() {
    if (Tok().kind != TokenKind::Symbol) lexer_.Fail("Identifier expected");
    // Copied first, because Next() overwrites the token. The other methods save token data before
    // advancing for the same reason.
    std::string text = Tok().text;
    lexer_.Next();
    return text;
  }
  void Enter() {
    // The caller lowers `depth_` again on its normal exit. A failure skips that, which does no
    // harm as the exception ends the whole conversion.
    if (++depth_ > kMaxNesting) lexer_.Fail("Nested too deeply");
  }
  // A bracketed index ("[3]" after a class name or an item), from its
  // opening bracket on: the binary form holds it as a 32-bit integer.
  int ExpectIndex() {
    lexer_.Next();
    // The token holds 64 bits, so the range is checked before the cast below could cut off the
    // upper half.
    if (Tok().kind != TokenKind::Integer || Tok().integer < INT32_MIN || Tok().integer > INT32_MAX)
      lexer_.Fail("Integer expected");
    const int index = static_cast<int>(Tok().integer);
    lexer_.Next();
    ExpectChar(']');
    lexer_.Next();
    return index;
  }
  bool AtObject() const { return SymbolIs("object") || SymbolIs("inherited") || SymbolIs("inline"); }

  void ConvertObject() {
    Enter();
    TFilerFlags flags;
    if (SymbolIs("inherited"))
      flags.Include(ffInherited);
    else if (SymbolIs("inline"))
      flags.Include(ffInline);
    else if (!SymbolIs("object"))
      lexer_.Fail("'object' expected");
    lexer_.Next();
    // Whether this symbol is the name or the class is known only from the next token: with a ':'
    // it was the name, without one it is the class and the name stays empty.
    std::string className = ExpectSymbol();
    std::string objectName;
    if (CharIs(':')) {
      lexer_.Next();
      objectName = className;
      className = ExpectSymbol();
    }
    int childPos = 0;
    if (CharIs('[')) {
      childPos = ExpectIndex();
      flags.Include(ffChildPos);
    }
    // Written only now because the flags and the position come first in the call but the '[' index
    // comes last in the text. Without an index, 0 is passed and ffChildPos is not set.
    writer_.WriteComponentHeader(flags, childPos, className, objectName);
    while (!SymbolIs("end") && !AtObject()) ConvertProperty();
    // Closes the property list, even when it is empty; the second list end below closes the
    // children. Once a child has begun, only further objects may follow before "end".
    writer_.WriteListEnd();
    while (!SymbolIs("end")) ConvertObject();
    writer_.WriteListEnd();
    // Steps past "end". For the outermost object this sets the offset at which ObjectTextToBinary
    // leaves the input.
    lexer_.Next();
    --depth_;
  }

  void ConvertProperty() {
    // Text that stops before an object's "end" fails here with "Identifier expected", which also
    // keeps the property loop in ConvertObject from running on at the end of the text.
    std::string name = ExpectSymbol();
    // A dotted name such as Font.Name is written as one string, not as nested levels.
    while (CharIs('.')) {
      lexer_.Next();
      name += "." + ExpectSymbol();
    }
    writer_.WriteStr(name);
    ExpectChar('=');
    lexer_.Next();
    ConvertValue();
  }

  void ConvertValue() {
    switch (Tok().kind) {
      case TokenKind::String: {
        std::string text = Tok().value;
        lexer_.Next();
        while (CharIs('+')) {
          lexer_.Next();
          if (Tok().kind != TokenKind::String) lexer_.Fail("String expected");
          text += Tok().value;
          lexer_.Next();
        }
        writer_.WriteString(text);
        return;
      }
      case TokenKind::Symbol: {
        std::string ident = ExpectSymbol();
        while (CharIs('.')) {
          lexer_.Next();
          ident += "." + ExpectSymbol();
        }
        writer_.WriteIdent(ident);
        return;
      }
      case TokenKind::Integer:
        writer_.WriteInteger(Tok().integer);
        lexer_.Next();
        return;
      case TokenKind::Float:
        ConvertFloat();
        lexer_.Next();
        return;
      case TokenKind::Char:
        // Punctuation is told apart by the second switch; the other kinds have returned or failed
        // by then.
        break;
      case TokenKind::End:
        lexer_.Fail("Property value expected");
    }
    switch (Tok().ch) {
      case '[': ConvertSet(); return;
      case '(': ConvertList(); return;
      case '{': {
        std::vector<Byte> bytes = lexer_.ReadHexBlock();
        writer_.WriteBinary(bytes.data(), static_cast<Int64>(bytes.size()));
        // ReadHexBlock leaves the '{' as the current token, so this moves to the first token after
        // the '}'.
        lexer_.Next();
        return;
      }
      case '<': ConvertCollection(); return;
      default: lexer_.Fail("Invalid property value");
    }
  }

  // Writes the low `bytes` bytes of `bits`, lowest first, whatever the host's byte order: the
  // single 1.0 is 0x3F800000 and goes out as 00 00 80 3F. `bytes` may be at most 8, the size of
  // the buffer.
  void WriteRaw(TValueType type, std::uint64_t bits, int bytes) {
    writer_.WriteValue(type);
    Byte raw[8];
    for (int i = 0; i < bytes; ++i) raw[i] = static_cast<Byte>(bits >> (8 * i));
    output_.WriteBuffer(raw, bytes);
  }

  void ConvertFloat() {
    // A reference into the current token, valid only until the next Next(); this is why
    // ConvertValue advances after the call.
    const std::string& text = Tok().text;
    // Handled before the floating parse, so a currency amount goes to its 64-bit integer without
    // passing through a long double here.
    if (Tok().suffix == 'C') {
      std::optional<std::int64_t> units = ParseStreamCurrency(text);
      if (!units) lexer_.Fail("Invalid floating point value");
      WriteRaw(vaCurrency, static_cast<std::uint64_t>(*units), 8);
      return;
    }
    std::optional<long double> value = ParseStreamFloat(text);
    if (!value) lexer_.Fail("Invalid floating point value");
    if (Tok().suffix == 'S') {
      float single = static_cast<float>(*value);
      // A number can be valid as a long double and still be too large for the narrower type: 1e39S
      // becomes infinity as a float and is refused.
      if (!std::isfinite(single)) lexer_.Fail("Invalid floating point value");
      WriteRaw(vaSingle, std::bit_cast<std::uint32_t>(single), 4);
    } else if (Tok().suffix == 'D') {
      double date = static_cast<double>(*value);
      if (!std::isfinite(date)) lexer_.Fail("Invalid floating point value");
      WriteRaw(vaDate, std::bit_cast<std::uint64_t>(date), 8);
    } else {
      writer_.WriteFloat(*value);
    }
  }

  // The stream has no element count: [a, b] becomes the set marker, "a", "b" and an empty string
  // as terminator, and [] just the marker and the terminator.
  void ConvertSet() {
    lexer_.Next();
    writer_.WriteValue(vaSet);
    if (!CharIs(']')) {
      while (true) {
        if (Tok().kind == TokenKind::Integer) {
          // Elements are stored as strings, so a number is written as decimal text; $10 becomes
          // "16".
          writer_.WriteStr(std::to_string(Tok().integer));
          lexer_.Next();
        } else {
          writer_.WriteStr(ExpectSymbol());
        }
        if (CharIs(']')) break;
        ExpectChar(',');
        // After a comma another element is required, so "[a, ]" fails in ExpectSymbol.
        lexer_.Next();
      }
    }
    writer_.WriteStr("");
    lexer_.Next();
  }

  void ConvertList() {
    Enter();
    lexer_.Next();
    writer_.WriteListBegin();
    while (!CharIs(')')) {
      // Gives the missing bracket as the reason; ConvertValue would also stop here, but with
      // "Property value expected".
      if (Tok().kind == TokenKind::End) lexer_.Fail("')' expected");
      // Values follow one another without a separator, and each may itself be a list or a
      // collection, which is why Enter counts here too.
      ConvertValue();
    }
    writer_.WriteListEnd();
    lexer_.Next();
    --depth_;
  }

  void ConvertCollection() {
    Enter();
    lexer_.Next();
    writer_.WriteValue(vaCollection);
    while (!CharIs('>')) {
      if (!SymbolIs("item")) lexer_.Fail("'item' expected");
      lexer_.Next();
      // The optional index goes before the item's list marker, as a plain integer value.
      if (CharIs('[')) writer_.WriteInteger(ExpectIndex());
      writer_.WriteListBegin();
      while (!SymbolIs("end")) {
        if (Tok().kind == TokenKind::End) lexer_.Fail("'end' expected");
        ConvertProperty();
      }
      // Ends this item's properties; the list end after the loop closes the collection itself.
      writer_.WriteListEnd();
      lexer_.Next();
    }
    writer_.WriteListEnd();
    lexer_.Next();
    --depth_;
  }

  Lexer& lexer_;
  TStream& output_;
  TWriter writer_;
  int depth_ = 0;
};

}  // namespace

void ObjectTextToBinary(TStream& input, TStream& output) {
  Int64 start = input.Position();
  // A position beyond the end of the stream gives size 0, so the conversion fails with "'object'
  // expected" instead of asking for a negative length.
  Int64 size = std::max<Int64>(0, input.Size() - start);
  // Takes everything up to the end of the stream, including text after the object, since where the
  // object ends is known only after parsing. Offsets in this buffer count from `start`.
  std::string text(static_cast<std::size_t>(size), '\0');
  input.ReadBuffer(text.data(), size);
  Lexer lexer(text);
  TextToBinary(lexer, output).Convert();
  // The lexer stands on the token after the object's "end".
  input.SetPosition(start + static_cast<Int64>(lexer.Offset()));
}
