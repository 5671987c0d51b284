// The selection and its grab handles: which controls are selected
// together, where the handles sit, how a planned move is kept inside the
// parent, and resizing by dragging a handle with the mouse messages.
#include "designer/base/grab_handles.h"

#include <ostream>
#include <string>

#include "designer/base/selection.h"
#include "designer/texts/designer_settings.h"
#include "engine/model/band.h"
#include "engine/model/report.h"
#include "platform/controls/screen.h"
#include "platform/controls/shapes.h"
#include "platform/controls/window_functions.h"
#include "tests/designer/designer_base_fixture.h"

namespace folian::test {
namespace {

// Sets KeepInParent for the life of the scope.
class KeepInParentScope {
 public:
  // The old value is saved in the initializer list, before the body overwrites the global setting.
  // Scopes can therefore be nested, each one restoring what it found.
  explicit KeepInParentScope(bool value) : saved_(KeepInParent) { KeepInParent = value; }
  ~KeepInParentScope() { KeepInParent = saved_; }
  // Copying is ruled out because a second object would restore the setting again at the end of its
  // own life.
  KeepInParentScope(const KeepInParentScope&) = delete;
  KeepInParentScope& operator=(const KeepInParentScope&) = delete;

 private:
  bool saved_;
};

class GrabHandlesTest : public DesignerBaseTest {
 protected:
  void SetUp() override {
    DesignerBaseTest::SetUp();
    MainForm();
    form_ = NewDesignForm("Design1");
    band_ = AddBand(*form_, 60);
  }
  void TearDown() override {
    // The resolution belongs to the shared Screen object, and some tests here change it. Without
    // the reset, later tests would get handles of another size.
    Screen->SetPixelsPerInch(96);
    DesignerBaseTest::TearDown();
  }
  // The form owns the shape, but the band is its parent, so the bounds count from the band's top
  // left corner.
  TShape* AddShape(const TRect& bounds) {
    auto* shape = Create<TShape>(form_);
    shape->SetParent(band_);
    shape->SetBoundsRect(bounds);
    return shape;
  }
  static int HandleCount(const TGrabHandles& handles) {
    int count = 0;
    // A position without a handle gives null and adds nothing, so the result is 8 for a shape and
    // 2 for a band.
    for (Integer position = 0; position < 8; ++position) count += handles.Handle(position) != nullptr;
    return count;
  }

