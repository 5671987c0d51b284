// TDropDown: layout, choosing by index and by text, keys, the popup list,
// and what it paints.
#include "designer/widgets/drop_down.h"

#include <algorithm>
#include <string>
#include <vector>

#include "designer/widgets/font_sizes.h"
#include "platform/controls/application.h"
#include "platform/controls/edits.h"
#include "platform/controls/form.h"
#include "platform/controls/list_box.h"
#include "platform/controls/screen.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "tests/designer/designer_fixture.h"
#include "tests/support/free_watcher.h"

namespace folian::test {
namespace {

// Puts a drop-down on a form that stays hidden unless a test shows it. Changes are counted, and
// each key is recorded as it stands when OnKeyDown sees it, so a key that the control has consumed
// appears as 0.
class DropDownTest : public DesignerTest {
 protected:
  void SetUp() override {
    DesignerTest::SetUp();
    form_ = CreateUnique<TForm>(nullptr);
    form_->SetBounds(100, 100, 400, 300);
    dropDown_ = Create<TDropDown>(form_.get());
    dropDown_->SetParent(form_.get());
    dropDown_->SetLeft(10);
    dropDown_->SetTop(20);
    dropDown_->OnChange = [this](TObject* sender) {
      EXPECT_EQ(sender, dropDown_);
      ++changes_;
    };
    dropDown_->OnKeyDown = [this](TObject*, Word& key, TShiftState) { keysAfter_.push_back(key); };
  }

  void SetItems(const std::vector<std::string>& items) {
    for (const std::string& item : items) dropDown_->Items()->Add(item);
  }
  // A key pressed in the edit field (Alt from the key data, as Windows sends it).
  void PressKey(Word key, bool alt = false) {
    // Perform calls the window procedure directly, so the key has had its effect when this returns
    // and no Pump() is needed.
    dropDown_->Edit()->Perform(WM_KEYDOWN, key, alt ? KF_ALTDOWN_LPARAM : 0);
  }
  TRect EditBounds() const { return dropDown_->Edit()->BoundsRect(); }
  // Valid only while the list is open: Popup() is null otherwise. The cast relies on the list box
  // being the popup's first control.
  TListBox& PopupList() const { return *static_cast<TListBox*>(dropDown_->Popup()->Controls(0)); }

  TObjectPtr<TForm> form_;
  // Owned by form_, hence a plain pointer. A test that frees the control itself must clear it.
  TDropDown* dropDown_ = nullptr;
  int changes_ = 0;
  std::vector<Word> keysAfter_;
};

TEST_F(DropDownTest, ConstructionAndLayoutNumbers) {
  EXPECT_EQ(dropDown_->Width(), 100);
  EXPECT_EQ(dropDown_->Height(), 17);
  EXPECT_EQ(dropDown_->BorderWidth(), 2);
  EXPECT_EQ(dropDown_->ButtonWidth(), 9);
  EXPECT_EQ(dropDown_->ItemIndex(), -1);
  EXPECT_EQ(dropDown_->Text(), "");
  EXPECT_EQ(dropDown_->BevelOuter(), bvNone);
  EXPECT_EQ(dropDown_->ControlStyle(),
            (TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csOpaque, csReplicatable}));
  TEdit* edit = dropDown_->Edit();
  EXPECT_EQ(edit->Owner(), dropDown_);
  EXPECT_EQ(edit->Parent(), dropDown_);
  EXPECT_EQ(edit->BorderStyle(), bsNone);

