/*
 * Checks how report measurements are converted, rounded and stored, and how thick frame lines come
 * out on a device. Sizes are kept as native values in tenths of a millimetre; LoadUnit turns them
 * into the chosen unit and SaveUnit turns them back. Pages build on this by fixing their width and
 * length from a named paper, while margins and custom sizes stay writable. The inch default is
 * shared state that a page reads when it is created, so tests that depend on it set it first. The
 * frame tests paint on a small bitmap and count black pixels.
 */
#include "engine/model/units.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/model/frame.h"
#include "engine/model/page.h"
#include "engine/model/report.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/rtl/locale.h"
#include "tests/engine/report_model_support.h"

namespace folian::test {
namespace {

class UnitsTest : public ReportModelTest {
 protected:
  // A size object using `report`'s font for the Characters unit.
  TObjectPtr<TQRUnitBase> SizeOn(TQRReport* report) {
    // `report` may be null, which suffices for units that need no font. The size refers to the
    // report, so the report has to outlive its use.
    TObjectPtr<TQRUnitBase> size = CreateUnique<TQRUnitBase>();
    size->SetParentReport(report);
    return size;
  }
};

// `native` is in tenths of a millimetre, and `converted` is the same length in `unit`.
// `horizontal` matters for Characters, whose width and height differ.
struct Conversion {
  TQRUnit unit;
  bool horizontal;
  Extended native;
  Extended converted;
};

TEST_F(UnitsTest, ConvertsEveryUnitBothWays) {
  // 254 native units are one inch, hence 1 inch or 96 pixels at the default resolution and zoom
  // 100. In characters of the report font, 1000 units are 31.75 across but about 17.48 down.
  const Conversion cases[] = {
      {TQRUnit::MM, true, 1000, 100},
      {TQRUnit::Inches, false, 254, 1},
      {TQRUnit::Pixels, true, 254, 96},
      {TQRUnit::Characters, true, 1000, 31.75L},
      {TQRUnit::Characters, false, 1000, 100 / (145.3L / 10 / 2.54L)},
      {TQRUnit::Native, true, 123.4L, 123.4L},
  };
  TQRReport& report = NewReport();
  auto size = SizeOn(&report);
  for (const Conversion& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.unit));
    EXPECT_NEAR(static_cast<double>(size->LoadUnit(c.native, c.unit, c.horizontal)), static_cast<double>(c.converted),
                1e-9);
    EXPECT_NEAR(static_cast<double>(size->SaveUnit(c.converted, c.unit, c.horizontal)), static_cast<double>(c.native),
                1e-9);
  }
}

TEST_F(UnitsTest, PixelsFollowZoomAndResolution) {
  auto size = SizeOn(nullptr);
  // Pixels are native / 254 * resolution * zoom / 100: one inch at 96 and zoom 200 gives 192. Zoom
  // goes back to 100 before the resolution changes, so that 300 shows the resolution alone.
  size->SetZoom(200);
  EXPECT_NEAR(static_cast<double>(size->LoadUnit(254, TQRUnit::Pixels, true)), 192, 1e-9);
  size->SetZoom(100);
  size->SetResolution(300);
  EXPECT_NEAR(static_cast<double>(size->LoadUnit(254, TQRUnit::Pixels, false)), 300, 1e-9);
  EXPECT_NEAR(static_cast<double>(size->SaveUnit(300, TQRUnit::Pixels, false)), 254, 1e-9);
}

TEST_F(UnitsTest, ZeroZoomResolutionOrFontSizeGiveDefinedValues) {
  TQRReport& report = NewReport();
  report.Font()->SetHeight(0);
  // The assertion makes sure that the zero height really yields size 0; otherwise the fallback for
  // the font would go untested.
  ASSERT_EQ(report.Font()->Size(), 0);
  auto size = SizeOn(&report);
  size->SetZoom(0);
  size->SetResolution(0);
  for (TQRUnit unit : {TQRUnit::Pixels, TQRUnit::Characters})
    for (bool horizontal : {true, false}) {
      EXPECT_TRUE(std::isfinite(size->LoadUnit(254, unit, horizontal)));
      // This direction divides by zoom and resolution, so an unguarded zero would give infinity
      // here.
      EXPECT_TRUE(std::isfinite(size->SaveUnit(96, unit, horizontal)));
    }
  // Taken as 96 pixels per inch at zoom 100, and as the 10-point report font.
  EXPECT_NEAR(static_cast<double>(size->LoadUnit(254, TQRUnit::Pixels, true)), 96, 1e-9);
  EXPECT_NEAR(static_cast<double>(size->LoadUnit(1000, TQRUnit::Characters, true)), 31.75, 1e-9);
}

