// Containers of the standard set: page controls and their tabs, notebooks,
// radio groups and group boxes.
#include "platform/controls/group_box.h"
#include "platform/controls/notebook.h"
#include "platform/controls/page_control.h"
#include "platform/controls/panels.h"
#include "platform/controls/scrolling_control.h"
#include "platform/rtl/exceptions.h"
#include "tests/platform/controls/std_controls_fixture.h"

namespace folian::test {
namespace {

// The shared page control of the page tests. events_ collects what its handlers report, and
// allowChange_ is the answer OnChanging gives.
class ContainersTest : public StdControlsTest {
 protected:
  // The form owns the page control and its sheets, while SetPageControl makes each sheet a page.
  // The handlers are bound only after the last sheet is in, so events_ starts empty whatever
  // building the pages sets off.
  TPageControl* MakePages(TForm& form, int count) {
    auto* pages = Create<TPageControl>(&form);
    pages->SetParent(&form);
    for (int i = 0; i < count; ++i) {
      auto* sheet = Create<TTabSheet>(&form);
      sheet->SetCaption("Page " + std::to_string(i));
      sheet->SetPageControl(pages);
    }
    // Both handlers read the active index at the moment they run. The texts therefore show whether
    // the switch had happened yet: OnChanging must still see the old page, OnChange the new one.
    pages->OnChanging = [this, pages](TObject*, bool& allow) {
      events_.push_back("changing from " + std::to_string(pages->ActivePageIndex()));
      allow = allowChange_;
    };
    pages->OnChange = [this, pages](TObject*) { events_.push_back("change to " + std::to_string(pages->ActivePageIndex())); };
    return pages;
  }
  // Presses and releases three pixels inside the tab's top left corner. The messages go straight
  // to the control, so this works on a form that is not shown. The argument is a tab index, which
  // differs from the page index once a tab is hidden.
  static void ClickTab(TPageControl& pages, Integer tab) {
    const TRect r = pages.TabRect(tab);
    pages.Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(r.Left + 3, r.Top + 3));
    pages.Perform(WM_LBUTTONUP, 0, MakeLParam(r.Left + 3, r.Top + 3));
  }
  std::vector<std::string> events_;
  bool allowChange_ = true;
};

TEST_F(ContainersTest, ATabClickAsksOnChangingThenShowsThePageAndRunsOnChange) {
  auto form = MakeForm(false);
  TPageControl* pages = MakePages(*form, 3);
  EXPECT_EQ(pages->ActivePageIndex(), 0) << "the first page shows";
  ClickTab(*pages, 2);
  EXPECT_EQ(events_, (std::vector<std::string>{"changing from 0", "change to 2"}));
  EXPECT_TRUE(pages->Pages(2)->Visible());
  EXPECT_FALSE(pages->Pages(0)->Visible());
  allowChange_ = false;
  // A refused change has to leave page 2 active. allowChange_ is read at each call, so the handler
  // need not be bound again.
  ClickTab(*pages, 1);
  EXPECT_EQ(pages->ActivePageIndex(), 2) << "OnChanging refused";
  // The sheet fills the page area below the tabs.
  const TRect sheet = pages->Pages(2)->BoundsRect();
  // A margin of 4 remains at the left, at the right and between the tabs and the sheet.
  EXPECT_EQ(sheet.Left, 4);
  EXPECT_EQ(sheet.Top, pages->TabHeight() + 4);
  EXPECT_EQ(sheet.Right, pages->Width() - 4);
}

TEST_F(ContainersTest, HiddenTabsAndPageOrder) {
  auto form = MakeForm(false);
  TPageControl* pages = MakePages(*form, 3);
  TTabSheet* first = pages->Pages(0);
  TTabSheet* second = pages->Pages(1);
  second->SetTabVisible(false);
  // A hidden tab has no tab index, and the tabs behind it move up: page 2 now has tab 1.
  EXPECT_EQ(second->TabIndex(), -1);
  EXPECT_EQ(pages->Pages(2)->TabIndex(), 1);
  // The hit test answers with a tab index too; as a page index the result would be 2.
  EXPECT_EQ(pages->IndexOfTabAt(pages->TabRect(1).Left + 2, 5), 1);
  // The active page loses its tab. Page 1 is hidden already, so page 2 takes over, and a switch
  // made this way runs neither OnChanging nor OnChange.
  first->SetTabVisible(false);
  EXPECT_EQ(pages->ActivePage(), pages->Pages(2)) << "the tab now at its place";
  EXPECT_TRUE(events_.empty());
  // Moving page 0 to the end shifts the other two down by one, so the sheet is found at index 2.
  first->SetPageIndex(2);
  EXPECT_EQ(pages->Pages(2), first);
  EXPECT_EQ(first->PageIndex(), 2);
  // Three pages have the indices 0 to 2, so 3 is the first one out of range.
  EXPECT_THROW(pages->Pages(3), EListError);
  // Freeing a sheet also takes it out of its page control.
  second->Free();
  EXPECT_EQ(pages->PageCount(), 2);
  auto other = CreateUnique<TPageControl>(nullptr);
  // A sheet can only be made active in the page control it belongs to.
  EXPECT_THROW(other->SetActivePage(first), EInvalidOperation);
}

TEST_F(ContainersTest, NotebookPagesAreNamedAndOneShows) {
  auto form = MakeForm(false);
  auto* book = Create<TNotebook>(form.get());
  book->SetParent(form.get());
  // Each entry of the string list makes one page with that name.
  book->Pages()->SetCommaText("First,Fields,Labels");
  ASSERT_EQ(book->PageCount(), 3);
  int changes = 0;
  book->OnPageChanged = [&](TObject*) { ++changes; };
  book->SetActivePage("Labels");
  EXPECT_EQ(book->PageIndex(), 2);
  EXPECT_TRUE(book->Page(2)->Visible());
  EXPECT_FALSE(book->Page(0)->Visible());
  // With three pages, 7 is out of range. It is ignored without an exception and without another
  // OnPageChanged, so the count stays at the one change to Labels.
  book->SetPageIndex(7);
  EXPECT_EQ(book->PageIndex(), 2);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(book->Page(2)->BoundsRect(), book->ClientRect()) << "a page fills the notebook";
  // Removing a page before the active one keeps the same page showing; only its index falls, from
  // 2 to 1.
  book->Pages()->Delete(0);
  EXPECT_EQ(book->ActivePage(), "Labels");
  EXPECT_EQ(book->PageIndex(), 1);
}

TEST_F(ContainersTest, RadioGroupButtonsFollowItemsAndColumns) {
  for (bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "shown" : "hidden");
    auto form = MakeForm(shown);
    auto* group = Create<TRadioGroup>(form.get());
    group->SetParent(form.get());
    group->SetBounds(0, 0, 210, 105);
    group->Items()->SetCommaText("one,two,three,four");
    // Items run down one column before the next begins. With four items in two columns, button 1
    // stands under button 0 and button 2 starts the second column.
    group->SetColumns(2);
    Pump();
    ASSERT_EQ(group->ButtonCount(), 4);
    EXPECT_EQ(group->Buttons(1)->Left(), group->Buttons(0)->Left());
    EXPECT_GT(group->Buttons(2)->Left(), group->Buttons(0)->Left());
    int clicks = 0;
    group->OnClick = [&](TObject*) { ++clicks; };
    // Setting the index from code runs OnClick as well. This is the first of the two clicks
    // counted below.
    group->SetItemIndex(3);
    EXPECT_TRUE(group->Buttons(3)->Checked());
    // The user's click on another button.
    group->Buttons(1)->SetChecked(true);
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_FALSE(group->Buttons(3)->Checked());
    EXPECT_EQ(clicks, 2);
    // Deleting from the end keeps the remaining indices valid. The first two deletions leave the
    // checked item 1 alone; the third removes it, and the index falls back to 0.
    group->Items()->Delete(3);
    group->Items()->Delete(2);
    group->Items()->Delete(1);
    EXPECT_EQ(group->ItemIndex(), 0) << "clamped to the items left";
    EXPECT_EQ(group->ButtonCount(), 1);
    EXPECT_EQ(form->ComponentCount(), 1) << "the buttons are the group's, not the form's";
  }
}

