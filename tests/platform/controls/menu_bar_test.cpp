// A form's main menu on screen: the bar above the client area, the window
// that covers both, and the bar following the menu's changes.
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>

#include "platform/controls/menus.h"
#include "platform/controls/panels.h"
#include "platform/controls/qt_form_menu_bar.h"
#include "platform/controls/qt_user_input.h"
#include "tests/platform/controls/std_controls_fixture.h"

namespace folian::test {

using namespace folian::controls;
namespace {

// Compares a form's client geometry with the Qt window and the QMenuBar that show it. SetUp builds
// the form and a menu but neither attaches the menu nor shows the form, so each test decides which
// comes first. The window is as high as the client area plus MenuHeight, and client coordinates
// start below the bar. Tests pump events after showing, resizing or attaching, and look the bar up
// again through Bar after changes.
class MenuBarTest : public StdControlsTest {
 protected:
  void SetUp() override {
    StdControlsTest::SetUp();
    form_ = CreateUnique<TForm>(nullptr);
    menu_ = Create<TMainMenu>(form_.get());
    file_ = AddItem(*menu_->Items(), "&File");
    AddItem(*file_, "&Open");
    AddItem(*menu_->Items(), "&Help");
  }

  TMenuItem* AddItem(TMenuItem& parent, const std::string& caption) {
    auto* item = Create<TMenuItem>(form_.get());
    item->SetCaption(caption);
    // The caption is read when the item runs, so a renamed item reports its new name.
    item->OnClick = [this, item](TObject*) { clicked_.push_back(item->Caption()); };
    parent.Add(item);
    return item;
  }

  // Sets the client size, not the outer one, so a menu attached earlier adds its height on top.
  void ShowWithClientSize(Integer width, Integer height) {
    form_->SetClientWidth(width);
    form_->SetClientHeight(height);
    form_->Show();
    Pump();
  }

  static std::vector<std::string> Captions(const QMenuBar& bar) {
    std::vector<std::string> captions;
    for (QAction* action : bar.actions()) captions.push_back(action->text().toStdString());
    return captions;
  }

  QMenuBar& Bar() {
    QMenuBar* bar = folian::controls::MenuBarOf(*form_);
    // Throwing ends the test with a message where a null bar would otherwise be dereferenced.
    if (bar == nullptr) throw std::runtime_error("the form has no menu bar");
    return *bar;
  }

  TObjectPtr<TForm> form_;
  TMainMenu* menu_ = nullptr;
  TMenuItem* file_ = nullptr;
  std::vector<std::string> clicked_;
};

TEST_F(MenuBarTest, TheWindowHoldsTheBarAboveTheClientArea) {
  form_->SetMenu(menu_);
  ShowWithClientSize(300, 200);
  QMenuBar& bar = Bar();
  EXPECT_EQ(Captions(bar), (std::vector<std::string>{"&File", "&Help"}));
  EXPECT_TRUE(bar.isVisible());
  EXPECT_EQ(form_->ClientWidth(), 300);
  EXPECT_EQ(form_->ClientHeight(), 200) << "the window's own resize events must not eat the menu's height";
  QWidget& window = WindowWidgetOf(*form_);
  EXPECT_EQ(window.size(), QSize(300, 200 + form_->MenuHeight()));
  EXPECT_EQ(bar.geometry(), QRect(0, 0, 300, form_->MenuHeight()));
  const TPoint origin = form_->ClientOrigin();
  // The client origin lies below the bar, so the window starts one menu height above it.
  EXPECT_EQ(window.pos(), QPoint(origin.X, origin.Y - form_->MenuHeight()));

  // Children and the mouse stand in the client area, below the bar.
  auto* panel = Create<TPanel>(form_.get());
  panel->SetBounds(10, 20, 50, 40);
  panel->SetParent(form_.get());
  Pump();
  // The panel's own top stays 20; the widget is moved down because its Qt parent also holds the
  // bar.
  EXPECT_EQ(WindowWidgetOf(*panel).pos(), QPoint(10, 20 + form_->MenuHeight()));
  // The start value lies outside the client area, so a handler that never ran cannot match the
  // expected point.
  TPoint down{-1, -1};
  form_->OnMouseDown = [&down](TObject*, TMouseButton, TShiftState, Integer x, Integer y) { down = {x, y}; };
  ClickWidget(window, QPoint(150, form_->MenuHeight() + 100));
  EXPECT_EQ(down, (TPoint{150, 100}));

  // A window the user resizes keeps the bar on top of the client area.
  window.resize(360, 250);
  Pump();
  EXPECT_EQ(form_->ClientWidth(), 360);
  // Here the window's height is given and the client area gets what the bar leaves.
  EXPECT_EQ(form_->ClientHeight(), 250 - form_->MenuHeight());
  EXPECT_EQ(Bar().geometry(), QRect(0, 0, 360, form_->MenuHeight()));
}

TEST_F(MenuBarTest, TheBarFollowsTheMenu) {
  form_->SetMenu(menu_);
  ShowWithClientSize(300, 200);

  AddItem(*menu_->Items(), "&Edit");
  // No events are pumped between a change and its check: the bar has to be up to date when the
  // call returns.
  EXPECT_EQ(Captions(Bar()), (std::vector<std::string>{"&File", "&Help", "&Edit"}));
  menu_->Items()->Items(1)->SetCaption("&About");
  EXPECT_EQ(Captions(Bar()), (std::vector<std::string>{"&File", "&About", "&Edit"}));
  menu_->Items()->Items(2)->SetVisible(false);
  EXPECT_EQ(Captions(Bar()), (std::vector<std::string>{"&File", "&About"}));

  // After rebuilds, a chosen entry still runs its item once.
  Bar().actions().at(1)->trigger();
  // A connection left over from an earlier rebuild would show up as a second entry.
  EXPECT_EQ(clicked_, (std::vector<std::string>{"&About"}));
}

TEST_F(MenuBarTest, SettingAndClearingTheMenuOfAShownForm) {
  ShowWithClientSize(300, 200);
  EXPECT_EQ(folian::controls::MenuBarOf(*form_), nullptr);
  const Integer height = form_->Height();

  // The outer size stays; the client area gives the bar its room.
  form_->SetMenu(menu_);
  Pump();
  EXPECT_EQ(Captions(Bar()), (std::vector<std::string>{"&File", "&Help"}));
  EXPECT_EQ(form_->Height(), height);
  // Unlike a menu set before the client size, one attached to a shown form takes its height out of
  // the 200 client rows.
  EXPECT_EQ(form_->ClientHeight(), 200 - form_->MenuHeight());
  EXPECT_EQ(WindowWidgetOf(*form_).height(), 200);

  // The type is spelled out because nullptr gives the template no menu type to deduce.
  form_->SetMenu<TMainMenu>(nullptr);
  Pump();
  EXPECT_EQ(folian::controls::MenuBarOf(*form_), nullptr);
  EXPECT_EQ(form_->ClientHeight(), 200);
  EXPECT_EQ(WindowWidgetOf(*form_).height(), 200);

  form_->SetMenu(menu_);
  Pump();
  // Freed while still attached, so the form itself has to forget the menu and give the bar's room
  // back.
  menu_->Free();
  // The pointer dangles after Free.
  menu_ = nullptr;
  Pump();
  EXPECT_EQ(form_->MenuComponent(), nullptr);
  EXPECT_EQ(folian::controls::MenuBarOf(*form_), nullptr) << "a freed menu takes its bar along";
  EXPECT_EQ(form_->ClientHeight(), 200);
}

}  // namespace
}  // namespace folian::test
