// The tool-panel strip, a palette page and the speed-bar editor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/list_box.h"
#include "platform/controls/page_control.h"
#include "platform/controls/panels.h"
#include "platform/controls/speed_button.h"
#include "platform/controls/user_input.h"
#include "shell/float_panel.h"
#include "shell/panel_manager.h"
#include "shell/speed_bar_editor.h"
#include "shell/vcl_bar.h"
#include "tests/shell/main_window_fixture.h"

namespace folian::test {
namespace {

// Strip() fills panels_ from top to bottom and sends the strip's notifications to actions_.
// allowFloat_ is read when a paBeforeFloat arrives, so a test can change the answer between two
// drags on the same strip.
class ToolPanelsTest : public MainWindowTest {
 protected:
  // A strip on its own window with three panels of 40, 30 and 20 pixels.
  TPanelManager* Strip() {
    auto* form = Create<TForm>(Application);
    form->SetBounds(0, 0, 400, 300);
    auto* strip = Create<TPanelManager>(form);
    strip->SetWidth(300);
    strip->SetParent(form);
    const Integer heights[] = {40, 30, 20};
    Integer top = 0;
    for (Integer height : heights) {
      auto* panel = Create<TMPanel>(form);
      panel->SetBounds(0, top, 200, height);
      panel->SetTabCaption("P" + std::to_string(height));
      panel->SetParent(strip);
      panels_.push_back(panel);
      // The panels are placed at 0, 41 and 72, one pixel apart. The mouse tests rely on that
      // order: y 10 meets the first panel, 50 the second and 75 the third.
      top += height + 1;
    }
    strip->OnPanelAction = [this](TPanel* panel, Byte action, bool& canDo) {
      actions_.push_back(action);
      // The answer is written for the float request alone; for other actions canDo keeps the value
      // the strip passed in.
      if (action == paBeforeFloat) canDo = allowFloat_;
    };
    strip->Realign();
    form->Show();
    Pump();
    return strip;
  }
  // A press at `from` and the release at `to`, as the mouse would.
  void DeliverMouseTo(TWinControl* control, TPoint from, TPoint to) {
    // No move is sent between press and release, so the strip has to tell a click from a drag by
    // the two points. The release carries an empty shift state because the button is already up.
    DeliverMouse(*control, TMouseAction::Press, from, mbLeft, {ssLeft});
    DeliverMouse(*control, TMouseAction::Release, to, mbLeft, {});
    Pump();
  }