TEST_F(ContainersTest, AGroupBoxAlignsItsChildrenBelowTheCaption) {
  auto form = MakeForm(false);
  auto* box = Create<TGroupBox>(form.get());
  box->SetParent(form.get());
  box->SetCaption("Margins");
  auto* inner = Create<TGroupBox>(form.get());
  inner->SetParent(box);
  inner->SetAlign(alClient);
  EXPECT_GT(inner->Top(), 8);
  // The client area is inset by 2 on each side, hence a width smaller by 4.
  EXPECT_EQ(inner->Left(), 2);
  EXPECT_EQ(inner->Width(), box->Width() - 4);
}

// A stored position at the end of the Integer range must neither overflow
// the geometry nor the scroll range computed from it.
TEST_F(ContainersTest, ExtremeChildBoundsAreBroughtIntoRangeAndScrollRangesFit) {
  auto form = MakeForm(false);
  auto* box = Create<TScrollBox>(form.get());
  box->SetParent(form.get());
  box->SetAutoScroll(true);
  for (Integer i = 0; i < 3; ++i) {
    auto* child = Create<TPanel>(form.get());
    child->SetParent(box);
    // The lowest value is written as a subtraction because 2147483648 does not fit the type before
    // the minus sign is applied. Left plus Width of these raw values would overflow, so each value
    // has to be clamped before any sum is made.
    child->SetBounds(2147483647, -2147483647 - 1, 2147483647, 2147483647);
    EXPECT_EQ(child->Left(), kMaxControlCoordinate);
    EXPECT_EQ(child->Top(), -kMaxControlCoordinate);
    EXPECT_EQ(child->Width(), kMaxControlCoordinate);
  }
  box->Realign();
  // Left plus Width of a clamped child is still twice the limit, so the range needs a cap of its
  // own.
  EXPECT_EQ(box->HorzScrollBar()->Range(), kMaxControlCoordinate);
}

}  // namespace
}  // namespace folian::test
