// Colours, fonts, pens and brushes: values, change notices, copying,
// measuring with the Arial-metric font, and their form in component streams.
#include <gtest/gtest.h>

#include "platform/classes/class_registry.h"
#include "platform/classes/component.h"
#include "platform/classes/component_streams.h"
#include "platform/classes/object_text.h"
#include "platform/graphics/color.h"
#include "platform/graphics/font.h"
#include "platform/graphics/font_substitution.h"
#include "platform/graphics/gdi.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/metafile_canvas.h"
#include "platform/graphics/pen_brush.h"
#include "platform/graphics/picture.h"
#include "platform/rtl/codepage.h"
#include "tests/platform/graphics/graphics_test_support.h"

// A component with the graphics objects as published properties.
class TGraphicsHolder : public TComponent {
  FOLIAN_CLASS(TGraphicsHolder, TComponent)

 public:
  explicit TGraphicsHolder(TComponent* owner) : TComponent(owner) {}
  // Binds each published name to a member. The stream test looks for these names as prefixes, such
  // as "Font.Height", so renaming one changes the saved form. Color also carries the "TColor"
  // identifiers, which is why the text holds clBtnFace and not a number.
  static void DefineClass(TPropertyBuilder<TGraphicsHolder>& p) {
    p.Property("Color", &TGraphicsHolder::color).Idents("TColor");
    p.Property("Font", &TGraphicsHolder::font);
    p.Property("Pen", &TGraphicsHolder::pen);
    p.Property("Brush", &TGraphicsHolder::brush);
    p.Property("Picture", &TGraphicsHolder::picture);
  }
  TColor color = clWindow;
  // The graphics objects exist from construction on, so the stream test can write through these
  // pointers without a null check.
  std::unique_ptr<TFont> font = std::make_unique<TFont>();
  std::unique_ptr<TPen> pen = std::make_unique<TPen>();
  std::unique_ptr<TBrush> brush = std::make_unique<TBrush>();
  std::unique_ptr<TPicture> picture = std::make_unique<TPicture>();
};