  // Left B + 2, Top B + 1, Width W - 2B - BW - 4, Height H - 2B - 2.
  EXPECT_EQ(EditBounds(), Bounds(4, 3, 83, 11));
  // A border below 2 is raised to 2, so the edit stays where it was: width 100 - 4 - 9 - 4 = 83,
  // height 17 - 4 - 2 = 11.
  dropDown_->SetBorderWidth(1);
  EXPECT_EQ(dropDown_->BorderWidth(), 2);
  EXPECT_EQ(EditBounds(), Bounds(4, 3, 83, 11));
  // With B = 4 the edit starts at (6, 5) and measures 100 - 8 - 9 - 4 = 79 by 17 - 8 - 2 = 7. The
  // wider button then takes 6 more from the width, and the larger control gives 150 - 8 - 15 - 4 =
  // 123 by 15.
  dropDown_->SetBorderWidth(4);
  EXPECT_EQ(EditBounds(), Bounds(6, 5, 79, 7));
  dropDown_->SetButtonWidth(15);
  EXPECT_EQ(EditBounds(), Bounds(6, 5, 73, 7));
  dropDown_->SetBounds(10, 20, 150, 25);
  EXPECT_EQ(EditBounds(), Bounds(6, 5, 123, 15));
}

TEST_F(DropDownTest, ChoosingByIndexShowsTheItem) {
  SetItems({"Apple", "Banana", "Cherry"});
  dropDown_->SetItemIndex(1);
  EXPECT_EQ(dropDown_->ItemIndex(), 1);
  EXPECT_EQ(dropDown_->Text(), "Banana");
  // The whole text is selected: Banana has 6 letters.
  EXPECT_EQ(dropDown_->Edit()->SelLength(), 6);
  EXPECT_GT(changes_, 0);

  dropDown_->SetItemIndex(3);  // beyond the items: ignored
  EXPECT_EQ(dropDown_->ItemIndex(), 1);
  EXPECT_EQ(dropDown_->Text(), "Banana");

  // Unlike an index beyond the items, -1 is a valid request: it drops the choice and empties the
  // field.
  dropDown_->SetItemIndex(-1);
  EXPECT_EQ(dropDown_->ItemIndex(), -1);
  EXPECT_EQ(dropDown_->Text(), "");
}

TEST_F(DropDownTest, TypingTheTextOfAnItemChoosesIt) {
  SetItems({"Apple", "Banana", "Cherry"});
  // Setting the edit's text stands in for typing. The match ignores case, and the field is then
  // rewritten with the list's own spelling.
  dropDown_->Edit()->SetText("cherry");
  EXPECT_EQ(dropDown_->ItemIndex(), 2);
  EXPECT_EQ(dropDown_->Text(), "Cherry") << "the item's text as the list holds it";

  // While an item is chosen, a text no item has clears the choice and the field.
  dropDown_->Edit()->SetText("Cherr");
  EXPECT_EQ(dropDown_->ItemIndex(), -1);
  EXPECT_EQ(dropDown_->Text(), "");

  // With no item chosen, such a text stays.
  changes_ = 0;
  dropDown_->Edit()->SetText("Melon");
  EXPECT_EQ(dropDown_->ItemIndex(), -1);
  EXPECT_EQ(dropDown_->Text(), "Melon");
  // The counter was reset just before, so this is the one event caused by the unmatched text.
  EXPECT_EQ(changes_, 1);

  // Setting Text in code works the same way.
  dropDown_->SetText("BANANA");
  EXPECT_EQ(dropDown_->ItemIndex(), 1);
  EXPECT_EQ(dropDown_->Text(), "Banana");
}

TEST_F(DropDownTest, ArrowKeysMoveTheChoiceAndBeepAtTheEnds) {
  SetItems({"Apple", "Banana"});
  PressKey(VK_DOWN);
  EXPECT_EQ(dropDown_->ItemIndex(), 0) << "down from no choice chooses the first item";
  PressKey(VK_UP);
  EXPECT_EQ(dropDown_->ItemIndex(), 0);
  // Up on the first item leaves the choice alone and beeps. Down on the last item does the same
  // below, which brings the count to 2.
  EXPECT_EQ(beeps_, 1);
  PressKey(VK_DOWN);
  EXPECT_EQ(dropDown_->ItemIndex(), 1);
  EXPECT_EQ(dropDown_->Text(), "Banana");
  PressKey(VK_DOWN);
  EXPECT_EQ(dropDown_->ItemIndex(), 1);
  EXPECT_EQ(beeps_, 2);
  PressKey(VK_UP);
  EXPECT_EQ(dropDown_->ItemIndex(), 0);
  EXPECT_EQ(dropDown_->Popup(), nullptr);

  // The arrows are consumed before the inherited handling; other keys pass.
  PressKey('A');
  // Five arrow presses came before, the two that only beeped included, and each reached the
  // handler as 0.
  EXPECT_EQ(keysAfter_, (std::vector<Word>{0, 0, 0, 0, 0, 'A'}));

  // With Alt held, Down opens the list in place of moving the choice: the index stays 0 although
  // Banana could still be chosen.
  PressKey(VK_DOWN, true);
  EXPECT_NE(dropDown_->Popup(), nullptr) << "Alt+Down opens the list";
  EXPECT_EQ(dropDown_->ItemIndex(), 0);
  EXPECT_EQ(keysAfter_.back(), 0);
}

TEST_F(DropDownTest, ThePopupIsSizedAndPlacedBelowTheControl) {
  SetItems({"A", "A much longer item that is wide", "B"});
  Integer widest = 0;
  // The canvas needs the control's font first, or the widths measured here would not match those
  // behind the popup's size.
  dropDown_->Canvas()->SetFont(dropDown_->Font());
  for (int i = 0; i < dropDown_->Items()->Count(); ++i)
    widest = std::max(widest, dropDown_->Canvas()->TextWidth(dropDown_->Items()->Get(i) + "X"));
  // If the control were the wider one, the popup would take its width from the control and the
  // item measurement would go untested.
  ASSERT_GT(widest + 20, 100) << "the test needs an item wider than the control";
  dropDown_->SetItemIndex(1);

  dropDown_->DropDown();
  TForm* popup = dropDown_->Popup();
  ASSERT_NE(popup, nullptr);
  // The popup starts 2 pixels below the control: with a height of 17 that is client row 19,
  // converted to screen coordinates.
  const TPoint below = dropDown_->ClientToScreen(Point(0, dropDown_->Height() + 2));
  EXPECT_EQ(popup->BoundsRect(), Bounds(below.X, below.Y, widest + 20, 100));
  // The popup belongs to Application and not to the form, so destroying the form's components does
  // not by itself remove it.
  EXPECT_EQ(popup->Owner(), Application);
  EXPECT_EQ(popup->BorderStyle(), bsNone);
  EXPECT_EQ(popup->FormStyle(), fsStayOnTop);
  EXPECT_TRUE(popup->Visible());

  TListBox& list = PopupList();
  EXPECT_EQ(list.Align(), alClient);
  EXPECT_TRUE(list.Items()->Equals(*dropDown_->Items()));
  EXPECT_EQ(list.ItemIndex(), 1);

  // Near the screen's right edge the popup is moved left to end there.
  form_->SetLeft(Screen->Width() - 150);
  // On the pinned screen, 1024 wide, the form now starts at 874 and the drop-down near 884. The
  // long item does not fit in the remaining 140 pixels or so, which forces the shift.
  dropDown_->DropDown();
  EXPECT_EQ(dropDown_->Popup()->Left() + dropDown_->Popup()->Width(), Screen->Width());

  // Narrow items: the popup is as wide as the control.
  dropDown_->Items()->Clear();
  SetItems({"x"});
  form_->SetLeft(100);
  dropDown_->DropDown();
  EXPECT_EQ(dropDown_->Popup()->Width(), 100);
  // The two are the test's form and one popup, after three calls of DropDown() with no close in
  // between.
  EXPECT_EQ(Screen->FormCount(), 2) << "one popup per drop-down";
}

TEST_F(DropDownTest, APressOnTheButtonOpensTheList) {
  SetItems({"Apple"});
  // The form has to be visible, as a control in a hidden window cannot take the focus that is
  // checked below.
  form_->Show();
  // The button's first column is 100 - 9 - 2 = 89. Presses at 88 and 89 therefore test both sides
  // of its edge.
  const Integer buttonLeft = dropDown_->Width() - dropDown_->ButtonWidth() - dropDown_->BorderWidth();
  dropDown_->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(buttonLeft - 1, 5));
  dropDown_->Perform(WM_LBUTTONUP, 0, MakeLParam(buttonLeft - 1, 5));
  EXPECT_EQ(dropDown_->Popup(), nullptr);
  EXPECT_TRUE(dropDown_->Edit()->Focused()) << "a left press gives the edit the focus";
  // The place is right but the mouse button is not: only a left press opens the list.
  dropDown_->Perform(WM_RBUTTONDOWN, MK_RBUTTON, MakeLParam(buttonLeft, 5));
  dropDown_->Perform(WM_RBUTTONUP, 0, MakeLParam(buttonLeft, 5));
  EXPECT_EQ(dropDown_->Popup(), nullptr);
  dropDown_->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(buttonLeft, 5));
  dropDown_->Perform(WM_LBUTTONUP, 0, MakeLParam(buttonLeft, 5));
  EXPECT_NE(dropDown_->Popup(), nullptr);
}

