// Status bars, progress bars, the class library's splitter and spin edits.
#include <QSpinBox>

#include "platform/controls/panels.h"
#include "platform/controls/progress_bar.h"
#include "platform/controls/qt_user_input.h"
#include "platform/controls/spin_edit.h"
#include "platform/controls/splitter.h"
#include "platform/controls/status_bar.h"
#include "platform/graphics/bitmap.h"
#include "platform/rtl/exceptions.h"
#include "tests/platform/controls/std_controls_fixture.h"

namespace folian::test {

using namespace folian::controls;
namespace {

// Drives each control through its own interface, then checks the geometry, values, events or
// painted pixels that result. Painting is tested by sending PaintTo into a bitmap and reading
// single pixels; input comes as mouse messages through Perform or as steps on the Qt spin box.
// Every test builds its own controls, but the steps inside a test build on each other, so their
// order matters.
class BarsTest : public StdControlsTest {};

TEST_F(BarsTest, StatusPanelsLineUpAndTheLastReachesTheEdge) {
  auto form = MakeForm(false);
  auto* bar = Create<TStatusBar>(form.get());
  bar->SetParent(form.get());
  EXPECT_EQ(bar->Top() + bar->Height(), form->ClientHeight()) << "at the bottom";
  for (Integer width : {120, 60, 50}) bar->Panels()->Add()->SetWidth(width);
  bar->Panels()->Items(1)->SetAlignment(taCenter);
  bar->Panels()->Items(0)->SetText("Line 1");
  EXPECT_EQ(bar->PanelRect(0).Left, 0);
  EXPECT_EQ(bar->PanelRect(1).Left, 120);
  EXPECT_EQ(bar->PanelRect(2).Left, 180);
  // The third panel starts at 120 + 60 = 180. Its set width of 50 would end it at 230, but the
  // last panel ignores that and runs to two pixels short of the bar's right edge.
  EXPECT_EQ(bar->PanelRect(2).Right, bar->Width() - 2);
  bar->SetSimplePanel(true);
  bar->SetSimpleText("Modified");
  TBitmap shot;
  shot.SetSize(bar->Width(), bar->Height());
  bar->PaintTo(shot.Canvas()->Handle(), 0, 0);
  EXPECT_EQ(shot.Canvas()->Pixel(0, 2), ColorToRGB(clBtnShadow)) << "the lowered simple panel";
}

TEST_F(BarsTest, ProgressStaysInItsRange) {
  auto bar = CreateUnique<TProgressBar>(nullptr);
  bar->SetPosition(150);
  EXPECT_EQ(bar->Position(), 100);
  bar->StepBy(-500);
  EXPECT_EQ(bar->Position(), 0);
  // The default step is 10, counted from the position of 0 that the line above was held to.
  bar->StepIt();
  EXPECT_EQ(bar->Position(), 10);
  // Raising the minimum above the current position of 10 pulls the position up with it.
  bar->SetMin(20);
  EXPECT_EQ(bar->Position(), 20);
  EXPECT_THROW(bar->SetMax(10), EInvalidOperation);
  bar->SetSmooth(true);
  bar->SetPosition(60);
  // The range is still 20 to 100, as the refused maximum changed nothing. Position 60 is (60 - 20)
  // / 80, half of the bar, so the fill ends near x = 51: pixel 40 is filled and pixel 60 is not.
  bar->SetBounds(0, 0, 102, 10);
  TBitmap shot;
  shot.SetSize(102, 10);
  bar->PaintTo(shot.Canvas()->Handle(), 0, 0);
  EXPECT_EQ(shot.Canvas()->Pixel(40, 5), ColorToRGB(clHighlight));
  EXPECT_EQ(shot.Canvas()->Pixel(60, 5), ColorToRGB(clBtnFace));
}

TEST_F(BarsTest, TheSplitterResizesItsNeighbourWithinTheLimits) {
  auto parent = CreateUnique<TPanel>(nullptr);
  // The sums below count on the full 400 pixels; a bevel would take some of that room from the
  // aligned children.
  parent->SetBevelOuter(bvNone);
  parent->SetBounds(0, 0, 400, 200);
  auto* left = Create<TPanel>(parent.get());
  left->SetParent(parent.get());
  left->SetAlign(alLeft);
  left->SetWidth(100);
  auto* splitter = Create<extctrls::TSplitter>(parent.get());
  splitter->SetParent(parent.get());
  // Puts the splitter against the right edge of the left panel, which is how FindControl picks its
  // neighbour. The drags depend on this, hence the ASSERTs.
  splitter->SetLeft(100);
  splitter->SetMinSize(30);
  ASSERT_EQ(splitter->Left(), 100);
  ASSERT_EQ(splitter->FindControl(), left);
  int moved = 0;
  splitter->OnMoved = [&](TObject*) { ++moved; };
  // The mouse goes dx to the right; the splitter moves under it.
  auto drag = [&](Integer dx) {
    const Integer start = splitter->Left();
    splitter->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(1, 10));
    splitter->Perform(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(1 + dx, 10));
    // Mouse coordinates are relative to the splitter, which has moved by now, so that distance is
    // taken off. For drag(50) the release is at 1 + 50 - 50 = 1, the point where it was pressed.
    splitter->Perform(WM_LBUTTONUP, 0, MakeLParam(1 + dx - (splitter->Left() - start), 10));
  };
  drag(50);
  EXPECT_EQ(left->Width(), 150);
  EXPECT_EQ(splitter->Left(), 150) << "the splitter follows its neighbour";
  drag(-500);
  EXPECT_EQ(left->Width(), 30);
  drag(1000);
  // 400 less the minimum of 30 for the far side and 3 for the splitter itself gives 367.
  EXPECT_EQ(left->Width(), 400 - 30 - 3);
  EXPECT_EQ(moved, 3);
  // 367 - 300 = 67 is above MinSize, so only this handler can refuse it.
  splitter->OnCanResize = [](TObject*, Integer& size, bool& accept) { accept = size > 200; };
  drag(-300);
  EXPECT_EQ(left->Width(), 400 - 30 - 3) << "refused";
}

TEST_F(BarsTest, SpinEditValuesStayWithinLimitsUnlessThereAreNone) {
  auto form = MakeForm(true);
  auto* spin = Create<TSpinEdit>(form.get());
  spin->SetParent(form.get());
  Pump();
  EXPECT_EQ(spin->Text(), "0");
  spin->SetValue(-2000000000);
  EXPECT_EQ(spin->Value(), -2000000000) << "0 and 0: no limits";
  spin->SetMinValue(0);
  spin->SetMaxValue(20);
  EXPECT_EQ(spin->Value(), -2000000000) << "new limits change no value";
  spin->SetValue(25);
  EXPECT_EQ(spin->Value(), 20);
  int changes = 0;
  // Attached only now, so the count covers SetValue(12) and the two steps, 12 to 17 and 17 to 20,
  // where 22 is held at the maximum.
  spin->OnChange = [&](TObject*) { ++changes; };
  spin->SetIncrement(5);
  spin->SetValue(12);
  static_cast<QSpinBox&>(WindowWidgetOf(*spin)).stepUp();
  EXPECT_EQ(spin->Value(), 17);
  static_cast<QSpinBox&>(WindowWidgetOf(*spin)).stepUp();
  EXPECT_EQ(spin->Value(), 20);
  EXPECT_EQ(static_cast<QSpinBox&>(WindowWidgetOf(*spin)).text(), "20");
  EXPECT_EQ(changes, 3);
  spin->SetText("abc");
  EXPECT_EQ(spin->Value(), 0) << "no number: MinValue";
}

}  // namespace
}  // namespace folian::test
