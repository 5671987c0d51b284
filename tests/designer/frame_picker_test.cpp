// The frame picker: the buttons it offers and puts down for a frame, the
// mask a click leaves, the inside lines of the table header, and its place
// below the button that opened it.
#include "designer/panels/frame_picker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/model/frame.h"
#include "platform/controls/buttons.h"
#include "platform/controls/speed_button.h"
#include "tests/designer/panels_fixture.h"

namespace folian::test {
namespace {

// Side masks for the tests, one bit a side, so top and left together are 1 + 4 = 5. They are
// separate from TQRFrame::kTop and its fellows, which select the side in SetDraw.
constexpr Word kTop = 1, kBottom = 2, kLeft = 4, kRight = 8;

Word SidesOf(const TQRFrame& frame) {
  return (frame.DrawTop() ? kTop : 0) | (frame.DrawBottom() ? kBottom : 0) | (frame.DrawLeft() ? kLeft : 0) |
         (frame.DrawRight() ? kRight : 0);
}

// Writes all four sides, switching off those missing from the mask, so the result does not depend
// on what the frame drew before.
void SetSides(TQRFrame& frame, Word sides) {
  frame.SetDraw(TQRFrame::kTop, (sides & kTop) != 0);
  frame.SetDraw(TQRFrame::kBottom, (sides & kBottom) != 0);
  frame.SetDraw(TQRFrame::kLeft, (sides & kLeft) != 0);
  frame.SetDraw(TQRFrame::kRight, (sides & kRight) != 0);
}

std::string ButtonName(int n) { return "Frame" + std::to_string(n); }

class FramePickerTest : public PanelsTest {
 protected:
  void SetUp() override {
    PanelsTest::SetUp();
    host_ = CreateUnique<TForm>(nullptr);
    // The form has a fixed place because the picker is positioned in screen coordinates worked out
    // from the button on it.
    host_->SetBounds(100, 100, 400, 300);
    button_ = Create<TButton>(host_.get());
    button_->SetParent(host_.get());
    button_->SetBounds(10, 10, 23, 23);
  }

  // The buttons shown and those down, as "1 2 3" lists of button numbers.
  static std::string Numbers(const TfrmFrame& picker, bool (*test)(const TSpeedButton&)) {
    std::string numbers;
    for (int n = 1; n <= 10; ++n) {
      if (!test(On<TSpeedButton>(picker, ButtonName(n)))) continue;
      // The space goes before each number but the first, so buttons 2 and 9 give "2 9" with
      // nothing to trim.
      numbers += (numbers.empty() ? "" : " ") + std::to_string(n);
    }
    return numbers;
  }
  static std::string Shown(const TfrmFrame& picker) {
    return Numbers(picker, [](const TSpeedButton& b) { return b.Visible(); });
  }
  static std::string Down(const TfrmFrame& picker) {
    return Numbers(picker, [](const TSpeedButton& b) { return b.Down(); });
  }

  // What the picker shows goes to `shown` and `down`; then the user clicks
  // button `n`.
  static DialogStep Seeing(std::string& shown, std::string& down, int n) {
    // The step runs later, when the picker is open, so both strings must outlive the script. They
    // are filled before the click, because the click changes the state they are meant to record.
    return In<TfrmFrame>([&shown, &down, n](TfrmFrame& picker) {
      shown = Shown(picker);
      down = Down(picker);
      On<TSpeedButton>(picker, ButtonName(n)).Click();
      return picker.ModalResult();
    });
  }

  // The user clicks that button of the picker.
  static DialogStep Clicking(int n) {
    // The number is captured by value, since this function has returned by the time the step runs.
    // The click sets the modal result, which is handed back as the outcome of the dialog.
    return In<TfrmFrame>([n](TfrmFrame& picker) {
      On<TSpeedButton>(picker, ButtonName(n)).Click();
      return picker.ModalResult();
    });
  }

