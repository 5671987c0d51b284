// The alignment palette: its twelve buttons and their hints, its place at
// the right end of the main window, and each button's operation on the
// active design window.
#include "shell/align_palette.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/controls/speed_button.h"
#include "shell/align_selection.h"
#include "tests/shell/small_dialogs_fixture.h"

namespace folian::test {
namespace {

class AlignPaletteTest : public SmallDialogsTest {
 protected:
  void SetUp() override {
    SmallDialogsTest::SetUp();
    previousCall_ = AlignSelectionCall;
    AlignSelectionCall = [this](TCustomFolDesignForm& form, Byte op) { calls_.emplace_back(&form, op); };
  }
  void TearDown() override {
    AlignSelectionCall = previousCall_;
    SmallDialogsTest::TearDown();
  }
  // As the main block makes it; the fixture frees it.
  static TFrmAlign* MakePalette() {
    FrmAlign = Create<TFrmAlign>(Application);
    return FrmAlign;
  }
  static TSpeedButton& Button(const TFrmAlign& palette, int tag) {
    return On<TSpeedButton>(palette, "SB" + std::to_string(tag));
  }

  std::vector<std::pair<TCustomFolDesignForm*, int>> calls_;

 private:
  TAlignSelectionCall previousCall_;
};

TEST_F(AlignPaletteTest, TwelveButtonsInTwoRowsWithTheirGlyphsAndHints) {
  TFrmAlign* palette = MakePalette();
  EXPECT_EQ(palette->Caption(), "Alignment pallette");
  EXPECT_EQ(palette->FormStyle(), fsStayOnTop);
  EXPECT_EQ(palette->BorderStyle(), bsDialog);
  EXPECT_EQ(palette->HelpContext(), 1028);
  EXPECT_EQ(palette->ClientWidth(), 168);
  EXPECT_EQ(palette->ClientHeight(), 56);
  struct Row {
    int tag;
    Integer left, top;
    const char* hint;
  };
  const Row rows[] = {
      {1, 0, 0, "Align left edges"},          {2, 28, 0, "Align horizontal centers"},
      {3, 56, 0, "Center horizontal in band"}, {4, 84, 0, "Space equally horizontal"},
      {5, 112, 0, "Align right edges"},        {6, 0, 28, "Align tops"},
      {7, 28, 28, "Align vertical centers"},   {8, 56, 28, "Center vertically in band"},
      {9, 84, 28, "Space equally, vertical"},  {10, 112, 28, "Align bottoms"},
      {11, 140, 0, "Send control to back"},    {12, 140, 28, "Bring control to the front"},
  };
  for (const Row& row : rows) {
    const TSpeedButton& button = Button(*palette, row.tag);
    EXPECT_EQ(button.Tag(), row.tag);
    EXPECT_EQ(button.BoundsRect(), Bounds(row.left, row.top, 28, 28)) << row.tag;
    EXPECT_EQ(button.Hint(), row.hint);
    EXPECT_FALSE(button.Glyph()->Empty()) << row.tag;
  }
}

TEST_F(AlignPaletteTest, ShowsAtTheRightEndOfTheMainWindowJustBelowItsTop) {
  MainForm().SetBounds(0, 0, 1024, 120);
  TFrmAlign* palette = MakePalette();
  ShowAlignmentPalette();
  EXPECT_TRUE(palette->Visible());
  EXPECT_EQ(palette->Left(), 1024 - palette->Width());
  EXPECT_EQ(palette->Top(), 20);
  // It follows the main window on the next show.
  palette->Hide();
  MainForm().SetBounds(40, 100, 800, 120);
  ShowAlignmentPalette();
  EXPECT_EQ(palette->Left(), 840 - palette->Width());
  EXPECT_EQ(palette->Top(), 120);
}

TEST_F(AlignPaletteTest, EachButtonAlignsTheActiveWindowsSelectionWithItsTagLessOne) {
  NewReportWindow("Other");
  TReportWindow* active = NewReportWindow("Active");
  ASSERT_EQ(MainForm().ActiveForm(), active);
  TFrmAlign* palette = MakePalette();
  ShowForInput(*palette);
  for (int tag = 1; tag <= 12; ++tag) ClickOn(Button(*palette, tag));
  ASSERT_EQ(calls_.size(), 12u);
  for (int tag = 1; tag <= 12; ++tag) {
    EXPECT_EQ(calls_[tag - 1].first, active) << tag;
    EXPECT_EQ(calls_[tag - 1].second, tag - 1);
  }
}

TEST_F(AlignPaletteTest, DoesNothingWithoutAnActiveDesignWindow) {
  TFrmAlign* palette = MakePalette();
  ShowForInput(*palette);
  ClickOn(Button(*palette, 1));  // no main window at all
  TReportWindow* window = NewReportWindow("Gone");
  window->Free();
  ASSERT_EQ(MainForm().ActiveForm(), nullptr);
  ClickOn(Button(*palette, 6));
  EXPECT_TRUE(calls_.empty());
}

}  // namespace
}  // namespace folian::test
