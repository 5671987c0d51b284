// Hostile input: every reader fails with a clean exception, never a crash,
// a hang or a huge allocation.
#include <gtest/gtest.h>

#include <string>

#include "platform/classes/component_streams.h"
#include "platform/classes/object_text.h"
#include "tests/platform/classes/test_components.h"

namespace {

// Builds the string byte by byte, so zeros are kept where a C string literal would end at the
// first one. Values from 128 to 255 keep their bit pattern in the cast.
std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

// Reads a root from `binary`; OnError (when `handle`) accepts every error.
void Read(const std::string& binary, bool handle) {
  TBytesStream input(binary.data(), static_cast<Int64>(binary.size()));
  TReader reader(input);
  // A handler that accepts everything lets the reader go on after a bad property. The tests run
  // with and without it, because damage to the structure itself must still end in an exception and
  // not in endless skipping.
  if (handle) reader.OnError = [](TReader&, const std::string&, bool& handled) { handled = true; };
  TObjectPtr<TComponent> root(reader.ReadRootComponent(nullptr));
}

std::string ToText(const std::string& binary) {
  TBytesStream input(binary.data(), static_cast<Int64>(binary.size()));
  TMemoryStream output;
  ObjectBinaryToText(input, output);
  return output.ToString();
}

std::string ToBinary(const std::string& text) {
  TBytesStream input(text.data(), static_cast<Int64>(text.size()));
  TMemoryStream output;
  ObjectTextToBinary(input, output);
  return output.ToString();
}

// One sample with many kinds of value: text beyond 8 bits, a set, lists, binary data, suffixed
// floats, a reference, a collection and a child object. Cutting it at each length puts the break
// inside each of them.
const char* kSample =
    "object Form1: TTestRoot\r\n"
    "  Caption = 'Grüße ' + #8364#128512\r\n"
    "  Options = [toBold, toStrike]\r\n"
    "  Lines.Strings = (\r\n    'a'\r\n    'b')\r\n"
    "  Data = {\r\n    00FF10}\r\n"
    "  Values = (\r\n    200.000000000000000000\r\n    1900.00000000000000000)\r\n"
    "  object Label1: TTestWidget\r\n"
    "    Peer = Owner\r\n"
    "    Ratio = 1.5S\r\n"
    "    Scale = 12.25C\r\n"
    "    Values = (45000.5D 7)\r\n"
    "    Items = <\r\n      item\r\n        Caption = 'x'\r\n      end>\r\n"
    "  end\r\n"
    "end\r\n";

class CorruptInput : public ::testing::Test {
 protected:
  void SetUp() override { RegisterTestClasses(); }
};

}  // namespace

TEST_F(CorruptInput, EveryTruncationOfAStreamFailsCleanly) {
  std::string binary = ToBinary(kSample);
  // If the whole sample did not load, the failures below would prove nothing about truncation.
  Read(binary, false);  // the whole stream is fine
  for (std::size_t n = 0; n < binary.size(); ++n) {
    std::string part = binary.substr(0, n);
    EXPECT_THROW(Read(part, false), Exception) << n;
    EXPECT_THROW(Read(part, true), Exception) << n;
    EXPECT_THROW(ToText(part), EReadError) << n;
  }
  std::string text = ToText(binary);
  // The last two lengths are left out because the text ends in "end" and a line break of two
  // characters. Without one or both of these the object is still complete; at three characters
  // short it ends in "en" and must fail.
  for (std::size_t n = 0; n + 2 < text.size(); ++n) EXPECT_THROW(ToBinary(text.substr(0, n)), EParserError) << n;
}

TEST_F(CorruptInput, DamagedBinaryStreams) {
  // The signature, then the class name and the object name, each with a length byte in front: 9
  // for TTestRoot and 1 for F. The two zeros of `end` close the property list and the child list.
  std::string header = std::string("TPF0") + Bytes({9}) + "TTestRoot" + Bytes({1}) + "F";
  std::string end = Bytes({0, 0});
  // The class has no property of this name. With an accepting handler the reader must therefore
  // skip the value by its type alone, which is where a false length or a missing end does its
  // damage.
  auto property = [](const std::string& value) { return Bytes({5}) + "Bogus" + value; };
  // Byte 1 opens a list, so this is 100000 lists, each inside the one before. A reader that
  // recursed for each without a limit would run out of stack.
  std::string deepList(100000, '\x01');
  std::string deepObjects;
  // Each object has an empty name and an ended property list but no end for its children, so the
  // next one is read as its child and the depth grows to 1000.
  for (int i = 0; i < 1000; ++i) deepObjects += Bytes({11}) + "TTestWidget" + Bytes({0, 0});
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"short signature", "TPF"},
      {"wrong signature", "TPF1" + header.substr(4) + end},
      {"class name longer than the data", std::string("TPF0") + Bytes({200}) + "TTest"},
      {"unknown root class", std::string("TPF0") + Bytes({6}) + "TNoSuch" + Bytes({0, 0, 0})},
      {"huge 8-bit string", header + property(Bytes({12, 0xFF, 0xFF, 0xFF, 0xFF}) + "abc") + end},
      {"huge wide string", header + property(Bytes({18, 0xFF, 0xFF, 0xFF, 0x7F}) + "abc") + end},
      {"huge binary", header + property(Bytes({10, 0xFF, 0xFF, 0xFF, 0xFF})) + end},
      {"huge UTF-8 string", header + property(Bytes({20, 0x00, 0x00, 0x00, 0x80})) + end},
      {"unknown value type", header + property(Bytes({99, 1, 2, 3})) + end},
      {"list without end", header + property(Bytes({1, 2, 5, 2, 6}))},
      {"lists nested without end", header + property(deepList) + end},
      {"objects nested too deeply", header + Bytes({0}) + deepObjects},
      {"set without terminator", header + Bytes({7}) + "Options" + Bytes({11, 6}) + "toBold"},
      {"collection item without list", header + Bytes({5}) + "Items" + Bytes({14, 2, 0, 9}) + end},
      {"child position missing", header + Bytes({0, 0xF2})},
      {"no end of children", header + Bytes({0})},
  };
  // The huge cases claim far more than they carry. The wide string announces 7FFFFFFF hex, or
  // 2147483647 units, with a few bytes behind it, so a length has to be checked against the data
  // before memory is set aside.
  for (const auto& c : cases) {
    EXPECT_THROW(Read(c.bytes, false), Exception) << c.what;
    EXPECT_THROW(Read(c.bytes, true), Exception) << c.what;
    EXPECT_THROW(ToText(c.bytes), Exception) << c.what;
  }
}

