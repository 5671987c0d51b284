// The device context's GDI rules, checked pixel by pixel on an image canvas.
#include <gtest/gtest.h>

#include "platform/graphics/gdi.h"
#include "tests/platform/graphics/graphics_test_support.h"

namespace folian::test {
namespace {

// Gives each test a white bitmap of 20 by 12 pixels. Row spells one line of it with a character
// per pixel: '.' for white, '#' for black and 'o' for other colours. Ink is the box around the
// pixels that are not white, with right and bottom just outside it.
class DeviceContextTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    bitmap_ = WhiteBitmap(20, 12);
  }
  // Looked up through bitmap_ on each call, so a test that replaces the bitmap draws on the new
  // one from then on. A reference kept from before the replacement would dangle.
  TCanvas& canvas() { return *bitmap_->Canvas(); }
  HDC dc() { return canvas().Handle(); }
  std::string Row(int y) { return folian::test::Row(*bitmap_, y); }
  TRect Ink() { return InkBounds(*bitmap_); }

  std::unique_ptr<TBitmap> bitmap_;
};

// The line from x 2 to 8 paints 2 to 7, and the one from 10 to 4 paints 10 down to 5. The pen
// position still moves to the unpainted end point, so a following LineTo starts there and paints
// the joint once.
TEST_F(DeviceContextTest, LineToLeavesOutItsEndPointInEveryDirection) {
  canvas().MoveTo(2, 1);
  canvas().LineTo(8, 1);
  canvas().MoveTo(10, 3);
  canvas().LineTo(4, 3);
  EXPECT_EQ(Row(1), "..######............");
  EXPECT_EQ(Row(3), ".....######.........");  // 10 down to 5
  EXPECT_EQ(canvas().PenPos(), (TPoint{4, 3}));

  bitmap_ = WhiteBitmap(20, 12);
  canvas().MoveTo(1, 1);
  canvas().LineTo(5, 5);  // a diagonal: (5, 5) is left out
  EXPECT_EQ(Row(4), "....#...............");
  EXPECT_EQ(Row(5), "....................");
}

// The first segment paints x 1 to 5 and the second starts on the joint at (6, 1) and ends at (6,
// 4). Red XOR white is neither black nor white, hence the 'o' pixels.
TEST_F(DeviceContextTest, PolylineDrawsEachJointOnceAndLeavesOutTheLastPoint) {
  canvas().Pen()->SetColor(clRed);
  canvas().Pen()->SetMode(pmXor);
  canvas().Polyline({{1, 1}, {6, 1}, {6, 5}});
  // Under XOR a joint drawn twice would come out white.
  EXPECT_EQ(Row(1), ".oooooo.............");
  EXPECT_EQ(Row(4), "......o.............");
  EXPECT_EQ(Row(5), "....................");
}

struct ShapeCase {
  const char* name;
  void (*draw)(TCanvas&);
  TRect ink;
};

// Rectangle(2, 1, 12, 9) paints columns 2 to 11 and rows 1 to 8, so its ink box equals its
// arguments. The polygon differs: its outline runs through its vertices, so column 10 and row 8
// are painted and the box ends at 11 and 9.
TEST_F(DeviceContextTest, ShapesLeaveOutTheirRightAndBottomEdge) {
  const ShapeCase cases[] = {
      {"Rectangle", [](TCanvas& c) { c.Rectangle(2, 1, 12, 9); }, {2, 1, 12, 9}},
      {"FillRect", [](TCanvas& c) { c.FillRect({3, 2, 9, 7}); }, {3, 2, 9, 7}},
      {"FrameRect", [](TCanvas& c) { c.FrameRect({3, 2, 9, 7}); }, {3, 2, 9, 7}},
      {"Ellipse", [](TCanvas& c) { c.Ellipse(2, 1, 14, 11); }, {2, 1, 14, 11}},
      {"RoundRect", [](TCanvas& c) { c.RoundRect(1, 1, 15, 10, 6, 6); }, {1, 1, 15, 10}},
      {"Polygon", [](TCanvas& c) { c.Polygon({{2, 2}, {10, 2}, {10, 8}}); }, {2, 2, 11, 9}},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new bitmap per case keeps the ink of earlier shapes out of the box. The brush colour is
    // set again because the new canvas has its own brush, and FillRect and FrameRect draw with the
    // brush alone.
    bitmap_ = WhiteBitmap(20, 12);
    canvas().Brush()->SetColor(clRed);
    c.draw(canvas());
    EXPECT_EQ(Ink(), c.ink);
  }
}

