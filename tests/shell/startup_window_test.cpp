// The start-up picture: a borderless window exactly as large as its
// picture, in the middle of the screen.
#include "shell/startup_window.h"

#include "platform/controls/image.h"
#include "platform/graphics/bitmap.h"
#include "tests/shell/shell_fixture.h"

namespace folian::test {
namespace {

class StartUpWindowTest : public ShellTest {};

TEST_F(StartUpWindowTest, TheWindowIsExactlyItsPicture) {
  TBitmap picture;
  picture.LoadFromResourceName("STARTUP");
  TObjectPtr<TfrmStartUp> window = CreateUnique<TfrmStartUp>(nullptr);
  EXPECT_EQ(window->BorderStyle(), bsNone);
  EXPECT_EQ(window->Position(), poScreenCenter);
  TImage& shown = *window->Picture();
  EXPECT_TRUE(shown.AutoSize());
  EXPECT_EQ(shown.BoundsRect(), Bounds(0, 0, picture.Width(), picture.Height()));
  EXPECT_EQ(window->Width(), picture.Width());
  EXPECT_EQ(window->Height(), picture.Height());
  EXPECT_EQ(window->ClientWidth(), picture.Width());
  EXPECT_GT(picture.Width(), 100);
}

}  // namespace
}  // namespace folian::test