TEST_F(DropDownTest, ChoicesInThePopupAreTakenAtOnce) {
  SetItems({"Apple", "Banana", "Cherry"});
  dropDown_->SetItemIndex(0);
  dropDown_->DropDown();
  // The watcher has to be attached now, because Popup() turns null as soon as the list closes.
  TFreeWatcher watcher(dropDown_->Popup());
  TListBox& list = PopupList();

  // A press on the item already chosen leaves the list open.
  list.Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(5, 5));
  list.Perform(WM_LBUTTONUP, 0, MakeLParam(5, 5));
  ASSERT_NE(dropDown_->Popup(), nullptr);

  // Keys that move the list's choice are taken over; the list stays open.
  list.SetItemIndex(1);
  // The key makes the drop-down adopt the index just set in the list. It ends at 1, not 2, since
  // the key itself moves nothing here.
  list.Perform(WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(dropDown_->ItemIndex(), 1);
  EXPECT_EQ(dropDown_->Text(), "Banana");
  ASSERT_NE(dropDown_->Popup(), nullptr);

  // A press on another item takes it and closes the list, which frees itself.
  list.SetItemIndex(2);
  // The press alone is enough; no button release is sent before the choice and the closing are
  // checked.
  list.Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(5, 40));
  EXPECT_EQ(dropDown_->ItemIndex(), 2);
  EXPECT_EQ(dropDown_->Text(), "Cherry");
  EXPECT_EQ(dropDown_->Popup(), nullptr);
  // Popup() is already null, but the form is expected to be gone only after messages are handled.
  // Freeing it at once would destroy the list box while its own mouse handler is still running.
  Pump();
  EXPECT_TRUE(watcher.Freed());
}