TEST_F(DeviceContextTest, RectangleFillsInsideItsOutline) {
  canvas().Brush()->SetColor(clRed);
  canvas().Rectangle(1, 1, 6, 5);
  EXPECT_EQ(Row(1), ".#####..............");
  EXPECT_EQ(Row(2), ".#ooo#..............");
  EXPECT_EQ(Row(4), ".#####..............");
  EXPECT_EQ(Row(5), "....................");
}

// With no outline to draw, the fill also gives up the last column and row: the box ends at (5, 4),
// where the same call with a pen would end at (6, 5).
TEST_F(DeviceContextTest, RectangleWithoutPenIsOnePixelSmaller) {
  canvas().Pen()->SetStyle(psClear);
  canvas().Brush()->SetColor(clBlack);
  canvas().Rectangle(1, 1, 6, 5);
  EXPECT_EQ(Ink(), (TRect{1, 1, 5, 4}));
}

// A pen three pixels wide centred on the edge would reach one pixel outside the rectangle. This
// style moves it inward, so row 5 has its strokes at columns 2 to 4 and 11 to 13.
TEST_F(DeviceContextTest, InsideFramePenStaysInsideTheRectangle) {
  canvas().Pen()->SetStyle(psInsideFrame);
  canvas().Pen()->SetWidth(3);
  canvas().Brush()->SetStyle(bsClear);
  canvas().Rectangle(2, 2, 14, 10);
  EXPECT_EQ(Ink(), (TRect{2, 2, 14, 10}));
  EXPECT_EQ(Row(5), "..###......###......");
}

// The pattern starts with a dash on the line's first pixel: 0 to 2 on, 3 to 5 off, and so on, with
// 12 to 14 as the last dash before the end point at 15.
TEST_F(DeviceContextTest, DottedOnePixelPenAlternatesThreeOnThreeOff) {
  canvas().Brush()->SetStyle(bsClear);  // transparent gaps
  canvas().Pen()->SetStyle(psDot);
  canvas().MoveTo(0, 1);
  canvas().LineTo(15, 1);
  EXPECT_EQ(Row(1), "###...###...###.....");
}

TEST_F(DeviceContextTest, RasterOperationsOfThePen) {
  canvas().Pen()->SetColor(clRed);
  canvas().Pen()->SetMode(pmXor);
  canvas().MoveTo(0, 1);
  canvas().LineTo(10, 1);
  EXPECT_EQ(Row(1), "oooooooooo..........");
  // LineTo left the pen position at (10, 1), so it has to go back to the start for the second pass
  // to cover the same pixels.
  canvas().MoveTo(0, 1);
  canvas().LineTo(10, 1);
  EXPECT_EQ(Row(1), "....................");  // XOR twice gives the background back

  canvas().Pen()->SetMode(pmNot);
  canvas().MoveTo(0, 2);
  canvas().LineTo(4, 2);
  EXPECT_EQ(Row(2), "####................");  // white inverted, whatever the pen colour

  // This mode gives NOT (pixel XOR pen), which for a black pen is the inverted pixel. Over the
  // four black pixels left by pmNot, columns 2 and 3 turn white, and 4 and 5 turn black.
  canvas().Pen()->SetColor(clBlack);
  canvas().Pen()->SetMode(pmNotXor);
  canvas().MoveTo(2, 2);
  canvas().LineTo(6, 2);
  EXPECT_EQ(Row(2), "##..##..............");  // black pen: inverts

  canvas().Pen()->SetMode(pmNop);
  canvas().MoveTo(0, 3);
  canvas().LineTo(10, 3);
  EXPECT_EQ(Row(3), "....................");
}

