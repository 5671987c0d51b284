// Speed buttons: groups with and without AllowAllUp, Down changing before
// OnClick, and the glyph of each state.
#include <vector>

#include "platform/controls/panels.h"
#include "platform/controls/speed_button.h"
#include "platform/controls/user_input.h"
#include "platform/graphics/bitmap.h"
#include "tests/platform/controls/std_controls_fixture.h"

namespace folian::test {
namespace {

// Sends mouse messages and property changes to speed buttons, then checks which ones stay down,
// when OnClick runs and which glyph image is painted. The group tests share one setup: MakeGroup
// builds three buttons whose handlers append a Click to clicks_, a snapshot of the three Down
// values at the moment of the call. MakeGroup has to run before Press or Downs are used, because
// buttons_ is empty until then. The buttons are owned by the form that the test holds, so the raw
// pointers are valid only while that form lives.
class SpeedButtonTest : public StdControlsTest {
 protected:
  // Three buttons of group 1 side by side on a panel.
  void MakeGroup(TForm& form) {
    panel_ = Create<TPanel>(&form);
    panel_->SetParent(&form);
    panel_->SetBounds(0, 0, 200, 40);
    for (int i = 0; i < 3; ++i) {
      auto* button = Create<TSpeedButton>(&form);
      button->SetParent(panel_);
      // The buttons cover x from 10, 40 and 70, each 25 wide with a gap of 5, so a point can be
      // matched to one button.
      button->SetBounds(10 + 30 * i, 5, 25, 25);
      button->SetGroupIndex(1);
      // The handler reads all three entries of buttons_, so no click may arrive before the loop
      // has ended.
      button->OnClick = [this, i](TObject*) {
        clicks_.push_back({i, buttons_[0]->Down(), buttons_[1]->Down(), buttons_[2]->Down()});
      };
      buttons_.push_back(button);
    }
  }
  // Messages go straight to the control in its own coordinates, so this works on a form that was
  // never shown. The point (5, 5) lies inside the 25 x 25 button.
  static void Press(TSpeedButton& button) {
    button.Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(5, 5));
    button.Perform(WM_LBUTTONUP, 0, MakeLParam(5, 5));
  }
  std::vector<bool> Downs() const { return {buttons_[0]->Down(), buttons_[1]->Down(), buttons_[2]->Down()}; }

  struct Click {
    int button;
    bool down0, down1, down2;
    bool operator==(const Click&) const = default;
  };
  TPanel* panel_ = nullptr;
  std::vector<TSpeedButton*> buttons_;
  std::vector<Click> clicks_;
};

TEST_F(SpeedButtonTest, AGroupKeepsOneButtonDownAndDownChangesBeforeOnClick) {
  auto form = MakeForm(false);
  MakeGroup(*form);
  Press(*buttons_[1]);
  Press(*buttons_[2]);
  // Clicking the down button leaves it down, and still runs OnClick.
  Press(*buttons_[2]);
  EXPECT_EQ(clicks_, (std::vector<Click>{{1, false, true, false}, {2, false, false, true}, {2, false, false, true}}));
  // Without AllowAllUp the group refuses to lose its last down button, even when code asks for it.
  buttons_[2]->SetDown(false);
  EXPECT_EQ(Downs(), (std::vector<bool>{false, false, true}));
}

TEST_F(SpeedButtonTest, WithAllowAllUpTheDownButtonComesUpAgain) {
  auto form = MakeForm(false);
  MakeGroup(*form);
  // Set on one button, it holds for the whole group.
  buttons_[0]->SetAllowAllUp(true);
  EXPECT_TRUE(buttons_[2]->AllowAllUp());
  Press(*buttons_[1]);
  Press(*buttons_[1]);
  // The second press already records all three as up, so Down changes before OnClick on the way up
  // as well.
  EXPECT_EQ(clicks_, (std::vector<Click>{{1, false, true, false}, {1, false, false, false}}));
  buttons_[0]->SetDown(true);
  buttons_[0]->SetDown(false);
  EXPECT_EQ(Downs(), (std::vector<bool>{false, false, false}));
}

TEST_F(SpeedButtonTest, AReleaseOutsideTheButtonIsNoClick) {
  auto form = MakeForm(false);
  MakeGroup(*form);
  buttons_[0]->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(5, 5));
  // x = 60 is past the button's width of 25. The pressed look goes while the mouse button is still
  // held.
  buttons_[0]->Perform(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(60, 5));
  EXPECT_EQ(buttons_[0]->State(), bsUp);
  buttons_[0]->Perform(WM_LBUTTONUP, 0, MakeLParam(60, 5));
  EXPECT_TRUE(clicks_.empty());
  EXPECT_FALSE(buttons_[0]->Down());
}

TEST_F(SpeedButtonTest, ClicksThroughTheWindowReachTheButton) {
  auto form = MakeForm(true);
  MakeGroup(*form);
  Pump();
  // The point is in panel coordinates: 75 falls in the third button, which spans 70 to 95.
  DeliverClick(*panel_, {75, 15});
  ASSERT_EQ(clicks_.size(), 1u);
  EXPECT_EQ(clicks_[0], (Click{2, false, false, true}));
}

TEST_F(SpeedButtonTest, EachStateDrawsItsGlyph) {
  // A strip of four 8 x 8 images: red, green, blue, yellow; the bottom-left
  // pixel of the strip (white) is transparent.
  TBitmap strip;
  strip.SetSize(32, 8);
  const TColor colors[] = {clRed, clLime, clBlue, clYellow};
  for (int i = 0; i < 4; ++i) {
    strip.Canvas()->Brush()->SetColor(colors[i]);
    strip.Canvas()->FillRect({i * 8, 0, i * 8 + 8, 8});
  }
  strip.Canvas()->SetPixel(0, 7, clWhite);
  auto panel = CreateUnique<TPanel>(nullptr);
  panel->SetBounds(0, 0, 40, 40);
  auto* button = Create<TSpeedButton>(panel.get());
  button->SetParent(panel.get());
  button->SetBounds(0, 0, 24, 24);
  button->SetGlyph(&strip);
  // The count follows from the strip's shape, 32 / 8 = 4; the test never sets it.
  ASSERT_EQ(button->NumGlyphs(), 4);
  button->SetGroupIndex(1);
  auto centre = [&] {
    TBitmap shot;
    shot.SetSize(40, 40);
    panel->PaintTo(shot.Canvas()->Handle(), 0, 0);
    // An 8 x 8 image centred in the 24 x 24 button covers 8 to 15 both ways, so (12, 12) is well
    // inside the glyph.
    return shot.Canvas()->Pixel(12, 12);
  };
  EXPECT_EQ(centre(), clRed);
  button->SetDown(true);
  EXPECT_EQ(centre(), clYellow);
  button->SetEnabled(false);
  // The button is still down here, so the disabled image wins over the down one.
  EXPECT_EQ(centre(), clLime);
  // With one image, a disabled button shows it greyed.
  TBitmap single;
  single.SetSize(8, 8);
  single.Canvas()->Brush()->SetColor(clBlack);
  single.Canvas()->FillRect({0, 0, 8, 8});
  single.Canvas()->SetPixel(0, 7, clWhite);
  button->SetGlyph(&single);
  EXPECT_EQ(centre(), ColorToRGB(clBtnShadow));
}

}  // namespace
}  // namespace folian::test