  std::vector<TMPanel*> panels_;
  std::vector<Byte> actions_;
  bool allowFloat_ = true;
};

TEST_F(ToolPanelsTest, TheStripIsAsHighAsItsShownPanelsAndTheRowOfCollapsedTabs) {
  TPanelManager* strip = Strip();
  EXPECT_EQ(strip->Height(), 40 + 30 + 20 + 1);
  panels_[1]->SetVisible(false);
  strip->BuildTabs();
  // The hidden panel's 30 pixels are replaced by the 10 of the row of collapsed tabs, which gives
  // 71 instead of 91.
  EXPECT_EQ(strip->Height(), 40 + 20 + 10 + 1);
  const auto& tabs = strip->TabRecords();
  // A hidden panel keeps its record, so the indexes here match those of panels_.
  ASSERT_EQ(tabs.size(), 3u);
  EXPECT_TRUE(tabs[1].Collapsed);
  EXPECT_EQ(tabs[1].TabStart, 0);
  EXPECT_GT(tabs[1].TabEnd, 30) << "its caption widens the tab";
}

TEST_F(ToolPanelsTest, AReleaseWithinFourPixelsTogglesAndOneFurtherMoves) {
  TPanelManager* strip = Strip();
  // The release is 4 pixels away on both axes, the largest distance that still counts as a click.
  DeliverMouseTo(strip, {2, 50}, {6, 54});
  EXPECT_FALSE(panels_[1]->Visible()) << "4 pixels: a click";
  EXPECT_EQ(actions_, (std::vector<Byte>{paBeforeHide, paHidden}));
  // The second half needs the full strip again, so the panel is shown, the tabs are rebuilt and
  // the recorded actions dropped before the drag.
  panels_[1]->SetVisible(true);
  strip->BuildTabs();
  actions_.clear();
  // The drag takes the third panel 65 pixels up and lets go inside the first one, so it has to end
  // above the first panel's bottom edge.
  DeliverMouseTo(strip, {2, 75}, {2, 10});
  EXPECT_TRUE(panels_[2]->Visible()) << "further: a move";
  EXPECT_LT(panels_[2]->Top(), panels_[0]->Top() + panels_[0]->Height());
}

TEST_F(ToolPanelsTest, ATearOffCanBeRefusedAndADockedPanelComesBack) {
  TPanelManager* strip = Strip();
  allowFloat_ = false;
  // y 400 is far below the 91 pixels of the strip and outside the 300 pixels of the form, which
  // makes the drag a tear-off and not a move.
  DeliverMouseTo(strip, {2, 10}, {2, 400});
  EXPECT_EQ(panels_[0]->Parent(), strip);
  // A refusal leaves just the question in the list; no paFloated may follow it.
  EXPECT_EQ(actions_, (std::vector<Byte>{paBeforeFloat}));
  allowFloat_ = true;
  actions_.clear();
  DeliverMouseTo(strip, {2, 10}, {2, 400});
  auto* window = ObjectAs<TFloatPanel>(panels_[0]->Parent());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Caption(), "P40");
  EXPECT_TRUE(panels_[0]->Floating());
  // A floating panel counts neither as shown nor as collapsed: its 40 pixels go and no 10 pixel
  // tab row is added, leaving 51.
  EXPECT_EQ(strip->Height(), 30 + 20 + 1);
  // Closing the floating window docks its panel again; the panel is not hidden or lost with the
  // window.
  window->Close();
  Pump();
  EXPECT_EQ(panels_[0]->Parent(), strip);
  EXPECT_FALSE(panels_[0]->Floating());
  EXPECT_EQ(actions_, (std::vector<Byte>{paBeforeFloat, paFloated, paDocked}));
}

TEST_F(ToolPanelsTest, TheStripHoldsMorePanelsThanAnyFixedTable) {
  TPanelManager* strip = Strip();
  for (int i = 0; i < 60; ++i) {
    auto* panel = Create<TMPanel>(strip->Owner());
    // These panels overlap one another, which does not matter because the number of records is all
    // that is checked: 3 from Strip() and 60 more.
    panel->SetBounds(0, 200 + i, 100, 2);
    panel->SetParent(strip);
  }
  strip->BuildTabs();
  EXPECT_EQ(strip->TabRecords().size(), 63u);
}

TEST_F(ToolPanelsTest, TheTabColourGivesItsHighlight) {
  TPanelManager* strip = Strip();
  strip->SetTabColor(0x000080);
  // The low byte 0x80 rises to 0xFF and the two zero bytes to 0xC0.
  EXPECT_EQ(strip->TabHighColor(), 0xC0C0FFu);
}

TEST_F(ToolPanelsTest, ANarrowPaletteHidesWhatDoesNotFitAndScrollsOnePlaceAtATime) {
  auto* form = Create<TForm>(Application);
  auto* pages = Create<TPageControl>(form);
  pages->SetParent(form);
  auto* page = Create<TFolVCLBar>(form);
  page->SetPageControl(pages);
  for (const char* name : {"TQRLabel", "TQRMemo", "TQRShape", "TQRImage"}) page->AddClassButton(name);
  // The page itself has to be 53 + 84 + 20 = 157 pixels wide, room for three of the four 28 pixel
  // buttons. The bracket adds what the page control takes up around its page.
  pages->SetWidth(53 + 3 * 28 + 20 + (pages->Width() - page->Width()));
  page->LayoutButtons();
  const auto& entries = page->ButtonList();
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_TRUE(entries[2]->Visible());
  EXPECT_FALSE(entries[3]->Visible());
  EXPECT_TRUE(page->RightButton()->Enabled());
  EXPECT_FALSE(page->LeftButton()->Enabled());
  // One step to the right drops the first button and brings in the fourth, so the shown range
  // moves by one place and not by a whole page.
  page->ScrollRightClick();
  EXPECT_FALSE(entries[0]->Visible());
  EXPECT_TRUE(entries[3]->Visible());
  EXPECT_TRUE(page->LeftButton()->Enabled());
  page->ScrollLeftClick();
  EXPECT_FALSE(page->LeftButton()->Enabled());
  // The next free place follows the last button by one pixel, counted from that button even while
  // it is scrolled out of sight. A gap then adds 10 more.
  EXPECT_EQ(page->NextButtonLeft(), entries[3]->Left() + 28 + 1);
  page->AddGap();
  EXPECT_EQ(page->NextButtonLeft(), entries[3]->Left() + 28 + 1 + 10);
}

struct DropCase {
  // The label becomes part of the test's name, so it has to be unique and made of letters and
  // digits.
  const char* label;
  TPoint barPoint;
  TPoint place;
};

class SpeedBarDropTest : public ToolPanelsTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(SpeedBarDropTest, ADroppedCommandSnapsToFivePixelsAndOneOfTwoRows) {
  TfrmSpeedBarEditor& editor = *frmSpeedBarEditor;
  editor.FormShow();
  editor.Commands()->SetItemIndex(0);  // sbNew, the File category's first
  // The pointer sits 12 pixels right of and below barPoint, and the drop takes those 12 off again.
  // For x 37 the pointer is at 49, which would snap to 45 or 50, yet 35 is expected.
  const TPoint screen = Main().SpeedBar()->ClientToScreen({GetParam().barPoint.X + 12, GetParam().barPoint.Y + 12});
  editor.BeginCommandDrag(screen);
  ASSERT_NE(editor.DragPicture(), nullptr);
  editor.DropCommand(screen);
  Pump();
  EXPECT_EQ(editor.DragPicture(), nullptr);
  EXPECT_EQ(Main().SpeedButton("sbNew")->BoundsRect().TopLeft(), GetParam().place);
}

// Between y 16, which goes to the row at 3, and y 20, which goes to the row at 28, lies the border
// of the two rows. Horizontally 37 becomes 35 and 1 becomes 0.
INSTANTIATE_TEST_SUITE_P(Drops, SpeedBarDropTest,
                         ::testing::Values(DropCase{"LowerRow", {37, 20}, {35, 28}}, DropCase{"UpperRow", {37, 16}, {35, 3}},
                                           DropCase{"LeftEdge", {1, 1}, {0, 3}}),
                         [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.label); });

TEST_F(ToolPanelsTest, TheSpeedBarEditorListsTheFileCommandsWithTheirHints) {
  TfrmSpeedBarEditor& editor = *frmSpeedBarEditor;
  editor.FormShow();
  ASSERT_EQ(editor.Categories()->Items()->Count(), 4);
  EXPECT_EQ(editor.Categories()->Items()->Strings(0), "File");
  EXPECT_EQ(editor.Commands()->Items()->Count(), 14);
  EXPECT_EQ(editor.Commands()->Items()->Strings(0), "Create a new report");
  editor.Commands()->SetItemIndex(1);
  // The button has to be on the bar first, so that removing the chosen command has something to
  // take off.
  Main().AddSpeedButton("sbNewDm", 0, 0);
  editor.RemoveChosenCommand();
  // Removal moves the button to the SpeedDummy parent and does not destroy it, so it can still be
  // found by name.
  EXPECT_EQ(Main().SpeedButton("sbNewDm")->Parent(), Main().SpeedDummy());
}

}  // namespace
}  // namespace folian::test