TEST_F(DropDownTest, KeysThatCloseThePopup) {
  SetItems({"Apple", "Banana"});
  struct Case {
    Word key;
    bool alt;
  } closing[] = {{VK_RETURN, false}, {VK_TAB, false}, {VK_SPACE, false}, {VK_UP, true}};
  for (const Case& c : closing) {
    dropDown_->DropDown();
    // These keys close the list when they are released. The Alt state comes from the message data,
    // as it does in PressKey().
    PopupList().Perform(WM_KEYUP, c.key, c.alt ? KF_ALTDOWN_LPARAM : 0);
    EXPECT_EQ(dropDown_->Popup(), nullptr) << c.key;
    // Lets the closed popup be freed before the next round opens another.
    Pump();
  }
  dropDown_->DropDown();
  PopupList().Perform(WM_KEYDOWN, VK_UP, 0);
  EXPECT_NE(dropDown_->Popup(), nullptr) << "Up without Alt keeps it open";

  // A double click takes the list's choice and closes.
  PopupList().SetItemIndex(1);
  // Index 1 was set in the list only; the drop-down learns of it through the double click.
  PopupList().Perform(WM_LBUTTONDBLCLK, MK_LBUTTON, MakeLParam(5, 20));
  EXPECT_EQ(dropDown_->ItemIndex(), 1);
  EXPECT_EQ(dropDown_->Popup(), nullptr);
  Pump();

  // Clicking elsewhere deactivates the popup, which closes it.
  dropDown_->DropDown();
  TForm* popup = dropDown_->Popup();
  // The handler is called directly, so the test does not depend on real window activation.
  popup->OnDeactivate(popup);
  EXPECT_EQ(dropDown_->Popup(), nullptr);
}

