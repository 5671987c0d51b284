// Alignment of children, bounds and client coordinates, without windows.
#include "platform/controls/panels.h"
#include "platform/controls/scrolling_control.h"
#include "tests/platform/controls/controls_fixture.h"

namespace folian::test {
namespace {

// Each test gets a borderless 200 by 100 parent panel and fills it through Child, which hands back
// plain pointers. Setting alignment, size, visibility or bevels makes the parent lay its children
// out again, and the tests read the resulting bounds straight away, with no window and no event
// loop.
class AlignTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    parent_ = CreateUnique<TPanel>(nullptr);
    parent_->SetBevelOuter(bvNone);
    parent_->SetBounds(0, 0, 200, 100);
  }
  // The bounds are set before the parent and the alignment, because a stacked child is placed by
  // the top it has when it is aligned. The width of 50 matters only for left and right children;
  // the other alignments overwrite it.
  TPanel* Child(TAlign align, Integer height, Integer top = 0) {
    auto* child = Create<TPanel>(parent_.get());
    child->SetBounds(0, top, 50, height);
    child->SetParent(parent_.get());
    child->SetAlign(align);
    return child;
  }
  TObjectPtr<TPanel> parent_;
};

// Top takes 20 and bottom takes 30 of the 100 pixels, so the client child gets 20 to 70 and its
// own height of 5 is ignored.
TEST_F(AlignTest, TopBottomAndClientChildrenShareTheClientArea) {
  TPanel* top = Child(alTop, 20);
  TPanel* bottom = Child(alBottom, 30);
  TPanel* client = Child(alClient, 5);
  EXPECT_EQ(top->BoundsRect(), (TRect{0, 0, 200, 20}));
  EXPECT_EQ(bottom->BoundsRect(), (TRect{0, 70, 200, 100}));
  EXPECT_EQ(client->BoundsRect(), (TRect{0, 20, 200, 70}));

  int resized = 0;
  // Hooked up only after the children are in place, so the count covers just the one SetBounds
  // below, which changes width and height together and must report once.
  parent_->OnResize = [&](TObject*) { ++resized; };
  parent_->SetBounds(0, 0, 300, 150);
  EXPECT_EQ(resized, 1);
  EXPECT_EQ(bottom->BoundsRect(), (TRect{0, 120, 300, 150}));
  EXPECT_EQ(client->BoundsRect(), (TRect{0, 20, 300, 120}));

  // The client child grows up to 0, while the bottom child keeps its 30 pixels.
  top->SetVisible(false);
  EXPECT_EQ(client->BoundsRect(), (TRect{0, 0, 300, 120})) << "a hidden child takes no room";
}

TEST_F(AlignTest, TopAlignedChildrenStackByTheirTopAndAMovedOneKeepsItsPlace) {
  // The second child asks for top 50 but lands at 20, directly under the first: the requested top
  // decides the order, not the final position.
  TPanel* first = Child(alTop, 20, 0);
  TPanel* second = Child(alTop, 30, 50);
  EXPECT_EQ(first->Top(), 0);
  EXPECT_EQ(second->Top(), 20);
  // Placed just above the first, the second goes first.
  second->SetTop(first->Top() - 1);
  // Top -1 sorts before 0, so the second moves to 0 and pushes the first down by the second's
  // height of 30.
  EXPECT_EQ(second->Top(), 0);
  EXPECT_EQ(first->Top(), 30);
}

TEST_F(AlignTest, LeftAndRightChildrenTakeTheFullHeight) {
  TPanel* left = Child(alLeft, 10);
  TPanel* right = Child(alRight, 10);
  // Changing a width realigns as well: the right child stays against the parent's edge, so its
  // left becomes 200 - 60 = 140.
  left->SetWidth(40);
  right->SetWidth(60);
  EXPECT_EQ(left->BoundsRect(), (TRect{0, 0, 40, 100}));
  EXPECT_EQ(right->BoundsRect(), (TRect{140, 0, 200, 100}));
}

TEST_F(AlignTest, BevelsAndBorderNarrowTheAlignedArea) {
  parent_->SetBevelOuter(bvRaised);
  parent_->SetBevelInner(bvLowered);
  parent_->SetBorderWidth(2);
  TPanel* client = Child(alClient, 10);
  // Each bevel takes one pixel and the border two, so every side moves in by 4, giving 196 and 96
  // at the far edges.
  EXPECT_EQ(client->BoundsRect(), (TRect{4, 4, 196, 96}));
}