  TTestDesignForm* form_ = nullptr;
  TQRBand* band_ = nullptr;
};

TEST_F(GrabHandlesTest, ABandOrTheReportIsSelectedAloneWithItsTwoHeightHandles) {
  TShape* first = AddShape(Bounds(10, 10, 40, 20));
  TShape* second = AddShape(Bounds(60, 10, 40, 20));
  TFolSelList selection;
  selection.Add(first);
  selection.Add(second);
  ASSERT_EQ(selection.Count(), 2);
  EXPECT_EQ(selection.IndexOfControl(second), 1);
  EXPECT_EQ(HandleCount(*selection.Items(0)), 8);
  // A handle is owned by the form but lies on the band, next to the shape and not inside it. It
  // can therefore be placed in the same coordinates as the shape's bounds and reach over its
  // edges.
  EXPECT_EQ(selection.Items(0)->Handle(0)->Owner(), form_);
  EXPECT_EQ(selection.Items(0)->Handle(0)->Parent(), band_);

  // Adding the band drops both shapes from the selection. Its handles are 3 and 7, the middles of
  // the top and bottom edges, so only the height can be dragged.
  selection.Add(band_);
  ASSERT_EQ(selection.Count(), 1);
  const TGrabHandles& band = *selection.Items(0);
  EXPECT_EQ(band.Control(), band_);
  EXPECT_EQ(HandleCount(band), 2);
  EXPECT_NE(band.Handle(3), nullptr);
  EXPECT_NE(band.Handle(7), nullptr);
  EXPECT_EQ(selection.IndexOfControl(first), -1);

  // Nothing joins a band, and the report replaces it.
  selection.Add(first);
  EXPECT_EQ(selection.Count(), 1);
  selection.Add(form_->Report());
  ASSERT_EQ(selection.Count(), 1);
  EXPECT_EQ(selection.Items(0)->Control(), form_->Report());
  // With one entry the valid index is 0. An index past the end raises an error and does not return
  // null.
  EXPECT_THROW(selection.Items(1), EListError);
}

TEST_F(GrabHandlesTest, HandlesAreFreedWithTheirEntryAndSurviveTheirControlsParent) {
  TShape* shape = AddShape(Bounds(10, 10, 40, 20));
  TFolSelList selection;
  selection.Add(shape);
  // This count already includes the shape's eight handles. Freeing them keeps the entry in the
  // selection, so they can be recreated, whereas Delete removes entry and handles together.
  const int owned = form_->ComponentCount();
  selection.FreeHandles();
  EXPECT_EQ(form_->ComponentCount(), owned - 8);
  EXPECT_EQ(HandleCount(*selection.Items(0)), 0);
  selection.RecreateHandles();
  EXPECT_EQ(form_->ComponentCount(), owned);
  selection.Delete(0);
  EXPECT_EQ(form_->ComponentCount(), owned - 8);

  // The band takes its child handles with it; the entry does not free them again.
  selection.Add(AddShape(Bounds(10, 10, 40, 20)));
  // Freeing the band frees the shape and the handles lying on it while the entry still exists. The
  // entry must have dropped its pointers by then, or Clear would free the handles a second time.
  band_->Free();
  EXPECT_EQ(selection.Items(0)->Control(), nullptr);
  EXPECT_EQ(HandleCount(*selection.Items(0)), 0);
  selection.Clear();
}

struct HandleSizeCase {
  const char* name;
  Integer pixelsPerInch;
  Integer halfSize;
};

// GoogleTest finds this function by overload lookup and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const HandleSizeCase& c, std::ostream* os) { *os << c.name; }

class HandlePlacesTest : public GrabHandlesTest, public ::testing::WithParamInterface<HandleSizeCase> {};

TEST_P(HandlePlacesTest, EachHandleIsCentredOnItsPointOfTheBounds) {
  // The resolution must be set before the handles are created, so that they are built at the size
  // under test.
  Screen->SetPixelsPerInch(GetParam().pixelsPerInch);
  // Positions run clockwise from the bottom left corner. The right edge is 20 + 61 = 81 and the
  // bottom 10 + 21 = 31; the middles are 20 + 30 = 50 and 10 + 10 = 20.
  TGrabHandles handles(AddShape(Bounds(20, 10, 61, 21)));
  // Halves of the odd width and height are rounded toward zero.
  const TPoint points[8] = {{20, 31}, {20, 20}, {20, 10}, {50, 10}, {81, 10}, {81, 20}, {81, 31}, {50, 31}};
  const Integer h = GetParam().halfSize;
  for (Integer position = 0; position < 8; ++position) {
    const TGrabHandle& handle = *handles.Handle(position);
    EXPECT_EQ(handle.HalfSize(), h);
    // With a half size of 3, handle 0 is centred on (20, 31) and is a square of 6 starting at (17,
    // 28).
    EXPECT_EQ(handle.BoundsRect(), Bounds(points[position].X - h, points[position].Y - h, 2 * h, 2 * h))
        << "position " << position;
  }
  EXPECT_EQ(handles.Handle(0)->Cursor(), crSizeNESW);
  EXPECT_EQ(handles.Handle(1)->Cursor(), crSizeWE);
  EXPECT_EQ(handles.Handle(2)->Cursor(), crSizeNWSE);
  EXPECT_EQ(handles.Handle(7)->Cursor(), crSizeNS);
}

// The expected half sizes are the resolution divided by 32 and rounded down, but at least 1: 120
// gives 3, 144 gives 4, and 20 gives 1 where the division alone would give 0.
INSTANTIATE_TEST_SUITE_P(Resolutions, HandlePlacesTest,
                         ::testing::Values(HandleSizeCase{"At96", 96, 3}, HandleSizeCase{"At120", 120, 3},
                                           HandleSizeCase{"At144", 144, 4},
                                           HandleSizeCase{"Below32StillOnePixel", 20, 1}),
                         [](const ::testing::TestParamInfo<HandleSizeCase>& info) { return info.param.name; });

TEST_F(GrabHandlesTest, HidingShowingAndPlacingFollowTheVisibleFlag) {
  TShape* shape = AddShape(Bounds(20, 10, 40, 20));
  TGrabHandles handles(shape);
  handles.HideHandles();
  EXPECT_FALSE(handles.Visible());
  EXPECT_FALSE(handles.Handle(6)->Visible());
  // The right edge moves from 60 to 70 while the handles are hidden. Handle 6 stays at 60 - 3
  // until ShowHandles, which must place the handles again and not just make them visible.
  shape->SetBounds(30, 10, 40, 20);
  handles.UpdatePositions();  // hidden: not placed
  EXPECT_EQ(handles.Handle(6)->Left(), 60 - 3);
  handles.ShowHandles();
  EXPECT_TRUE(handles.Handle(6)->Visible());
  EXPECT_EQ(handles.Handle(6)->Left(), 70 - 3);
  shape->SetBounds(40, 10, 40, 20);
  handles.UpdatePositions();
  EXPECT_EQ(handles.Handle(6)->Left(), 80 - 3);
}

TEST_F(GrabHandlesTest, AMoveIsKeptInsideTheParentWhenKeepInParentIsOn) {
  const KeepInParentScope keep(true);
  const Integer bandWidth = band_->Width(), bandHeight = band_->Height();
  TShape* left = AddShape(Bounds(5, 10, 40, 20));
  // This shape touches the band's right edge, so there is no room for a move to the right.
  TShape* right = AddShape(Bounds(bandWidth - 40, 10, 40, 20));
  TShape* wide = AddShape(Bounds(0, 0, bandWidth + 50, 20));
  struct Case {
    const char* name;
    TShape* shape;
    Integer dx, dy, clampedX, clampedY;
  };
  // The shape at 5, 10 can go no further than 5 left and 10 up, so -10 becomes -5 and -15 becomes
  // -10. Downward it has the band's height less 10 + 20. The two directions are limited
  // separately: in the second case dx keeps its 3.
  const Case cases[] = {
      {"left edge stops at 0", left, -10, 0, -5, 0},
      {"top edge stops at 0", left, 3, -15, 3, -10},
      {"bottom edge stops at the parent's", left, 0, 100, 0, bandHeight - 30},
      {"right edge stays", right, 7, 2, 0, 2},
      {"larger than its parent stays at the origin", wide, 5, 0, 0, 0},
      {"larger than its parent cannot leave to the left", wide, -5, 0, 0, 0},
  };
  for (const Case& c : cases) {
    TGrabHandles handles(c.shape);
    // ClampMove changes the distances it is given, so it gets copies and the table stays intact.
    Integer dx = c.dx, dy = c.dy;
    TRect screen;
    handles.ClampMove(dx, dy, screen);
    EXPECT_EQ(dx, c.clampedX) << c.name;
    EXPECT_EQ(dy, c.clampedY) << c.name;
    // The shape's own point (dx, dy) is where its top left corner lands after the limited move. In
    // screen coordinates it gives the expected rectangle, and MoveRect has to keep the same one.
    const TPoint origin = c.shape->ClientToScreen({dx, dy});
    EXPECT_EQ(screen, Bounds(origin.X, origin.Y, c.shape->Width(), c.shape->Height())) << c.name;
    EXPECT_EQ(handles.MoveRect(), screen) << c.name;
  }
}

TEST_F(GrabHandlesTest, WithoutKeepInParentTheMoveIsFreeAndWithoutAParentItBeeps) {
  const KeepInParentScope keep(false);
  TShape* shape = AddShape(Bounds(5, 10, 40, 20));
  TGrabHandles handles(shape);
  Integer dx = -10, dy = 500;
  TRect screen;
  handles.ClampMove(dx, dy, screen);
  EXPECT_EQ(dx, -10);
  EXPECT_EQ(dy, 500);

  shape->SetParent(nullptr);
  // A recognisable rectangle, to show that a control without a parent leaves the caller's value
  // untouched and just beeps.
  screen = Rect(1, 2, 3, 4);
  handles.ClampMove(dx, dy, screen);
  EXPECT_EQ(screen, Rect(1, 2, 3, 4));
  EXPECT_EQ(beeps_, 1);
}

// One drag of one handle. In the tags used here 4 locks the position, 2 locks the size, and 6
// locks both.
struct ResizeCase {
  const char* name;
  Integer position;
  TPoint moved;  // the mouse's way from where it went down
  Integer tag;
  bool fixedHeight;
  TRect bounds;  // afterwards
};

void PrintTo(const ResizeCase& c, std::ostream* os) { *os << c.name; }

class HandleResizeTest : public GrabHandlesTest, public ::testing::WithParamInterface<ResizeCase> {
 protected:
  static void Send(TControl& control, Cardinal message, WPARAM keys, TPoint at) {
    // Perform delivers the message straight to the control, with no real mouse or message queue.
    // The point is relative to that control and is packed into the long parameter.
    control.Perform(message, keys, MakeLParam(at.X, at.Y));
  }
  // Whether the band's overlay shows anything.
  bool OutlineShown() const {
    // A pixel other than 0 counts as drawn, and both loops stop at the first one. The device
    // context has to be released again on the same band.
    HDC dc = GetDC(band_);
    bool shown = false;
    for (Integer y = 0; y < band_->ClientHeight() && !shown; ++y)
      for (Integer x = 0; x < band_->ClientWidth() && !shown; ++x) shown = dc->GetPixel(x, y) != 0;
    ReleaseDC(band_, dc);
    return shown;
  }
};

TEST_P(HandleResizeTest, DraggingAHandleResizesTheControlAndMarksTheReport) {
  const ResizeCase& c = GetParam();
  const TRect before = Bounds(20, 10, 60, 20);
  TShape* shape = AddShape(before);
  shape->SetTag(c.tag);
  if (c.fixedHeight) shape->SetControlStyle(shape->ControlStyle() + TControlStyle{csFixedHeight});
  TGrabHandles handles(shape);
  TGrabHandle& handle = *handles.Handle(c.position);
  // Lies in the middle of a handle whose half size is 3. Only the distance between down and up
  // matters for the new bounds.
  const TPoint down{3, 3};
  const TPoint up{down.X + c.moved.X, down.Y + c.moved.Y};

  // The press starts the drag and hides the handles, the move draws the outline, and the release
  // erases it and applies the new bounds.
  Send(handle, WM_LBUTTONDOWN, MK_LBUTTON, down);
  EXPECT_TRUE(handle.IsDragging());
  EXPECT_FALSE(handles.Visible());
  Send(handle, WM_MOUSEMOVE, MK_LBUTTON, up);
  EXPECT_TRUE(OutlineShown());
  EXPECT_EQ(shape->BoundsRect(), before);  // only the outline follows the mouse
  Send(handle, WM_LBUTTONUP, 0, up);

  EXPECT_FALSE(handle.IsDragging());
  EXPECT_FALSE(OutlineShown());  // drawn twice, the outline is gone
  EXPECT_EQ(shape->BoundsRect(), c.bounds);
  EXPECT_TRUE(handles.Visible());
  EXPECT_EQ(handle.BoundsRect().Left + handle.HalfSize(), handle.HandlePoint().X);
  // A drag that ends with unchanged bounds must not mark the report as modified, and a real change
  // marks it exactly once.
  EXPECT_EQ(form_->setModifiedCalls, c.bounds == before ? 0 : 1);
  EXPECT_EQ(form_->Modified(), c.bounds != before);
}

// The shape spans (20, 10) to (80, 30). Dragging its bottom right corner by (-70, -30) puts it at
// (10, 0), beyond the fixed corner, so the edges swap and give Rect(10, 0, 20, 10). With a locked
// position, dragging the top left by (5, 3) still shrinks the shape to 55 by 17 but leaves its
// origin; with a locked size the origin moves and 60 by 20 stays.
INSTANTIATE_TEST_SUITE_P(
    Handles, HandleResizeTest,
    ::testing::Values(ResizeCase{"BottomRightGrows", 6, {10, 5}, 0, false, Bounds(20, 10, 70, 25)},
                      ResizeCase{"BottomRightPastTheTopLeftTurnsOver", 6, {-70, -30}, 0, false, Rect(10, 0, 20, 10)},
                      ResizeCase{"TopLeftShrinks", 2, {5, 3}, 0, false, Bounds(25, 13, 55, 17)},
                      ResizeCase{"MiddleLeftMovesOnlyTheLeftEdge", 1, {-5, 50}, 0, false, Bounds(15, 10, 65, 20)},
                      ResizeCase{"TopMiddleMovesOnlyTheTopEdge", 3, {40, -4}, 0, false, Bounds(20, 6, 60, 24)},
                      ResizeCase{"AFixedHeightStays", 7, {0, 10}, 0, true, Bounds(20, 10, 60, 20)},
                      ResizeCase{"ALockedPositionStays", 2, {5, 3}, 4, false, Bounds(20, 10, 55, 17)},
                      ResizeCase{"ALockedSizeStays", 2, {5, 3}, 2, false, Bounds(25, 13, 60, 20)},
                      ResizeCase{"FullyLockedNothingChanges", 6, {10, 5}, 6, false, Bounds(20, 10, 60, 20)}),
    [](const ::testing::TestParamInfo<ResizeCase>& info) { return info.param.name; });

TEST_F(GrabHandlesTest, OnlyTheLeftButtonDrags) {
  TShape* shape = AddShape(Bounds(20, 10, 60, 20));
  TGrabHandles handles(shape);
  TGrabHandle& handle = *handles.Handle(6);
  // The same press, move and release as in a resize, but with the right button: no drag begins,
  // the handles stay visible and the bounds do not change.
  handle.Perform(WM_RBUTTONDOWN, MK_RBUTTON, MakeLParam(3, 3));
  handle.Perform(WM_MOUSEMOVE, MK_RBUTTON, MakeLParam(30, 30));
  handle.Perform(WM_RBUTTONUP, 0, MakeLParam(30, 30));
  EXPECT_FALSE(handle.IsDragging());
  EXPECT_TRUE(handles.Visible());
  EXPECT_EQ(shape->BoundsRect(), Bounds(20, 10, 60, 20));
}

}  // namespace
}  // namespace folian::test
