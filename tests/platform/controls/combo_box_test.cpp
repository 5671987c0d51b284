// Combo boxes: the edit text apart from ItemIndex, OnChange for every
// keystroke, choosing items, the list-only style, sorted items with objects.
#include <QComboBox>
#include <QLineEdit>

#include "platform/controls/combo_box.h"
#include "platform/controls/qt_user_input.h"
#include "platform/rtl/exceptions.h"
#include "tests/platform/controls/std_controls_fixture.h"

namespace folian::test {

using namespace folian::controls;
namespace {

// Compares what a combo box reports (Text, ItemIndex, its items) with what its Qt widget shows,
// after changes made in code and after simulated keys. Most tests get their combo from MakeCombo,
// whose handlers write to a shared log, so a test can check which events fired, in what order and
// with what text. The tests on sorting and dropping down build a bare combo instead, since they
// need their own items.
class ComboBoxTest : public StdControlsTest {
 protected:
  TComboBox* MakeCombo(TForm& form) {
    auto* combo = Create<TComboBox>(&form);
    combo->SetParent(&form);
    // Filled before the handlers are attached, so the log starts empty whatever filling may fire.
    combo->Items()->SetCommaText("alpha,beta,gamma");
    // Reads Text when the event fires, so an entry also shows whether the text was already up to
    // date at that moment.
    combo->OnChange = [this, combo](TObject*) { events_.push_back("change " + combo->Text()); };
    combo->OnClick = [this, combo](TObject*) { events_.push_back("click " + combo->Text()); };
    return combo;
  }
  std::vector<std::string> events_;
};

TEST_F(ComboBoxTest, TextAndItemIndexAreSeparate) {
  auto form = MakeForm(false);
  TComboBox* combo = MakeCombo(*form);
  combo->SetItemIndex(1);
  EXPECT_EQ(combo->Text(), "beta");
  combo->SetText("something else");
  EXPECT_EQ(combo->ItemIndex(), 1);
  combo->SetText("gamma");
  // Even text that equals item 2 leaves the index at 1; in this style only choosing an item or
  // typing moves it.
  EXPECT_EQ(combo->ItemIndex(), 1);
  combo->SetItemIndex(-1);
  EXPECT_EQ(combo->Text(), "");
  // None of the changes above, all made in code, may fire an event.
  EXPECT_TRUE(events_.empty());
}

TEST_F(ComboBoxTest, EveryKeystrokeFiresOnChangeAndSelectsNoItem) {
  auto form = MakeForm(true);
  TComboBox* combo = MakeCombo(*form);
  combo->SetItemIndex(0);
  Pump();
  auto& widget = static_cast<QComboBox&>(WindowWidgetOf(*combo));
  ASSERT_NE(widget.lineEdit(), nullptr);
  // Selects "alpha", so that the first typed letter replaces it instead of being added to it.
  widget.lineEdit()->selectAll();
  TypeWidgetText(*widget.lineEdit(), "bet");
  EXPECT_EQ(events_, (std::vector<std::string>{"change b", "change be", "change bet"}));
  EXPECT_EQ(combo->Text(), "bet");
  EXPECT_EQ(combo->ItemIndex(), -1);
  // Nothing completes the typed text.
  EXPECT_EQ(widget.lineEdit()->text(), "bet");
}

TEST_F(ComboBoxTest, ChoosingAnItemRunsOnClickThenOnChange) {
  auto form = MakeForm(true);
  TComboBox* combo = MakeCombo(*form);
  combo->SetStyle(csDropDownList);
  combo->SetItemIndex(0);
  Pump();
  // Down moves the choice from item 0 to item 1. Both handlers already see "beta", and OnClick
  // comes first.
  SendWidgetKey(WindowWidgetOf(*combo), Qt::Key_Down);
  EXPECT_EQ(events_, (std::vector<std::string>{"click beta", "change beta"}));
  EXPECT_EQ(combo->ItemIndex(), 1);
}

TEST_F(ComboBoxTest, AListOnlyComboShowsOnlyItsItems) {
  auto form = MakeForm(false);
  TComboBox* combo = MakeCombo(*form);
  combo->SetStyle(csDropDownList);
  // The match ignores case, and Text then takes the item's own spelling. Text that matches no
  // item, like "delta" below, clears the choice.
  combo->SetText("GAMMA");
  EXPECT_EQ(combo->ItemIndex(), 2);
  EXPECT_EQ(combo->Text(), "gamma");
  combo->SetText("delta");
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(combo->Text(), "");
}

TEST_F(ComboBoxTest, SortedItemsKeepTheirObjectsAndClearingEmptiesTheText) {
  auto form = MakeForm(true);
  auto* combo = Create<TComboBox>(form.get());
  combo->SetParent(form.get());
  combo->SetSorted(true);
  TObject first, second;
  combo->Items()->AddObject("zeta", &first);
  combo->Items()->AddObject("eta", &second);
  combo->Items()->Add("theta");
  ASSERT_EQ(combo->Items()->Count(), 3);
  // Sorting gives eta, theta, zeta. Each object moves with its string, so second is now at 0 and
  // first at 2.
  EXPECT_EQ(combo->Items()->Get(0), "eta");
  EXPECT_EQ(combo->Items()->Objects(0), &second);
  EXPECT_EQ(combo->Items()->Objects(2), &first);
  // A sorted list chooses the position itself, so inserting at a given index throws.
  EXPECT_THROW(combo->Items()->Insert(0, "alpha"), EStringListError);
  auto& widget = static_cast<QComboBox&>(WindowWidgetOf(*combo));
  EXPECT_EQ(widget.itemText(2), "zeta");
  // Sorting has to be off before the Insert below is allowed. "zeta" is chosen at 2, and the new
  // item in front moves it to 3 in both the control and the widget.
  combo->SetSorted(false);
  combo->SetItemIndex(2);
  combo->Items()->Insert(0, "alpha");
  EXPECT_EQ(combo->ItemIndex(), 3) << "the chosen item stays chosen";
  EXPECT_EQ(widget.currentIndex(), 3);
  combo->Items()->Clear();
  EXPECT_EQ(combo->Text(), "");
  EXPECT_EQ(widget.count(), 0);
}

TEST_F(ComboBoxTest, OnDropDownRunsBeforeTheListOpens) {
  auto form = MakeForm(true);
  auto* combo = Create<TComboBox>(form.get());
  combo->SetParent(form.get());
  Pump();
  // The list is empty until this handler runs, so a count of 1 shows that it ran on opening and
  // that its item reached the widget.
  combo->OnDropDown = [&](TObject*) { combo->Items()->Add("filled late"); };
  combo->SetDroppedDown(true);
  EXPECT_EQ(static_cast<QComboBox&>(WindowWidgetOf(*combo)).count(), 1);
  combo->SetDroppedDown(false);
}

}  // namespace
}  // namespace folian::test
