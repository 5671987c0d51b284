// Component streams: the binary format, the text form and the reader's
// behaviour (errors, names, references, loading order, paste).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/classes/component_lookup.h"
#include "platform/classes/component_streams.h"
#include "platform/classes/data_module.h"
#include "platform/classes/object_text.h"
#include "platform/classes/text_float.h"
#include "tests/platform/classes/test_components.h"

namespace {

std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

// Values are compared through their ten encoded bytes. This tells 0.0 from -0.0, and it leaves out
// the padding that a long double can have in memory.
std::string ExtendedBytes(long double value) {
  Byte raw[10];
  EncodeExtended(value, raw);
  return std::string(reinterpret_cast<char*>(raw), 10);
}

std::string ToBinary(TComponent* root) {
  TMemoryStream stream;
  WriteComponentStream(stream, root);
  return stream.ToString();
}

std::string BinaryToText(const std::string& binary) {
  TBytesStream input(binary.data(), static_cast<Int64>(binary.size()));
  TMemoryStream output;
  ObjectBinaryToText(input, output);
  // One object makes up the whole input in the callers of this helper, so the conversion has to
  // stop exactly at the end. Bytes left over would mean that part of the object was not read.
  EXPECT_EQ(input.Position(), input.Size());
  return output.ToString();
}

std::string TextToBinary(const std::string& text) {
  TBytesStream input(text.data(), static_cast<Int64>(text.size()));
  TMemoryStream output;
  ObjectTextToBinary(input, output);
  return output.ToString();
}

// Reads `binary` into a new root of the stream's class, with `setup` applied
// to the reader first.
template <typename Setup>
TObjectPtr<TComponent> ReadBinary(const std::string& binary, Setup setup) {
  TBytesStream input(binary.data(), static_cast<Int64>(binary.size()));
  TReader reader(input);
  // The handlers have to be in place before the read starts, since they are called while it runs.
  setup(reader);
  // With no root passed in, the reader makes one from the class name in the stream, so that class
  // must be registered. The caller owns the result.
  return TObjectPtr<TComponent>(reader.ReadRootComponent(nullptr));
}
TObjectPtr<TComponent> ReadBinary(const std::string& binary) {
  return ReadBinary(binary, [](TReader&) {});
}
// Text is not read directly: it is turned into the binary form first, so tests that use this
// helper cover the text parser and the reader together.
TObjectPtr<TComponent> ReadText(const std::string& text) { return ReadBinary(TextToBinary(text)); }

TTestWidget* Widget(TComponent* root, const char* name) {
  auto* widget = dynamic_cast<TTestWidget*>(root->FindComponent(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

class StreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestClasses();
    TestLog().clear();
  }
  // Takes roots that are still in the global list out of it. A root left behind would take up its
  // name, and the next test to read a root of that name would find it renamed.
  void TearDown() override {
    while (!GlobalRoots().empty()) RemoveGlobalRoot(GlobalRoots().back());
  }

  // A root with a panel on it, a label on the panel, and one of each kind
  // of property.
  TObjectPtr<TTestRoot> MakeForm() {
    auto form = CreateUnique<TTestRoot>(nullptr);
    form->SetName("Form1");
    auto* panel = Create<TTestWidget>(form.get());
    panel->SetName("Panel1");
    panel->SetParentWidget(form.get());
    panel->Caption = "Ω≈ 日本 😀";  // no Windows-1252 form
    auto* label = Create<TTestWidget>(form.get());
    label->SetName("Label1");
    // Owner and parent are separate. The form owns both widgets, but the label sits on the panel,
    // so the stream nests the label inside the panel's entry.
    label->SetParentWidget(panel);
    label->Count = 5;
    // Needs more than 32 bits, so a value cut down to an int on the way would show.
    label->Big = Int64{1} << 40;
    // The L suffix keeps the digits that a double would drop. A round trip through a double would
    // change the value, and the comparison after reading would fail.
    label->Ratio = 3.14159265358979323846264338327950288L;
    label->Scale = 0.1;
    label->Caption = "Grüße, €uro";
    label->Visible = false;
    label->Shape = tsTriangle;
    label->Options = {toBold, toStrike};
    label->Frame().Color = 0xFF;
    label->Frame().SetSide(0, true);
    label->Frame().Width = 3;
    label->Lines().Add("one");
    label->Lines().Add("twö");
    label->SetPeer(panel);
    label->Data = {0x00, 0x7F, 0xFF};
    label->Height = 200;
    label->Width = 1900;
    // Just the name "WidgetClick" goes into the stream, so the empty handler is enough here. On
    // reading, the name is looked up on the new root, whose own method then counts the clicks.
    label->OnClick.Bind("WidgetClick", [](TObject*) {});
    auto* item = static_cast<TTestItem*>(label->Items().Add());
    item->Caption = "first";
    item->Width = 12;
    // A second item with nothing set, which covers an item that is written without any properties.
    label->Items().Add();
    return form;
  }
};

}  // namespace

TEST(Extended, BytesAreTheTenByteFormat) {
  // Sign and exponent are in the last two bytes, low byte first. For 40.0 they give 4004 hex,
  // which is 5 above the bias of 3FFF, and a top mantissa byte of A0 stands for 1.25, so the value
  // is 1.25 times 32.
  struct Case {
    long double value;
    std::string bytes;
  } cases[] = {
      {40.0L, Bytes({0, 0, 0, 0, 0, 0, 0, 0xA0, 0x04, 0x40})},
      {1.0L, Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})},
      {-2.0L, Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0})},
      {200.0L, Bytes({0, 0, 0, 0, 0, 0, 0, 0xC8, 0x06, 0x40})},
      {0.0L, Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
      {-0.0L, Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80})},
      {std::numeric_limits<long double>::denorm_min(), Bytes({1, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
      {std::numeric_limits<long double>::infinity(), Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExtendedBytes(c.value), c.bytes) << static_cast<double>(c.value);
    long double back = DecodeExtended(reinterpret_cast<const Byte*>(c.bytes.data()));
    EXPECT_EQ(back, c.value);
    // 0.0 and -0.0 compare equal, so the sign is checked on its own.
    EXPECT_EQ(std::signbit(back), std::signbit(c.value));
  }
  // A NaN is not equal to itself and would fail the comparison in the loop above, so it is tested
  // apart.
  EXPECT_TRUE(std::isnan(DecodeExtended(reinterpret_cast<const Byte*>(Bytes({0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F}).data()))));
}

TEST(Extended, TextDigitsReadBackExactly) {
  // The fixed seed gives the same numbers on each run, so a failure can be repeated.
  std::mt19937_64 random(42);
  std::vector<long double> values = {0.1L, 1.0L / 3, 1e-4932L, std::numeric_limits<long double>::max(),
                                     std::numeric_limits<long double>::min(),
                                     std::numeric_limits<long double>::denorm_min(), -123456789.125L, 1e19L, 1e20L};
  for (int i = 0; i < 2000; ++i) {
    Byte raw[10];
    std::uint64_t bits = random();
    for (int k = 0; k < 8; ++k) raw[k] = static_cast<Byte>(bits >> (8 * k));
    raw[7] |= 0x80;  // a normal number has its integer bit set
    // The remainder lies between 0 and 7FFE hex. The exponent 7FFF is left out because it stands
    // for infinities and NaNs, which are not numbers with digits to write.
    std::uint64_t exponent = random() % 0x7FFF;
    raw[8] = static_cast<Byte>(exponent);
    // The exponent has 15 bits, so its upper part takes at most 7F here and leaves the top bit
    // free for a random sign.
    raw[9] = static_cast<Byte>((exponent >> 8) | (random() & 0x80));
    values.push_back(DecodeExtended(raw));
  }
  for (long double value : values) {
    std::string text = FormatStreamExtended(value);
    // The point has to be there even for whole numbers, as in "200.0". Without it the text would
    // read as an integer and come back as another type of value.
    EXPECT_NE(text.find('.'), std::string::npos) << text;
    auto back = ParseStreamFloat(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(ExtendedBytes(*back), ExtendedBytes(value)) << text;
  }
  EXPECT_EQ(FormatStreamExtended(200), "200.0");
  EXPECT_EQ(FormatStreamExtended(-0.0625L), "-0.0625");
  // Two to the power of 70 is 1180591620717411303424. The text stops earlier, as soon as the
  // digits are enough to lead back to this value and to no other.
  EXPECT_EQ(FormatStreamExtended(std::ldexp(1.0L, 70)), "1.1805916207174113034E+21");
  EXPECT_EQ(FormatStreamExtended(0.001L), "0.001");  // the shortest text that reads back exactly
}

TEST_F(StreamTest, ValuesListIsWrittenAsExtendedValues) {
  auto band = CreateUnique<TTestWidget>(nullptr);
  band->SetName("Band");
  band->Height = 200;
  band->Width = 1900;
  std::string binary = ToBinary(band.get());
  // The name with its length, then 1 to open the list, 5 in front of each ten-byte value and 0 to
  // close it. Both numbers are whole, yet they are written as extended values and not as integers.
  std::string expected = Bytes({6}) + "Values" + Bytes({1, 5}) + ExtendedBytes(200) + Bytes({5}) + ExtendedBytes(1900) + Bytes({0});
  EXPECT_NE(binary.find(expected), std::string::npos);
  EXPECT_EQ(binary.substr(0, 4), "TPF0");
}

TEST_F(StreamTest, TextFormOfASmallObject) {
  auto label = CreateUnique<TTestWidget>(nullptr);
  label->SetName("Label1");
  label->Count = -300;
  label->Caption = "Don't";
  label->Options = {toItalic, toUnderline};
  label->Frame().Color = 0xFF;
  label->Frame().Width = 7;
  label->Data = {0xDE, 0xAD};
  label->Lines().Add("a");
  label->Height = 40;
  label->Width = 20.5L;
  std::string text = BinaryToText(ToBinary(label.get()));
  // Properties left at their defaults, such as Ratio and Visible, do not appear, but Big is
  // written even at zero. The quote in "Don't" is written as the character code 39, between two
  // quoted pieces, and the colour FF hex gets its name clRed.
  EXPECT_EQ(text,
            "object Label1: TTestWidget\r\n"
            "  Count = -300\r\n"
            "  Big = 0\r\n"
            "  Caption = 'Don'#39't'\r\n"
            "  Options = [toItalic, toUnderline]\r\n"
            "  Frame.Color = clRed\r\n"
            "  Frame.Width = 7\r\n"
            "  Lines.Strings = (\r\n"
            "    'a')\r\n"
            "  Data = {\r\n"
            "    DEAD}\r\n"
            "  Values = (\r\n"
            "    40.0\r\n"
            "    20.5)\r\n"
            "end\r\n");
}

TEST_F(StreamTest, UnnamedObjectAndNestedChildren) {
  auto root = CreateUnique<TTestWidget>(nullptr);
  auto* child = Create<TTestWidget>(root.get());
  child->SetParentWidget(root.get());
  child->SetName("Child");
  std::string text = BinaryToText(ToBinary(root.get()));
  // Twenty characters are the whole first line: 7 for "object " with its space, 11 for the class
  // name and 2 for the line break. An unnamed object has no colon either.
  EXPECT_EQ(text.substr(0, 20), "object TTestWidget\r\n");
  EXPECT_NE(text.find("\r\n  object Child: TTestWidget\r\n    Big = 0\r\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 12), "  end\r\nend\r\n");
}

TEST_F(StreamTest, RoundTripKeepsEveryPropertyAndTheBytes) {
  // The second root is a data module, which the global lookup can find by name. It must stay alive
  // until the copy has been read, as the reference to Far is resolved through it.
  auto other = CreateUnique<TDataModule>(nullptr);
  other->SetName("Other");
  auto* far = Create<TTestWidget>(other.get());
  far->SetName("Far");
  auto form = MakeForm();
  Widget(form.get(), "Panel1")->SetPeer(far);  // a reference into another root

  std::string binary = ToBinary(form.get());
  std::string text = BinaryToText(binary);
  // The text has to keep everything the binary form holds, including which string type and which
  // float type a value was written with, or the bytes would differ.
  EXPECT_EQ(TextToBinary(text), binary);
  // The emoji takes two 16-bit units in the binary form, but the text gives its full code point,
  // 128512, as one number.
  EXPECT_NE(text.find("    Caption = #937#8776' '#26085#26412' '#128512\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("      Caption = 'Gr'#252#223'e, '#8364'uro'\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    Peer = Other.Far\r\n"), std::string::npos) << text;
  // A reference inside the same root needs just the component's name, while the one into another
  // root is written with that root's name in front.
  EXPECT_NE(text.find("      Peer = Panel1\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("      OnClick = WidgetClick\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("      Items = <\r\n        item\r\n          Caption = 'first'\r\n          Width = 12\r\n"
                      "        end\r\n        item\r\n        end>\r\n"),
            std::string::npos)
      << text;
  // The 8-bit string type holds Windows-1252 bytes; other text goes wide.
  EXPECT_NE(binary.find(Bytes({6, 11}) + "Gr\xFC\xDF" "e, \x80uro"), std::string::npos);
  // Type 18 has a four-byte length, counted in 16-bit units and not in bytes: 8, as the emoji
  // takes two. The units follow with the low byte first, so A9 03 is 03A9, the omega.
  EXPECT_NE(binary.find(Bytes({18, 8, 0, 0, 0, 0xA9, 0x03, 0x48, 0x22})), std::string::npos);

  auto copy = ReadBinary(binary);
  // The original form has the same name and is still alive, but it is not among the global roots,
  // so the copy is not renamed.
  EXPECT_EQ(copy->Name(), "Form1");
  // Writing the copy again and comparing the bytes also covers properties that the checks below do
  // not look at.
  EXPECT_EQ(ToBinary(copy.get()), binary);
  TTestWidget* panel = Widget(copy.get(), "Panel1");
  TTestWidget* label = Widget(copy.get(), "Label1");
  EXPECT_EQ(panel->ParentWidget(), copy.get());
  EXPECT_EQ(label->ParentWidget(), panel);
  EXPECT_EQ(panel->Caption, "Ω≈ 日本 😀");
  EXPECT_EQ(panel->Peer(), far);
  EXPECT_EQ(label->Count, 5);
  EXPECT_EQ(label->Big, Int64{1} << 40);
  EXPECT_EQ(label->Ratio, 3.14159265358979323846264338327950288L);
  EXPECT_EQ(label->Scale, 0.1);
  EXPECT_EQ(label->Caption, "Grüße, €uro");
  EXPECT_FALSE(label->Visible);
  EXPECT_EQ(label->Shape, tsTriangle);
  EXPECT_EQ(label->Options, (TTestOptions{toBold, toStrike}));
  EXPECT_EQ(label->Frame().Color, 0xFF);
  EXPECT_TRUE(label->Frame().sides[0]);
  EXPECT_EQ(label->Frame().Width, 3);
  ASSERT_EQ(label->Lines().Count(), 2);
  EXPECT_EQ(label->Lines()[1], "twö");
  EXPECT_EQ(label->Peer(), panel);
  EXPECT_EQ(label->Data, (std::vector<Byte>{0x00, 0x7F, 0xFF}));
  EXPECT_EQ(label->Height, 200);
  EXPECT_EQ(label->Width, 1900);
  ASSERT_EQ(label->Items().Count(), 2);
  EXPECT_EQ(static_cast<TTestItem*>(label->Items().Items(0))->Caption, "first");
  EXPECT_EQ(static_cast<TTestItem*>(label->Items().Items(0))->Width, 12);
  auto* root = static_cast<TTestRoot*>(copy.get());
  ASSERT_TRUE(label->OnClick);
  label->OnClick(label);
  // The handler bound in MakeForm does nothing, so a count of one shows that the event was tied to
  // the new root's method by its name.
  EXPECT_EQ(root->clicks, 1);
  EXPECT_TRUE(label->readWhileReading);
  EXPECT_FALSE(label->ComponentState().Contains(csLoading));
  EXPECT_FALSE(label->ComponentState().Contains(csReading));
}

TEST_F(StreamTest, LongStringsWrapAndComeBack) {
  auto widget = CreateUnique<TTestWidget>(nullptr);
  widget->SetName("W");
  std::string caption;
  // 150 letters do not fit one line of text. They are cut after 64 and after 128, which leaves 22
  // letters for the third piece, before the line feed and the run of x that follow.
  for (int i = 0; i < 150; ++i) caption.push_back(static_cast<char>('a' + i % 26));
  caption += "\n" + std::string(70, 'x');
  widget->Caption = caption;
  std::string binary = ToBinary(widget.get());
  std::string text = BinaryToText(binary);
  EXPECT_NE(text.find("  Caption = \r\n    '" + caption.substr(0, 64) + "' +\r\n    '" + caption.substr(64, 64) +
                      "' +\r\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(TextToBinary(text), binary);
  EXPECT_EQ(static_cast<TTestWidget*>(ReadText(text).get())->Caption, caption);
}

TEST_F(StreamTest, ConversionsTakeOneObjectAtATime) {
  auto a = CreateUnique<TTestWidget>(nullptr);
  a->SetName("A");
  auto b = CreateUnique<TTestWidget>(nullptr);
  b->SetName("B");
  std::string two = ToBinary(a.get()) + ToBinary(b.get());
  TBytesStream input(two.data(), static_cast<Int64>(two.size()));
  TMemoryStream text;
  ObjectBinaryToText(input, text);
  // The conversion must stop right behind the first object. If it had read ahead from the input,
  // the second call would start in the middle of the next one.
  EXPECT_EQ(input.Position(), static_cast<Int64>(ToBinary(a.get()).size()));
  ObjectBinaryToText(input, text);
  EXPECT_EQ(input.Position(), input.Size());

  // Blank lines at the end are not another object. The second conversion has to consume them, so
  // that a loop that runs until the end of the input stops there and does not fail on an empty
  // rest.
  std::string texts = text.ToString() + "\r\n \r\n";
  TBytesStream textInput(texts.data(), static_cast<Int64>(texts.size()));
  TMemoryStream first, second;
  ObjectTextToBinary(textInput, first);
  EXPECT_EQ(first.ToString(), ToBinary(a.get()));
  EXPECT_LT(textInput.Position(), textInput.Size());
  ObjectTextToBinary(textInput, second);
  EXPECT_EQ(second.ToString(), ToBinary(b.get()));
  EXPECT_EQ(textInput.Position(), textInput.Size());
}

TEST_F(StreamTest, TextValuesOfEveryForm) {
  // Integer values read as floats; "+" joins strings; #nnn and '' inside
  // quotes; hex integers; a legacy property read and dropped.
  auto root = ReadText(
      "object W: TTestWidget\r\n"
      "  Ratio = 5\r\n"
      "  Scale = -2.5E-3\r\n"
      "  Count = $10\r\n"
      "  Caption = 'It''s ' + #$41#66 + 'c'\r\n"
      "  Frame.Mode = fmOld\r\n"
      "  Values = (7 8.5)\r\n"
      "end\r\n");
  auto* w = static_cast<TTestWidget*>(root.get());
  EXPECT_EQ(w->Ratio, 5);
  EXPECT_EQ(w->Scale, -2.5e-3);
  EXPECT_EQ(w->Count, 16);
  // Two quotes inside a string give one, so the first piece is "It's" and a space. The codes 41
  // hex and 66 give A and B, and the last piece adds the c.
  EXPECT_EQ(w->Caption, "It's ABc");
  EXPECT_EQ(w->Height, 7);
  EXPECT_EQ(w->Width, 8.5);
}

TEST_F(StreamTest, OldTextWithWindows1252BytesInQuotes) {
  // These bytes are not valid UTF-8 and are taken as Windows-1252, while the property holds UTF-8.
  // The literal is split before the "e" because that letter is a hex digit and would be read as
  // part of the escape in front of it.
  auto root = ReadText("object W: TTestWidget\r\n  Caption = 'Gr\xFC\xDF" "e'\r\nend\r\n");
  EXPECT_EQ(static_cast<TTestWidget*>(root.get())->Caption, "Grüße");
}

TEST_F(StreamTest, OnErrorHandledSkipsThePropertyAndGoesOn) {
  // Four faulty properties in a row, of different kinds, with a good one behind them. Count can
  // reach 9 only if each bad value was skipped to its exact end.
  std::string binary = TextToBinary(
      "object Form1: TTestRoot\r\n"
      "  object Label1: TTestWidget\r\n"
      "    Bogus = (1 2 'three')\r\n"
      "    Strict = -1\r\n"
      "    Shape = tsHexagon\r\n"
      "    OnClick = NoSuchHandler\r\n"
      "    Count = 9\r\n"
      "  end\r\n"
      "  object Mystery: TNoSuchClass\r\n"
      "    Count = 1\r\n"
      "    object Inner: TTestWidget\r\n"
      "    end\r\n"
      "  end\r\n"
      "  object Label2: TTestWidget\r\n"
      "    Count = 4\r\n"
      "  end\r\n"
      "end\r\n");
  std::vector<std::string> messages;
  auto root = ReadBinary(binary, [&messages](TReader& reader) {
    reader.OnError = [&messages](TReader&, const std::string& message, bool& handled) {
      messages.push_back(message);
      handled = true;
    };
  });
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "Error reading Label1.Bogus: Property Bogus does not exist",
                          "Error reading Label1.Strict: Strict must not be negative",
                          "Error reading Label1.Shape: Invalid property value",
                          "Error reading Label1.OnClick: Method NoSuchHandler not found",
                          "Class TNoSuchClass not found",
                      }));
  EXPECT_EQ(Widget(root.get(), "Label1")->Count, 9);
  EXPECT_EQ(Widget(root.get(), "Label1")->Strict(), 0);
  EXPECT_EQ(Widget(root.get(), "Label2")->Count, 4);
  EXPECT_EQ(root->FindComponent("Inner"), nullptr);
  // The object of unknown class is skipped with all that it contains. Inner goes too, although its
  // own class is known, and the two labels remain.
  EXPECT_EQ(root->ComponentCount(), 2);
}

// An inherited entry names a component the owner has; it may move it under
// another parent, but never under the component itself or one of its own
// children, which would make the parent tree a loop.
TEST_F(StreamTest, InheritedEntryNeverGoesInsideItself) {
  // The text breaks off with the entry of A still open. The loop puts a second entry for A inside
  // it, once directly and once below a child B, and the shared ending closes A and the form.
  const std::string head = "object Form1: TTestRoot\r\n  object A: TTestWidget\r\n";
  for (const char* inside : {"    inherited A: TTestWidget\r\n    end\r\n",
                             "    object B: TTestWidget\r\n      inherited A: TTestWidget\r\n      end\r\n"
                             "    end\r\n"}) {
    const std::string binary = TextToBinary(head + inside + "  end\r\nend\r\n");
    try {
      ReadBinary(binary);
      ADD_FAILURE() << inside;
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Message(), "Component 'A' cannot be read inside itself");
    }
    auto root = ReadBinary(binary, [](TReader& reader) {
      reader.OnError = [](TReader&, const std::string&, bool& handled) { handled = true; };
    });
    // When the error is accepted, the forbidden entry is dropped and A keeps the parent it already
    // had.
    EXPECT_EQ(Widget(root.get(), "A")->ParentWidget(), root.get()) << inside;
  }
  // C is a sibling and not a descendant of A, so the same kind of entry is allowed here and moves
  // A under C.
  auto root = ReadText(head + "  end\r\n  object C: TTestWidget\r\n    inherited A: TTestWidget\r\n    end\r\n"
                       "  end\r\nend\r\n");
  EXPECT_EQ(Widget(root.get(), "A")->ParentWidget(), Widget(root.get(), "C"));
}

TEST_F(StreamTest, OnErrorNotHandledRaises) {
  struct Case {
    const char* property;
    const char* message;
  } cases[] = {
      {"    Bogus = 1\r\n", "Error reading Label1.Bogus: Property Bogus does not exist"},
      {"    Strict = -1\r\n", "Error reading Label1.Strict: Strict must not be negative"},
      {"    Frame.Nope = 1\r\n", "Error reading Label1.Frame.Nope: Property Nope does not exist"},
      {"    Count = 'text'\r\n", "Error reading Label1.Count: Invalid property value"},
  };
  // A handler that declines must lead to the same result as no handler: an EReadError with the
  // path of the property. For a nested one the path is complete, as in Label1.Frame.Nope, while
  // the reason names just the last part.
  for (const auto& c : cases) {
    std::string binary = TextToBinary(std::string("object Form1: TTestRoot\r\n  object Label1: TTestWidget\r\n") +
                                      c.property + "  end\r\nend\r\n");
    int calls = 0;
    try {
      ReadBinary(binary, [&calls](TReader& reader) {
        reader.OnError = [&calls](TReader&, const std::string&, bool& handled) {
          ++calls;
          handled = false;
        };
      });
      ADD_FAILURE() << c.property;
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    EXPECT_EQ(calls, 1) << c.property;  // asked once, not again by the enclosing levels
  }
}

TEST_F(StreamTest, UnknownClassWithoutHandlerRaisesClassNotFound) {
  // The conversion to binary accepts the unknown class, since it copies names without looking them
  // up. The error comes from the reader, for a child as well as for the root.
  std::string binary = TextToBinary("object Form1: TTestRoot\r\n  object X: TNoSuchClass\r\n  end\r\nend\r\n");
  EXPECT_THROW(ReadBinary(binary), EClassNotFound);
  EXPECT_THROW(ReadText("object X: TNoSuchClass\r\nend\r\n"), EClassNotFound);
}

TEST_F(StreamTest, FixupsRunThroughSettersBeforeAnyLoaded) {
  auto root = ReadText(
      "object Form1: TTestRoot\r\n"
      "  object Label1: TTestWidget\r\n"
      "    Peer = Panel2\r\n"
      "    object Inner: TTestWidget\r\n"
      "      Peer = Owner\r\n"
      "    end\r\n"
      "  end\r\n"
      "  object Panel2: TTestWidget\r\n"
      "    Peer = Missing\r\n"
      "  end\r\n"
      "end\r\n");
  // Label1 names Panel2 before that component has been read, so references are kept until the
  // objects exist and are set in stream order while loading is still on. "Owner" stands for the
  // form, not for the parent Label1. The name "Missing" finds nothing, so Panel2 gets no SetPeer
  // call and no error is raised.
  EXPECT_EQ(TestLog(), (std::vector<std::string>{
                           "SetPeer Label1 loading",
                           "SetPeer Inner loading",
                           "Loaded Form1",
                           "Loaded Label1 peer=Panel2",
                           "Loaded Inner peer=Form1",
                           "Loaded Panel2",
                       }));
  EXPECT_EQ(Widget(root.get(), "Inner")->ParentWidget(), Widget(root.get(), "Label1"));
}

TEST_F(StreamTest, OnSetNameMayRename) {
  auto root = CreateUnique<TTestRoot>(nullptr);
  root->SetName("Form1");
  // The root already owns a Label1 before the read, so the one in the stream would clash with it
  // if the handler did not step in.
  Create<TTestWidget>(root.get())->SetName("Label1");
  std::string binary = TextToBinary("object Form1: TTestRoot\r\n  object Label1: TTestWidget\r\n  end\r\nend\r\n");
  TBytesStream input(binary.data(), static_cast<Int64>(binary.size()));
  TReader reader(input);
  std::vector<std::string> asked;
  // The name comes by reference and has not been given to the component yet. What the handler
  // leaves in it is what the component gets, so this is the place to avoid a clash.
  reader.OnSetName = [&asked](TReader&, TComponent* component, std::string& name) {
    asked.push_back(name);
    EXPECT_TRUE(component->ComponentState().Contains(csLoading));
    if (component->Owner()->FindComponent(name) != nullptr) name = "Label2";
  };
  reader.ReadRootComponent(root.get());
  EXPECT_EQ(asked, std::vector<std::string>{"Label1"});
  ASSERT_EQ(root->ComponentCount(), 2);
  EXPECT_EQ(root->Components(1)->Name(), "Label2");
}

TEST_F(StreamTest, RootTakenGloballyIsRenamed) {
  auto module = CreateUnique<TDataModule>(nullptr);
  module->SetName("Form1");
  std::string binary = TextToBinary("object Form1: TTestRoot\r\nend\r\n");
  auto first = ReadBinary(binary);
  // The data module already holds the name Form1 in the global lookup, so the root read from the
  // stream gets a number after its name.
  EXPECT_EQ(first->Name(), "Form1_1");
  // Reading does not by itself make a root global. Once it is added, both Form1 and Form1_1 are
  // taken, and the next root becomes Form1_2.
  AddGlobalRoot(first.get());
  auto second = CreateUnique<TTestRoot>(nullptr);
  TBytesStream input(binary.data(), static_cast<Int64>(binary.size()));
  TReader(input).ReadRootComponent(second.get());
  EXPECT_EQ(second->Name(), "Form1_2");
  // A root in design state keeps its own name.
  auto designed = CreateUnique<TTestRoot>(nullptr);
  designed->SetName("Design");
  designed->SetDesigning(true);
  TBytesStream again(binary.data(), static_cast<Int64>(binary.size()));
  TReader(again).ReadRootComponent(designed.get());
  EXPECT_EQ(designed->Name(), "Design");
}

TEST_F(StreamTest, ReadComponentsPastesWithOwnerAndParent) {
  auto form = CreateUnique<TTestRoot>(nullptr);
  form->SetName("Form1");
  auto* band = Create<TTestWidget>(form.get());
  band->SetName("Band1");
  band->SetParentWidget(form.get());
  TMemoryStream clip;
  std::string text =
      "object Label1: TTestWidget\r\n  Count = 1\r\n  Peer = Band1\r\nend\r\n"
      "object Label2: TTestWidget\r\n  Count = 2\r\nend\r\n";
  TBytesStream textInput(text.data(), static_cast<Int64>(text.size()));
  while (textInput.Position() < textInput.Size()) ObjectTextToBinary(textInput, clip);
  // The objects follow each other with no count in front. This byte marks the end of the list,
  // where ReadComponents has to stop looking for another object.
  Byte end = vaNull;
  clip.WriteBuffer(&end, 1);
  // The stream stands at its end after the writing, so it has to go back to the start before it
  // can be read.
  clip.SetPosition(0);
  TReader reader(clip, 256);
  std::vector<TComponent*> pasted;
  // The form becomes the owner and the band the parent of both labels. The name Band1 in the
  // pasted text is found among the components the form already owns, which is how the first label
  // gets its peer.
  reader.ReadComponents(form.get(), band, [&pasted](TComponent* c) { pasted.push_back(c); });
  ASSERT_EQ(pasted.size(), 2u);
  for (TComponent* c : pasted) {
    EXPECT_EQ(c->Owner(), form.get());
    EXPECT_EQ(static_cast<TTestWidget*>(c)->ParentWidget(), band);
    EXPECT_FALSE(c->ComponentState().Contains(csLoading));
  }
  EXPECT_EQ(static_cast<TTestWidget*>(pasted[0])->Peer(), band);
  EXPECT_EQ(static_cast<TTestWidget*>(pasted[1])->Count, 2);
}

TEST_F(StreamTest, PositionRewindsAfterReadingTheHeader) {
  std::string binary = TextToBinary("object Report1: TTestRoot\r\n  Count = 3\r\nend\r\n");
  TBytesStream input(binary.data(), static_cast<Int64>(binary.size()));
  TReader reader(input);
  // The header has a fixed order and each call takes up the next part: the signature, the flags
  // with the child position, the class name, then the object's name.
  reader.ReadSignature();
  TFilerFlags flags;
  int childPos;
  reader.ReadPrefix(flags, childPos);
  EXPECT_EQ(reader.ReadStr(), "TTestRoot");
  EXPECT_EQ(reader.ReadStr(), "Report1");
  // ReadRootComponent expects the signature first, so the reader has to return to the start.
  // Anything it has buffered must not lead it to continue behind the header.
  reader.SetPosition(0);
  TObjectPtr<TComponent> root(reader.ReadRootComponent(nullptr));
  EXPECT_EQ(root->Name(), "Report1");
  EXPECT_EQ(static_cast<TTestWidget*>(root.get())->Count, 3);
}

TEST_F(StreamTest, ResourceWrappedStreamIsRead) {
  std::string binary = TextToBinary("object Old: TTestRoot\r\n  Count = 8\r\nend\r\n");
  std::uint32_t size = static_cast<std::uint32_t>(binary.size());
  // The wrapper has three leading bytes, a name ended by a zero, two bytes of flags and a
  // four-byte size with the low byte first. Just the lower two bytes of the size are worked out,
  // which is enough for a stream shorter than 65536 bytes.
  std::string wrapped = Bytes({0xFF, 0x0A, 0x00}) + "TOLD" + Bytes({0, 0x30, 0x10}) +
                        Bytes({static_cast<int>(size & 0xFF), static_cast<int>(size >> 8), 0, 0}) + binary;
  TBytesStream input(wrapped.data(), static_cast<Int64>(wrapped.size()));
  TObjectPtr<TComponent> root(ReadComponentRes(input, nullptr));
  EXPECT_EQ(static_cast<TTestWidget*>(root.get())->Count, 8);

  std::string bad[] = {
      binary,                                                                      // no header
      Bytes({0xFF, 0x0A, 0x00}) + std::string(80, 'N') + Bytes({0, 0, 0, 0, 0, 0, 0}) + binary,  // name too long
      Bytes({0xFF, 0x0A, 0x00}) + "X" + Bytes({0, 0, 0, 0xFF, 0xFF, 0, 0}) + binary,            // size too large
      Bytes({0xFF, 0x0A}),
  };
  // Each entry breaks another part of the header: none at all, a name of 80 characters, a size of
  // 65535 with far fewer bytes behind it, and an end after two bytes. All four must give the same
  // error type, not a general read error.
  for (const auto& b : bad) {
    TBytesStream in(b.data(), static_cast<Int64>(b.size()));
    EXPECT_THROW(ReadComponentRes(in, nullptr), EInvalidImage);
  }
}

TEST_F(StreamTest, DataModuleStreamsItsDesignBoundsAndChildren) {
  // The text is read back without a ready root, so the reader has to create the data module by its
  // class name.
  RegisterClass<TDataModule>();
  auto module = CreateUnique<TDataModule>(nullptr);
  module->SetName("DM");
  module->SetDesignBounds(192, 107, 215, 150);
  Create<TTestWidget>(module.get())->SetName("Table1");
  std::string text = BinaryToText(ToBinary(module.get()));
  // Searching backwards from position 0 can match just at the very start, so this checks how the
  // text begins. The bounds were set as left, top, width and height, but the text lists the height
  // before the width.
  EXPECT_EQ(text.rfind("object DM: TDataModule\r\n  OldCreateOrder = False\r\n  Left = 192\r\n  Top = 107\r\n"
                       "  Height = 150\r\n  Width = 215\r\n  object Table1: TTestWidget\r\n",
                       0),
            0u)
      << text;
  // The original has to go before the text is read. While it exists it holds the name DM, so the
  // copy would be renamed and the lookup at the end would find the wrong module.
  module.reset();
  auto copy = ReadText(text);
  auto* dm = static_cast<TDataModule*>(copy.get());
  EXPECT_EQ(dm->DesignLeft(), 192);
  EXPECT_EQ(dm->DesignHeight(), 150);
  EXPECT_NE(dm->FindComponent("Table1"), nullptr);
  EXPECT_EQ(FindGlobalComponent("DM"), dm);
}
