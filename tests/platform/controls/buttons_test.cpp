// Push buttons: ModalResult ends a modal form, Default and Cancel answer
// Return and Escape, stock kinds.
#include <QPushButton>

#include "platform/controls/buttons.h"
#include "platform/controls/edits.h"
#include "platform/controls/qt_user_input.h"
#include "tests/platform/controls/std_controls_fixture.h"

namespace folian::test {

using namespace folian::controls;
namespace {

// A dialog form with an edit, an OK (default) and a Cancel button.
struct Dialog {
  // Must stay the first member: members are initialised in declaration order, and Make reads form
  // while the controls below are being created.
  TObjectPtr<TForm> form = CreateUnique<TForm>(nullptr);
  TEdit* edit = Make<TEdit>();
  TButton* ok = Make<TButton>();
  TButton* cancel = Make<TButton>();

  Dialog() {
    ok->SetModalResult(mrOk);
    ok->SetDefault(true);
    ok->SetBounds(10, 100, 75, 25);
    cancel->SetModalResult(mrCancel);
    cancel->SetCancel(true);
    cancel->SetBounds(100, 100, 75, 25);
  }
  template <typename T>
  T* Make() {
    auto* control = Create<T>(form.get());
    control->SetParent(form.get());
    return control;
  }
};

class ButtonsTest : public StdControlsTest {};

TEST_F(ButtonsTest, ShowModalReturnsTheModalResultOfTheButtonClicked) {
  Dialog d;
  int clicks = 0;
  d.ok->OnClick = [&](TObject*) { ++clicks; };
  // ShowModal blocks until the form has a result, so the click has to come from a handler that
  // runs while the form is up. Clicking the Qt widget takes the same route as a user's click.
  d.form->OnActivate = [&](TObject*) { static_cast<QPushButton&>(WindowWidgetOf(*d.ok)).click(); };
  EXPECT_EQ(d.form->ShowModal(), mrOk);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonsTest, ReturnAndEscapeClickTheDefaultAndTheCancelButton) {
  struct Key {
    int key;
    TModalResult expected;
  };
  for (Key k : {Key{Qt::Key_Return, mrOk}, Key{Qt::Key_Escape, mrCancel}}) {
    // A new dialog for each key, so no result is left over from the previous round.
    Dialog d;
    d.form->OnActivate = [&](TObject*) {
      // The edit has the focus, so neither button gets the key directly; the form has to pass
      // Return on to ok and Escape on to cancel.
      d.edit->SetFocus();
      SendWidgetKey(WindowWidgetOf(*d.edit), k.key);
    };
    EXPECT_EQ(d.form->ShowModal(), k.expected);
  }
}

TEST_F(ButtonsTest, ReturnOnAFocusedButtonClicksThatButton) {
  Dialog d;
  d.form->OnActivate = [&](TObject*) {
    // ok is still the default button, so mrOk here would mean that Return went to the default
    // instead of the focused button.
    d.cancel->SetFocus();
    SendWidgetKey(WindowWidgetOf(*d.cancel), Qt::Key_Return);
  };
  EXPECT_EQ(d.form->ShowModal(), mrCancel);
}

TEST_F(ButtonsTest, ClickInCodeSetsTheFormsModalResultBeforeOnClick) {
  Dialog d;
  // A start value that differs from mrOk, so the check also fails if OnClick never runs.
  TModalResult seen = -1;
  d.ok->OnClick = [&](TObject*) { seen = d.form->ModalResult(); };
  // The form is not shown here: Click alone sets the form's ModalResult, and the handler can
  // already read it.
  d.ok->Click();
  EXPECT_EQ(seen, mrOk);
}

TEST_F(ButtonsTest, StockKindsSetCaptionResultAndKeys) {
  auto form = MakeForm(false);
  auto* yes = Create<TBitBtn>(form.get());
  yes->SetKind(bkYes);
  EXPECT_EQ(yes->Caption(), "&Yes");
  EXPECT_EQ(yes->ModalResult(), mrYes);
  EXPECT_TRUE(yes->Default());
  EXPECT_FALSE(yes->Cancel());
  auto* no = Create<TBitBtn>(form.get());
  no->SetKind(bkNo);
  EXPECT_TRUE(no->Cancel());
  EXPECT_EQ(no->ModalResult(), mrNo);
}

TEST_F(ButtonsTest, ACloseButtonClosesItsFormInsteadOfRunningOnClick) {
  Dialog d;
  auto* close = d.Make<TBitBtn>();
  close->SetKind(bkClose);
  bool clicked = false;
  close->OnClick = [&](TObject*) { clicked = true; };
  d.form->OnActivate = [&](TObject*) { close->Click(); };
  // mrCancel comes from closing a modal form, not from the dialog's own cancel button, which
  // nobody clicks.
  EXPECT_EQ(d.form->ShowModal(), mrCancel);
  EXPECT_FALSE(clicked);
}

TEST_F(ButtonsTest, AGlyphStripGivesItsImageCountAndAnIcon) {
  auto form = MakeForm(true);
  auto* button = Create<TBitBtn>(form.get());
  button->SetParent(form.get());
  TBitmap strip;
  strip.SetSize(32, 16);
  button->SetGlyph(&strip);
  // The count is derived from the strip's shape: 32 wide by 16 high holds two square images.
  EXPECT_EQ(button->NumGlyphs(), 2);
  EXPECT_FALSE(static_cast<QPushButton&>(WindowWidgetOf(*button)).icon().isNull());
}

}  // namespace
}  // namespace folian::test
