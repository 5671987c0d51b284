// Binary component stream to its text form.
#include <algorithm>
#include <string>

#include "platform/classes/object_text.h"
#include "platform/classes/reader.h"
#include "platform/classes/text_float.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/exceptions.h"

namespace {

// Strings longer than this go on lines of their own, in pieces of about
// this many characters joined by "+".
constexpr std::size_t kLineLength = 64;
// Objects, lists, long strings and collections all count towards this, so a damaged stream raises
// EReadError before the recursion can run through the stack.
constexpr int kMaxNesting = 200;
constexpr std::size_t kBytesPerLine = 32;

// Joins surrogate pairs so that a character beyond U+FFFF gets one # code: D83D DE00 gives 0x10000
// + (0x3D << 10) + 0x200 = 0x1F600. A surrogate without its partner keeps its own value.
std::u32string CodePoints(const std::string& utf8) {
  std::u16string units = Utf8ToUtf16(utf8);
  std::u32string points;
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t unit = units[i];
    if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
      points.push_back(0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else {
      points.push_back(unit);
    }
  }
  return points;
}

// The quote is left out so that a quoted run never has to double it; it goes out as #39 instead.
bool Printable(char32_t c) { return c >= U' ' && c <= U'~' && c != U'\''; }

// Walks the stream by recursive descent. Each Convert method reads exactly its own part from the
// shared reader and writes the text at once, so the order of reads is the stream layout and cannot
// be changed.
class BinaryToText {
 public:
  BinaryToText(TReader& reader, TStream& output) : reader_(reader), output_(output) {}

  // An object is its header, a list of properties and a list of children, each list with its own
  // end mark. Both marks are read even when the lists are empty.
  void ConvertObject() {
    ConvertHeader();
    // Entered after the header, so the header stays at the parent's level and the properties and
    // children stand one level deeper.
    Enter();
    while (!reader_.EndOfList()) ConvertProperty();
    reader_.ReadListEnd();
    while (!reader_.EndOfList()) ConvertObject();
    reader_.ReadListEnd();
    // Lowered before the indent is written, so "end" lines up with the header.
    --level_;
    WriteIndent();
    Write("end\r\n");
  }

 private:
  void Write(const std::string& text) { output_.WriteBuffer(text.data(), static_cast<Int64>(text.size())); }
  void WriteIndent() { Write(std::string(2 * static_cast<std::size_t>(level_), ' ')); }
  // Each successful call is paired with a --level_ in the caller. After a throw the level stays
  // raised, which is harmless because the conversion is abandoned.
  void Enter() {
    if (++level_ > kMaxNesting) throw EReadError("Component stream nested too deeply");
  }
  void NewLine() {
    Write("\r\n");
    WriteIndent();
  }

  // The stream holds the class name before the object name, while the text puts the name first, so
  // both are read before either is written.
  void ConvertHeader() {
    TFilerFlags flags;
    int childPos;
    reader_.ReadPrefix(flags, childPos);
    std::string className = reader_.ReadStr();
    std::string name = reader_.ReadStr();
    WriteIndent();
    // Only one keyword fits, so ffInherited wins when ffInline is set too.
    if (flags.Contains(ffInherited))
      Write("inherited ");
    else if (flags.Contains(ffInline))
      Write("inline ");
    else
      Write("object ");
    if (!name.empty()) Write(name + ": ");
    Write(className);
    if (flags.Contains(ffChildPos)) Write(" [" + std::to_string(childPos) + "]");
    Write("\r\n");
  }

  void ConvertProperty() {
    WriteIndent();
    Write(reader_.ReadStr() + " = ");
    ConvertValue();
    Write("\r\n");
  }

