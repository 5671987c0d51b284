// The program's own splitter: the neighbour takes its new size when the
// left button is released, kept between MinSize and the parent's far side.
#include "shell/splitter.h"

#include <ostream>

#include "platform/controls/panels.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "tests/shell/shell_fixture.h"

namespace folian::test {
namespace {

struct SplitCase {
  const char* name;
  TAlign align;
  // Positive is right or down, whichever side the neighbour is on, so a neighbour on the right or
  // at the bottom grows with a negative value.
  Integer moved;  // along the splitter's direction, from where it went down
  TMouseButton button;
  Integer size;  // of the neighbour afterwards
};

// Found by GoogleTest by its name and used to print the parameter; without it a failure would show
// the bytes of the struct.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class SplitterTest : public ShellTest, public ::testing::WithParamInterface<SplitCase> {
 protected:
  // A 400 x 400 parent holding a neighbour of 100 and the splitter, both
  // aligned to `align`.
  void Build(TAlign align) {
    parent_ = CreateUnique<TPanel>(nullptr);
    parent_->SetBevelOuter(bvNone);
    parent_->SetBounds(0, 0, 400, 400);
    neighbour_ = Create<TPanel>(parent_.get());
    neighbour_->SetAlign(align);
    neighbour_->SetParent(parent_.get());
    if (align == alLeft || align == alRight)
      neighbour_->SetWidth(100);
    else
      neighbour_->SetHeight(100);
    // Put beside the neighbour before it joins the parent, as a form holds it.
    splitter_ = Create<TSplitter>(parent_.get());
    splitter_->SetAlign(align);
    // Read after the neighbour has joined the parent and has its size, so this is its aligned
    // place. With alRight it begins at 300, and the splitter goes to 297.
    const TRect n = neighbour_->BoundsRect();
    // Indexed by the TAlign value, so the entries have to stay in the order none, top, bottom,
    // left, right. Each puts a bar 3 pixels thick against the neighbour's inner edge.
    const TRect places[] = {{},
                            Bounds(0, n.Bottom, 400, 3),
                            Bounds(0, n.Top - 3, 400, 3),
                            Bounds(n.Right, 0, 3, 400),
                            Bounds(n.Left - 3, 0, 3, 400)};
    splitter_->SetBoundsRect(places[align]);
    splitter_->SetParent(parent_.get());
  }
  Integer NeighbourSize() const {
    return neighbour_->Align() == alLeft || neighbour_->Align() == alRight ? neighbour_->Width() : neighbour_->Height();
  }
  // Plays one whole drag: press, move, release. The points count from the splitter's corner, and
  // as it stays in place until the release, their difference is exactly `moved`; with -20 the
  // button goes down at 1 and comes up at -19.
  void Release(TMouseButton button, Integer moved) {
    const bool horizontal = splitter_->Align() == alLeft || splitter_->Align() == alRight;
    const TPoint down{1, 1};
    const TPoint up = horizontal ? TPoint{1 + moved, 1} : TPoint{1, 1 + moved};
    const Cardinal press = button == mbLeft ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
    const Cardinal release = button == mbLeft ? WM_LBUTTONUP : WM_RBUTTONUP;
    splitter_->Perform(press, button == mbLeft ? MK_LBUTTON : MK_RBUTTON, MakeLParam(down.X, down.Y));
    // Moves with the button still held, so that the check below can tell resizing on release from
    // resizing during the drag.
    splitter_->Perform(WM_MOUSEMOVE, button == mbLeft ? MK_LBUTTON : MK_RBUTTON, MakeLParam(up.X, up.Y));
    EXPECT_EQ(NeighbourSize(), 100) << "the neighbour does not follow the mouse";
    splitter_->Perform(release, 0, MakeLParam(up.X, up.Y));
  }

