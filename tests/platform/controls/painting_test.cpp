// Painting: headless trees into bitmaps, windows only when shown, parents
// showing through controls that are not opaque, XOR outlines.
#include <functional>

#include "platform/controls/custom_control.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/paint_box.h"
#include "platform/controls/panels.h"
#include "platform/controls/shapes.h"
#include "platform/controls/window_functions.h"
#include "platform/graphics/bitmap.h"
#include "tests/platform/controls/controls_fixture.h"

namespace folian::test {
namespace {

// A control that notes the colour beneath its corner while it paints.
template <typename Base>
class TPixelProbe : public Base {
 public:
  using Base::Base;
  // Differs from the colours the tests expect, so a probe that never painted fails the comparison.
  TColor seen = -2;

 protected:
  // Reads without drawing, so the colour is whatever lay on the canvas when Paint began. The
  // this-> is needed because Canvas comes from a base that depends on the template parameter.
  void Paint() override { seen = this->Canvas()->Pixel(2, 2); }
};
using TWindowedProbe = TPixelProbe<TCustomControl>;
using TGraphicProbe = TPixelProbe<TGraphicControl>;

// Searches the tree depth first and stops at the first handle. Children that are not a TWinControl
// are passed over by the cast. It asks HandleAllocated because Handle would create the very thing
// it looks for.
bool AnyHandle(TWinControl& control) {
  if (control.HandleAllocated()) return true;
  for (Integer i = 0; i < control.ControlCount(); ++i)
    if (auto* child = dynamic_cast<TWinControl*>(control.Controls(i)); child != nullptr && AnyHandle(*child))
      return true;
  return false;
}

TEST_F(ControlsTest, AReportLikePanelTreePaintsIntoABitmapWithoutWindows) {
  auto page = CreateUnique<TPanel>(nullptr);
  page->SetBevelOuter(bvNone);
  page->SetColor(clWhite);
  page->SetCaption("");
  page->SetBounds(0, 0, 200, 120);
  auto* band = Create<TPanel>(page.get());
  band->SetParent(page.get());
  band->SetBevelOuter(bvNone);
  band->SetCaption("");
  band->SetColor(clYellow);
  band->SetHeight(40);
  // The band takes the page's full width and covers rows 0 to 39, so (5, 5) is yellow and (5, 80)
  // shows the page.
  band->SetAlign(alTop);
  auto* shape = Create<TShape>(page.get());
  shape->SetParent(page.get());
  shape->SetBounds(50, 60, 30, 30);
  shape->Brush()->SetColor(clRed);
  auto* probe = Create<TGraphicProbe>(page.get());
  // The page owns the probe but the band is its parent, and the colour beneath it comes from the
  // parent.
  probe->SetParent(band);
  probe->SetBounds(100, 10, 20, 20);

  TBitmap bitmap;
  bitmap.SetSize(200, 120);
  page->PaintTo(bitmap.Canvas()->Handle(), 0, 0);
  EXPECT_EQ(bitmap.Canvas()->Pixel(5, 5), clYellow);
  EXPECT_EQ(bitmap.Canvas()->Pixel(5, 80), clWhite);
  // The shape spans 50 to 80 across and 60 to 90 down: this is its middle, and (50, 60) its corner
  // on the outline.
  EXPECT_EQ(bitmap.Canvas()->Pixel(65, 75), clRed);
  EXPECT_EQ(bitmap.Canvas()->Pixel(50, 60), clBlack) << "the shape's outline";
  EXPECT_EQ(probe->seen, clYellow) << "a graphic control sees its parent beneath";
  // Painting into a bitmap must not create handles as a side effect.
  EXPECT_FALSE(AnyHandle(*page));
}

TEST_F(ControlsTest, WindowsAreMadeOnlyForWhatIsShown) {
  auto form = CreateUnique<TForm>(nullptr);
  auto* shown = Create<TPanel>(form.get());
  shown->SetParent(form.get());
  auto* hidden = Create<TPanel>(form.get());
  hidden->SetParent(form.get());
  hidden->SetVisible(false);
  auto* inner = Create<TPanel>(form.get());
  inner->SetParent(hidden);
  EXPECT_FALSE(AnyHandle(*form)) << "nothing before the form is shown";
  form->Show();
  EXPECT_TRUE(form->HandleAllocated());
  EXPECT_TRUE(shown->HandleAllocated());
  EXPECT_FALSE(hidden->HandleAllocated());
  // The inner panel is itself visible, but its hidden parent keeps it without a window. Showing
  // the parent makes the whole branch at once.
  EXPECT_FALSE(inner->HandleAllocated());
  hidden->SetVisible(true);
  EXPECT_TRUE(inner->HandleAllocated());
  // A handle asked for on a hidden tree is made on demand.
  auto lonely = CreateUnique<TPanel>(nullptr);
  EXPECT_FALSE(lonely->HandleAllocated());
  // Asking for the handle creates it, and the handle is the control itself.
  EXPECT_EQ(lonely->Handle(), lonely.get());
  EXPECT_TRUE(lonely->HandleAllocated());
}

TEST_F(ControlsTest, AControlWithoutCsOpaqueShowsItsParentThroughOnScreen) {
  auto form = CreateUnique<TForm>(nullptr);
  form->SetBorderStyle(bsNone);
  form->SetColor(clAqua);
  form->SetBounds(0, 0, 200, 150);
  auto* panel = Create<TPanel>(form.get());
  panel->SetParent(form.get());
  panel->SetBevelOuter(bvNone);
  panel->SetColor(clNavy);
  panel->SetBounds(10, 10, 100, 100);
  auto* windowed = Create<TWindowedProbe>(form.get());
  windowed->SetParent(panel);
  windowed->SetBounds(5, 5, 30, 30);
  auto* opaque = Create<TWindowedProbe>(form.get());
  // Added to the existing style so the control's other flags stay.
  opaque->SetControlStyle(opaque->ControlStyle() + TControlStyle{csOpaque});
  opaque->SetColor(clLime);
  opaque->SetParent(panel);
  opaque->SetBounds(50, 5, 30, 30);
  form->Show();
  Pump();  // the window is exposed
  // Each control is painted again on its own once the window is up, so the colours noted come from
  // a repaint on screen.
  windowed->Repaint();
  opaque->Repaint();
  // Without csOpaque the panel's navy lies beneath the control; with it the control's own lime
  // does.
  EXPECT_EQ(windowed->seen, clNavy);
  EXPECT_EQ(opaque->seen, clLime);
}

TEST_F(ControlsTest, FocusRectanglesDrawnTwiceLeaveNoTrace) {
  TBitmap bitmap;
  bitmap.SetSize(20, 20);
  bitmap.Canvas()->Brush()->SetColor(clGreen);
  bitmap.Canvas()->FillRect({0, 0, 20, 20});
  HDC dc = bitmap.Canvas()->Handle();
  DrawFocusRect(dc, {2, 2, 12, 10});
  // XOR with white flips every colour bit: 0x008000 becomes 0xFF7FFF.
  EXPECT_EQ(bitmap.Canvas()->Pixel(2, 2), static_cast<TColor>(clGreen ^ 0xFFFFFF));
  EXPECT_EQ(bitmap.Canvas()->Pixel(3, 2), clGreen) << "dotted";
  EXPECT_EQ(bitmap.Canvas()->Pixel(12, 2), clGreen) << "the right edge is left out";
  // The same XOR again restores each pixel, but only if the rectangle and the dot pattern are
  // identical to the first call.
  DrawFocusRect(dc, {2, 2, 12, 10});
  // Walks the whole bitmap, so a stray dot outside the frame is found as well. ASSERT stops at the
  // first wrong pixel instead of reporting up to 400.
  for (Integer y = 0; y < 20; ++y)
    for (Integer x = 0; x < 20; ++x) ASSERT_EQ(bitmap.Canvas()->Pixel(x, y), clGreen) << x << "," << y;

  // On a window, over its children: the overlay context.
  auto form = CreateUnique<TForm>(nullptr);
  form->Show();
  HDC overlay = GetDCEx(form.get(), nullptr, DCX_PARENTCLIP);
  ASSERT_NE(overlay, nullptr);
  DrawFocusRect(overlay, {1, 1, 30, 20});
  // The overlay pixel starts at 0, so one XOR gives white and a second gives 0 again.
  EXPECT_EQ(overlay->GetPixel(1, 1), 0xFFFFFFu);
  DrawFocusRect(overlay, {1, 1, 30, 20});
  EXPECT_EQ(overlay->GetPixel(1, 1), 0u);
  // Releasing comes after the last read of the overlay, and 1 reports success.
  EXPECT_EQ(ReleaseDC(form.get(), overlay), 1);
}

TEST_F(ControlsTest, OnlyOneWindowAtATimeIsLocked) {
  auto a = CreateUnique<TPanel>(nullptr);
  auto b = CreateUnique<TPanel>(nullptr);
  EXPECT_TRUE(LockWindowUpdate(a.get()));
  // A refused lock leaves the first holder in place, as the next line checks.
  EXPECT_FALSE(LockWindowUpdate(b.get()));
  EXPECT_EQ(LockedWindow(), a.get());
  // Null unlocks. The lock is shared state and not part of a panel, so leaving it set would carry
  // over to later code.
  EXPECT_TRUE(LockWindowUpdate(nullptr));
  EXPECT_EQ(LockedWindow(), nullptr);
}

TEST_F(ControlsTest, LabelsSizeToTheirTextAndMarkAccelerators) {
  auto parent = CreateUnique<TPanel>(nullptr);
  auto* label = Create<TLabel>(parent.get());
  label->SetParent(parent.get());
  label->SetCaption("&Name");
  const Integer width = label->Width();
  label->SetCaption("&Name and more");
  EXPECT_GT(label->Width(), width);
  label->SetWordWrap(true);
  // Automatic sizing is off while the width is narrowed, as it would otherwise fit the width to
  // the text. Switched on again with word wrap, it has to keep the 30 and grow the height.
  label->SetAutoSize(false);
  label->SetWidth(30);
  label->SetAutoSize(true);
  EXPECT_GT(label->Height(), 20) << "wrapped onto several lines";
  auto form = CreateUnique<TForm>(nullptr);
  auto* target = Create<TPanel>(form.get());
  target->SetParent(form.get());
  label->SetParent(form.get());
  label->SetFocusControl(target);
  label->SetCaption("&Name");
  form->Show();
  // A lower-case n must match the "&N" of the caption. The form passes the character on, and the
  // label hands the focus to its FocusControl.
  form->Perform(CM_DIALOGCHAR, 'n');
  EXPECT_EQ(form->ActiveControl(), target);
  target->Free();
  // The label must let go of a freed control, or it would later focus a dangling pointer.
  EXPECT_EQ(label->FocusControl(), nullptr);
}

TEST_F(ControlsTest, TabsInATextReachTheNextTabStop) {
  auto parent = CreateUnique<TPanel>(nullptr);
  auto* label = Create<TLabel>(parent.get());
  label->SetParent(parent.get());
  // Measures text by letting the label size itself to it. The checks compare widths with each
  // other because the pixel counts depend on the font.
  auto widthOf = [label](const char* caption) {
    label->SetCaption(caption);
    return label->Width();
  };
  const Integer plain = widthOf("ab");
  const Integer stop = widthOf("\t");
  EXPECT_GT(stop, plain) << "a tab alone reaches the first stop";
  // The "a" ends before the first stop, so "b" starts at the same place with or without it.
  EXPECT_EQ(widthOf("a\tb"), widthOf("\tb")) << "a short run before the tab ends at the same stop";
  // Tab stops are evenly spaced, so two tabs are twice as wide as one.
  EXPECT_EQ(widthOf("\t\t"), 2 * stop);
}

// One combination of settings with a point that must be blue and one that must be white. The two
// points touch diagonally, which fixes the picture's edge to the pixel.
struct ImageCase {
  bool stretch, center;
  TPoint inside, outside;
};

class ImagePlacement : public ControlsTest, public ::testing::WithParamInterface<ImageCase> {};

TEST_P(ImagePlacement, ThePictureIsDrawnWhereTheSettingsSay) {
  const ImageCase& c = GetParam();
  auto page = CreateUnique<TPanel>(nullptr);
  page->SetBevelOuter(bvNone);
  page->SetColor(clWhite);
  page->SetCaption("");
  page->SetBounds(0, 0, 60, 60);
  auto* image = Create<TImage>(page.get());
  image->SetParent(page.get());
  // The image is smaller than the page, so even a stretched picture leaves white to test against.
  image->SetBounds(0, 0, 40, 40);
  TBitmap* bitmap = image->Picture()->Bitmap();
  bitmap->SetSize(10, 10);
  bitmap->Canvas()->Brush()->SetColor(clBlue);
  bitmap->Canvas()->FillRect({0, 0, 10, 10});
  image->SetStretch(c.stretch);
  image->SetCenter(c.center);
  TBitmap out;
  out.SetSize(60, 60);
  page->PaintTo(out.Canvas()->Handle(), 0, 0);
  EXPECT_EQ(out.Canvas()->Pixel(c.inside.X, c.inside.Y), clBlue);
  EXPECT_EQ(out.Canvas()->Pixel(c.outside.X, c.outside.Y), clWhite);
}

// A picture of 10 in an image of 40 covers 0 to 9 as it is. Centred it starts at (40 - 10) / 2 =
// 15, and stretched it covers 0 to 39.
INSTANTIATE_TEST_SUITE_P(Settings, ImagePlacement,
                         ::testing::Values(ImageCase{false, false, {9, 9}, {10, 10}},
                                           ImageCase{false, true, {15, 15}, {14, 14}},
                                           ImageCase{true, false, {39, 39}, {40, 40}}),
                         [](const auto& info) {
                           // Stretch is asked first, so each of the three cases gets a name of its
                           // own, as the test framework requires.
                           return info.param.stretch ? "Stretched" : info.param.center ? "Centred" : "AsIs";
                         });

TEST_F(ControlsTest, ImageAutoSizeFollowsThePictureAndPaintBoxesPaintThroughOnPaint) {
  auto page = CreateUnique<TPanel>(nullptr);
  page->SetBounds(0, 0, 100, 100);
  auto* image = Create<TImage>(page.get());
  image->SetParent(page.get());
  image->SetAutoSize(true);
  // The bitmap is resized behind the image's back, so the image has to hear of the change from its
  // picture.
  image->Picture()->Bitmap()->SetSize(33, 22);
  EXPECT_EQ(image->Width(), 33);
  EXPECT_EQ(image->Height(), 22);

  auto* box = Create<TPaintBox>(page.get());
  box->SetParent(page.get());
  box->SetBounds(50, 50, 20, 20);
  box->OnPaint = [box](TObject*) {
    box->Canvas()->Brush()->SetColor(clFuchsia);
    // Coordinates are relative to the box, so this fills 50 to 69 on the page: (55, 55) is inside
    // and (75, 75) outside.
    box->Canvas()->FillRect({0, 0, 20, 20});
  };
  TBitmap out;
  out.SetSize(100, 100);
  page->PaintTo(out.Canvas()->Handle(), 0, 0);
  EXPECT_EQ(out.Canvas()->Pixel(55, 55), clFuchsia);
  EXPECT_NE(out.Canvas()->Pixel(75, 75), clFuchsia);
}

}  // namespace
}  // namespace folian::test