TEST_F(DropDownTest, AnOpenPopupGoesWithTheDropDown) {
  SetItems({"Apple"});
  dropDown_->DropDown();
  TFreeWatcher watcher(dropDown_->Popup());
  // The popup has another owner, so the drop-down must free it in its own destruction. No Pump()
  // follows: the popup has to be gone when Free() returns.
  dropDown_->Free();
  dropDown_ = nullptr;
  EXPECT_TRUE(watcher.Freed());
}

TEST_F(DropDownTest, FillFontSizesReplacesTheItems) {
  SetItems({"old", "items"});
  FillFontSizes(dropDown_);
  EXPECT_EQ(dropDown_->Items()->CommaText(), "8,9,10,11,12,14,16,18,20,22,24,26,28,36,48,72");
}

TEST(FontSizeTextTest, TheLeadingNumberIsTheSize) {
  // Leading blanks are skipped and digits are read up to the first other character, so "9 and 10"
  // gives 9. A text that starts with a letter or a minus sign gives 0, and a number too large
  // stops at the highest 32-bit value.
  const std::pair<const char*, Integer> texts[] = {
      {"12", 12}, {"  14pt", 14}, {"9 and 10", 9}, {"pt12", 0}, {"", 0}, {"-8", 0}, {"99999999999", 2147483647}};
  for (const auto& [text, size] : texts) EXPECT_EQ(LeadingFontSize(text), size) << text;
}

TEST_F(DropDownTest, PaintsTheButtonArrowAndFrame) {
  TBitmap bitmap;
  // The bitmap has the control's default size, so pixel positions below are the control's own
  // coordinates.
  bitmap.SetSize(100, 17);
  const auto paint = [&] {
    dropDown_->PaintTo(bitmap.Canvas()->Handle(), 0, 0);
    return bitmap.Canvas();
  };
  // System colours are indirect values and have to be resolved to RGB before they can be compared
  // with painted pixels.
  const TColor face = ColorToRGB(clBtnFace), text = ColorToRGB(clBtnText), shadow = ColorToRGB(clBtnShadow),
               highlight = ColorToRGB(clBtnHighlight), window = ColorToRGB(dropDown_->Edit()->Color());

  // Flat: button face and arrow; the edit's colour round the edit and along the button.
  TCanvas* canvas = paint();
  // With a border of 2 the button covers columns 89 to 97, so 90 is inside it and 98 is the flat
  // line beside it.
  EXPECT_EQ(canvas->Pixel(90, 12), face);
  EXPECT_EQ(canvas->Pixel(93, 7), text) << "the arrow (X 93, Y 6)";
  EXPECT_EQ(canvas->Pixel(3, 2), window) << "one pixel round the edit";
  EXPECT_EQ(canvas->Pixel(97, 2), window) << "the flat line above the button";
  EXPECT_EQ(canvas->Pixel(98, 8), window) << "the flat line right of the button";
  EXPECT_EQ(canvas->Pixel(0, 8), face);

  // Hot: a sunken frame round the control, a raised one round the button.
  dropDown_->Perform(CM_MOUSEENTER);
  canvas = paint();
  // Sunken means shadow at the left and top and highlight at the right and bottom. The raised
  // button frame has them the other way round.
  EXPECT_EQ(canvas->Pixel(0, 8), shadow);
  EXPECT_EQ(canvas->Pixel(50, 0), shadow);
  EXPECT_EQ(canvas->Pixel(99, 8), highlight);
  EXPECT_EQ(canvas->Pixel(50, 16), highlight);
  EXPECT_EQ(canvas->Pixel(89, 8), highlight) << "left edge of the button";
  EXPECT_EQ(canvas->Pixel(97, 8), shadow) << "right edge of the button";

  // The hot state has to end before the focus check below, or the frames seen there could still
  // come from the mouse.
  dropDown_->Perform(CM_MOUSELEAVE);
  canvas = paint();
  EXPECT_EQ(canvas->Pixel(0, 8), face);

  // The focused edit shows the frames too.
  form_->SetActiveControl(dropDown_->Edit());
  canvas = paint();
  EXPECT_EQ(canvas->Pixel(0, 8), shadow);
  EXPECT_EQ(canvas->Pixel(89, 8), highlight);
}

}  // namespace
}  // namespace folian::test