TEST_F(CorruptInput, ValuesTheTextCannotHold) {
  std::string header = std::string("TPF0") + Bytes({9}) + "TTestRoot" + Bytes({1}) + "F";
  // Exponent bits all set and a top mantissa byte of C0 make a NaN. The stream is well formed, but
  // the text form has no way to write this value, so the conversion refuses it.
  std::string nan = Bytes({5}) + "Ratio" + Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F}) + Bytes({0, 0});
  EXPECT_THROW(ToText(header + nan), EReadError);
}

TEST_F(CorruptInput, DamagedTexts) {
  std::string deepList = "object A: TTestWidget\r\n  Values = " + std::string(10000, '(') + "\r\nend\r\n";
  std::string deepObjects;
  for (int i = 0; i < 1000; ++i) deepObjects += "object A: TTestWidget\r\n";
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"no object", "end\r\n"},
      {"no class", "object\r\n"},
      {"no end", "object A: TTestWidget\r\n  Count = 1\r\n"},
      {"unterminated string", "object A: TTestWidget\r\n  Caption = 'abc\r\nend\r\n"},
      {"character code too large", "object A: TTestWidget\r\n  Caption = #99999999\r\nend\r\n"},
      {"character code beyond Unicode", "object A: TTestWidget\r\n  Caption = #1114112\r\nend\r\n"},
      {"odd hex digits", "object A: TTestWidget\r\n  Data = {0A0}\r\nend\r\n"},
      {"bad hex digit", "object A: TTestWidget\r\n  Data = {0G}\r\nend\r\n"},
      {"integer too large", "object A: TTestWidget\r\n  Count = 99999999999999999999\r\nend\r\n"},
      {"float too large", "object A: TTestWidget\r\n  Ratio = 1.0E99999\r\nend\r\n"},
      {"single too large", "object A: TTestWidget\r\n  Ratio = 1.0E300S\r\nend\r\n"},
      {"lists nested too deeply", deepList},
      {"objects nested too deeply", deepObjects},
      {"collection without item", "object A: TTestWidget\r\n  Items = < thing >\r\nend\r\n"},
      {"item index beyond 32 bits", "object A: TTestWidget\r\n  Items = <item [$FFFFFFF2] end>\r\nend\r\n"},
      {"child position beyond 32 bits", "object A: TTestWidget [2147483648]\r\nend\r\n"},
      {"missing value", "object A: TTestWidget\r\n  Count =\r\nend\r\n"},
      {"missing equals", "object A: TTestWidget\r\n  Count 1\r\nend\r\n"},
      {"name too long", "object A: TTestWidget\r\n  " + std::string(300, 'N') + " = 1\r\nend\r\n"},
      // Its length byte would read back as the prefix of filer flags.
      {"class name of 240 bytes", "object A: TTestWidget\r\n  object " + std::string(240, 'x') + "\r\n  end\r\nend\r\n"},
      {"string joined to a number", "object A: TTestWidget\r\n  Caption = 'a' + 1\r\nend\r\n"},
  };
  // Several cases sit just past a limit: 1114112 is one more than the last Unicode code point,
  // 1114111, and 2147483648 is one more than the largest signed 32-bit number. 1.0E300 fits a
  // double but not the single that its S suffix asks for.
  for (const auto& c : cases) EXPECT_THROW(ToBinary(c.text), Exception) << c.what;
  try {
    ToBinary("object A: TTestWidget\r\n  Count = 1\r\n  Caption = 'abc\r\nend\r\n");
    FAIL();
  } catch (const EParserError& e) {
    // The string opens on the third line of the text, and the message must name that line, so the
    // count has to include the two lines before it.
    EXPECT_EQ(e.Message(), "Unterminated string on line 3");
  }
}