TEST_F(UnitsTest, UnknownUnitConvertsNothing) {
  auto size = SizeOn(nullptr);
  // 9 is outside the named units. The value passes through unchanged both ways, so exact
  // comparison is right.
  EXPECT_EQ(size->LoadUnit(42.5L, static_cast<TQRUnit>(9), true), 42.5L);
  EXPECT_EQ(size->SaveUnit(42.5L, static_cast<TQRUnit>(9), true), 42.5L);
}

TEST_F(UnitsTest, RoundsHalvesToEvenIntoTheIntegerRange) {
  // Halves go to the even neighbour, so 2.5 and 3.5 move in opposite directions. Converting an
  // out-of-range or NaN floating value straight to an integer is undefined in C++, so 1e30 is
  // clamped to the maximum and NaN becomes 0.
  EXPECT_EQ(RoundToInteger(2.5L), 2);
  EXPECT_EQ(RoundToInteger(3.5L), 4);
  EXPECT_EQ(RoundToInteger(-2.5L), -2);
  EXPECT_EQ(RoundToInteger(1e30L), std::numeric_limits<Integer>::max());
  EXPECT_EQ(RoundToInteger(NAN), 0);
}

// Sizes are in millimetres, the unit of a new page under the metric default, and are given for
// portrait.
struct PaperRow {
  TQRPaperSize size;
  Extended width;
  Extended length;
};

TEST_F(UnitsTest, NamedPapersTakeTheirTableSizeAndSwapInLandscape) {
  const PaperRow rows[] = {
      {TQRPaperSize::Letter, 215.9L, 279.4L},
      {TQRPaperSize::LetterSmall, 215.9L, 279.4L},
      {TQRPaperSize::Tabloid, 279.4L, 431.8L},
      {TQRPaperSize::Ledger, 431.8L, 279.4L},
      {TQRPaperSize::Legal, 215.9L, 355.6L},
      {TQRPaperSize::Statement, 139.7L, 215.9L},
      {TQRPaperSize::Executive, 190.5L, 254},
      {TQRPaperSize::A3, 297, 420},
      {TQRPaperSize::A4, 210, 297},
      {TQRPaperSize::A4Small, 210, 297},
      {TQRPaperSize::A5, 148, 210},
      {TQRPaperSize::B4, 250, 354},
      {TQRPaperSize::B5, 182, 257},
      {TQRPaperSize::Folio, 215.9L, 330.2L},
      {TQRPaperSize::Quarto, 215, 275},
      {TQRPaperSize::qr10X14, 254, 355.6L},
      {TQRPaperSize::qr11X17, 279.4L, 431.8L},
      {TQRPaperSize::Note, 215.9L, 279},
      {TQRPaperSize::Env9, 98.43L, 225.4L},
      {TQRPaperSize::Env10, 104.8L, 241.3L},
      {TQRPaperSize::Env11, 114.3L, 263.5L},
      {TQRPaperSize::Env12, 101.6L, 279.4L},
      {TQRPaperSize::Env14, 127, 292.1L},
      {TQRPaperSize::CSheet, 100, 100},
      {TQRPaperSize::DSheet, 100, 100},
      {TQRPaperSize::ESheet, 100, 100},
  };
  TObjectPtr<TQRPage> page = CreateUnique<TQRPage>();
  for (const PaperRow& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.size));
    // The page is reused and the previous row left it in landscape, so portrait must be restored
    // before the next size is compared. Landscape then exchanges the two, A4 going from 210 by 297
    // to 297 by 210. Ledger is wider than long even in portrait.
    page->SetOrientation(poPortrait);
    page->SetPaperSize(row.size);
    EXPECT_EQ(page->PaperSize(), row.size);
    EXPECT_NEAR(static_cast<double>(page->Width()), static_cast<double>(row.width), 1e-9);
    EXPECT_NEAR(static_cast<double>(page->Length()), static_cast<double>(row.length), 1e-9);
    page->SetOrientation(poLandscape);
    EXPECT_NEAR(static_cast<double>(page->Width()), static_cast<double>(row.length), 1e-9);
    EXPECT_NEAR(static_cast<double>(page->Length()), static_cast<double>(row.width), 1e-9);
  }
}