  TObjectPtr<TPanel> parent_;
  // Both are owned by parent_, which frees them, so these plain pointers are valid only as long as
  // it lives.
  TPanel* neighbour_ = nullptr;
  TSplitter* splitter_ = nullptr;
};

TEST_P(SplitterTest, ReleasingTheButtonResizesTheNeighbour) {
  const SplitCase& c = GetParam();
  Build(c.align);
  // Without this neighbour a release changes nothing, and the case expecting 100 would pass for
  // the wrong reason.
  ASSERT_EQ(splitter_->FindControl(), neighbour_);
  Release(c.button, c.moved);
  EXPECT_EQ(NeighbourSize(), c.size);
}

// The limits in numbers: 100 + 300 = 400 is cut to 387, which leaves room for the bar of 3 and 10
// more pixels, and 100 - 90 = 10 is raised to the default MinSize of 30. For alRight and alBottom
// the movement counts the other way round, so -20 gives 120.
INSTANTIATE_TEST_SUITE_P(Releases, SplitterTest,
                         ::testing::Values(SplitCase{"LeftFiftyFurther", alLeft, 50, mbLeft, 150},
                                           SplitCase{"LeftPastTheFarSideKeepsTen", alLeft, 300, mbLeft, 400 - (3 + 10)},
                                           SplitCase{"LeftBelowMinSize", alLeft, -90, mbLeft, 30},
                                           SplitCase{"RightButtonChangesNothing", alLeft, 50, mbRight, 100},
                                           SplitCase{"TopDownGrows", alTop, 20, mbLeft, 120},
                                           SplitCase{"BottomUpGrows", alBottom, -20, mbLeft, 120},
                                           SplitCase{"RightLeftGrows", alRight, -20, mbLeft, 120},
                                           SplitCase{"RightRightShrinks", alRight, 20, mbLeft, 80}),
                         [](const ::testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

TEST_F(SplitterTest, ANewSplitterIsALeftBarOfThreeAndMinSizeGrowsTheNeighbourAtOnce) {
  Build(alLeft);
  EXPECT_EQ(splitter_->Width(), 3);
  EXPECT_EQ(splitter_->Left(), 100);
  EXPECT_EQ(splitter_->Cursor(), crHSplit);
  EXPECT_TRUE(splitter_->Beveled());
  EXPECT_EQ(splitter_->MinSize(), 30);

  neighbour_->SetWidth(40);
  // The neighbour is narrower than the new minimum, 40 against 60, so it has to grow at once,
  // without a drag.
  splitter_->SetMinSize(60);
  EXPECT_EQ(neighbour_->Width(), 60);
  splitter_->SetMinSize(20);  // a larger neighbour stays
  EXPECT_EQ(neighbour_->Width(), 60);
}

TEST_F(SplitterTest, WithoutAParentOrANeighbourAReleaseDoesNothing) {
  // Has neither owner nor parent, so there are no siblings to search and the press and release
  // have to pass without effect.
  TObjectPtr<TSplitter> alone = CreateUnique<TSplitter>(nullptr);
  EXPECT_EQ(alone->FindControl(), nullptr);
  alone->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(1, 1));
  alone->Perform(WM_LBUTTONUP, 0, MakeLParam(40, 1));

  Build(alLeft);
  neighbour_->SetAlign(alNone);  // the splitter moves to the left edge
  // The panel's right edge at 90 does not touch the splitter, now at 0, so it no longer counts as
  // a neighbour. Its width has to stay 90 although the mouse moves 39 pixels.
  neighbour_->SetBounds(0, 50, 90, 50);
  ASSERT_EQ(splitter_->FindControl(), nullptr);
  splitter_->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(1, 1));
  splitter_->Perform(WM_LBUTTONUP, 0, MakeLParam(40, 1));
  EXPECT_EQ(neighbour_->Width(), 90);
}

TEST_F(SplitterTest, TheBevelIsALightTopLeftAndADarkBottomRight) {
  Build(alLeft);
  // The bar is 3 pixels wide, so column 0 is the light edge and column 2 the dark one. The top and
  // bottom rows are probed in column 1, away from the corners where light and dark meet.
  const Integer bottom = splitter_->Height() - 1;
  TBitmap picture;
  picture.SetSize(splitter_->Width(), splitter_->Height());
  splitter_->PaintTo(picture.Canvas()->Handle(), 0, 0);
  TCanvas& canvas = *picture.Canvas();
  EXPECT_EQ(canvas.Pixel(0, 10), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(canvas.Pixel(1, 0), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(canvas.Pixel(2, 10), ColorToRGB(clBtnShadow));
  EXPECT_EQ(canvas.Pixel(1, bottom), ColorToRGB(clBtnShadow));

  splitter_->SetBeveled(false);
  // A fresh bitmap, so that no bevel pixel of the first picture can remain and be mistaken for a
  // painted one.
  TBitmap plain;
  plain.SetSize(splitter_->Width(), splitter_->Height());
  splitter_->PaintTo(plain.Canvas()->Handle(), 0, 0);
  EXPECT_NE(plain.Canvas()->Pixel(2, 10), ColorToRGB(clBtnShadow));
  EXPECT_NE(plain.Canvas()->Pixel(1, bottom), ColorToRGB(clBtnShadow));
}

}  // namespace
}  // namespace folian::test
