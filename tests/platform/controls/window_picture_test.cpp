// A picture of a shown window: what its widgets show, saved as PNG.
#include <QImage>

#include <string>

#include "platform/controls/panels.h"
#include "platform/controls/user_input.h"
#include "tests/platform/controls/std_controls_fixture.h"
#include "tests/support/test_environment.h"

namespace folian::test {
namespace {

class WindowPictureTest : public StdControlsTest {};

TEST_F(WindowPictureTest, APictureShowsTheWindowsControls) {
  TObjectPtr<TForm> form = MakeForm(false);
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
  EXPECT_EQ(picture.pixelColor(50, 150), QColor(255, 0, 0)) << "the panel";
  EXPECT_THROW(SaveWindowPicture(*form, (dir / "missing" / "form.png").string()), EInOutError);
}

TEST_F(WindowPictureTest, AWindowThatWasNeverShownHasNoPicture) {
  TObjectPtr<TForm> form = MakeForm(false);
  TempDir dir;
  EXPECT_THROW(SaveWindowPicture(*form, (dir / "form.png").string()), Exception);
}

}  // namespace
}  // namespace folian::test