  // NextValue only looks at the type; it is still in the stream, so each case either consumes it
  // with ReadValue or leaves it to a typed read such as ReadFloat.
  void ConvertValue() {
    TValueType type = reader_.NextValue();
    switch (type) {
      case vaList:
        reader_.ReadValue();
        Write("(");
        Enter();
        while (!reader_.EndOfList()) {
          NewLine();
          ConvertValue();
        }
        reader_.ReadListEnd();
        --level_;
        Write(")");
        return;
      case vaInt8:
      case vaInt16:
      case vaInt32:
      case vaInt64:
        Write(std::to_string(reader_.ReadInt64()));
        return;
      case vaExtended:
        Write(FormatStreamExtended(reader_.ReadFloat()));
        return;
      case vaSingle:
        // The suffixes S, D and C keep the value's type in the text; without one, the way back
        // would write the number as a plain float.
        Write(FormatStreamSingle(static_cast<float>(reader_.ReadFloat())) + "S");
        return;
      case vaDate:
        Write(FormatStreamDouble(static_cast<double>(reader_.ReadFloat())) + "D");
        return;
      // Read as a raw little-endian integer, not through ReadFloat, so no floating rounding comes
      // in. The bytes 10 27 followed by six zeros give 10000 units.
      case vaCurrency: {
        reader_.ReadValue();
        Byte raw[8];
        reader_.Read(raw, sizeof raw);
        std::uint64_t units = 0;
        for (int i = 0; i < 8; ++i) units |= static_cast<std::uint64_t>(raw[i]) << (8 * i);
        Write(FormatStreamCurrency(static_cast<std::int64_t>(units)) + "C");
        return;
      }
      case vaString:
      case vaLString:
      case vaWString:
      case vaUTF8String:
        ConvertString(reader_.ReadString());
        return;
      case vaIdent:
      case vaFalse:
      case vaTrue:
      case vaNil:
      case vaNull:
        Write(reader_.ReadIdent());
        return;
      case vaBinary:
        ConvertBinary();
        return;
      case vaSet: {
        reader_.ReadValue();
        Write("[");
        bool first = true;
        // An empty name ends the set, so an empty set comes out as "[]".
        for (std::string name = reader_.ReadStr(); !name.empty(); name = reader_.ReadStr()) {
          if (!first) Write(", ");
          Write(name);
          first = false;
        }
        Write("]");
        return;
      }
      case vaCollection:
        ConvertCollection();
        return;
    }
    throw EReadError("Invalid value type " + std::to_string(static_cast<int>(type)) + " in the stream");
  }

  // A text of 100 letters starts on a new line as a run of 64, then " +", then a run of 36 on the
  // next line. The limit counts characters of the value, so #233 counts as one.
  void ConvertString(const std::string& utf8) {
    std::u32string text = CodePoints(utf8);
    std::size_t length = text.size();
    if (length == 0) {
      Write("''");
      return;
    }
    Enter();
    if (length > kLineLength) NewLine();
    std::size_t i = 0;
    std::size_t lineStart = 0;
    while (i < length) {
      bool lineBreak = false;
      if (Printable(text[i])) {
        std::size_t start = i;
        do ++i;
        while (i < length && Printable(text[i]) && i - lineStart < kLineLength);
        lineBreak = i - lineStart >= kLineLength;
        std::string run;
        // The narrowing loses nothing, since Printable lets only ASCII through.
        for (std::size_t k = start; k < i; ++k) run.push_back(static_cast<char>(text[k]));
        Write("'" + run + "'");
      } else {
        Write("#" + std::to_string(static_cast<std::uint32_t>(text[i])));
        ++i;
        lineBreak = i - lineStart >= kLineLength;
      }
      // No "+" after the last piece, even when it fills the line exactly: the text form needs
      // another string after each "+".
      if (lineBreak && i < length) {
        Write(" +");
        NewLine();
        lineStart = i;
      }
    }
    --level_;
  }

  void ConvertBinary() {
    std::vector<Byte> bytes = reader_.ReadBinary();
    static const char kHex[] = "0123456789ABCDEF";
    Write("{");
    Enter();
    // 33 bytes give one line of 64 digits and one of 2; no bytes at all give "{}".
    for (std::size_t start = 0; start < bytes.size(); start += kBytesPerLine) {
      NewLine();
      std::string line;
      for (std::size_t k = start; k < std::min(bytes.size(), start + kBytesPerLine); ++k) {
        line.push_back(kHex[bytes[k] >> 4]);
        line.push_back(kHex[bytes[k] & 0x0F]);
      }
      Write(line);
    }
    --level_;
    Write("}");
  }

  void ConvertCollection() {
    reader_.ReadValue();
    Write("<");
    Enter();
    while (!reader_.EndOfList()) {
      NewLine();
      Write("item");
      TValueType next = reader_.NextValue();
      // An integer ahead of the item's property list is optional and goes into brackets, as in
      // "item [5]".
      if (next == vaInt8 || next == vaInt16 || next == vaInt32) {
        Write(" [");
        ConvertValue();
        Write("]");
      }
      Write("\r\n");
      reader_.ReadListBegin();
      // The second level for each item: its properties stand two deeper than the collection's
      // owner, and nested collections use up kMaxNesting twice as fast.
      Enter();
      while (!reader_.EndOfList()) ConvertProperty();
      reader_.ReadListEnd();
      --level_;
      WriteIndent();
      Write("end");
    }
    reader_.ReadListEnd();
    --level_;
    Write(">");
  }

  TReader& reader_;
  TStream& output_;
  int level_ = 0;  // indentation level: objects, lists, long strings, collections
};

}  // namespace

// The signature has to be consumed first, as ConvertObject starts at the object's prefix. Text is
// written along the way, so a stream that fails midway leaves partial output.
void ObjectBinaryToText(TStream& input, TStream& output) {
  TReader reader(input);
  reader.ReadSignature();
  BinaryToText(reader, output).ConvertObject();
}
