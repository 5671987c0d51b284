// Metafile pages from outside: the players count what they leave out, refuse
// fields whose sums do not fit, and draw a page of any size by what shows.
#include <gtest/gtest.h>

#include <uemf.h>

#include <climits>

#include "platform/graphics/emf_player.h"
#include "platform/graphics/gdi.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/metafile_canvas.h"
#include "platform/graphics/wmf_player.h"
#include "tests/platform/graphics/graphics_test_support.h"
#include "tests/platform/graphics/metafile_builder.h"

namespace folian::test {
namespace {

constexpr int kWidth = 200, kHeight = 120;
constexpr LongWord kWmfPolygon = 0x0324, kWmfRectangle = 0x041B, kWmfWindowExt = 0x020C;
constexpr LongWord kUnknownEmf = 200, kUnknownWmf = 0x77;

Bytes EmfRectangle(Integer l, Integer t, Integer r, Integer b) {
  return EmfRecordOf(U_EMR_RECTANGLE, {Field(l), Field(t), Field(r), Field(b)});
}

// A polygon that claims many more points than it holds.
Bytes EmfShortPolygon() { return EmfRecordOf(U_EMR_POLYGON, {0, 0, 0, 0, 1000, 5, 5}); }

Bytes EmfSelect(LongWord handle) { return EmfRecordOf(U_EMR_SELECTOBJECT, {handle}); }

class MetafileRecordsTest : public GraphicsTest {
 protected:
  std::unique_ptr<TBitmap> Played(const Bytes& emf, TEmfPlayer& player) {
    auto target = WhiteBitmap(kWidth, kHeight);
    player.Play(target->Canvas()->Handle(), emf, {0, 0, kWidth, kHeight});
    return target;
  }
};

TEST_F(MetafileRecordsTest, APageTheProgramRecordedLeavesNothingOut) {
  TMetafile page;
  page.SetWidth(kWidth);
  page.SetHeight(kHeight);
  {
    TMetafileCanvas canvas(&page);
    canvas.Pen()->SetStyle(psDot);
    canvas.Brush()->SetColor(clYellow);
    canvas.Ellipse(10, 10, 90, 60);
    canvas.Polygon({{100, 10}, {150, 40}, {120, 70}});
    IntersectClipRect(canvas.Handle(), 0, 0, 150, 100);
    canvas.Font()->SetName("Arial");
    canvas.TextOut(20, 80, "Total");
    TBitmap picture;
    picture.SetSize(3, 2);
    canvas.StretchDraw({160, 80, 190, 100}, &picture);
  }
  TEmfPlayer player;
  Played(page.Data(), player);
  EXPECT_TRUE(player.Skipped().Empty());
}

TEST_F(MetafileRecordsTest, AnUnknownAndARefusedEmfRecordAreCountedOnceEach) {
  const Bytes emf =
      EmfPageOf({EmfRecordOf(kUnknownEmf, {1, 2}), EmfShortPolygon(), EmfRectangle(10, 10, 50, 40)});
  TEmfPlayer player;
  auto target = Played(emf, player);
  EXPECT_EQ(player.Skipped().notDrawn, (std::map<LongWord, Cardinal>{{kUnknownEmf, 1}}));
  EXPECT_EQ(player.Skipped().refused, (std::map<LongWord, Cardinal>{{U_EMR_POLYGON, 1}}));
  EXPECT_EQ(InkBounds(*target), (TRect{10, 10, 50, 40}));  // the rest of the page still draws
  // The counts add up over the pages a player plays.
  Played(emf, player);
  EXPECT_EQ(player.Skipped().refused.at(U_EMR_POLYGON), 2u);
}

TEST_F(MetafileRecordsTest, AnUnknownAndARefusedWmfRecordAreCountedOnceEach) {
  const Bytes wmf = WmfPageOf({WmfRecordOf(kWmfWindowExt, {kHeight, kWidth}), WmfRecordOf(kUnknownWmf, {}),
                               WmfRecordOf(kWmfPolygon, {50, 5, 5}), WmfRecordOf(kWmfRectangle, {40, 50, 10, 10})});
  TWmfPlayer player;
  auto target = WhiteBitmap(kWidth, kHeight);
  player.Play(target->Canvas()->Handle(), wmf, {0, 0, kWidth, kHeight});
  EXPECT_EQ(player.Skipped().notDrawn, (std::map<LongWord, Cardinal>{{kUnknownWmf, 1}}));
  EXPECT_EQ(player.Skipped().refused, (std::map<LongWord, Cardinal>{{kWmfPolygon & 0xFF, 1}}));
  EXPECT_EQ(InkBounds(*target), (TRect{10, 10, 50, 40}));
}

struct HeaderCase {
  const char* name;
  EmfPageFrame page;
};

// The frame and bounds give the picture its size: an extent beyond 32 bits
// makes the whole metafile corrupt, when it is loaded and when it is played.
TEST_F(MetafileRecordsTest, HeaderExtentsBeyond32BitsAreRefused) {
  const HeaderCase cases[] = {
      {"frame from INT_MIN", {{0, 0, 199, 119}, {INT_MIN, 0, 5292, 3175}}},
      {"frame to INT_MAX", {{0, 0, 199, 119}, {0, -1, 5292, INT_MAX}}},
      {"bounds from INT_MIN without a frame", {{INT_MIN, 0, 199, 119}, {0, 0, 0, 0}}},
      {"bounds to INT_MAX", {{-5, 0, INT_MAX, 119}, {0, 0, 5292, 3175}}},
  };
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes emf = EmfPageOf({EmfRectangle(10, 10, 50, 40)}, c.page);
    TBytesStream stream(emf.data(), static_cast<Int64>(emf.size()));
    TMetafile metafile;
    EXPECT_THROW(metafile.LoadFromStream(stream), EInvalidGraphic);
    auto target = WhiteBitmap(kWidth, kHeight);
    EXPECT_THROW(PlayEnhMetaFile(target->Canvas()->Handle(), emf, {0, 0, kWidth, kHeight}), EInvalidGraphic);
  }
}

// A 1 x 1 picture of 32 bits, as the picture records carry it.
Words OnePixelDib() { return {40, 1, 1, 1 | (32 << 16), 0, 4, 0, 0, 0, 0, 0x00FF0000}; }

Bytes StretchDibits(Integer srcX, Integer srcY, Integer srcW, Integer srcH) {
  Words fields{0,          0,          0,          0,  // bounds
               10,         10,                       // destination
               Field(srcX), Field(srcY), Field(srcW), Field(srcH),
               80,         40,         120,        4,  0, 0x00CC0020,  // picture at 80, bits at 120, SRCCOPY
               20,         20};
  const Words dib = OnePixelDib();
  fields.insert(fields.end(), dib.begin(), dib.end());
  return EmfRecordOf(U_EMR_STRETCHDIBITS, fields);
}

TEST_F(MetafileRecordsTest, PictureFieldsWhoseSumsOverflowRefuseTheirRecord) {
  const Bytes emf = EmfPageOf({StretchDibits(INT_MAX, 0, 2, 1), StretchDibits(0, INT_MIN, 1, 2),
                               StretchDibits(0, 0, 1, 1)});
  TEmfPlayer player;
  auto target = Played(emf, player);
  EXPECT_EQ(player.Skipped().refused, (std::map<LongWord, Cardinal>{{U_EMR_STRETCHDIBITS, 2}}));
  EXPECT_EQ(target->Image().PixelColor(15, 15), RGB(255, 0, 0));  // the sound one draws
}

Bytes FontWithEscapement(Integer escapement) {
  Words fields{1, Field(-20), 0, Field(escapement), 0, 400, 0, 0};
  const std::u16string face = u"Arial";
  Words name(16, 0);
  std::memcpy(name.data(), face.data(), face.size() * 2);
  fields.insert(fields.end(), name.begin(), name.end());
  return EmfRecordOf(U_EMR_EXTCREATEFONTINDIRECTW, fields);
}

Bytes WideText(Integer x, Integer y, const std::u16string& text) {
  Words fields{0, 0, 0, 0, 1, 0, 0,  // bounds, advanced mode, scales
               Field(x), Field(y), static_cast<LongWord>(text.size()), 60, 0x100, 0};  // no box, no advances
  Words chars((text.size() + 1) / 2, 0);
  std::memcpy(chars.data(), text.data(), text.size() * 2);
  fields.insert(fields.end(), chars.begin(), chars.end());
  return EmfRecordOf(U_EMR_EXTTEXTOUTW, fields);
}

Bytes TurnedWorld() {
  const float xform[6] = {0.6f, -0.8f, 0.8f, 0.6f, 0, 0};
  Words fields(6);
  std::memcpy(fields.data(), xform, sizeof xform);
  return EmfRecordOf(U_EMR_SETWORLDTRANSFORM, fields);
}

// Escapements are tenths of a degree of any size: turning by the most
// negative one, or adding the world's turn to the largest, stays defined.
TEST_F(MetafileRecordsTest, TextOfAnyEscapementPlays) {
  const std::vector<Bytes> pages[] = {
      {FontWithEscapement(INT_MIN), EmfSelect(1), WideText(100, 60, u"Turned")},
      {TurnedWorld(), FontWithEscapement(INT_MAX), EmfSelect(1), WideText(20, 100, u"Turned")},
  };
  for (const std::vector<Bytes>& records : pages) {
    TEmfPlayer player;
    auto target = Played(EmfPageOf(records), player);
    EXPECT_TRUE(player.Skipped().Empty());
    EXPECT_FALSE(InkBounds(*target).IsEmpty());
  }
}

// Coordinates spanning the whole 32-bit range are cut to the page before
// they are rasterised: the shape still covers what it covers.
TEST_F(MetafileRecordsTest, AnEllipseFarLargerThanThePageFillsIt) {
  const Bytes emf = EmfPageOf({EmfRecordOf(U_EMR_CREATEBRUSHINDIRECT, {1, BS_SOLID, 0x0000FF, 0}), EmfSelect(1),
                               EmfRecordOf(U_EMR_ELLIPSE, {Field(INT_MIN), Field(INT_MIN), Field(INT_MAX), Field(INT_MAX)})});
  TEmfPlayer player;
  auto target = Played(emf, player);
  int red = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) red += target->Image().PixelColor(x, y) == RGB(255, 0, 0);
  EXPECT_EQ(red, kWidth * kHeight);
  EXPECT_TRUE(player.Skipped().Empty());
}

}  // namespace
}  // namespace folian::test
