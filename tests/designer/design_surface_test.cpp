// Editing on the design surface through the platform's mouse and key
// messages: selecting, dragging with the threshold and the grid, nudging
// and sizing by key, deleting, aligning, ordering and the edit state.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "designer/base/control_tags.h"
#include "designer/base/qr_name.h"
#include "designer/texts/designer_settings.h"
#include "engine/model/band.h"
#include "engine/model/report.h"
#include "engine/printables/label.h"
#include "platform/controls/application.h"
#include "platform/controls/clipboard.h"
#include "platform/controls/scrolling_control.h"
#include "platform/controls/user_input.h"
#include "tests/designer/design_window_fixture.h"

namespace folian::test {
namespace {

class DesignSurfaceTest : public DesignWindowTest {
 protected:
  void SetUp() override {
    DesignWindowTest::SetUp();
    window_ = NewWindow();
    band_ = AddBand(*window_);
    first_ = AddLabel(*window_, *band_, 17, 10, "QRLabel1");
    second_ = AddLabel(*window_, *band_, 100, 20, "QRLabel2");
    third_ = AddLabel(*window_, *band_, 200, 30, "QRLabel3");
  }
  std::vector<TControl*> Selected() {
    std::vector<TControl*> controls;
    for (Integer i = 0; i < window_->Selection().Count(); ++i) controls.push_back(window_->Selection().Items(i)->Control());
    return controls;
  }
  void Click(TWinControl& control, TShiftState shift = {}) { DeliverClick(control, {5, 5}, mbLeft, shift); }
  void ClearModified() {
    window_->SetTag(0);
    window_->SaveToFile(PathOf("clear.ftx"));
  }