  TObjectPtr<TForm> host_;
  TButton* button_ = nullptr;
  TQRFrame frame_;
};

TEST_F(FramePickerTest, AllFourSidesPutTheSideButtonsDownAndFrame2TakesTheTopAway) {
  SetSides(frame_, kTop | kBottom | kLeft | kRight);
  std::string shown, down;
  // The script has to be in place before EditSides is called, as the picker is shown and answered
  // inside that call.
  Script({Seeing(shown, down, 2)});
  TObjectPtr<TfrmFrame> picker(Create<TfrmFrame>(Application));
  EXPECT_TRUE(picker->EditSides(*button_, frame_));
  EXPECT_EQ(shown, "1 2 3 4 5 10") << "no inside-line buttons for a frame";
  EXPECT_EQ(down, "1 2 3 4 5");
  // Button 2 toggles the top alone: the mask goes from 15 to 14.
  EXPECT_EQ(SidesOf(frame_), kBottom | kLeft | kRight);
}

// One click on the picker, with the side masks before and after it. The name becomes part of the
// test's name, so it has to be unique and made of letters and digits.
struct ClickCase {
  const char* name;
  Word before;
  int button;  // 0: the window is closed without a button
  Word after;
};

class FramePickerClickTest : public FramePickerTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(FramePickerClickTest, AClickTogglesItsSidesAndClosingChangesNothing) {
  const ClickCase& c = GetParam();
  SetSides(frame_, c.before);
  const bool closedWithButton = c.button != 0;
  // Returning mrCancel stands for closing the window. EditSides then reports false and must leave
  // the frame as it was.
  Script({closedWithButton ? Clicking(c.button) : In<TfrmFrame>([](TfrmFrame&) { return mrCancel; })});
  TObjectPtr<TfrmFrame> picker(Create<TfrmFrame>(Application));
  EXPECT_EQ(picker->EditSides(*button_, frame_), closedWithButton);
  EXPECT_EQ(SidesOf(frame_), c.after);
}

// Button 1 flips the four sides one by one and does not simply set them: top alone, 1, becomes 14,
// and nothing becomes 15. Button 4 turns 5 into 1 by removing the left side. Button 10 is no
// toggle, as it ends at 0 whatever was set.
INSTANTIATE_TEST_SUITE_P(Sides, FramePickerClickTest,
                         ::testing::Values(ClickCase{"AllSidesOnTopOnlyGivesTheOtherThree", kTop, 1,
                                                     kBottom | kLeft | kRight},
                                           ClickCase{"AllSidesOnNoneGivesAll", 0, 1, kTop | kBottom | kLeft | kRight},
                                           ClickCase{"RightIsAdded", kLeft, 5, kLeft | kRight},
                                           ClickCase{"LeftIsTakenAway", kLeft | kTop, 4, kTop},
                                           ClickCase{"NoneClearsEverySide", kTop | kBottom | kLeft | kRight, 10, 0},
                                           ClickCase{"ClosedKeepsTheSides", kTop | kLeft, 0, kTop | kLeft}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FramePickerTest, TheTableHeaderGetsAllTenButtonsAndItsInsideLines) {
  SetSides(frame_, kTop);
  // The two lines start out different, so that flipping both can be told from setting both to the
  // same value. After button 7, true and false have become false and true.
  bool vertical = true, horizontal = false;
  std::string shown, down;
  Script({Seeing(shown, down, 7)});
  TObjectPtr<TfrmFrame> picker(Create<TfrmFrame>(Application));
  EXPECT_TRUE(picker->EditSidesAndLines(*button_, frame_, vertical, horizontal));
  EXPECT_EQ(shown, "1 2 3 4 5 6 7 8 9 10");
  // Buttons 6 and 7 stand for groups and stay up, because the horizontal line and three of the
  // sides are missing.
  EXPECT_EQ(down, "2 9") << "the top and the vertical inside line";
  EXPECT_FALSE(vertical) << "both inside lines toggled";
  EXPECT_TRUE(horizontal);
  EXPECT_EQ(SidesOf(frame_), kTop);
}

TEST_F(FramePickerTest, ACancelledTableHeaderPickerKeepsTheLines) {
  // The lines are passed by reference. With one off and one on, a cancelled picker that reset both
  // to the same value would be noticed.
  bool vertical = false, horizontal = true;
  Script({In<TfrmFrame>([](TfrmFrame&) { return mrCancel; })});
  TObjectPtr<TfrmFrame> picker(Create<TfrmFrame>(Application));
  EXPECT_FALSE(picker->EditSidesAndLines(*button_, frame_, vertical, horizontal));
  EXPECT_FALSE(vertical);
  EXPECT_TRUE(horizontal);
}

TEST_F(FramePickerTest, EveryButtonShowsItsOwnGlyphAndHint) {
  TObjectPtr<TfrmFrame> picker(Create<TfrmFrame>(Application));
  // Brings the buttons up to date without opening the picker, so no script is needed.
  picker->UpdateButtons(TfrmFrame::kSidesAndLines);
  const std::vector<std::string> hints = {"All sides",
                                          "Top",
                                          "Bottom",
                                          "Left",
                                          "Right",
                                          "All sides and inside lines",
                                          "All inside lines ",
                                          "Horizontal inside lines",
                                          "Vertical inside lines",
                                          "None"};
  for (int n = 1; n <= 10; ++n) {
    const TSpeedButton& button = On<TSpeedButton>(*picker, ButtonName(n));
    EXPECT_EQ(button.Glyph()->Width(), 16) << button.Name();
    // Buttons count from 1 and the list from 0. The comparison is exact, so the space at the end
    // of the seventh hint counts.
    EXPECT_EQ(button.Hint(), hints[n - 1]) << button.Name();
  }
  EXPECT_EQ(picker->Caption(), "Frames");
  EXPECT_EQ(picker->Width(), 135);
  EXPECT_EQ(picker->Height(), 76);
  EXPECT_EQ(beeps_, 0);
}

TEST_F(FramePickerTest, ThePickerDropsDownTwoPixelsBelowTheButton) {
  TObjectPtr<TfrmFrame> picker(Create<TfrmFrame>(Application));
  picker->PlaceBelow(*button_);
  // The point is given in the button's own coordinates: 0 across and 23 + 2 = 25 down. It is
  // converted because the picker is placed in screen coordinates.
  const TPoint corner = button_->ClientToScreen({0, button_->Height() + 2});
  EXPECT_EQ(picker->Left(), corner.X);
  EXPECT_EQ(picker->Top(), corner.Y);
}

TEST_F(FramePickerTest, AtTheScreensRightEdgeThePickerStaysOnTheScreen) {
  // The form starts at 964, so a picker 135 wide under the button would pass the screen edge at
  // 1024. It is shifted left to 1024 - 135 = 889, while its top stays where it would be anyway.
  host_->SetLeft(1024 - 60);
  TObjectPtr<TfrmFrame> picker(Create<TfrmFrame>(Application));
  picker->PlaceBelow(*button_);
  EXPECT_EQ(picker->Left(), 1024 - 135);
  EXPECT_EQ(picker->Top(), button_->ClientToScreen({0, button_->Height() + 2}).Y);
}

}  // namespace
}  // namespace folian::test
