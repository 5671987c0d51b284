// A picture of a shown window: what its widgets show, saved as PNG.
#include <QImage>

#include <algorithm>
#include <string>

#include "platform/controls/buttons.h"
#include "platform/controls/panels.h"
#include "platform/controls/user_input.h"
#include "tests/platform/controls/std_controls_fixture.h"
#include "tests/support/test_environment.h"

namespace folian::test {
namespace {

// Saves pictures of forms with SaveWindowPicture, reads the PNG files back through QImage and
// checks size and colours, so the whole path from widget to file is covered. A form has to be
// shown and its events pumped before the call; a form that was never shown makes it throw.
class WindowPictureTest : public StdControlsTest {};

TEST_F(WindowPictureTest, APictureShowsTheWindowsControls) {
  TObjectPtr<TForm> form = MakeForm(false);
  // Without a border the picture is exactly the form's 400 x 300, and control positions equal
  // picture positions.
  form->SetBorderStyle(bsNone);
  auto* panel = Create<TPanel>(form.get());
  panel->SetParent(form.get());
  panel->SetBounds(0, 0, 100, 300);
  panel->SetBevelOuter(bvNone);
  panel->SetParentColor(false);
  panel->SetColor(clRed);
  form->Show();
  Pump();
  TempDir dir;
  const std::string file = (dir / "form.png").string();
  SaveWindowPicture(*form, file);
  QImage picture(QString::fromStdString(file), "PNG");
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.width(), 400);
  EXPECT_EQ(picture.height(), 300);
  // (50, 150) is the middle of the 100 x 300 panel.
  EXPECT_EQ(picture.pixelColor(50, 150), QColor(255, 0, 0)) << "the panel";
  // The folder "missing" is never created, so the file cannot be written.
  EXPECT_THROW(SaveWindowPicture(*form, (dir / "missing" / "form.png").string()), EInOutError);
}

// The darkest pixel of the picture's rectangle, as its lightness.
int DarkestIn(const QImage& picture, const QRect& area) {
  // 255 is the greatest lightness, so an empty rectangle gives 255.
  int darkest = 255;
  // QRect's bottom is top + height - 1, hence the inclusive loops: top 20 and height 30 give rows
  // 20 to 49.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) darkest = std::min(darkest, picture.pixelColor(x, y).lightness());
  return darkest;
}

TEST_F(WindowPictureTest, ADisabledButtonShowsItsCaptionGrey) {
  TObjectPtr<TForm> form = MakeForm(false);
  form->SetBorderStyle(bsNone);
  TButton* buttons[2] = {};
  for (int i = 0; i < 2; ++i) {
    buttons[i] = Create<TButton>(form.get());
    buttons[i]->SetParent(form.get());
    buttons[i]->SetBounds(10, 10 + 60 * i, 200, 50);
    buttons[i]->SetCaption("WWWWWWWW");
    buttons[i]->Font()->SetColor(clBlack);
  }
  buttons[1]->SetEnabled(false);
  form->Show();
  Pump();
  TempDir dir;
  const std::string file = (dir / "buttons.png").string();
  SaveWindowPicture(*form, file);
  QImage picture(QString::fromStdString(file), "PNG");
  // The first button spans y 10 to 59 and the second 70 to 119. The sampled rectangles lie 10
  // pixels or more inside them, so a dark frame is not taken for the caption.
  EXPECT_LT(DarkestIn(picture, QRect(30, 20, 160, 30)), 40) << "the enabled caption is black";
  EXPECT_GT(DarkestIn(picture, QRect(30, 80, 160, 30)), 80) << "the disabled caption is grey";
}

TEST_F(WindowPictureTest, AWindowThatWasNeverShownHasNoPicture) {
  TObjectPtr<TForm> form = MakeForm(false);
  TempDir dir;
  EXPECT_THROW(SaveWindowPicture(*form, (dir / "form.png").string()), Exception);
}

}  // namespace
}  // namespace folian::test