  TfrmFolDesign* window_ = nullptr;
  TQRBand* band_ = nullptr;
  TQRLabel* first_ = nullptr;
  TQRLabel* second_ = nullptr;
  TQRLabel* third_ = nullptr;
};

TEST_F(DesignSurfaceTest, AClickSelectsWithoutMovingAndADragPastTwoPixelsMoves) {
  ClearModified();
  Click(*first_);
  EXPECT_EQ(Selected(), std::vector<TControl*>{first_});
  EXPECT_EQ(first_->Left(), 17);
  EXPECT_FALSE(window_->Modified());

  DeliverDrag(*first_, {5, 5}, {7, 7});  // within the threshold
  EXPECT_EQ(first_->BoundsRect(), Bounds(17, 10, 60, 17));
  EXPECT_FALSE(window_->Modified());

  DeliverDrag(*first_, {5, 5}, {8, 5});
  EXPECT_EQ(first_->Left(), 20);
  EXPECT_EQ(first_->Top(), 10);
  EXPECT_TRUE(window_->Modified());
}

struct GridCase {
  std::string name;
  bool gridOn;
  Integer gridX;
  Integer dx;
  Integer left;
};
void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

class DesignSurfaceGridTest : public DesignSurfaceTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(DesignSurfaceGridTest, ADropLandsOnTheGrid) {
  const GridCase& c = GetParam();
  GridOn = c.gridOn;
  GridX = c.gridX;
  Click(*first_);
  DeliverDrag(*first_, {20, 5}, {20 + c.dx, 5});
  EXPECT_EQ(first_->Left(), c.left);
}

INSTANTIATE_TEST_SUITE_P(Grid, DesignSurfaceGridTest,
                         ::testing::Values(GridCase{"GridOff17By5", false, 10, 5, 22},
                                           GridCase{"Grid10From17By5To20", true, 10, 5, 20},
                                           GridCase{"Grid10From17ByMinus9To0", true, 10, -9, 0},
                                           GridCase{"GridStep0SnapsNothing", true, 0, 5, 22},
                                           GridCase{"NegativeGridStepSnapsNothing", true, -4, 5, 22}),
                         [](const auto& info) { return info.param.name; });

TEST_F(DesignSurfaceTest, ALockedControlStaysPutWhileTheRestOfTheSelectionMoves) {
  second_->SetTag(kTagCannotMove);
  Click(*first_);
  Click(*second_, {ssShift});
  ASSERT_EQ(Selected(), (std::vector<TControl*>{first_, second_}));
  DeliverDrag(*first_, {5, 5}, {15, 9});
  EXPECT_EQ(first_->Left(), 27);
  EXPECT_EQ(first_->Top(), 14);
  EXPECT_EQ(second_->Left(), 100);
  EXPECT_EQ(second_->Top(), 20);
}

TEST_F(DesignSurfaceTest, ShiftAndCtrlClicksFollowTheSelectionRules) {
  Click(*first_);
  Click(*second_, {ssShift});
  Click(*third_, {ssShift});  // Shift on an unselected label adds it
  EXPECT_EQ(Selected(), (std::vector<TControl*>{first_, second_, third_}));
  Click(*second_, {ssCtrl});  // Ctrl on a selected one leaves it alone
  EXPECT_EQ(Selected(), std::vector<TControl*>{second_});
  Click(*first_, {ssShift});
  Click(*second_, {ssShift});  // Shift on a selected one removes it
  EXPECT_EQ(Selected(), std::vector<TControl*>{first_});
  Click(*second_);  // a plain click selects alone
  EXPECT_EQ(Selected(), std::vector<TControl*>{second_});
}

TEST_F(DesignSurfaceTest, ABandIsSelectedAloneAndItsNameTagCountsAsTheBand) {
  Click(*first_);
  Click(*second_, {ssShift});
  DeliverClick(*band_, {400, 40});
  EXPECT_EQ(Selected(), std::vector<TControl*>{band_});
  Click(*first_, {ssShift});  // a label while a band is selected: the label alone
  EXPECT_EQ(Selected(), std::vector<TControl*>{first_});

  ShowBandNames = true;
  window_->FixupReport();
  window_->PrepareDesignControls();
  SetControlDesigning(band_);
  TQRName* tag = nullptr;
  for (int i = 0; i < band_->ComponentCount(); ++i)
    if (auto* found = ObjectAs<TQRName>(band_->Components(i))) tag = found;
  ASSERT_NE(tag, nullptr);
  Application->ProcessMessages();  // painted: a tag sits at (4, 4)
  const TPoint tagAt = tag->BoundsRect().TopLeft();
  // The tag is no window of its own: the click goes to the band at the tag.
  DeliverClick(*band_, {tagAt.X + 2, tagAt.Y + 2});
  EXPECT_EQ(Selected(), std::vector<TControl*>{band_});
  EXPECT_EQ(tag->BoundsRect().TopLeft(), tagAt) << "clicking a tag moves nothing";
}

TEST_F(DesignSurfaceTest, ArrowKeysSizeWithShiftMoveWithCtrlAndMarkTheReportModified) {
  Click(*first_);
  ClearModified();
  DeliverKey(*window_, VK_LEFT);
  EXPECT_EQ(first_->BoundsRect(), Bounds(17, 10, 60, 17));
  EXPECT_FALSE(window_->Modified());
  DeliverKey(*window_, VK_LEFT, {ssShift});
  EXPECT_EQ(first_->BoundsRect(), Bounds(17, 10, 59, 17));
  EXPECT_TRUE(window_->Modified());
  DeliverKey(*window_, VK_LEFT, {ssCtrl});
  DeliverKey(*window_, VK_DOWN, {ssCtrl});
  EXPECT_EQ(first_->BoundsRect(), Bounds(16, 11, 59, 17));
  first_->SetTag(kTagCannotEdit);
  DeliverKey(*window_, VK_RIGHT, {ssShift});
  EXPECT_EQ(first_->Width(), 59) << "a control locked for editing keeps its size";
}

TEST_F(DesignSurfaceTest, DeleteFreesTheSelectionAfterTheKeyButKeepsAControlThatMayNotGo) {
  second_->SetTag(kTagCannotDelete);
  Click(*first_);
  Click(*second_, {ssShift});
  DeliverKey(*first_, VK_DELETE);  // the label that takes the key is not freed under it
  EXPECT_EQ(window_->FindComponent("QRLabel1"), first_);
  Pump();
  EXPECT_EQ(window_->FindComponent("QRLabel1"), nullptr);
  EXPECT_EQ(window_->FindComponent("QRLabel2"), second_);
  EXPECT_EQ(window_->Selection().Count(), 0);
  EXPECT_TRUE(window_->Modified());
}

TEST_F(DesignSurfaceTest, TabOnTheSurfaceOnlyBeeps) {
  Click(*first_);
  const int before = beeps_;
  DeliverKey(*first_, VK_TAB);
  EXPECT_EQ(beeps_, before + 1);
  EXPECT_EQ(Selected(), std::vector<TControl*>{first_});
}

TEST_F(DesignSurfaceTest, TheScrollBoxBesideTheReportIsNeverSelected) {
  TScrollBox* box = window_->ReportOwner();
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->ComponentState().Contains(csDesigning));
  Click(*first_);
  DeliverClick(*box, {box->ClientWidth() - 2, box->ClientHeight() - 2});
  EXPECT_EQ(Selected(), std::vector<TControl*>{first_});
  window_->DeleteSelection();
  EXPECT_NE(window_->ReportOwner(), nullptr);
}

TEST_F(DesignSurfaceTest, TheEditStateFollowsTheSelectionAndTheClipboard) {
  Byte state = 0xFF;
  window_->GetEditState(state);
  EXPECT_EQ(state, 0);
  Click(*first_);
  Clipboard()->SetAsText("object QRLabel9: TQRLabel\r\nend\r\n");
  window_->GetEditState(state);
  EXPECT_EQ(state, 63);
  Clipboard()->SetAsText("plain words");
  window_->GetEditState(state);
  EXPECT_EQ(state, 61);
}

struct AlignCase {
  std::string name;
  TAlignOp op;
  std::vector<TRect> before;  // in selection order
  std::vector<TPoint> after;
};
void PrintTo(const AlignCase& c, std::ostream* os) { *os << c.name; }

class AlignSelectionTest : public DesignSurfaceTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(AlignSelectionTest, EachOperationPlacesTheSelection) {
  const AlignCase& c = GetParam();
  std::vector<TQRLabel*> labels = {first_, second_, third_};
  window_->Selection().Clear();
  for (std::size_t i = 0; i < c.before.size(); ++i) {
    labels[i]->SetBoundsRect(c.before[i]);
    window_->Selection().Add(labels[i]);
  }
  ClearModified();
  window_->AlignSelection(c.op);
  for (std::size_t i = 0; i < c.after.size(); ++i) EXPECT_EQ(labels[i]->BoundsRect().TopLeft(), c.after[i]) << i;
  const bool moved = c.before.size() != c.after.size() || [&] {
    for (std::size_t i = 0; i < c.after.size(); ++i)
      if (c.before[i].TopLeft() != c.after[i]) return true;
    return false;
  }();
  EXPECT_EQ(window_->Modified(), moved);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, AlignSelectionTest,
    ::testing::Values(
        AlignCase{"LeftEdges", alLeftEdges, {Bounds(10, 0, 20, 10), Bounds(50, 5, 40, 10)}, {{10, 0}, {10, 5}}},
        AlignCase{"HorizontalCenters", alHorizontalCenters, {Bounds(10, 0, 21, 10), Bounds(50, 5, 40, 10)},
                  {{10, 0}, {0, 5}}},
        AlignCase{"SpaceEquallyHorizontal10_50_20", alSpaceEquallyHorizontal,
                  {Bounds(10, 0, 20, 10), Bounds(50, 5, 20, 10), Bounds(20, 9, 20, 10)}, {{10, 0}, {30, 5}, {50, 9}}},
        AlignCase{"RightEdges", alRightEdges, {Bounds(10, 0, 60, 10), Bounds(50, 5, 40, 10)}, {{10, 0}, {30, 5}}},
        AlignCase{"Tops", alTops, {Bounds(10, 3, 20, 10), Bounds(50, 30, 40, 10)}, {{10, 3}, {50, 3}}},
        AlignCase{"VerticalCenters", alVerticalCenters, {Bounds(10, 3, 20, 11), Bounds(50, 30, 40, 4)},
                  {{10, 3}, {50, 6}}},
        AlignCase{"CenterVerticallyInBand", alCenterVerticallyInBand, {Bounds(10, 3, 20, 10), Bounds(50, 30, 40, 20)},
                  {{10, 25}, {50, 20}}},
        AlignCase{"SpaceEquallyVerticalWithThree", alSpaceEquallyVertical,
                  {Bounds(0, 40, 20, 10), Bounds(5, 0, 20, 10), Bounds(9, 10, 20, 10)}, {{0, 0}, {5, 20}, {9, 40}}},
        AlignCase{"SpaceEquallyVerticalLeavesTwo", alSpaceEquallyVertical,
                  {Bounds(0, 40, 20, 10), Bounds(5, 0, 20, 10)}, {{0, 40}, {5, 0}}},
        AlignCase{"Bottoms", alBottoms, {Bounds(10, 3, 20, 20), Bounds(50, 30, 40, 10)}, {{10, 3}, {50, 13}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(DesignSurfaceTest, CenteringInTheBandPlacesEverySelectedControlOnTheBandsMiddle) {
  first_->SetBounds(10, 0, 20, 10);
  second_->SetBounds(50, 5, 41, 10);
  window_->Selection().Add(first_);
  window_->Selection().Add(second_);
  window_->AlignSelection(alCenterHorizontallyInBand);
  EXPECT_EQ(first_->Left(), band_->Width() / 2 - 10);
  EXPECT_EQ(second_->Left(), band_->Width() / 2 - 20);
}

TEST_F(DesignSurfaceTest, SendToBackAndBringToFrontChangeTheZOrderOfTheSelection) {
  auto order = [this] {
    std::vector<TControl*> controls;
    for (Integer i = 0; i < band_->ControlCount(); ++i)
      if (ObjectAs<TQRLabel>(band_->Controls(i)) != nullptr) controls.push_back(band_->Controls(i));
    return controls;
  };
  window_->Selection().Add(third_);
  window_->AlignSelection(alSendToBack);
  EXPECT_EQ(order(), (std::vector<TControl*>{third_, first_, second_}));
  window_->Selection().Clear();
  window_->Selection().Add(third_);
  window_->AlignSelection(alBringToFront);
  EXPECT_EQ(order(), (std::vector<TControl*>{first_, second_, third_}));
  window_->AlignSelection(12);  // no such operation
  EXPECT_EQ(order(), (std::vector<TControl*>{first_, second_, third_}));
}

}  // namespace
}  // namespace folian::test
