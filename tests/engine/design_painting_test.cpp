/*
 * Paints the design view of a report, its bands and its printables onto white in-memory bitmaps
 * and checks single pixels, rows and columns of the result. The helpers turn a bitmap into lists
 * of line positions, colour hits or counts of text pixels, so that the tests can compare plain
 * numbers. The expected positions follow from 96 pixels per inch scaled by the zoom. The
 * high-colour scheme is chosen before each painting test, since the colours looked for belong to
 * it; the scheme tests at the end switch it and put it back.
 */
#include "engine/model/design_painting.h"

#include <gtest/gtest.h>

#include "engine/model/child_band.h"
#include "engine/model/design_colors.h"
#include "engine/model/page.h"
#include "engine/printables/label.h"
#include "platform/graphics/screen_metrics.h"
#include "tests/engine/printables_support.h"
#include "tests/support/param_names.h"

namespace folian::test {
namespace {

// TColor keeps blue in the high byte and red in the low one, so the margin colour 0xFF8080 is a
// light blue. The first three values must match the high-colour scheme checked at the end.
constexpr TColor kMinor = 0xF9F9F9;
constexpr TColor kMajor = 0xF0F0F0;
constexpr TColor kMargin = 0xFF8080;
constexpr TColor kRulerGrey = 0xC0C0C0;

// The white ground matters: TextPixels treats white as empty, and other tests compare against it.
// FillRect leaves out the right and bottom edges, so this rectangle covers the bitmap exactly.
std::unique_ptr<TBitmap> WhiteBitmap(Integer width, Integer height) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetSize(width, height);
  bitmap->Canvas()->Brush()->SetColor(clWhite);
  bitmap->Canvas()->FillRect(TRect{0, 0, width, height});
  return bitmap;
}

TColor At(TBitmap& bitmap, Integer x, Integer y) { return bitmap.Canvas()->Pixel(x, y); }

// The columns of row `y` where the colour is `color`, from 0 to `limit`.
std::vector<Integer> ColumnsOf(TBitmap& bitmap, TColor color, Integer y, Integer limit) {
  std::vector<Integer> columns;
  for (Integer x = 0; x < limit; ++x)
    if (At(bitmap, x, y) == color) columns.push_back(x);
  return columns;
}

// Any pixel of `color` in the column x, rows [top, bottom).
bool ColumnHas(TBitmap& bitmap, Integer x, Integer top, Integer bottom, TColor color) {
  for (Integer y = top; y < bottom; ++y)
    if (At(bitmap, x, y) == color) return true;
  return false;
}

// Pixels that are neither white nor one of the ruler colours: the numbers.
Integer TextPixels(TBitmap& bitmap, const TRect& rect) {
  // Everything outside the listed colours counts, band outlines and margin lines included. Callers
  // therefore pass rectangles that stay clear of those.
  Integer count = 0;
  for (Integer y = rect.Top; y < rect.Bottom; ++y)
    for (Integer x = rect.Left; x < rect.Right; ++x) {
      const TColor c = At(bitmap, x, y);
      if (c != clWhite && c != kMinor && c != kMajor && c != kRulerGrey) ++count;
    }
  return count;
}

class DesignPaintingTest : public PrintablesTest {
 protected:
  void SetUp() override {
    PrintablesTest::SetUp();
    // Makes the colours independent of the screen the tests run on.
    UseHighColorDesignColors();
  }
  // The report's ruler alone, at `zoom`, in `units`.
  std::unique_ptr<TBitmap> Ruler(TQRUnit units, Integer zoom) {
    // Zoom and units are set first, because the bitmap takes its size from the report afterwards.
    Report().SetZoom(zoom);
    Report().SetUnits(units);
    std::unique_ptr<TBitmap> bitmap = WhiteBitmap(Report().Width(), Report().Height());
    // Font sizes can be negative, so the absolute value is handed on; the character ruler test
    // relies on this.
    Report().SetCharacterFontSize(std::abs(Report().Font()->Size()));
    PaintPanelRuler(Report(), *bitmap->Canvas(), units, true);
    return bitmap;
  }
  std::unique_ptr<TBitmap> WholeReport() {
    std::unique_ptr<TBitmap> bitmap = WhiteBitmap(Report().Width(), Report().Height());
    PaintReportDesign(Report(), *bitmap->Canvas());
    return bitmap;
  }
};

TEST_F(DesignPaintingTest, MillimetreRulerAtZoom100HasFiveMillimetreLinesAndNumbers) {
  std::unique_ptr<TBitmap> ruler = Ruler(TQRUnit::MM, 100);
  // Five millimetres are 18.9 pixels, so lines fall at 19, 38, 57 and 76. Every second one is a
  // whole centimetre and takes the major colour. Row 500 lies between two multiples of that step,
  // clear of any horizontal line.
  EXPECT_EQ(ColumnsOf(*ruler, kMinor, 500, 80), (std::vector<Integer>{19, 57}));
  EXPECT_EQ(ColumnsOf(*ruler, kMajor, 500, 80), (std::vector<Integer>{38, 76}));
  EXPECT_EQ(ColumnsOf(*ruler, kMinor, 500, 80).size() + ColumnsOf(*ruler, kMajor, 500, 80).size(), 4u);
  // "1" right of the first centimetre line, "2" right of the second.
  EXPECT_GT(TextPixels(*ruler, TRect{40, 2, 50, 14}), 0);
  EXPECT_GT(TextPixels(*ruler, TRect{78, 2, 88, 14}), 0);
  // The rectangle fits between the lines at 19 and 38, showing that half centimetres get no
  // number.
  EXPECT_EQ(TextPixels(*ruler, TRect{20, 2, 37, 14}), 0);
}

TEST_F(DesignPaintingTest, MillimetreRulerAtZoom59KeepsOnlyCentimetreLinesWithoutNumbers) {
  std::unique_ptr<TBitmap> ruler = Ruler(TQRUnit::MM, 59);
  EXPECT_TRUE(ColumnsOf(*ruler, kMinor, 300, 60).empty());
  // A centimetre shrinks to 37.8 * 0.59 = 22.3 pixels, which puts the lines at 22 and 45.
  EXPECT_EQ(ColumnsOf(*ruler, kMajor, 300, 60), (std::vector<Integer>{22, 45}));
  EXPECT_EQ(TextPixels(*ruler, TRect{0, 0, 200, 14}), 0);
}

TEST_F(DesignPaintingTest, InchRulerShowsQuarterInchesFromZoom50) {
  std::unique_ptr<TBitmap> ruler = Ruler(TQRUnit::Inches, 100);
  // A quarter inch is 24 pixels. The fourth line, at 96, is a whole inch and changes to the major
  // colour.
  EXPECT_EQ(ColumnsOf(*ruler, kMinor, 500, 100), (std::vector<Integer>{24, 48, 72}));
  EXPECT_EQ(ColumnsOf(*ruler, kMajor, 500, 100), (std::vector<Integer>{96}));
  EXPECT_GT(TextPixels(*ruler, TRect{98, 2, 108, 14}), 0);
  ruler = Ruler(TQRUnit::Inches, 49);
  EXPECT_TRUE(ColumnsOf(*ruler, kMinor, 300, 100).empty());
  // 96 * 0.49 is 47.04, giving 47 and 94. Just below the limit the quarter lines go, but unlike
  // the millimetre ruler at 59 the inch numbers stay.
  EXPECT_EQ(ColumnsOf(*ruler, kMajor, 300, 100), (std::vector<Integer>{47, 94}));
  EXPECT_GT(TextPixels(*ruler, TRect{49, 2, 59, 14}), 0);
  ruler = Ruler(TQRUnit::Inches, 50);
  // Quarter inches are 12 pixels here, and row 300 is a multiple of 12 where a horizontal line
  // would colour the whole row, so row 301 is read instead.
  EXPECT_EQ(ColumnsOf(*ruler, kMinor, 301, 40), (std::vector<Integer>{12, 24, 36}));
}

TEST_F(DesignPaintingTest, CharacterRulerFollowsTheFontSizeNotTheZoom) {
  Report().Font()->SetSize(10);
  // The same columns are expected at both zooms, which is what shows that the zoom has no part in
  // them.
  for (Integer zoom : {100, 59}) {
    std::unique_ptr<TBitmap> ruler = Ruler(TQRUnit::Characters, zoom);
    for (Integer x : {119, 238, 357}) {
      // Between the line rows 108 and 130.
      EXPECT_TRUE(ColumnHas(*ruler, x, 110, 128, kRulerGrey)) << x << " at " << zoom;
      EXPECT_FALSE(ColumnHas(*ruler, x + 1, 110, 128, kRulerGrey)) << x << " at " << zoom;
    }
    // Column 60 lies about halfway to the first line, so no finer division is drawn.
    EXPECT_FALSE(ColumnHas(*ruler, 60, 110, 128, kRulerGrey));
    // The first 100 columns end before the vertical line at 119, so any grey found here belongs to
    // a horizontal line. Row 108 has it and row 109 does not: the line is one pixel high.
    EXPECT_FALSE(ColumnsOf(*ruler, kRulerGrey, 108, 100).empty());
    EXPECT_TRUE(ColumnsOf(*ruler, kRulerGrey, 109, 100).empty());
    EXPECT_GT(TextPixels(*ruler, TRect{121, 2, 135, 14}), 0);
  }
  // A positive height gives a negative size. At 96 pixels per inch 13 pixels are 9.75 points,
  // rounded to 10, so the absolute size equals the one set above and the line stays at 119.
  Report().Font()->SetHeight(13);  // a negative size means the same ruler
  ASSERT_LT(Report().Font()->Size(), 0);
  std::unique_ptr<TBitmap> ruler = Ruler(TQRUnit::Characters, 100);
  EXPECT_TRUE(ColumnHas(*ruler, 119, 110, 128, kRulerGrey));
}

TEST_F(DesignPaintingTest, PixelsAndNativeDrawNoRuler) {
  for (TQRUnit units : {TQRUnit::Pixels, TQRUnit::Native}) {
    std::unique_ptr<TBitmap> ruler = Ruler(units, 100);
    EXPECT_EQ(CountColor(*ruler, clWhite), ruler->Width() * ruler->Height());
  }
}

TEST_F(DesignPaintingTest, ReportShowsMarginsFrameAndColumnMarks) {
  Report().SetUnits(TQRUnit::MM);
  Report().Frame()->SetColor(0x0000FF);
  // The report's own frame is drawn one pixel wide whatever this width says; the checks at rows 37
  // and 39 depend on the 3 being ignored.
  Report().Frame()->SetWidth(3);
  for (int side = 0; side < 4; ++side) Report().Frame()->SetDraw(side, true);
  Report().Page()->SetColumns(3);
  Report().Page()->SetColumnSpace(10);
  std::unique_ptr<TBitmap> view = WholeReport();
  // 10 mm margins are 38 pixels; the frame is one pixel wide.
  EXPECT_EQ(At(*view, 400, 38), 0x0000FF);
  EXPECT_NE(At(*view, 400, 37), 0x0000FF);
  EXPECT_NE(At(*view, 400, 39), 0x0000FF);
  EXPECT_EQ(At(*view, 38, 600), 0x0000FF);
  // A view 794 pixels wide less the 38 pixel margin leaves 756, so the last column inside is 755.
  EXPECT_EQ(At(*view, 755, 600), 0x0000FF);
  EXPECT_EQ(At(*view, 400, 1084), 0x0000FF);
  // Four strokes in the top margin, two at each inner column boundary.
  for (Integer x : {252, 290, 504, 541}) {
    EXPECT_TRUE(ColumnHas(*view, x, 0, 38, kMargin)) << x;
    EXPECT_FALSE(ColumnHas(*view, x, 40, 200, kMargin)) << x;
  }
  // Column 400 is inside the middle column, between 290 and 504, where no mark belongs.
  EXPECT_FALSE(ColumnHas(*view, 400, 0, 38, kMargin));
  Report().Frame()->SetColor(0x00FF00);
  // With no frame side drawn, the margin rectangle becomes visible in the places the frame had
  // covered.
  for (int side = 0; side < 4; ++side) Report().Frame()->SetDraw(side, false);
  Report().Page()->SetColumns(1);
  view = WholeReport();
  // The dotted margin rectangle.
  EXPECT_FALSE(ColumnsOf(*view, kMargin, 38, 794).empty());
  EXPECT_TRUE(ColumnHas(*view, 38, 100, 200, kMargin));
  // The rows stop short of 38, where the dotted rectangle itself runs and would be taken for a
  // mark.
  for (Integer x : {252, 290, 504, 541}) EXPECT_FALSE(ColumnHas(*view, x, 0, 37, kMargin)) << x;
}

TEST_F(DesignPaintingTest, RulerOffShowsNoRuler) {
  Report().SetUnits(TQRUnit::MM);
  Report().Page()->SetRuler(false);
  // The whole design is painted, so this covers the page's ruler switch and not only the ruler
  // routine.
  std::unique_ptr<TBitmap> view = WholeReport();
  EXPECT_TRUE(ColumnsOf(*view, kMajor, 500, 794).empty());
  EXPECT_TRUE(ColumnsOf(*view, kMinor, 500, 794).empty());
}

TEST_F(DesignPaintingTest, BandsShowOutlineRulerAndTheirTypeButNoNumbers) {
  Report().SetUnits(TQRUnit::MM);
  TQRCustomBand& band = Band();
  std::unique_ptr<TBitmap> view = WhiteBitmap(band.Width(), band.Height());
  PaintBandDesign(band, *view->Canvas());
  const Integer w = band.Width(), h = band.Height();
  EXPECT_FALSE(ColumnsOf(*view, 0x606060, 0, w).empty());
  EXPECT_FALSE(ColumnsOf(*view, 0x606060, h - 1, w).empty());
  EXPECT_TRUE(ColumnHas(*view, 0, 0, h, 0x606060));
  EXPECT_TRUE(ColumnHas(*view, w - 1, 0, h, 0x606060));
  EXPECT_FALSE(ColumnsOf(*view, kMajor, 5, w).empty());
  // This is where the report's ruler has its first number; the band shows the lines without it.
  EXPECT_EQ(TextPixels(*view, TRect{40, 2, 50, 12}), 0);
  // "Detail" in the bottom-left corner.
  EXPECT_GT(TextPixels(*view, TRect{2, h - 14, 30, h - 2}), 10);

  auto* child = Create<TQRChildBand>(&Form());
  child->SetParent(&Report());
  // The view is replaced by one of the child's own size, which also leaves nothing of the first
  // band in the count.
  view = WhiteBitmap(child->Width(), child->Height());
  PaintBandDesign(*child, *view->Canvas());
  const Integer childText = TextPixels(*view, TRect{2, child->Height() - 14, 30, child->Height() - 2});
  EXPECT_GT(childText, 5);
}

TEST_F(DesignPaintingTest, PrintablesShowCornerMarks) {
  std::unique_ptr<TBitmap> view = WhiteBitmap(20, 20);
  PaintPrintableCorners(*view->Canvas(), 20, 20);
  // Each mark is two strokes that leave out their end point, as lines do.
  EXPECT_EQ(CountColor(*view, clBlack), 4 * 8);
  for (TPoint p : {TPoint{0, 0}, TPoint{3, 0}, TPoint{0, 4}, TPoint{19, 0}, TPoint{15, 0}, TPoint{19, 3},
                   TPoint{0, 19}, TPoint{0, 15}, TPoint{3, 19}, TPoint{19, 19}, TPoint{15, 19}, TPoint{19, 16}})
    EXPECT_EQ(At(*view, p.X, p.Y), clBlack) << p.X << "," << p.Y;
  // These are the pixels just past the ends of strokes, which must stay clear.
  for (TPoint p : {TPoint{4, 0}, TPoint{0, 5}, TPoint{19, 4}, TPoint{4, 19}, TPoint{19, 15}})
    EXPECT_NE(At(*view, p.X, p.Y), clBlack) << p.X << "," << p.Y;
}

TEST_F(DesignPaintingTest, APrintableIsWhiteUnlessTransparentAndItsFrameFollowsTheZoom) {
  TQRLabel& label = Add<TQRLabel>("Label1");
  // Switched off so that the label keeps the bounds given next, whatever its caption.
  label.SetAutoSize(false);
  label.SetBounds(0, 0, 40, 30);
  // The blue ground tells a label that paints its own white from one that leaves the ground alone.
  // The size is read on each call, so the bitmap follows a later change of zoom.
  auto paintOnBlue = [&label] {
    std::unique_ptr<TBitmap> view = WhiteBitmap(label.Width(), label.Height());
    view->Canvas()->Brush()->SetColor(0xFF0000);
    view->Canvas()->FillRect(TRect{0, 0, label.Width(), label.Height()});
    PaintPrintableDesign(label, *view->Canvas());
    return view;
  };
  EXPECT_EQ(At(*paintOnBlue(), 20, 15), clWhite);
  label.SetTransparent(true);
  std::unique_ptr<TBitmap> view = paintOnBlue();
  EXPECT_EQ(At(*view, 20, 15), 0xFF0000);
  EXPECT_EQ(At(*view, 0, 0), clBlack);

  label.Frame()->SetDraw(TQRFrame::kTop, true);
  label.Frame()->SetWidth(3);
  label.Frame()->SetColor(0x00FF00);
  // Counts the frame's thickness downwards from the top in column 20, away from the corner marks
  // at both ends.
  auto frameRows = [&] {
    std::unique_ptr<TBitmap> framed = paintOnBlue();
    Integer rows = 0;
    while (rows < label.Height() && At(*framed, 20, rows) == 0x00FF00) ++rows;
    return rows;
  };
  const Integer atFull = frameRows();
  EXPECT_EQ(atFull, 4);  // 3 points at 96 pixels per inch
  Report().SetZoom(200);
  // Twice the zoom gives twice the thickness: 3 points are 3 * 96 / 72 = 4 pixels, then 8.
  EXPECT_EQ(frameRows(), 8);
}

struct SchemeCase {
  int numColors;
  bool low;
};

class DesignColorSchemeTest : public ::testing::TestWithParam<SchemeCase> {
 protected:
  // The colour count and the chosen scheme both outlast a test, so they are put back for whatever
  // runs next.
  void TearDown() override {
    ClearScreenNumColorsOverride();
    UseHighColorDesignColors();
  }
};

TEST_P(DesignColorSchemeTest, ChosenFromTheScreensColourCount) {
  // The count has to be in place before the choice, which reads it once and fixes the scheme.
  SetScreenNumColors(GetParam().numColors);
  ChooseDesignColors();
  const TQRDesignColors& colors = DesignColors();
  if (GetParam().low) {
    EXPECT_EQ(colors.RulerMinorStyle, psDot);
    EXPECT_EQ(colors.MarginStyle, psDash);
    EXPECT_EQ(colors.MarginColor, 0x808080);
    EXPECT_EQ(colors.BandOutlineStyle, psSolid);
  } else {
    EXPECT_EQ(colors.RulerMinorStyle, psSolid);
    EXPECT_EQ(colors.RulerMinorColor, 0xF9F9F9);
    EXPECT_EQ(colors.MarginColor, 0xFF8080);
    EXPECT_EQ(colors.BandOutlineColor, 0x606060);
  }
  // The caption font is the same in both schemes.
  EXPECT_EQ(colors.CaptionFontName, "Small Fonts");
  EXPECT_EQ(colors.CaptionFontSize, 6);
}

// The limit lies between 256 and 257. Windows reports -1 for screens with more than 8 bits a
// pixel, so that value has to count as high colour although it is below the limit, while 0 counts
// as low.
INSTANTIATE_TEST_SUITE_P(NumColors, DesignColorSchemeTest,
                         ::testing::Values(SchemeCase{0, true}, SchemeCase{16, true}, SchemeCase{256, true},
                                           SchemeCase{257, false}, SchemeCase{-1, false}, SchemeCase{65536, false}),
                         [](const auto& info) { return ParamName(std::to_string(info.param.numColors) + "Colors"); });

}  // namespace
}  // namespace folian::test