TEST_F(UnitsTest, WidthAndLengthAreWritableOnlyOnCustomPaper) {
  TObjectPtr<TQRPage> page = CreateUnique<TQRPage>();
  ASSERT_EQ(page->PaperSize(), TQRPaperSize::A4);
  // On a named paper the setters are ignored without an exception, so the A4 size must survive
  // both calls.
  page->SetLength(250);
  page->SetWidth(100);
  EXPECT_NEAR(static_cast<double>(page->Length()), 297, 1e-9);
  EXPECT_NEAR(static_cast<double>(page->Width()), 210, 1e-9);
  page->SetPaperSize(TQRPaperSize::Custom);
  page->SetLength(250);
  page->SetWidth(100);
  // Native values show what is stored: 250 mm becomes 2500 tenths.
  EXPECT_EQ(page->NativeValue(TQRPage::kLength), 2500);
  EXPECT_EQ(page->NativeValue(TQRPage::kWidth), 1000);
  // A custom page is not swapped.
  page->SetOrientation(poLandscape);
  EXPECT_EQ(page->NativeValue(TQRPage::kLength), 2500);
  EXPECT_EQ(page->NativeValue(TQRPage::kWidth), 1000);
}

TEST_F(UnitsTest, NewPagesFollowTheInchDefault) {
  TObjectPtr<TQRPage> metric = CreateUnique<TQRPage>();
  EXPECT_EQ(metric->GetUnits(), TQRUnit::MM);
  EXPECT_EQ(metric->PaperSize(), TQRPaperSize::A4);
  // The default is read at construction. `metric` already exists, and its margins, checked after
  // the switch, stay at 100 (10 mm), while the new page gets 127, which is 12.7 mm or half an
  // inch.
  SetInchDefault(true);
  TObjectPtr<TQRPage> inches = CreateUnique<TQRPage>();
  EXPECT_EQ(inches->GetUnits(), TQRUnit::Inches);
  EXPECT_EQ(inches->PaperSize(), TQRPaperSize::Letter);
  for (int margin : {TQRPage::kTopMargin, TQRPage::kBottomMargin, TQRPage::kLeftMargin, TQRPage::kRightMargin}) {
    EXPECT_EQ(metric->NativeValue(margin), 100);
    EXPECT_EQ(inches->NativeValue(margin), 127);
    EXPECT_NEAR(static_cast<double>(inches->GetValue(margin)), 0.5, 1e-12);
  }
  EXPECT_EQ(inches->NativeValue(TQRPage::kColumnSpace), 0);
  EXPECT_EQ(inches->Columns(), 1);
  EXPECT_TRUE(inches->Ruler());
  EXPECT_EQ(inches->Orientation(), poPortrait);
}

TEST_F(UnitsTest, ChangingTheUnitChangesTheReadingNotTheStoredValue) {
  TObjectPtr<TQRPage> page = CreateUnique<TQRPage>();
  page->SetUnits(TQRUnit::Inches);
  // The stored 100 is read as 100 / 254 inches; switching units must not round or rewrite it.
  EXPECT_NEAR(static_cast<double>(page->TopMargin()), 0.3937007874015748, 1e-12);
  EXPECT_EQ(page->NativeValue(TQRPage::kTopMargin), 100);
}

TEST_F(UnitsTest, ColumnsTakeOnlyValuesAboveZero) {
  TObjectPtr<TQRPage> page = CreateUnique<TQRPage>();
  page->SetColumns(3);
  for (Integer refused : {0, -2}) {
    // Zero and negative counts are dropped silently, and the earlier value 3 remains.
    page->SetColumns(refused);
    EXPECT_EQ(page->Columns(), 3);
  }
}

