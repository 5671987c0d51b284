// Edits and memos: the user's typing, the memo's Lines and widget kept in
// step, the clipboard operations, and Return in an edit and in a memo.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/controls/buttons.h"
#include "platform/controls/clipboard.h"
#include "platform/controls/edits.h"
#include "platform/controls/qt_user_input.h"
#include "tests/platform/controls/std_controls_fixture.h"

namespace folian::test {

using namespace folian::controls;
namespace {

class EditsTest : public StdControlsTest {};

TEST_F(EditsTest, TypingFiresOnChangePerKeystrokeAndMarksModified) {
  auto form = MakeForm(true);
  auto* edit = Create<TEdit>(form.get());
  edit->SetParent(form.get());
  Pump();
  std::vector<std::string> seen;
  // Reads the text inside the handler, which shows that the new character is already part of it
  // when OnChange runs.
  edit->OnChange = [&](TObject*) { seen.push_back(edit->Text()); };
  TypeWidgetText(WindowWidgetOf(*edit), "abc");
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "ab", "abc"}));
  EXPECT_TRUE(edit->Modified());
  EXPECT_EQ(edit->SelStart(), 3);
  // Modified stands for the user's typing only: a text set by the program clears it.
  edit->SetText("new");
  EXPECT_FALSE(edit->Modified());
  EXPECT_EQ(static_cast<QLineEdit&>(WindowWidgetOf(*edit)).text(), "new");
}

TEST_F(EditsTest, AKeyPressHandlerThatSwallowsTheKeyKeepsTheText) {
  auto form = MakeForm(true);
  auto* edit = Create<TEdit>(form.get());
  edit->SetParent(form.get());
  Pump();
  edit->OnKeyPress = [](TObject*, char& key) {
    // Clearing the key through the reference drops the character. Typing a, x, b thus leaves "ab".
    if (key == 'x') key = 0;
  };
  TypeWidgetText(WindowWidgetOf(*edit), "axb");
  EXPECT_EQ(edit->Text(), "ab");
}

TEST_F(EditsTest, MemoLinesAndItsWidgetStayInStep) {
  auto form = MakeForm(true);
  auto* memo = Create<TMemo>(form.get());
  memo->SetParent(form.get());
  Pump();
  auto& widget = static_cast<QPlainTextEdit&>(WindowWidgetOf(*memo));
  memo->Lines()->Add("first");
  memo->Lines()->Add("second");
  // Text ends every added line with CR LF, while the widget holds a single line feed for the same
  // break.
  EXPECT_EQ(memo->Text(), "first\r\nsecond\r\n");
  EXPECT_EQ(widget.toPlainText(), "first\nsecond\n");
  // The list is first, middle, second after the insertion, so deleting index 0 leaves the last
  // two.
  memo->Lines()->Insert(1, "middle");
  memo->Lines()->Delete(0);
  EXPECT_EQ(widget.toPlainText(), "middle\nsecond\n");

  // The change is made on the widget this time and has to find its way back into Lines. The last
  // line has no break after it and still counts, which makes two.
  widget.setPlainText("typed\nby user");
  ASSERT_EQ(memo->Lines()->Count(), 2);
  EXPECT_EQ(memo->Lines()->Get(1), "by user");
  EXPECT_EQ(memo->Text(), "typed\r\nby user");
  EXPECT_THROW(memo->Lines()->Get(2), EStringListError);
}

TEST_F(EditsTest, ClipboardOperationsWorkOnTheSelectionWithOrWithoutWindow) {
  for (bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "shown" : "hidden");
    auto form = MakeForm(shown);
    auto* memo = Create<TMemo>(form.get());
    memo->SetParent(form.get());
    Pump();
    memo->SetText("one\r\ntwo");
    int changes = 0;
    memo->OnChange = [&](TObject*) { ++changes; };
    // Positions count CR and LF as two characters. "one" takes up 0 to 2, so five characters from
    // 3 are the break and "two".
    memo->SetSelStart(3);
    memo->SetSelLength(5);
    EXPECT_EQ(memo->SelText(), "\r\ntwo");
    memo->CutToClipboard();
    EXPECT_EQ(Clipboard()->AsText(), "\r\ntwo");
    EXPECT_EQ(memo->Text(), "one");
    memo->SelectAll();
    // Pasting replaces the selected "one" and leaves the caret behind the five pasted characters.
    memo->PasteFromClipboard();
    EXPECT_EQ(memo->Text(), "\r\ntwo");
    EXPECT_EQ(memo->SelStart(), 5);
    // The cut and the paste report one change each; selecting reports none.
    EXPECT_EQ(changes, 2);
    memo->SetReadOnly(true);
    memo->SelectAll();
    // A read-only memo keeps its text on a cut.
    memo->CutToClipboard();
    EXPECT_EQ(memo->Text(), "\r\ntwo");
    if (shown) {
      auto& widget = static_cast<QPlainTextEdit&>(WindowWidgetOf(*memo));
      EXPECT_EQ(widget.toPlainText(), "\ntwo");
      // The whole text is still selected. The widget counts the break as one character, so five
      // characters in the memo are four here.
      EXPECT_EQ(widget.textCursor().selectedText().size(), 4);
    }
  }
}

TEST_F(EditsTest, ReturnClicksTheDefaultButtonFromAnEditButNotFromAMemo) {
  auto form = MakeForm(true);
  auto* edit = Create<TEdit>(form.get());
  edit->SetParent(form.get());
  auto* memo = Create<TMemo>(form.get());
  memo->SetParent(form.get());
  memo->SetTop(40);
  auto* ok = Create<TButton>(form.get());
  ok->SetParent(form.get());
  ok->SetTop(200);
  ok->SetDefault(true);
  int clicks = 0;
  ok->OnClick = [&](TObject*) { ++clicks; };
  // The focus and key calls below work on widgets, so the form's pending messages are handled
  // first.
  Pump();
  edit->SetFocus();
  SendWidgetKey(WindowWidgetOf(*edit), Qt::Key_Return);
  EXPECT_EQ(clicks, 1);
  memo->SetFocus();
  TypeWidgetText(WindowWidgetOf(*memo), "a");
  SendWidgetKey(WindowWidgetOf(*memo), Qt::Key_Return);
  // The memo keeps Return for itself, so the count stays at the one click from the edit.
  EXPECT_EQ(clicks, 1);
  // A break at the end closes a line and does not open another: "a" and its CR LF are one line.
  EXPECT_EQ(memo->Lines()->Count(), 1);
  EXPECT_EQ(memo->Text(), "a\r\n");
}

}  // namespace
}  // namespace folian::test
