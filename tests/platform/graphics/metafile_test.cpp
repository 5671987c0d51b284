// Enhanced metafiles: what TMetafileCanvas records plays back exactly like
// the drawing done directly, pages read one by one from a stream, and
// metafiles made by another program play.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <span>
#include <vector>

#include "platform/graphics/emf_player.h"
#include "platform/graphics/gdi.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/metafile_canvas.h"
#include "platform/graphics/picture.h"
#include "platform/rtl/codepage.h"
#include "tests/platform/graphics/graphics_test_support.h"
#include "tests/platform/graphics/text_recording_context.h"

namespace folian::test {
namespace {

// Draws one scene directly into a bitmap and also through TMetafileCanvas into a TMetafile, plays
// the latter onto a second bitmap and requires equal pixels. Other tests read the recorded bytes
// themselves, send metafiles through streams, splice in a hand-built record or load fixture files.
// Each recording canvas lives in a block of its own, and the metafile is read only after that
// block has ended. Pixel sizes and header values rest on the 96 dpi that GraphicsTest sets.
constexpr int kWidth = 200, kHeight = 120;

// A bit of everything the report pages draw.
void DrawScene(TCanvas& c) {
  // Pen width and mode are not set before the first lines, so the pixel comparisons need canvases
  // that start out in the same state.
  c.Brush()->SetColor(clWhite);
  c.FillRect({0, 0, kWidth, kHeight});
  c.Pen()->SetColor(clNavy);
  c.MoveTo(5, 5);
  c.LineTo(190, 5);
  c.LineTo(190, 60);
  c.Pen()->SetStyle(psDot);
  c.Brush()->SetStyle(bsClear);
  c.MoveTo(5, 8);
  c.LineTo(120, 40);
  c.Pen()->SetStyle(psSolid);
  c.Pen()->SetWidth(3);
  c.Brush()->SetColor(clYellow);
  c.Rectangle(10, 12, 60, 40);
  c.Pen()->SetWidth(1);
  c.Brush()->SetStyle(bsDiagCross);
  c.Brush()->SetColor(clGreen);
  c.Ellipse(70, 12, 110, 42);
  c.Brush()->SetStyle(bsSolid);
  c.Brush()->SetColor(clAqua);
  c.RoundRect(120, 12, 170, 42, 10, 10);
  c.Polygon({{10, 50}, {40, 45}, {30, 70}});
  c.Polyline({{45, 50}, {60, 70}, {75, 50}});
  c.FrameRect({80, 50, 100, 70});

  c.Font()->SetName("Arial");
  c.Font()->SetSize(10);
  c.Font()->SetColor(clMaroon);
  c.Brush()->SetColor(clSilver);  // opaque text background
  c.TextOut(105, 48, "Page 1");
  c.Font()->SetName("Times New Roman");
  c.Font()->SetStyle({fsBold, fsItalic});
  c.Brush()->SetStyle(bsClear);
  // Alignment belongs to the device context, so it is set through the handle and must be recorded
  // as well. Here x = 195 is the text's right edge; the later texts count on left alignment being
  // put back.
  SetTextAlign(c.Handle(), TA_RIGHT | TA_TOP);
  c.TextOut(195, 62, "Right aligned");
  SetTextAlign(c.Handle(), TA_LEFT | TA_TOP);
  c.Font()->SetStyle({});
  c.Font()->SetName("Courier New");
  c.Brush()->SetColor(clLime);
  c.TextRect({10, 75, 60, 88}, 12, 76, "Clipped away text");

  // The ellipse reaches past the clip on all sides, so a lost clip would show at once. Restoring
  // ends the clip before the line from x = 60 to 140, which would otherwise lose both ends.
  const Integer saved = SaveDC(c.Handle());
  IntersectClipRect(c.Handle(), 70, 75, 120, 95);
  c.Brush()->SetColor(clRed);
  c.Ellipse(60, 70, 130, 110);
  RestoreDC(c.Handle(), saved);
  // XOR results depend on what is already there, and this line runs from white through the red
  // ellipse, so playback must also keep the drawing order.
  c.Pen()->SetMode(pmXor);
  c.Pen()->SetColor(clBlue);
  c.MoveTo(60, 90);
  c.LineTo(140, 90);
  c.Pen()->SetMode(pmCopy);

  // Each source pixel becomes 5 by 5: the two purple columns cover x 150 to 159. The bitmap is
  // gone when this function returns, so the metafile must hold the pixels itself.
  TBitmap picture;
  picture.SetSize(4, 3);
  picture.Canvas()->Brush()->SetColor(clPurple);
  picture.Canvas()->FillRect({0, 0, 2, 3});
  c.StretchDraw({150, 75, 170, 90}, &picture);
  c.SetPixel(180, 100, clFuchsia);
  c.Font()->SetName("Wingdings");
  c.Font()->SetColor(clBlack);
  c.TextOut(175, 95, "\xC3\xAA");  // the character 234: a drawn marker
}

std::unique_ptr<TMetafile> RecordScene() {
  auto metafile = std::make_unique<TMetafile>();
  metafile->SetWidth(kWidth);
  metafile->SetHeight(kHeight);
  {
    // The end of the block destroys the canvas before the metafile is handed to the caller.
    TMetafileCanvas canvas(metafile.get());
    DrawScene(canvas);
  }
  return metafile;
}

// The records of an EMF by type, read here independently of the player.
std::map<LongWord, int> RecordTypes(const std::vector<Byte>& emf) {
  std::map<LongWord, int> types;
  std::size_t at = 0;
  // Needs 8 bytes for type and size; a shorter tail ends the walk.
  while (at + 8 <= emf.size()) {
    LongWord type, size;
    std::memcpy(&type, emf.data() + at, 4);
    std::memcpy(&size, emf.data() + at + 4, 4);
    ++types[type];
    // A size below 8 cannot cover the record's own two words, and a size of 0 would keep the loop
    // in place for ever.
    if (size < 8) break;
    at += size;
  }
  return types;
}

class MetafileTest : public GraphicsTest {};

TEST_F(MetafileTest, PlaybackMatchesDirectDrawingPixelForPixel) {
  auto direct = WhiteBitmap(kWidth, kHeight);
  DrawScene(*direct->Canvas());
  auto metafile = RecordScene();
  auto played = WhiteBitmap(kWidth, kHeight);
  played->Canvas()->StretchDraw({0, 0, kWidth, kHeight}, metafile.get());
  EXPECT_EQ(DifferentPixels(*direct, *played), 0);
  // Two blank bitmaps would match as well, so the scene must have left some ink.
  EXPECT_FALSE(InkBounds(*direct).IsEmpty());
}

TEST_F(MetafileTest, PlaybackScalesToTheDestination) {
  auto metafile = std::make_unique<TMetafile>();
  metafile->SetWidth(50);
  metafile->SetHeight(40);
  {
    TMetafileCanvas canvas(metafile.get());
    canvas.Brush()->SetColor(clBlack);
    canvas.FillRect({10, 10, 20, 30});
    canvas.Pen()->SetWidth(1);
    canvas.MoveTo(0, 35);
    canvas.LineTo(50, 35);
  }
  auto played = WhiteBitmap(120, 100);
  // 100 by 80 pixels for a 50 by 40 page: x becomes 2x + 10 and y becomes 2y. The black box
  // therefore covers columns 30 to 49 and rows 20 to 59.
  played->Canvas()->StretchDraw({10, 0, 110, 80}, metafile.get());
  EXPECT_EQ(played->Image().PixelColor(31, 20), 0u);  // (10,10)-(20,30) doubled, shifted by 10
  EXPECT_EQ(played->Image().PixelColor(49, 59), 0u);
  EXPECT_EQ(played->Image().PixelColor(51, 20), 0xFFFFFFu);
  // A one-pixel pen scales with the picture: two pixels thick.
  int thickness = 0;
  // Column 60 lies right of the box and the rows start below it, so only the line from y = 35 can
  // be counted.
  for (int y = 60; y < 80; ++y) thickness += played->Image().PixelColor(60, y) == 0;
  EXPECT_EQ(thickness, 2);
}

TEST_F(MetafileTest, RecordsTheHeaderObjectsAndUnicodeText) {
  auto metafile = std::make_unique<TMetafile>();
  metafile->SetWidth(kWidth);
  metafile->SetHeight(kHeight);
  {
    TMetafileCanvas canvas(metafile.get());
    canvas.Font()->SetName("Arial");
    canvas.TextOut(10, 10, "Ärger über Ωmega");
    canvas.Rectangle(20, 20, 40, 40);
  }
  const std::vector<Byte>& emf = metafile->Data();
  TEmfHeader header = ReadEmfHeader(emf);
  // 200 pixels are 200 / 96 * 25.4 = 52.92 mm and 120 pixels are 31.75 mm.
  EXPECT_EQ(header.frame, (TRect{0, 0, 5292, 3175}));  // 0.01 mm at 96 dpi
  EXPECT_EQ(header.bytes, emf.size());
  // Entry 0 of an EMF's handle table is reserved for the metafile itself, so one font already
  // makes two.
  EXPECT_GE(header.handles, 2);
  // Bounds are inclusive: the rectangle ending at 40 has its last column at 39.
  EXPECT_GE(header.bounds.Right, 39);
  // 1920 pixels over 508 mm, which is 20 inches, make 96 dpi.
  EXPECT_EQ(header.device, (TSize{1920, 1920}));
  EXPECT_EQ(header.millimeters, (TSize{508, 508}));

  std::map<LongWord, int> types = RecordTypes(emf);
  EXPECT_EQ(types[82], 1);  // the font, created once
  EXPECT_EQ(types[84], 1);  // EXTTEXTOUTW
  EXPECT_EQ(types[43], 1);  // RECTANGLE
  EXPECT_EQ(types[14], 1);  // EOF
  std::u16string wide = Utf8ToUtf16("Ärger über Ωmega");
  std::vector<Byte> utf16;
  // Low byte first, as EMF stores it: the omega, U+03A9, becomes A9 03. The search below returns
  // the end iterator if the text was recorded in another form.
  for (char16_t ch : wide) {
    utf16.push_back(static_cast<Byte>(ch));
    utf16.push_back(static_cast<Byte>(ch >> 8));
  }
  EXPECT_NE(std::search(emf.begin(), emf.end(), utf16.begin(), utf16.end()), emf.end());
}

// A mode set to what the records already hold, or a clip removed where
// none was recorded, adds nothing; the first setting and the first one after
// RestoreDC always go in, since the picture may play onto any state.
TEST_F(MetafileTest, ModesAndClipsAreRecordedOnlyWhenTheyChange) {
  auto metafile = std::make_unique<TMetafile>();
  metafile->SetWidth(kWidth);
  metafile->SetHeight(kHeight);
  {
    TMetafileCanvas canvas(metafile.get());
    HDC dc = canvas.Handle();
    SetTextColor(dc, 0x000000);  // the context's own default
    SetTextColor(dc, 0x000000);
    SetBkMode(dc, TRANSPARENT);
    SetBkMode(dc, TRANSPARENT);
    SelectClipRgn(dc, nullptr);
    IntersectClipRect(dc, 0, 0, 10, 10);
    SelectClipRgn(dc, nullptr);
    SelectClipRgn(dc, nullptr);
    const Integer saved = SaveDC(dc);
    // Differs from the colour before SaveDC, so RestoreDC has a real change to undo.
    SetTextColor(dc, 0x0000FF);
    RestoreDC(dc, saved);
    SetTextColor(dc, 0x000000);
  }
  std::map<LongWord, int> types = RecordTypes(metafile->Data());
  // The first black, the red and the black after RestoreDC; only the repeated black is left out.
  EXPECT_EQ(types[24], 3);  // SETTEXTCOLOR
  EXPECT_EQ(types[18], 1);  // SETBKMODE
  EXPECT_EQ(types[30], 1);  // INTERSECTCLIPRECT
  // Of the three removals only the second has a clip to remove, the 10 by 10 one.
  EXPECT_EQ(types[75], 1);  // EXTSELECTCLIPRGN
}

TEST_F(MetafileTest, SizeSurvivesSavingAndLoading) {
  auto metafile = RecordScene();
  TMemoryStream stream;
  metafile->SaveToStream(stream);
  stream.SetPosition(0);
  TMetafile loaded;
  loaded.LoadFromStream(stream);
  // The frame of 5292 by 3175 hundredths of a millimetre has to round back to 200 by 120 pixels.
  EXPECT_EQ(loaded.Width(), kWidth);
  EXPECT_EQ(loaded.Height(), kHeight);
  EXPECT_EQ(loaded.Data(), metafile->Data());
  EXPECT_TRUE(loaded.Enhanced());
}

TEST_F(MetafileTest, LoadReadsExactlyOneMetafileFromAPageStream) {
  auto first = RecordScene();
  auto second = std::make_unique<TMetafile>();
  second->SetWidth(10);
  second->SetHeight(10);
  { TMetafileCanvas canvas(second.get()); canvas.Rectangle(1, 1, 5, 5); }
  TMemoryStream pages;
  first->SaveToStream(pages);
  // Stands right behind the second metafile, so reading even one byte too many there would spoil
  // the value checked at the end.
  const Int64 trailer = 0x1234567;
  second->SaveToStream(pages);
  pages.WriteValue(trailer);
  pages.SetPosition(0);
  TMetafile a, b;
  a.LoadFromStream(pages);
  // The first load must stop at its own end, without reading ahead into the next page.
  EXPECT_EQ(pages.Position(), static_cast<Int64>(first->Data().size()));
  b.LoadFromStream(pages);
  EXPECT_EQ(b.Data(), second->Data());
  EXPECT_EQ(pages.ReadValue<Int64>(), trailer);
}

TEST_F(MetafileTest, ComponentStreamFormCountsItsOwnLength) {
  auto metafile = RecordScene();
  TMemoryStream stream;
  metafile->WriteData(stream);
  LongWord length;
  std::memcpy(&length, stream.Memory(), 4);
  // The length word counts its own 4 bytes besides the metafile's data.
  EXPECT_EQ(length, metafile->Data().size() + 4);
  stream.SetPosition(0);
  TMetafile copy;
  copy.ReadData(stream);
  EXPECT_EQ(copy.Data(), metafile->Data());
}

TEST_F(MetafileTest, PlaybackIntoAnotherMetafileRecordsTheSameDrawing) {
  auto metafile = RecordScene();
  auto copy = std::make_unique<TMetafile>();
  copy->SetWidth(kWidth);
  copy->SetHeight(kHeight);
  {
    TMetafileCanvas canvas(copy.get());
    // Playing onto a recording canvas writes a new metafile. The result is judged by its pixels,
    // not its bytes, so the two may use different records.
    canvas.StretchDraw({0, 0, kWidth, kHeight}, metafile.get());
  }
  auto direct = WhiteBitmap(kWidth, kHeight);
  DrawScene(*direct->Canvas());
  auto played = WhiteBitmap(kWidth, kHeight);
  played->Canvas()->StretchDraw({0, 0, kWidth, kHeight}, copy.get());
  EXPECT_EQ(DifferentPixels(*direct, *played), 0);
}

// An EXTTEXTOUTA record of `text` at (x, y) with an advance and a vertical
// advance for every character.
std::vector<Byte> NarrowTextRecord(Integer x, Integer y, const std::string& text, const std::vector<Integer>& dx) {
  // Words 1, 12 and 14 (record size, string offset, advances offset) stay 0 here and are filled in
  // once the layout is known.
  std::vector<LongWord> words = {83, 0, 0, 0, 0, 0, 1, 0, 0,          // type, size, bounds, mode, scales
                                 static_cast<LongWord>(x), static_cast<LongWord>(y),
                                 static_cast<LongWord>(text.size()), 0, 0x2000 | 0x0100,  // ETO_PDY, ETO_NO_RECT
                                 0};
  // The fixed part is 15 words, so the string starts at byte 60. "xyz" is padded to one word, the
  // advances start at byte 64, and three pairs bring the record to 88 bytes.
  const std::size_t stringAt = words.size() * 4;
  words.resize(words.size() + (text.size() + 3) / 4);
  std::memcpy(reinterpret_cast<Byte*>(words.data()) + stringAt, text.data(), text.size());
  const std::size_t dxAt = words.size() * 4;
  for (Integer advance : dx) {
    words.push_back(static_cast<LongWord>(advance));
    // With ETO_PDY each character has a pair, horizontal then vertical; without this 0 the player
    // would take the next advance as a vertical one.
    words.push_back(0);
  }
  words[1] = static_cast<LongWord>(words.size() * 4);
  words[12] = static_cast<LongWord>(stringAt);
  words[14] = static_cast<LongWord>(dxAt);
  const Byte* bytes = reinterpret_cast<const Byte*>(words.data());
  return {bytes, bytes + words.size() * 4};
}

// `record` put before the end record, with the header's byte and record counts.
std::vector<Byte> WithRecordBeforeEnd(std::vector<Byte> emf, const std::vector<Byte>& record) {
  // An EMF header holds the file's byte count at offset 48 and its record count at 52. Both must
  // grow with the insertion, or the header would no longer match the data.
  LongWord bytes, records;
  std::memcpy(&bytes, emf.data() + 48, 4);
  std::memcpy(&records, emf.data() + 52, 4);
  // The end record has to stay last. `emf` was passed by value, so the caller's metafile keeps its
  // bytes.
  emf.insert(emf.end() - 20, record.begin(), record.end());  // the end record is 20 bytes
  bytes += static_cast<LongWord>(record.size());
  ++records;
  std::memcpy(emf.data() + 48, &bytes, 4);
  std::memcpy(emf.data() + 52, &records, 4);
  return emf;
}

TEST_F(MetafileTest, EveryTextPlaysWithItsOwnAdvances) {
  TMetafile metafile;
  metafile.SetWidth(kWidth);
  metafile.SetHeight(kHeight);
  // One advance per character, nine and then two. The long text comes first, so advances left over
  // from it would show up in the shorter one.
  const std::vector<Integer> longAdvances = {5, 6, 7, 8, 9, 10, 11, 12, 13}, shortAdvances = {21, 22};
  {
    TMetafileCanvas canvas(&metafile);
    ExtTextOut(canvas.Handle(), 10, 10, 0, nullptr, "Wide text", longAdvances.data());
    ExtTextOut(canvas.Handle(), 10, 30, 0, nullptr, "ab", shortAdvances.data());
  }
  const std::vector<Byte> emf = WithRecordBeforeEnd(metafile.Data(), NarrowTextRecord(10, 50, "xyz", {3, 4, 5}));
  TTextRecordingContext dc(96);
  // The destination has the page's own size, so the advances arrive unscaled and can be compared
  // as they were written.
  PlayEnhMetaFile(&dc, emf, {0, 0, kWidth, kHeight});
  // Must stop the test on failure, since the lines below index the calls.
  ASSERT_EQ(dc.Calls.size(), 3u);
  EXPECT_EQ(dc.Calls[0].Text, u"Wide text");
  EXPECT_EQ(dc.Calls[0].Dx, longAdvances);
  EXPECT_EQ(dc.Calls[1].Text, u"ab");
  EXPECT_EQ(dc.Calls[1].Dx, shortAdvances);
  EXPECT_EQ(dc.Calls[2].Text, u"xyz");
  // Only the horizontal half of each pair may arrive: 3, 0, 4, 0, 5, 0 gives 3, 4, 5.
  EXPECT_EQ(dc.Calls[2].Dx, (std::vector<Integer>{3, 4, 5}));
  EXPECT_EQ(dc.Calls[2].Y, 50);
}

struct FixtureCase {
  const char* file;
  TSize size;    // screen pixels, from the picture frame
  TPoint point;  // somewhere inside a coloured shape
  COLORREF color;
};

TEST_F(MetafileTest, MetafilesOfAnotherProgramPlay) {
  // A file appears once for each shape checked and is loaded anew each time.
  const FixtureCase cases[] = {
      {"shapes.emf", {188, 108}, {38, 28}, RGB(255, 0, 0)},   {"shapes.emf", {188, 108}, {113, 28}, RGB(0, 0, 255)},
      {"shapes.emf", {188, 108}, {38, 94}, RGB(0, 170, 0)},   {"shapes.wmf", {188, 108}, {38, 28}, RGB(255, 0, 0)},
      {"shapes.wmf", {188, 108}, {113, 28}, RGB(0, 0, 255)},  {"shapes.wmf", {188, 108}, {38, 94}, RGB(0, 170, 0)},
      {"picture.emf", {150, 90}, {125, 5}, RGB(204, 0, 0)},   {"picture.wmf", {150, 90}, {125, 5}, RGB(204, 0, 0)},
  };
  for (const FixtureCase& c : cases) {
    SCOPED_TRACE(c.file);
    TPicture picture;
    // FixturePath starts from FOLIAN_SOURCE_DIR, or from the current directory if that is not set.
    picture.LoadFromFile(FixturePath(c.file).string());
    ASSERT_NE(picture.Graphic(), nullptr);
    EXPECT_EQ(picture.Width(), c.size.cx);
    EXPECT_EQ(picture.Height(), c.size.cy);
    auto target = WhiteBitmap(c.size.cx, c.size.cy);
    target->Canvas()->Draw(0, 0, picture.Graphic());
    EXPECT_EQ(target->Image().PixelColor(c.point.X, c.point.Y), c.color);
  }
}

TEST_F(MetafileTest, TextAndPictureOfAnotherProgramShow) {
  for (const char* file : {"shapes.emf", "shapes.wmf"}) {
    SCOPED_TRACE(file);
    TPicture picture;
    picture.LoadFromFile(FixturePath(file).string());
    auto target = WhiteBitmap(188, 108);
    target->Canvas()->Draw(0, 0, picture.Graphic());
    // Counts ink in a 48 by 15 pixel area instead of comparing glyphs, so the check does not
    // depend on their exact shapes.
    int ink = 0;  // the word "Folian"
    for (int y = 45; y < 60; ++y)
      for (int x = 84; x < 132; ++x) ink += target->Image().PixelColor(x, y) != 0xFFFFFF;
    EXPECT_GT(ink, 40);
  }
  for (const char* file : {"picture.emf", "picture.wmf"}) {
    SCOPED_TRACE(file);
    TPicture picture;
    picture.LoadFromFile(FixturePath(file).string());
    auto target = WhiteBitmap(150, 90);
    target->Canvas()->Draw(0, 0, picture.Graphic());
    // White has a blue value of 255, so a picture that was not drawn fails here.
    EXPECT_EQ(GetBValue(target->Image().PixelColor(20, 20)), 128);  // the embedded bitmap
  }
}

}  // namespace
}  // namespace folian::test