TEST_F(UnitsTest, StartUpTakesTheInchDefaultFromTheLocale) {
  SetLocaleMeasurementSystemOverride(TMeasurementSystem::msUSInches);
  // InitReportUnits has to run again after each override, since it is the call that carries the
  // locale's system into the inch default.
  InitReportUnits();
  EXPECT_TRUE(InchDefault());
  SetLocaleMeasurementSystemOverride(TMeasurementSystem::msMetric);
  InitReportUnits();
  EXPECT_FALSE(InchDefault());
  // Removing the override keeps it from reaching later tests in the same process.
  SetLocaleMeasurementSystemOverride(std::nullopt);
}

// Frames painted on a white bitmap; the lines are counted along a column
// and a row through the middle.
class FramePaintTest : public UnitsTest {
 protected:
  // The rectangle stays 5 pixels clear of the 50 by 50 bitmap's edges, so a line drawn outside it
  // would still be seen and counted.
  static constexpr TRect kRect{5, 5, 45, 45};

  void Paint(const TQRFrame& frame, Extended factor) {
    // A fresh bitmap for each call keeps lines of an earlier frame out of the count. `factor` is
    // device pixels per tenth of a millimetre, that is dpi / 254, used for both axes.
    bitmap_ = CreateUnique<TBitmap>();
    bitmap_->SetSize(50, 50);
    frame.PaintIt(bitmap_->Canvas(), kRect, factor, factor);
  }
  bool Black(Integer x, Integer y) { return bitmap_->Canvas()->Pixel(x, y) == clBlack; }
  Integer BlackInColumn(Integer x) {
    Integer count = 0;
    for (Integer y = 0; y < 50; ++y) count += Black(x, y) ? 1 : 0;
    return count;
  }

  TObjectPtr<TBitmap> bitmap_;
};

TEST_F(FramePaintTest, ThicknessFollowsPointsAtTheDeviceResolution) {
  struct Case {
    int dpi;
    Integer width;
    Integer lines;
  };
  // Thickness is width * dpi / 72, rounded, with at least one line for a positive width: 600 / 72
  // = 8.33 gives 8, 300 / 72 = 4.17 gives 4, and 10 / 72 = 0.14 is raised to 1. Width -1 also
  // draws one line, while 0 and -2 draw none.
  const Case cases[] = {{600, 1, 8}, {300, 1, 4}, {96, 1, 1}, {10, 1, 1}, {96, -1, 1}, {96, 0, 0}, {96, -2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    SCOPED_TRACE(c.width);
    TObjectPtr<TQRFrame> frame = CreateUnique<TQRFrame>();
    frame->SetDraw(TQRFrame::kTop, true);
    frame->SetWidth(c.width);
    Paint(*frame, static_cast<Extended>(c.dpi) / 254);
    // With the top side alone switched on, the black pixels in the middle column are exactly that
    // line's thickness.
    EXPECT_EQ(BlackInColumn(25), c.lines);
  }
}

TEST_F(FramePaintTest, SidesAreDrawnFromTheirEdgeInward) {
  TObjectPtr<TQRFrame> frame = CreateUnique<TQRFrame>();
  frame->SetDraw(TQRFrame::kBottom, true);
  frame->SetDraw(TQRFrame::kRight, true);
  Paint(*frame, 3.0L * 72 / 254);  // 3 pixels per point
  // The outermost line lies on the rectangle's own coordinate 45 and the others follow towards the
  // centre, so a thicker frame grows inward and 42 stays white.
  for (Integer y : {45, 44, 43}) EXPECT_TRUE(Black(25, y)) << y;
  EXPECT_FALSE(Black(25, 42));
  for (Integer x : {45, 44, 43}) EXPECT_TRUE(Black(x, 25)) << x;
  EXPECT_FALSE(Black(42, 25));
  EXPECT_FALSE(Black(5, 25));
  EXPECT_FALSE(Black(25, 5));
  // A clear brush leaves the inside of the rectangle unfilled, so a frame does not cover what was
  // painted there before.
  EXPECT_EQ(bitmap_->Canvas()->Brush()->Style(), bsClear);
  EXPECT_TRUE(frame->AnyFrame());
  EXPECT_FALSE(CreateUnique<TQRFrame>()->AnyFrame());
}

}  // namespace
}  // namespace folian::test