// The opaque background makes the whole text cell count as ink, so the box can be compared with
// TextExtent. The red corner pixel shows that the cell itself starts at the given point, even
// where no glyph stroke reaches.
TEST_F(DeviceContextTest, TextIsPlacedByTheTopOfItsCell) {
  bitmap_ = WhiteBitmap(120, 40);
  canvas().Font()->SetName("Arial");
  canvas().Font()->SetSize(10);
  canvas().Brush()->SetColor(clRed);  // opaque background: the text cell shows
  const TSize extent = canvas().TextExtent("Hello");
  canvas().TextOut(10, 8, "Hello");
  EXPECT_EQ(Ink(), (TRect{10, 8, 10 + extent.cx, 8 + extent.cy}));
  EXPECT_EQ(bitmap_->Image().PixelColor(10, 8), RGB(255, 0, 0));
}

// Draws one word with different alignments, each time shifting the reference point by the measured
// ascent, height or width, so that the pictures must match pixel for pixel.
TEST_F(DeviceContextTest, TextAlignmentsAgreeWithEachOther) {
  auto draw = [&](Cardinal align, int x, int y) {
    auto bitmap = WhiteBitmap(120, 40);
    TCanvas& c = *bitmap->Canvas();
    c.Font()->SetName("Arial");
    c.Font()->SetSize(10);
    c.Brush()->SetStyle(bsClear);
    SetTextAlign(c.Handle(), align);
    c.TextOut(x, y, "Align");
    return bitmap;
  };
  // The probe needs the same font name and size as the lambda sets, or the measured shifts would
  // belong to another font.
  TCanvas& probe = canvas();
  probe.Font()->SetName("Arial");
  probe.Font()->SetSize(10);
  const int width = probe.TextWidth("Align");
  const TTextMetric tm = probe.Handle()->GetTextMetrics();
  auto reference = draw(TA_LEFT | TA_TOP, 20, 5);
  // Without this check, blank pictures would agree with each other and the comparisons below would
  // pass with no text drawn.
  ASSERT_FALSE(InkBounds(*reference).IsEmpty());
  EXPECT_EQ(DifferentPixels(*reference, *draw(TA_LEFT | TA_BASELINE, 20, 5 + tm.tmAscent)), 0);
  EXPECT_EQ(DifferentPixels(*reference, *draw(TA_LEFT | TA_BOTTOM, 20, 5 + tm.tmHeight)), 0);
  EXPECT_EQ(DifferentPixels(*reference, *draw(TA_RIGHT | TA_TOP, 20 + width, 5)), 0);
  EXPECT_EQ(DifferentPixels(*reference, *draw(TA_CENTER | TA_TOP, 20 + width / 2, 5)), 0);
}

// The brush is red but its style is clear, so a red pixel could come only from a background that
// should not have been painted.
TEST_F(DeviceContextTest, TransparentTextLeavesTheBackground) {
  bitmap_ = WhiteBitmap(120, 40);
  canvas().Brush()->SetColor(clRed);
  canvas().Brush()->SetStyle(bsClear);
  canvas().TextOut(5, 5, "Hello");
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 120; ++x) EXPECT_NE(bitmap_->Image().PixelColor(x, y), RGB(255, 0, 0));
}

// The text starts at (5, 5), above and left of the rectangle, and is wider than it. Ink that
// equals the rectangle exactly shows both that the rectangle was filled and that nothing was drawn
// outside it.
TEST_F(DeviceContextTest, TextRectClipsAndFillsItsRectangle) {
  bitmap_ = WhiteBitmap(120, 40);
  canvas().Brush()->SetColor(clYellow);
  canvas().TextRect({10, 10, 30, 20}, 5, 5, "Clipped text");
  EXPECT_EQ(Ink(), (TRect{10, 10, 30, 20}));
}