TEST_F(AlignTest, DisabledAlignmentWaitsUntilEnabled) {
  parent_->DisableAlign();
  TPanel* top = Child(alTop, 20, 40);
  // While alignment is off the child keeps the top it was given; EnableAlign then carries out the
  // layout that was held back.
  EXPECT_EQ(top->Top(), 40);
  parent_->EnableAlign();
  EXPECT_EQ(top->Top(), 0);
}

TEST_F(ControlsTest, ClientAndScreenCoordinatesFollowTheParents) {
  auto form = CreateUnique<TForm>(nullptr);
  // Without a border the form's client area starts at its own position, so the sums below need no
  // frame size.
  form->SetBorderStyle(bsNone);
  form->SetBounds(100, 50, 400, 300);
  auto* box = Create<TScrollBox>(form.get());
  box->SetParent(form.get());
  box->SetBounds(10, 20, 200, 100);
  auto* panel = Create<TPanel>(form.get());
  panel->SetParent(box);
  panel->SetBounds(5, 6, 50, 20);
  // The scroll box's two-pixel edge lies outside its client area.
  EXPECT_EQ(panel->ClientToScreen({1, 2}), (TPoint{100 + 10 + 2 + 5 + 1, 50 + 20 + 2 + 6 + 2}));
  EXPECT_EQ(panel->ScreenToClient(panel->ClientToScreen({7, 8})), (TPoint{7, 8}));
  // The edge counts on both sides: 200 - 2 * 2.
  EXPECT_EQ(box->ClientWidth(), 196);
}

TEST_F(ControlsTest, ScrollBarsFollowTheChildrenAndScrollThem) {
  auto box = CreateUnique<TScrollBox>(nullptr);
  // With no border the client area is the full 100 by 100. The panel is 300 wide and 50 high, so
  // only the horizontal bar is needed.
  box->SetBorderStyle(bsNone);
  box->SetBounds(0, 0, 100, 100);
  auto* panel = Create<TPanel>(box.get());
  panel->SetParent(box.get());
  panel->SetBounds(0, 0, 300, 50);
  EXPECT_EQ(box->HorzScrollBar()->Range(), 300);
  EXPECT_TRUE(box->HorzScrollBar()->IsScrollBarVisible());
  EXPECT_FALSE(box->VertScrollBar()->IsScrollBarVisible());
  // Scrolling moves the children themselves: a child's Left is its unscrolled place less the bar's
  // position.
  box->HorzScrollBar()->SetPosition(50);
  EXPECT_EQ(panel->Left(), -50);
  box->HorzScrollBar()->SetPosition(1000);
  EXPECT_EQ(box->HorzScrollBar()->Position(), 200) << "at most the range less the client width";
  EXPECT_EQ(panel->Left(), -200);
  box->HorzScrollBar()->SetPosition(0);
  EXPECT_EQ(panel->Left(), 0);
}

class TFontWatchingPanel : public TPanel {
 public:
  using TPanel::TPanel;
  int fontChanges = 0;
  // Counts the message before passing it on, so the panel still reacts to it as usual.
  void WndProc(TMessage& message) override {
    if (message.Msg == CM_FONTCHANGED) ++fontChanges;
    TPanel::WndProc(message);
  }
};

TEST_F(ControlsTest, ParentFontAndColorFollowTheParentUntilSetOwn) {
  auto parent = CreateUnique<TPanel>(nullptr);
  auto* child = Create<TFontWatchingPanel>(parent.get());
  child->SetParentColor(true);
  child->SetParent(parent.get());
  // Reset here so that changes sent while the child was being set up do not count; the parent's
  // one font change must arrive exactly once.
  child->fontChanges = 0;
  parent->Font()->SetSize(14);
  EXPECT_EQ(child->Font()->Size(), 14);
  EXPECT_TRUE(child->ParentFont());
  EXPECT_EQ(child->fontChanges, 1);
  parent->SetColor(clRed);
  EXPECT_EQ(child->Color(), clRed);
  // Changing the child's own font clears ParentFont, which is why the parent's later size of 20
  // does not reach it. Turning ParentFont back on copies the parent's font at once.
  child->Font()->SetSize(9);
  EXPECT_FALSE(child->ParentFont());
  parent->Font()->SetSize(20);
  EXPECT_EQ(child->Font()->Size(), 9);
  child->SetParentFont(true);
  EXPECT_EQ(child->Font()->Size(), 20);
}

}  // namespace
}  // namespace folian::test
