// Menus: shortcut texts, the main menu's shortcuts from every window,
// runtime changes of the item tree, radio items and popping up.
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include "platform/controls/edits.h"
#include "platform/controls/menus.h"
#include "platform/controls/qt_user_input.h"
#include "platform/controls/user_input.h"
#include "tests/platform/controls/std_controls_fixture.h"

namespace folian::test {

using namespace folian::controls;
namespace {

// Treats menus as trees of items and as receivers of input: shortcut texts, keys sent to a control
// on another form, changes to the tree, and popups. AddItem gives each item a handler that appends
// its caption to clicked_, so both the order and the number of runs can be compared. The popup
// tests queue their key presses before the menu opens, because the menu handles events until an
// entry is chosen and the result is read straight after the call.
class MenusTest : public StdControlsTest {
 protected:
  // Owner and parent are separate: the owner is the component the item belongs to, the parent its
  // place in the menu tree.
  TMenuItem* AddItem(TComponent& owner, TMenuItem& parent, const std::string& caption, TShortCut shortCut = 0) {
    auto* item = Create<TMenuItem>(&owner);
    item->SetCaption(caption);
    item->SetShortCut(shortCut);
    item->OnClick = [this, item](TObject*) { clicked_.push_back(item->Caption()); };
    parent.Add(item);
    return item;
  }
  std::vector<std::string> clicked_;
};

TEST_F(MenusTest, ShortCutsAndTheirTexts) {
  struct Case {
    TShortCut shortCut;
    const char* text;
  };
  const Case cases[] = {
      {ShortCut('S', {ssCtrl}), "Ctrl+S"},
      {ShortCut(VK_F9, {ssShift, ssCtrl}), "Shift+Ctrl+F9"},
      {ShortCut(VK_DELETE, {}), "Del"},
      {ShortCut(VK_INSERT, {ssAlt}), "Alt+Ins"},
      {ShortCut(VK_NUMPAD3, {}), "Num 3"},
      {ShortCut('0', {ssCtrl, ssAlt}), "Ctrl+Alt+0"},
  };
  // Each pair is checked in both directions, so the texts must name the modifiers in the order
  // ShortCutToText writes them: Shift, Ctrl, Alt.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ShortCutToText(c.shortCut), c.text);
    EXPECT_EQ(TextToShortCut(c.text), c.shortCut);
  }
  // Reading is looser than writing: neither letter case nor the order of modifiers matters.
  EXPECT_EQ(TextToShortCut("ctrl+shift+s"), ShortCut('S', {ssShift, ssCtrl}));
  // A modifier without a key, or an unknown modifier, makes the whole text scNone.
  EXPECT_EQ(TextToShortCut("Ctrl+"), scNone);
  EXPECT_EQ(TextToShortCut("Hyper+S"), scNone);
  Word key = 0;
  TShiftState shift;
  ShortCutToKey(TextToShortCut("Alt+F4"), key, shift);
  EXPECT_EQ(key, VK_F4);
  EXPECT_EQ(shift, TShiftState{ssAlt});
}

TEST_F(MenusTest, TheMainMenusShortCutsWorkFromEveryWindow) {
  TForm* mainForm = nullptr;
  Application->CreateForm(mainForm);
  // The rest depends on this form being the main form, since its menu is the one searched for
  // shortcuts.
  ASSERT_EQ(Application->MainForm(), mainForm);
  auto* menu = Create<TMainMenu>(mainForm);
  mainForm->SetMenu(menu);
  TMenuItem* file = AddItem(*mainForm, *menu->Items(), "&File");
  AddItem(*mainForm, *file, "&Save", ShortCut('S', {ssCtrl}));
  TMenuItem* close = AddItem(*mainForm, *file, "&Close", ShortCut(VK_F4, {ssCtrl}));
  close->SetEnabled(false);

  // The focus is on a second form without a menu, so the key can reach the items only through the
  // application.
  auto other = MakeForm(true);
  auto* edit = Create<TEdit>(other.get());
  edit->SetParent(other.get());
  Pump();
  edit->SetFocus();
  DeliverKey(*edit, 'S', {ssCtrl});
  // The parents run first, so a submenu can bring its items up to date.
  EXPECT_EQ(clicked_, (std::vector<std::string>{"&File", "&Save"}));
  EXPECT_EQ(edit->Text(), "") << "the shortcut was taken";
  clicked_.clear();
  DeliverKey(*edit, VK_F4, {ssCtrl});
  EXPECT_TRUE(clicked_.empty()) << "a disabled item does not run";
  mainForm->Free();
  // With the main form gone, its shortcuts must no longer be found.
  EXPECT_FALSE(Application->IsShortCut('S', {ssCtrl}));
}

TEST_F(MenusTest, ItemsChangeAtRunTimeAndGoWithTheirParents) {
  auto form = MakeForm(false);
  auto* menu = Create<TPopupMenu>(form.get());
  TMenuItem* a = AddItem(*form, *menu->Items(), "&Alpha");
  TMenuItem* c = AddItem(*form, *menu->Items(), "Gamma");
  auto* b = Create<TMenuItem>(form.get());
  b->SetCaption("-");
  menu->Items()->Insert(1, b);
  EXPECT_TRUE(b->IsLine());
  // The line went in at 1, which moved Gamma from 1 to 2.
  EXPECT_EQ(c->MenuIndex(), 2);
  // Find ignores both the ampersand and letter case.
  EXPECT_EQ(menu->Items()->Find("alpha"), a);
  // An item that already has a place in a menu cannot be added again.
  EXPECT_THROW(menu->Items()->Add(a), EMenuError);
  menu->Items()->Remove(b);
  // Remove only detaches the item; it stays alive and is freed at the end of the test.
  EXPECT_EQ(b->Parent(), nullptr);
  EXPECT_EQ(menu->Items()->Count(), 2);
  AddItem(*form, *a, "Sub");
  // Counted after Sub was added, so freeing Alpha has to take exactly two components from the
  // form.
  const int before = form->ComponentCount();
  a->Free();
  EXPECT_EQ(menu->Items()->Count(), 1);
  EXPECT_EQ(form->ComponentCount(), before - 2) << "the item and its sub-item are gone";
  b->Free();
}

TEST_F(MenusTest, CheckingARadioItemUnchecksItsGroup) {
  auto form = MakeForm(false);
  auto* menu = Create<TPopupMenu>(form.get());
  std::vector<TMenuItem*> items;
  for (const char* caption : {"one", "two", "three"}) {
    TMenuItem* item = AddItem(*form, *menu->Items(), caption);
    item->SetRadioItem(true);
    items.push_back(item);
  }
  // Moves the third item out of the group the first two share by default.
  items[2]->SetGroupIndex(2);
  items[0]->SetChecked(true);
  items[2]->SetChecked(true);
  // Checked last, so it must clear item 0 in its own group and leave item 2 alone.
  items[1]->SetChecked(true);
  EXPECT_FALSE(items[0]->Checked());
  EXPECT_TRUE(items[1]->Checked());
  EXPECT_TRUE(items[2]->Checked()) << "another group";
}

TEST_F(MenusTest, PopupShowsTheMenuAndRunsTheChosenItem) {
  auto form = MakeForm(true);
  auto* menu = Create<TPopupMenu>(form.get());
  AddItem(*form, *menu->Items(), "first");
  TMenuItem* hidden = AddItem(*form, *menu->Items(), "hidden");
  hidden->SetVisible(false);
  AddItem(*form, *menu->Items(), "second");
  bool popped = false;
  menu->OnPopup = [&](TObject*) { popped = true; };
  QTimer::singleShot(0, [] {
    QWidget* popup = QApplication::activePopupWidget();
    if (popup == nullptr) return;
    // The first Down reaches "first"; the second skips the hidden item and lands on "second".
    SendWidgetKey(*popup, Qt::Key_Down);
    SendWidgetKey(*popup, Qt::Key_Down);
    SendWidgetKey(*popup, Qt::Key_Return);
  });
  menu->Popup(100, 100);
  EXPECT_TRUE(popped);
  EXPECT_EQ(clicked_, (std::vector<std::string>{"second"}));
}

TEST_F(MenusTest, ARightClickPopsUpTheControlsMenu) {
  auto form = MakeForm(true);
  auto* menu = Create<TPopupMenu>(form.get());
  AddItem(*form, *menu->Items(), "only");
  auto* edit = Create<TEdit>(form.get());
  edit->SetParent(form.get());
  edit->SetPopupMenu(menu);
  Pump();
  // Queued before the mouse events, because the menu opens and closes while they are delivered.
  QTimer::singleShot(0, [] {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      SendWidgetKey(*popup, Qt::Key_Down);
      SendWidgetKey(*popup, Qt::Key_Return);
    }
  });
  DeliverMouse(*edit, TMouseAction::Press, {5, 5}, mbRight, {ssRight});
  DeliverMouse(*edit, TMouseAction::Release, {5, 5}, mbRight);
  // The control that brought the menu up is still known after the menu has closed.
  EXPECT_EQ(menu->PopupComponent(), edit);
  EXPECT_EQ(clicked_, (std::vector<std::string>{"only"}));
}

}  // namespace
}  // namespace folian::test