// A clipped or turned text sets the painter up for itself only: what is
// drawn next is neither clipped nor moved.
TEST_F(DeviceContextTest, ClippedAndTurnedTextsLeaveLaterDrawingAlone) {
  bitmap_ = WhiteBitmap(120, 60);
  canvas().Brush()->SetColor(clYellow);
  canvas().TextRect({10, 10, 30, 20}, 5, 5, "Clipped text");
  // A copy of the current font with its direction changed. Escapement counts tenths of a degree,
  // so 900 turns the text by 90 degrees.
  TLogFont turned = dc()->State().font;
  turned.escapement = 900;
  dc()->SelectFont(turned);
  dc()->ExtTextOut(100, 50, 0, nullptr, std::string_view("Up"));
  canvas().Brush()->SetColor(clBlack);
  canvas().FillRect({40, 30, 44, 33});
  // Looks at a margin of two or more pixels around the 4 by 3 block as well as the block itself,
  // so a leftover shift or turn would show as well as a leftover clip.
  for (int y = 28; y < 36; ++y)
    for (int x = 38; x < 46; ++x)
      EXPECT_EQ(bitmap_->Image().PixelColor(x, y), x >= 40 && x < 44 && y >= 30 && y < 33 ? 0 : 0xFFFFFF)
          << x << "," << y;
}

// The fill covers the whole bitmap, but the clip lets through just its own box. After the clip is
// removed, a second block outside it becomes visible and widens the ink box to (12, 10).
TEST_F(DeviceContextTest, IntersectClipRectLimitsDrawingUntilTheClipIsRemoved) {
  canvas().Brush()->SetColor(clBlack);
  IntersectClipRect(dc(), 2, 2, 6, 5);
  canvas().FillRect({0, 0, 20, 12});
  EXPECT_EQ(Ink(), (TRect{2, 2, 6, 5}));
  SelectClipRgn(dc(), nullptr);
  canvas().FillRect({10, 8, 12, 10});
  EXPECT_EQ(Ink(), (TRect{2, 2, 12, 10}));
}

// Saved states form a stack. Restoring -1 takes back the latest save, which undoes the background
// mode but keeps the right alignment set before it. Restoring `saved` goes back to the first state
// and uses it up, so a second attempt fails.
TEST_F(DeviceContextTest, RestoreDCBringsBackAttributesAndClip) {
  const Integer saved = SaveDC(dc());
  IntersectClipRect(dc(), 0, 0, 4, 4);
  SetTextAlign(dc(), TA_RIGHT);
  SetMapMode(dc(), MM_LOMETRIC);
  SaveDC(dc());
  SetBkMode(dc(), TRANSPARENT);
  ASSERT_TRUE(RestoreDC(dc(), -1));
  EXPECT_EQ(GetBkMode(dc()), OPAQUE);
  EXPECT_EQ(GetTextAlign(dc()), TA_RIGHT);
  ASSERT_TRUE(RestoreDC(dc(), saved));
  EXPECT_EQ(GetTextAlign(dc()), TA_LEFT | TA_TOP);
  EXPECT_EQ(GetMapMode(dc()), MM_TEXT);
  EXPECT_FALSE(RestoreDC(dc(), saved));  // already taken back
  canvas().Brush()->SetColor(clBlack);
  // A fill larger than the 4 by 4 clip, measured in pixels, proves that both the clip and the
  // metric mapping are gone.
  canvas().FillRect({0, 0, 10, 10});
  EXPECT_EQ(Ink(), (TRect{0, 0, 10, 10}));
}

