// The change events of the standard controls: what setting a value in code
// fires (as the class library does), and that an unchanged value fires
// nothing; with and without windows.
#include <functional>
#include <string>

#include "platform/controls/buttons.h"
#include "platform/controls/check_boxes.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edits.h"
#include "platform/controls/group_box.h"
#include "platform/controls/list_box.h"
#include "platform/controls/notebook.h"
#include "platform/controls/page_control.h"
#include "platform/controls/speed_button.h"
#include "platform/controls/spin_edit.h"
#include "tests/platform/controls/std_controls_fixture.h"

namespace folian::test {
namespace {

// Setting up and changing are kept apart. `make` first brings the control to its starting state,
// then attaches the counting handler, and returns the change without running it, so events of the
// setup are not counted.
struct ChangeCase {
  const char* name;
  // Puts the control on the form, counts its event in `fired` and returns
  // the change to make.
  std::function<std::function<void()>(TForm& form, int& fired)> make;
  // Events the first change fires (the second, with the same value, none).
  int expected;
};

// The form is both owner and parent, so the control goes away with it. The returned pointer, which
// the changes below capture, is good for as long as that form exists.
template <typename T>
T* Put(TForm& form) {
  auto* control = Create<T>(&form);
  control->SetParent(&form);
  return control;
}

// In each entry `n` refers to the test's own counter, so the handlers can go on counting after
// `make` has returned.
const ChangeCase kCases[] = {
    {"edit text fires OnChange",
     [](TForm& f, int& n) -> std::function<void()> {
       auto* c = Put<TEdit>(f);
       c->OnChange = [&n](TObject*) { ++n; };
       return [c] { c->SetText("abc"); };
     },
     1},
    {"memo text fires OnChange",
     [](TForm& f, int& n) -> std::function<void()> {
       auto* c = Put<TMemo>(f);
       c->OnChange = [&n](TObject*) { ++n; };
       return [c] { c->Lines()->SetText("one\r\ntwo"); };
     },
     1},
    {"memo line put fires OnChange",
     [](TForm& f, int& n) -> std::function<void()> {
       auto* c = Put<TMemo>(f);
       c->Lines()->Add("x");
       c->OnChange = [&n](TObject*) { ++n; };
       return [c] { c->Lines()->Put(0, "y"); };
     },
     1},
    {"spin value fires OnChange",
     [](TForm& f, int& n) -> std::function<void()> {
       auto* c = Put<TSpinEdit>(f);
       c->OnChange = [&n](TObject*) { ++n; };
       // The control starts at 0 with no limits set, so 7 is taken as it is and differs from the
       // old value.
       return [c] { c->SetValue(7); };
     },
     1},
    {"check box Checked fires OnClick",
     [](TForm& f, int& n) -> std::function<void()> {
       auto* c = Put<TCheckBox>(f);
       c->OnClick = [&n](TObject*) { ++n; };
       return [c] { c->SetChecked(true); };
     },
     1},
    {"check box State grey fires OnClick",
     [](TForm& f, int& n) -> std::function<void()> {
       auto* c = Put<TCheckBox>(f);
       c->SetAllowGrayed(true);
       c->OnClick = [&n](TObject*) { ++n; };
       return [c] { c->SetState(cbGrayed); };
     },
     1},
    {"radio button Checked fires OnClick",
     [](TForm& f, int& n) -> std::function<void()> {
       auto* c = Put<TRadioButton>(f);
       c->OnClick = [&n](TObject*) { ++n; };
       return [c] { c->SetChecked(true); };
     },
     1},
    {"radio button unchecked fires nothing",
     [](TForm& f, int& n) -> std::function<void()> {
       auto* c = Put<TRadioButton>(f);
       // Checked while no handler is attached yet, so that the change under test is the
       // unchecking. A radio button reports becoming checked but not losing the check, as the
       // entry before this one and this one show together.
       c->SetChecked(true);
       c->OnClick = [&n](TObject*) { ++n; };
       return [c] { c->SetChecked(false); };
     },
     0},
    {"radio group ItemIndex fires OnClick",
     [](TForm& f, int& n) -> std::function<void()> {
       auto* c = Put<TRadioGroup>(f);
       // Three items make index 2 valid; the change goes there from no selection.
       c->Items()->SetCommaText("a,b,c");
       c->OnClick = [&n](TObject*) { ++n; };
       return [c] { c->SetItemIndex(2); };
     },
     1},
    {"notebook PageIndex fires OnPageChanged",
     [](TForm& f, int& n) -> std::function<void()> {
       auto* c = Put<TNotebook>(f);
       // The notebook already has one page, so the added one has index 1 and moving to it is a
       // real change.
       c->Pages()->Add("Second");
       c->OnPageChanged = [&n](TObject*) { ++n; };
       return [c] { c->SetPageIndex(1); };
     },
     1},
    {"combo ItemIndex fires nothing",
     [](TForm& f, int& n) -> std::function<void()> {
       auto* c = Put<TComboBox>(f);
       c->Items()->SetCommaText("a,b");
       // Both events add to the same counter, so the expected 0 rules out either of them.
       c->OnChange = [&n](TObject*) { ++n; };
       c->OnClick = [&n](TObject*) { ++n; };
       return [c] { c->SetItemIndex(1); };
     },
     0},
    {"combo Text fires nothing",
     [](TForm& f, int& n) -> std::function<void()> {
       auto* c = Put<TComboBox>(f);
       c->OnChange = [&n](TObject*) { ++n; };
       return [c] { c->SetText("typed"); };
     },
     0},
    {"list box ItemIndex fires nothing",
     [](TForm& f, int& n) -> std::function<void()> {
       auto* c = Put<TListBox>(f);
       c->Items()->SetCommaText("a,b");
       c->OnClick = [&n](TObject*) { ++n; };
       return [c] { c->SetItemIndex(1); };
     },
     0},
    {"page control ActivePage fires nothing",
     [](TForm& f, int& n) -> std::function<void()> {
       auto* c = Put<TPageControl>(f);
       // The first sheet becomes the active page, so that activating the second one really changes
       // something.
       Create<TTabSheet>(&f)->SetPageControl(c);
       auto* second = Create<TTabSheet>(&f);
       second->SetPageControl(c);
       c->OnChange = [&n](TObject*) { ++n; };
       // OnChanging is counted as well: setting the page in code does not ask for permission,
       // whereas a click on a tab does.
       c->OnChanging = [&n](TObject*, bool&) { ++n; };
       return [c, second] { c->SetActivePage(second); };
     },
     0},
    {"speed button Down fires nothing",
     [](TForm& f, int& n) -> std::function<void()> {
       auto* c = Put<TSpeedButton>(f);
       // A speed button can stay down only as a member of a group, and index 0 means no group.
       c->SetGroupIndex(1);
       c->OnClick = [&n](TObject*) { ++n; };
       return [c] { c->SetDown(true); };
     },
     0},
};

class ChangeEventsTest : public StdControlsTest, public ::testing::WithParamInterface<bool> {};

// Each case runs on a form of its own, once hidden and once shown, as a control with a window may
// take another path to its events than one without.
TEST_P(ChangeEventsTest, ValuesSetInCodeFireAsTheLibraryDoesAndUnchangedOnesNothing) {
  const bool shown = GetParam();
  for (const ChangeCase& c : kCases) {
    SCOPED_TRACE(c.name);
    auto form = MakeForm(shown);
    int fired = 0;
    auto change = c.make(*form, fired);
    // Handles what creating the form and the control has left in the queue, so it cannot mix with
    // the change. The pump after each change lets events that arrive late be counted too.
    Pump();
    change();
    Pump();
    EXPECT_EQ(fired, c.expected);
    // The counter is not reset. The second call sets the value that is already there, so the total
    // has to stay the same.
    change();
    Pump();
    EXPECT_EQ(fired, c.expected) << "the same value again";
  }
}

// Gives the two runs readable names in the test output instead of numbers.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutWindows, ChangeEventsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Shown" : "Hidden"; });

}  // namespace
}  // namespace folian::test
