// TFolButton: glyphs from bitmap resources, shared between the buttons of
// one owner that name the same resource.
#include "designer/widgets/fol_button.h"

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "tests/designer/designer_fixture.h"

namespace folian::test {
namespace {

// A colour no drawn glyph uses: marks a picture that was not read again.
constexpr TColor kMarker = 0x00123456;

class FolButtonTest : public DesignerTest {
 protected:
  TObjectPtr<TComponent> owner_ = CreateUnique<TComponent>(nullptr);
};

TEST_F(FolButtonTest, LoadsTheNamedResource) {
  TFolButton* button = Create<TFolButton>(owner_.get());
  button->LoadGlyph("FOL_FONTB");
  EXPECT_EQ(button->ResName(), "FOL_FONTB");
  TBitmap expected;
  expected.LoadFromResourceName("FOL_FONTB");
  ASSERT_FALSE(button->Glyph()->Empty());
  EXPECT_EQ(button->Glyph()->Width(), expected.Width());
  EXPECT_EQ(button->Glyph()->Height(), expected.Height());
  EXPECT_EQ(beeps_, 0);
}

TEST_F(FolButtonTest, ASecondButtonCopiesTheGlyphInsteadOfReadingItAgain) {
  TFolButton* first = Create<TFolButton>(owner_.get());
  first->LoadGlyph("FOL_FONTB");
  first->Glyph()->Canvas()->SetPixel(0, 0, kMarker);

  // Same owner, the name in another case: the first button's picture.
  TFolButton* second = Create<TFolButton>(owner_.get());
  second->LoadGlyph("fol_fontb");
  EXPECT_EQ(second->ResName(), "fol_fontb");
  EXPECT_EQ(second->Glyph()->Canvas()->Pixel(0, 0), kMarker);
  // A copy, not the same picture.
  EXPECT_NE(second->Glyph(), first->Glyph());

  // Another owner reads the resource for itself.
  TObjectPtr<TComponent> otherOwner = CreateUnique<TComponent>(nullptr);
  TFolButton* elsewhere = Create<TFolButton>(otherOwner.get());
  elsewhere->LoadGlyph("FOL_FONTB");
  EXPECT_NE(elsewhere->Glyph()->Canvas()->Pixel(0, 0), kMarker);

  // A button with another resource name is not taken.
  TFolButton* italic = Create<TFolButton>(owner_.get());
  italic->LoadGlyph("FOL_FONTI");
  EXPECT_NE(italic->Glyph()->Canvas()->Pixel(0, 0), kMarker);
}

TEST_F(FolButtonTest, AMissingResourceBeepsAndLeavesAnEmptyGlyph) {
  TFolButton* button = Create<TFolButton>(owner_.get());
  button->LoadGlyph("FOL_FONTB");
  button->LoadGlyph("NO_SUCH_GLYPH");
  EXPECT_EQ(beeps_, 1);
  EXPECT_TRUE(button->Glyph()->Empty());
  EXPECT_EQ(button->ResName(), "NO_SUCH_GLYPH");

  // Without an owner there is nobody to share with, and nothing fails.
  TObjectPtr<TFolButton> alone = CreateUnique<TFolButton>(nullptr);
  alone->LoadGlyph("FOL_FONTI");
  EXPECT_FALSE(alone->Glyph()->Empty());
}

}  // namespace
}  // namespace folian::test