TEST_F(DeviceContextTest, MappingModesScaleToDevicePixels) {
  bitmap_ = WhiteBitmap(120, 120);
  canvas().Brush()->SetColor(clBlack);
  SetMapMode(dc(), MM_LOMETRIC);  // 0.1 mm, y up: 254 units are 96 pixels
  // The height is negative because y grows upwards in this mode, so the rectangle extends down
  // from the top edge: 127 units are 12.7 mm, or 48 pixels.
  canvas().FillRect({0, 0, 254, -127});
  EXPECT_EQ(Ink(), (TRect{0, 0, 96, 48}));

  bitmap_ = WhiteBitmap(120, 120);
  canvas().Brush()->SetColor(clBlack);
  // The mode comes before the extents, which GDI ignores in the fixed mapping modes. The scale is
  // 50/100 across and 25/100 down, and the origin adds 10, so (100, 100) lands on (60, 35).
  SetMapMode(dc(), MM_ANISOTROPIC);
  SetWindowExtEx(dc(), 100, 100, nullptr);
  SetViewportExtEx(dc(), 50, 25, nullptr);
  SetViewportOrgEx(dc(), 10, 10, nullptr);
  canvas().FillRect({0, 0, 100, 100});
  EXPECT_EQ(Ink(), (TRect{10, 10, 60, 35}));
}

TEST_F(DeviceContextTest, PixelsReadAndWrite) {
  canvas().SetPixel(3, 4, clBlue);
  EXPECT_EQ(canvas().Pixel(3, 4), clBlue);
  EXPECT_EQ(canvas().Pixel(0, 0), clWhite);
  // A point outside the bitmap gives -1, which no real colour has.
  EXPECT_EQ(canvas().Pixel(100, 100), -1);
}

// The image's context reports the bitmap's own size as its resolution. Contexts made for a null
// handle follow the screen settings instead, so a new one is created after each change; without
// the override the colour count is -1.
TEST_F(DeviceContextTest, DeviceCapsOfImageAndScreenCompatibleContexts) {
  EXPECT_EQ(GetDeviceCaps(dc(), LOGPIXELSX), 96);
  EXPECT_EQ(GetDeviceCaps(dc(), LOGPIXELSY), 96);
  EXPECT_EQ(GetDeviceCaps(dc(), HORZRES), 20);
  EXPECT_EQ(GetDeviceCaps(dc(), VERTRES), 12);
  SetScreenNumColors(256);
  EXPECT_EQ(GetDeviceCaps(CreateCompatibleDC(nullptr).get(), NUMCOLORS), 256);
  ClearScreenNumColorsOverride();
  EXPECT_EQ(GetDeviceCaps(CreateCompatibleDC(nullptr).get(), NUMCOLORS), -1);
  SetScreenPixelsPerInch(120);
  EXPECT_EQ(GetDeviceCaps(CreateCompatibleDC(nullptr).get(), LOGPIXELSY), 120);
}

// One black pixel at the top left, enlarged four times, must fill (4, 2) to (8, 6). The rows of
// the bitmap data run from bottom to top, so reading them the wrong way round would put the black
// square in the lower half.
TEST_F(DeviceContextTest, StretchDIBitsDrawsTheRowsOfABottomUpBitmap) {
  TBitmap source;
  source.SetSize(2, 2);
  source.Canvas()->SetPixel(0, 0, clBlack);  // top-left
  LongWord infoSize, imageSize;
  // The sizes are asked for first, because GetDIB writes into buffers that the caller must have
  // made large enough.
  GetDIBSizes(source.Handle(), infoSize, imageSize);
  std::vector<Byte> info(infoSize), bits(imageSize);
  ASSERT_TRUE(GetDIB(source.Handle(), source.Palette(), info.data(), bits.data()));
  // This mode repeats source pixels instead of blending them, which keeps the edge of the enlarged
  // square sharp.
  SetStretchBltMode(dc(), COLORONCOLOR);
  StretchDIBits(dc(), 4, 2, 8, 8, 0, 0, 2, 2, bits.data(), info.data(), DIB_RGB_COLORS, SRCCOPY);
  EXPECT_EQ(Ink(), (TRect{4, 2, 8, 6}));
}

