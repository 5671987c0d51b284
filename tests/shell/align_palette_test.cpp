// The alignment palette: its twelve buttons and their hints, its place at
// the right end of the main window, and each button's operation on the
// active design window.
#include "shell/align_palette.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/model/band.h"
#include "engine/model/report.h"
#include "engine/printables/label.h"
#include "platform/controls/speed_button.h"
#include "tests/shell/small_dialogs_fixture.h"

namespace folian::test {
namespace {

class AlignPaletteTest : public SmallDialogsTest {
 protected:
  // As the main block makes it; the fixture frees it.
  static TFrmAlign* MakePalette() {
    FrmAlign = Create<TFrmAlign>(Application);
    return FrmAlign;
  }
  static TSpeedButton& Button(const TFrmAlign& palette, int tag) {
    return On<TSpeedButton>(palette, "SB" + std::to_string(tag));
  }
  // Three labels on a band of the window, at the same places each time,
  // the first two selected.
  static std::vector<TQRLabel*> SelectThreeLabels(TReportWindow& window) {
    auto* band = ObjectAs<TQRBand>(window.FindComponent("Band"));
    if (band == nullptr) {
      band = Create<TQRBand>(&window);
      band->SetName("Band");
      band->SetParent(window.Report());
      band->SetHeight(100);
    }
    std::vector<TQRLabel*> labels;
    const TRect places[] = {Bounds(10, 5, 40, 15), Bounds(70, 30, 20, 25), Bounds(150, 50, 30, 10)};
    for (int i = 0; i < 3; ++i) {
      const std::string name = "L" + std::to_string(i);
      auto* label = ObjectAs<TQRLabel>(window.FindComponent(name));
      if (label == nullptr) {
        label = Create<TQRLabel>(&window);
        label->SetName(name);
        label->SetParent(band);
      }
      label->SetBoundsRect(places[i]);
      labels.push_back(label);
    }
    window.Selection().Clear();
    window.Selection().Add(labels[0]);
    window.Selection().Add(labels[1]);
    return labels;
  }
  static std::vector<TRect> PlacesOf(const std::vector<TQRLabel*>& labels) {
    std::vector<TRect> places;
    for (const TQRLabel* label : labels) places.push_back(label->BoundsRect());
    return places;
  }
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

// Each button does to the active window's selection what the design
// window's alignment operation Tag - 1 does to the same selection in
// another window; the inactive window stays as it was.
TEST_F(AlignPaletteTest, EachButtonAlignsTheActiveWindowsSelectionWithItsTagLessOne) {
  TReportWindow* twin = NewReportWindow("Twin");
  TReportWindow* active = NewReportWindow("Active");
  ASSERT_EQ(MainForm().ActiveForm(), active);
  TFrmAlign* palette = MakePalette();
  ShowForInput(*palette);
  for (int tag = 1; tag <= 12; ++tag) {
    const std::vector<TQRLabel*> twinLabels = SelectThreeLabels(*twin);
    const std::vector<TRect> untouched = PlacesOf(twinLabels);
    const std::vector<TQRLabel*> labels = SelectThreeLabels(*active);
    ClickOn(Button(*palette, tag));
    EXPECT_EQ(PlacesOf(twinLabels), untouched) << tag;
    twin->AlignSelection(static_cast<Byte>(tag - 1));
    EXPECT_EQ(PlacesOf(labels), PlacesOf(twinLabels)) << tag;
  }
  // The first button moved the second label's left to the first's.
  SelectThreeLabels(*active);
  ClickOn(Button(*palette, 1));
  EXPECT_EQ(ObjectAs<TQRLabel>(active->FindComponent("L1"))->Left(), 10);
}

TEST_F(AlignPaletteTest, DoesNothingWithoutAnActiveDesignWindow) {
  TFrmAlign* palette = MakePalette();
  ShowForInput(*palette);
  ClickOn(Button(*palette, 1));  // no main window at all
  TReportWindow* window = NewReportWindow("Gone");
  window->Free();
  ASSERT_EQ(MainForm().ActiveForm(), nullptr);
  TReportWindow* inactive = NewReportWindow("Inactive");
  const std::vector<TQRLabel*> labels = SelectThreeLabels(*inactive);
  const std::vector<TRect> places = PlacesOf(labels);
  MainForm().SetActiveForm(nullptr);
  ClickOn(Button(*palette, 6));
  EXPECT_EQ(PlacesOf(labels), places);
}

}  // namespace
}  // namespace folian::test