namespace folian::test {
namespace {

// The base fixture sets 96 dpi before a test and calls the same function with 0 after it. The
// pixel heights expected below rest on that resolution.
class GraphicsObjectsTest : public GraphicsTest {};

// Values are laid out as 0xBBGGRR, with red in the low byte: clRed is 0x0000FF, while 0x800000 for
// clHighlight is a dark blue.
TEST_F(GraphicsObjectsTest, SystemColoursHaveFixedValues) {
  EXPECT_EQ(ColorToRGB(clWindow), 0xFFFFFF);
  EXPECT_EQ(ColorToRGB(clWindowText), 0x000000);
  EXPECT_EQ(ColorToRGB(clBtnFace), 0xC0C0C0);
  EXPECT_EQ(ColorToRGB(clHighlight), 0x800000);
  EXPECT_EQ(ColorToRGB(clInfoBk), 0xE1FFFF);
  EXPECT_EQ(ColorToRGB(clRed), 0x0000FF);
  EXPECT_EQ(ColorToRGB(SystemColor(200)), clBlack);  // no such system colour
}

TEST_F(GraphicsObjectsTest, ColourIdentifiersBothWays) {
  struct Case {
    TColor color;
    const char* text;
  } cases[] = {{clBlack, "clBlack"}, {clWindowText, "clWindowText"}, {clNone, "clNone"},
               {clDefault, "clDefault"}, {0x00FF8080, "$00FF8080"}, {clInfoBk, "clInfoBk"}};
  // Both directions must agree for a case to pass. 0x00FF8080 has no identifier, so it is written
  // as "$" and eight hex digits and must be read back from that form.
  for (const Case& c : cases) {
    EXPECT_EQ(ColorToString(c.color), c.text);
    EXPECT_EQ(StringToColor(c.text), c.color);
  }
  // Reading is more lenient than writing: the case of an identifier doesn't matter and plain
  // decimal numbers are accepted. An unknown name throws instead of giving some default colour.
  EXPECT_EQ(StringToColor("CLRED"), clRed);
  EXPECT_EQ(StringToColor("255"), 255);
  EXPECT_THROW(StringToColor("clNoSuchColour"), EConvertError);
}

TEST_F(GraphicsObjectsTest, FontSizeAndHeightFollowTheResolution) {
  TFont font;
  EXPECT_EQ(font.Name(), "MS Sans Serif");
  // Height is minus size * dpi / 72, rounded: 8 * 96 / 72 = 10.67 gives -11, and 10 points give
  // 13.33, so -13. The negative sign marks a character height, a positive one a cell height.
  EXPECT_EQ(font.Height(), -11);  // 8 points at 96 dpi
  font.SetSize(10);
  EXPECT_EQ(font.Height(), -13);
  // The size is worked back from the rounded height, 13 * 72 / 96 = 9.75, so it must be rounded
  // again to give the 10 that was set.
  EXPECT_EQ(font.Size(), 10);
  font.SetSize(-10);  // a cell height
  EXPECT_EQ(font.Height(), 13);
  EXPECT_EQ(font.Size(), -10);
  font.SetSize(0);
  EXPECT_EQ(font.Height(), 0);
  font.SetPixelsPerInch(0);  // refused: no division by zero later
  EXPECT_EQ(font.PixelsPerInch(), 96);

  TFont printer;
  printer.SetPixelsPerInch(600);
  TFont screen;
  screen.SetSize(10);
  // The target keeps its own 600 dpi, so 10 points become 10 * 600 / 72 = 83.33, or -83. Had the
  // screen's -13 been copied, the printed text would be under 2 points high.
  printer.Assign(&screen);  // keeps the point size, not the pixel height
  EXPECT_EQ(printer.Size(), 10);
  EXPECT_EQ(printer.Height(), -83);
}

TEST_F(GraphicsObjectsTest, ObjectsNotifyChangesAndCopy) {
  int changes = 0;
  TFont font;
  // The same counter also serves the pen further down, so the expected numbers build on each
  // other: two from this font, then one from the pen.
  font.OnChange = [&](TObject*) { ++changes; };
  font.SetStyle({fsBold});
  font.SetStyle({fsBold});  // unchanged: no notice
  font.SetColor(clRed);
  EXPECT_EQ(changes, 2);
  TFont same;
  same.Assign(&font);
  // The font already holds these values, so Assign has to compare before it notifies. A handler
  // that assigns an equal font back would otherwise set off another round of notices.
  font.Assign(&same);  // a copy of itself changes nothing either
  EXPECT_EQ(changes, 2);

  TPen pen, copy;
  pen.SetWidth(0);
  pen.SetMode(pmXor);
  pen.SetStyle(psDash);
  copy.OnChange = [&](TObject*) { ++changes; };
  // Width, mode and style all differ from the defaults, yet the counter goes from 2 to 3: Assign
  // gives one notice for the whole copy, not one for each value.
  copy.Assign(&pen);
  EXPECT_EQ(changes, 3);
  // Width 0 is kept as it is and not raised to 1, both in the property and in the handle.
  EXPECT_EQ(copy.Width(), 0);
  EXPECT_EQ(copy.Handle(), (TLogPen{PS_DASH, 0, 0}));
  // The mode is not among the values compared in the handle above. It is a raster operation of the
  // drawing context, so it is checked through its ROP2 code.
  EXPECT_EQ(PenModeToRop2(copy.Mode()), R2_XORPEN);
  // A pen can't take its values from a font. Assign between unrelated kinds throws instead of
  // leaving the target as it was without a word.
  EXPECT_THROW(copy.Assign(&font), EConvertError);

  TBrush brush;
  brush.SetStyle(bsClear);
  brush.SetColor(clRed);  // a colour makes a clear brush solid again
  EXPECT_EQ(brush.Style(), bsSolid);
  // A hatched style is split in two for the handle: BS_HATCHED says that there is a pattern and
  // the hatch field says which one.
  brush.SetStyle(bsBDiagonal);
  EXPECT_EQ(brush.Handle().style, BS_HATCHED);
  EXPECT_EQ(brush.Handle().hatch, HS_BDIAGONAL);
}

TEST_F(GraphicsObjectsTest, EqualFontsShareOneValueThatEachChangesAlone) {
  // Held by pointer so that this font can be destroyed halfway through while the second one lives
  // on.
  auto first = std::make_unique<TFont>();
  TFont second;
  first->SetName("Courier New");
  second.SetName("Courier New");
  EXPECT_EQ(first->Identity(), second.Identity());
  // The addresses are compared, not the contents: two fonts with equal values must hand out the
  // very same handle object.
  EXPECT_EQ(&first->Handle(), &second.Handle());

  // The second font has to move to a value of its own here. Changing the shared one in place would
  // also turn the first font's -11 into -27 (20 * 96 / 72 = 26.67).
  second.SetSize(20);
  EXPECT_NE(first->Identity(), second.Identity());
  EXPECT_EQ(first->Size(), 8);
  EXPECT_EQ(first->Handle().height, -11);
  EXPECT_EQ(second.Handle().height, -27);
  EXPECT_EQ(second.Handle().faceName, "Courier New");

  // The value of a font that is gone is made again for the next font.
  first.reset();
  TFont third;
  // The second font moved on to 20 points, so no living font in this test still has Courier New at
  // 8 points. The expected values show that nothing is left over from the destroyed one.
  third.SetName("Courier New");
  EXPECT_EQ(third.Size(), 8);
  EXPECT_EQ(third.Handle().height, -11);
  EXPECT_EQ(third.Handle().faceName, "Courier New");
  third.SetStyle({fsItalic});
  EXPECT_TRUE(third.Handle().italic);
  EXPECT_FALSE(second.Handle().italic);
}

TEST_F(GraphicsObjectsTest, OldFontNamesUseTheShippedFonts) {
  EXPECT_EQ(SubstituteFontName("Arial"), "Liberation Sans");
  // Names are matched without regard to case. A name with no substitute, like DejaVu Sans below,
  // comes back unchanged.
  EXPECT_EQ(SubstituteFontName("times new roman"), "Liberation Serif");
  EXPECT_EQ(SubstituteFontName("Courier New"), "Liberation Mono");
  EXPECT_EQ(SubstituteFontName("MS Sans Serif"), "Liberation Sans");
  EXPECT_EQ(SubstituteFontName("Small Fonts"), "Liberation Sans");
  EXPECT_EQ(SubstituteFontName("DejaVu Sans"), "DejaVu Sans");
  EXPECT_EQ(SymbolFontMarker("Wingdings", 234), TSymbolMarker::ArrowDown);
  // Symbol fonts also place their characters at U+F000 to U+F0FF, so the low byte counts: 0xF0E9
  // stands for character 233. In Arial the code 234 is an ordinary letter and gives no marker.
  EXPECT_EQ(SymbolFontMarker("Wingdings", 0xF0E9), TSymbolMarker::ArrowUp);
  EXPECT_EQ(SymbolFontMarker("Wingdings", 241), TSymbolMarker::WhiteArrowUp);
  EXPECT_EQ(SymbolFontMarker("Arial", 234), TSymbolMarker::None);
}

TEST_F(GraphicsObjectsTest, ArialMetricTextMeasuresTheSameEverywhere) {
  auto bitmap = WhiteBitmap(10, 10);
  TCanvas& canvas = *bitmap->Canvas();
  canvas.Font()->SetName("Arial");
  canvas.Font()->SetSize(10);
  // Liberation Sans at 13 pixels: advances rounded one by one, no kerning.
  EXPECT_EQ(canvas.TextWidth("Hello World"), 66);
  // "AV" is a pair that kerning would pull together, so equal sums show that advances are simply
  // added.
  EXPECT_EQ(canvas.TextWidth("AV"), canvas.TextWidth("A") + canvas.TextWidth("V"));
  EXPECT_EQ(canvas.TextHeight("W"), 15);
  const TTextMetric tm = canvas.Handle()->GetTextMetrics();
  EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
  EXPECT_EQ(tm.tmAscent, 12);

  // The same text measured on a metafile canvas and a screen-compatible
  // memory context: the same numbers.
  TMetafile metafile;
  TMetafileCanvas recorder(&metafile);
  recorder.Font()->Assign(canvas.Font());
  EXPECT_EQ(recorder.TextWidth("Hello World"), 66);
  auto memory = CreateCompatibleDC(nullptr);
  // A bare context has no canvas to keep its font selected, so the handle must be selected before
  // measuring.
  memory->SelectFont(canvas.Font()->Handle());
  EXPECT_EQ(memory->GetTextExtent(std::string_view("Hello World")).cx, 66);
  // ASCII is measured without conversion: the same as its UTF-16 form.
  for (std::string_view text : {"Hello World", "", "x", "Ärger über"})
    EXPECT_EQ(memory->GetTextExtent(text), memory->GetTextExtent(std::u16string_view(Utf8ToUtf16(text)))) << text;
  // The kept line height is every text's height, also after the scale changed.
  for (Integer mode : {MM_TEXT, MM_LOMETRIC, MM_TEXT}) {
    // MM_LOMETRIC counts in tenths of a millimetre, so the same font has another height there.
    // Going back to MM_TEXT at the end catches a kept height that was not renewed on the second
    // change.
    memory->SetMapMode(mode);
    for (std::string_view text : {"", "W", "g"})
      EXPECT_EQ(memory->TextHeight(), memory->GetTextExtent(text).cy) << mode << " " << text;
  }
  // Without this check the loop above would also pass if both measurements were 0.
  EXPECT_NE(memory->TextHeight(), 0);

  canvas.Font()->SetSize(0);  // a defined size, not a failure
  EXPECT_GT(canvas.TextHeight("W"), 0);
}

TEST_F(GraphicsObjectsTest, WingdingsMarkersAreDrawn) {
  auto bitmap = WhiteBitmap(40, 30);
  TCanvas& canvas = *bitmap->Canvas();
  canvas.Font()->SetName("Wingdings");
  canvas.Font()->SetSize(12);
  // With a clear brush no text background is painted, so the ink found below belongs to the marker
  // alone.
  canvas.Brush()->SetStyle(bsClear);
  canvas.TextOut(5, 5, "\xC3\xAA");  // 234
  const TRect ink = InkBounds(*bitmap);
  // The test must stop on an empty box: its Bottom is 0, and the row Bottom - 1 read below would
  // be -1.
  ASSERT_FALSE(ink.IsEmpty());
  EXPECT_LE(ink.Width(), canvas.TextWidth("\xC3\xAA"));
  // A down arrow: wide at the top, pointed at the bottom.
  auto inkInRow = [&](int y) {
    int n = 0;
    for (int x = 0; x < 40; ++x) n += bitmap->Image().PixelColor(x, y) != 0xFFFFFF;
    return n;
  };
  // Bottom is exclusive, so Bottom - 1 is the last row with ink, the tip. The row a third of the
  // height further up must hold more ink, which an upward arrow would not show.
  EXPECT_GT(inkInRow(ink.Bottom - ink.Height() / 3), inkInRow(ink.Bottom - 1));
}

TEST_F(GraphicsObjectsTest, CharsetsByIdentifierOrNumber) {
  std::string ident;
  ASSERT_TRUE(CharsetToIdent(SYMBOL_CHARSET, ident));
  EXPECT_EQ(ident, "SYMBOL_CHARSET");
  Integer value = 0;
  // The lookup ignores case. It reports an unknown name through its result, where StringToColor
  // throws.
  ASSERT_TRUE(IdentToCharset("russian_charset", value));
  EXPECT_EQ(value, 204);
  EXPECT_FALSE(IdentToCharset("NO_CHARSET", value));
  EXPECT_EQ(GetCharsetValues().size(), 17u);
  EXPECT_EQ(GetCharsetValues().front(), "ANSI_CHARSET");
}

TEST_F(GraphicsObjectsTest, GraphicsObjectsStreamInsideComponents) {
  // The class must be registered before reading: the stream holds the class by name, and the
  // reader needs that name to create the object.
  RegisterClass<TGraphicsHolder>();
  TObjectPtr<TGraphicsHolder> holder(Create<TGraphicsHolder>(nullptr));
  holder->SetName("Holder");
  holder->color = clBtnFace;
  holder->font->SetName("Arial");
  holder->font->SetSize(10);
  holder->font->SetStyle({fsBold, fsUnderline});
  holder->font->SetCharset(RUSSIAN_CHARSET);
  holder->pen->SetWidth(3);
  holder->brush->SetStyle(bsCross);
  // Bitmap() puts an empty bitmap into the picture when there is none, so there is a graphic to
  // write as Picture.Data.
  holder->picture->Bitmap()->SetSize(2, 2);

  TMemoryStream binary;
  WriteComponentStream(binary, holder.get());
  // Writing leaves the position at the end, so the stream must be rewound before it is converted.
  // The same holds for the stream read back below.
  binary.SetPosition(0);
  TMemoryStream text;
  ObjectBinaryToText(binary, text);
  const std::string form = text.ToString();
  for (const char* line : {"Color = clBtnFace", "Font.Charset = RUSSIAN_CHARSET", "Font.Color = clWindowText",
                           "Font.Height = -13", "Font.Name = 'Arial'", "Font.Style = [fsBold, fsUnderline]",
                           "Pen.Width = 3", "Brush.Style = bsCross", "Picture.Data = {"})
    EXPECT_NE(form.find(line), std::string::npos) << line << "\n" << form;
  // Size is derived from Height and the resolution, so storing both would keep one fact twice. The
  // stored -13 gives 13 * 72 / 96 = 9.75, rounded to the 10 points expected after reading.
  EXPECT_EQ(form.find("Font.Size"), std::string::npos);
  EXPECT_EQ(form.find("Pen.Color"), std::string::npos);  // the default

  // Back, with the character set given as a number as some files have it.
  std::string edited = form;
  // 15 is the length of "RUSSIAN_CHARSET". The reader must take 238 as EASTEUROPE_CHARSET although
  // the writer uses identifiers.
  edited.replace(edited.find("RUSSIAN_CHARSET"), 15, "238");
  TBytesStream input(edited.data(), static_cast<Int64>(edited.size()));
  TMemoryStream again;
  ObjectTextToBinary(input, again);
  again.SetPosition(0);
  TObjectPtr<TComponent> read(ReadComponentStream(again, nullptr));
  auto* copy = dynamic_cast<TGraphicsHolder*>(read.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->color, clBtnFace);
  EXPECT_EQ(copy->font->Charset(), EASTEUROPE_CHARSET);
  EXPECT_EQ(copy->font->Size(), 10);
  EXPECT_EQ(copy->font->Style(), (TFontStyles{fsBold, fsUnderline}));
  EXPECT_EQ(copy->pen->Width(), 3);
  EXPECT_EQ(copy->brush->Style(), bsCross);
  ASSERT_NE(copy->picture->Graphic(), nullptr);
  EXPECT_EQ(copy->picture->Width(), 2);
  EXPECT_EQ(copy->picture->Graphic()->ClassName(), "TBitmap");
}

}  // namespace
}  // namespace folian::test