// Pixels keep their offset within the rectangle: the black one at (1, 1) arrives at (11, 3) in the
// copy and at (3, 3) in the brush copy.
TEST_F(DeviceContextTest, CopyRectAndBrushCopyTakePixelsOfAnotherCanvas) {
  auto source = WhiteBitmap(4, 4);
  source->Canvas()->Brush()->SetColor(clRed);
  source->Canvas()->FillRect({0, 0, 4, 4});
  source->Canvas()->SetPixel(1, 1, clBlack);
  canvas().CopyRect({10, 2, 14, 6}, source->Canvas(), {0, 0, 4, 4});
  EXPECT_EQ(bitmap_->Image().PixelColor(11, 3), 0u);
  EXPECT_EQ(bitmap_->Image().PixelColor(12, 3), RGB(255, 0, 0));

  // The red of the glyph becomes the brush colour.
  canvas().Brush()->SetColor(clLime);
  canvas().BrushCopy({2, 2, 6, 6}, source.get(), {0, 0, 4, 4}, clRed);
  EXPECT_EQ(bitmap_->Image().PixelColor(3, 3), 0u);
  EXPECT_EQ(bitmap_->Image().PixelColor(4, 3), RGB(0, 255, 0));
}

// `draw` runs twice per case, on a small and on a large canvas, so it must depend on nothing but
// the canvas it is given.
struct FarShapeCase {
  const char* name;
  void (*draw)(TCanvas&);
};

// Shapes are cut to the device before they are rasterised. Drawn far past a
// small device they give exactly the pixels the whole shape gives there on
// a device large enough to hold it.
TEST_F(DeviceContextTest, ShapesReachingFarPastTheDeviceDrawWhatTheWholeShapeDrawsThere) {
  // The shapes are placed so that part of their edge crosses the small device: the first ellipse
  // has its centre near (-460, 24) and a radius of 500, so its right edge passes at about x = 39.
  // The dotted and dash-dot cases start far outside, so cutting them must not shift the dash
  // pattern.
  const FarShapeCase cases[] = {
      {"EllipseEdge", [](TCanvas& c) { c.Ellipse(-960, -476, 40, 524); }},
      {"EllipseEdgeWithoutPen",
       [](TCanvas& c) {
         c.Pen()->SetStyle(psClear);
         c.Ellipse(-468, -970, 532, 30);
       }},
      {"RoundRectCorner", [](TCanvas& c) { c.RoundRect(-200, -100, 50, 40, 80, 80); }},
      {"DottedRectangleCorner",
       [](TCanvas& c) {
         c.Pen()->SetStyle(psDot);
         c.Rectangle(-300, -200, 15, 30);
       }},
      {"DashDotPolylineComingBack",
       [](TCanvas& c) {
         c.Pen()->SetStyle(psDashDot);
         c.Polyline({{-500, -100}, {100, 40}, {30, 600}, {-90, 7}, {200, 20}});
       }},
      {"PolygonEdge", [](TCanvas& c) { c.Polygon({{-600, 10}, {700, 30}, {20, 900}}); }},
  };
  // The large bitmap extends kBeyond pixels past the small one on each side. Coordinates in the
  // cases must stay within that margin, or the reference would be cut off as well.
  constexpr int kWidth = 64, kHeight = 48, kBeyond = 1000;
  for (const FarShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto part = WhiteBitmap(kWidth, kHeight);
    part->Canvas()->Brush()->SetColor(clRed);
    c.draw(*part->Canvas());
    auto whole = WhiteBitmap(2 * kBeyond + kWidth, 2 * kBeyond + kHeight);
    // Moving the window origin to (-1000, -1000) puts logical (0, 0) on device pixel (1000, 1000),
    // so the same drawing call lands in the middle of the large bitmap.
    SetWindowOrgEx(whole->Canvas()->Handle(), -kBeyond, -kBeyond, nullptr);
    whole->Canvas()->Brush()->SetColor(clRed);
    c.draw(*whole->Canvas());
    // Row y of the small bitmap is compared with row 1000 + y of the large one, columns 1000 to
    // 1063.
    for (int y = 0; y < kHeight; ++y)
      EXPECT_EQ(folian::test::Row(*part, y), folian::test::Row(*whole, kBeyond + y).substr(kBeyond, kWidth))
          << "row " << y;
  }
}

}  // namespace
}  // namespace folian::test
