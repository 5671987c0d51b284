/*
 * Keeps an edit's text, selection and options as fields of the control and mirrors them into a Qt
 * widget when one exists. Changes made in code go from the setters through TextChanged and the
 * SyncWidget methods to the widget, while the user's changes arrive as Qt signals and go through
 * UserEdited and UserSelected. A SyncScope raises a counter during each push, and the signal
 * handlers return early while it is above zero, so the two directions do not feed each other. The
 * memo reuses this flow and adds a translation between its own CR LF line ends and the widget's
 * LF.
 */
#include "platform/controls/edits.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "platform/controls/clipboard.h"
#include "platform/controls/qt_control_support.h"

using folian::controls::FromQString;
using folian::controls::RunGuarded;
using folian::controls::ToQString;
using folian::controls::WidgetAs;

namespace {

// Selection offsets index this QString, not the std::string, so that they count UTF-16 units and
// not the units of the stored string.
QString QText(const TControl& control) { return ToQString(control.Text()); }

// Every line end (CR LF, LF or CR) as CR LF.
std::string AdjustLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      out += "\r\n";
      // Skips the LF of a CR LF pair, which would otherwise give a second line end. Thus "a\r\nb"
      // keeps one break, while "\n\r" becomes two.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += c;
    }
  }
  return out;
}

// A memo's widget holds LF where the memo's text holds CR LF.
int WidgetToTextPos(const QString& widgetText, int pos) {
  // Adds one for each LF before the position, since each stands for two units in the text. In
  // "a\nb" the "b" is at 2 and becomes 3.
  return pos + static_cast<int>(widgetText.left(pos).count(QLatin1Char('\n')));
}
int TextToWidgetPos(const QString& text, int pos) {
  // The reverse step, which takes the memo's CR LF text. In "a\r\nb" position 3 becomes 2;
  // position 2, between CR and LF, also gives 2 because the LF is not yet counted.
  return pos - static_cast<int>(text.left(pos).count(QLatin1Char('\n')));
}

// The lines of a memo as a view on its text. A final line end starts no
// line of its own; adding to a memo puts a line end after each line.
class TMemoStrings : public TStrings {
 public:
  explicit TMemoStrings(TCustomMemo& memo) : memo_(memo) {}

  // Nothing is cached: each call splits the memo's current text again, so the view cannot go
  // stale, but a loop over Count and Get costs a full split per call.
  int Count() const override { return static_cast<int>(Split().lines.size()); }
  std::string Get(int index) const override {
    Parts parts = Split();
    Check(parts, index, false);
    return parts.lines[static_cast<std::size_t>(index)];
  }
  void Put(int index, const std::string& s) override {
    Parts parts = Split();
    Check(parts, index, false);
    parts.lines[static_cast<std::size_t>(index)] = s;
    Store(parts);
  }
  void Insert(int index, const std::string& s) override {
    Parts parts = Split();
    Check(parts, index, true);
    // The first line put into an empty memo gets a line end after it, so "x" is stored as "x\r\n".
    // Otherwise the existing state is kept: adding "b" after an unterminated "a" gives "a\r\nb".
    if (parts.lines.empty()) parts.trailingBreak = true;
    parts.lines.insert(parts.lines.begin() + index, s);
    Store(parts);
  }
  void Delete(int index) override {
    Parts parts = Split();
    Check(parts, index, false);
    parts.lines.erase(parts.lines.begin() + index);
    Store(parts);
  }
  void Clear() override { memo_.SetText(""); }
  void SetText(const std::string& text) override { memo_.SetText(text); }

 private:
  struct Parts {
    std::vector<std::string> lines;
    bool trailingBreak = false;
  };
  // Cuts the text at CR LF and notes whether it ended with one, so that Store can rebuild it
  // exactly. "a\r\nb" and "a\r\nb\r\n" both give two lines and differ only in trailingBreak;
  // "\r\n" gives one empty line.
  Parts Split() const {
    Parts parts;
    const std::string text = memo_.Text();
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find("\r\n", start);
      if (end == std::string::npos) {
        parts.lines.push_back(text.substr(start));
        return parts;
      }
      parts.lines.push_back(text.substr(start, end - start));
      start = end + 2;
    }
    // Reached only when the text is empty or its last characters were a line end; an unterminated
    // last line returned from inside the loop.
    parts.trailingBreak = !text.empty();
    return parts;
  }
  void Store(const Parts& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.lines.size(); ++i) {
      if (i > 0) text += "\r\n";
      text += parts.lines[i];
    }
    // With no lines left the line end goes too, so deleting the only line leaves an empty text and
    // not a single blank line.
    if (parts.trailingBreak && !parts.lines.empty()) text += "\r\n";
    Changing();
    memo_.SetText(text);
    Changed();
  }
  static void Check(const Parts& parts, int index, bool insert) {
    const int count = static_cast<int>(parts.lines.size());
    // An index equal to the count is valid for Insert alone, where it means appending. Callers
    // check before they index the vector or form an iterator from the index.
    if (index < 0 || index > count || (!insert && index == count)) IndexError(index);
  }

  TCustomMemo& memo_;
};

}  // namespace

// ---------------------------------------------------------------------------
// TCustomEdit

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
  SetControlStyle({csClickEvents, csSetCaption, csDoubleClicks, csFixedHeight});
  SetBounds(0, 0, 121, 21);
  SetColor(clWindow);
  SetTabStop(true);
}

TCustomEdit::~TCustomEdit() = default;

void TCustomEdit::SetMaxLength(Integer value) {
  if (value == maxLength_) return;
  // A negative length becomes 0, which stands for no limit.
  maxLength_ = std::max<Integer>(0, value);
  SyncWidgetOptions();
}

void TCustomEdit::SetReadOnly(bool value) {
  if (value == readOnly_) return;
  readOnly_ = value;
  SyncWidgetOptions();
}

void TCustomEdit::SetPasswordChar(char value) {
  if (value == passwordChar_) return;
  passwordChar_ = value;
  SyncWidgetOptions();
}

void TCustomEdit::SetBorderStyle(TBorderStyle value) {
  if (value == borderStyle_) return;
  borderStyle_ = value;
  SyncWidgetOptions();
}

// The start is clamped first because the room left for the length depends on it, and that order
// also keeps the upper bound of the second clamp from going negative. With 5 units of text, start
// 4 and length 3 become 4 and 1.
void TCustomEdit::ClampSelection() {
  const Integer length = static_cast<Integer>(QText(*this).size());
  selStart_ = std::clamp<Integer>(selStart_, 0, length);
  selLength_ = std::clamp<Integer>(selLength_, 0, length - selStart_);
}

void TCustomEdit::SetSelStart(Integer value) {
  selStart_ = value;
  selLength_ = 0;
  ClampSelection();
  SyncWidgetSelection();
}

void TCustomEdit::SetSelLength(Integer value) {
  selLength_ = value;
  ClampSelection();
  SyncWidgetSelection();
}

void TCustomEdit::SelectAll() {
  selStart_ = 0;
  selLength_ = static_cast<Integer>(QText(*this).size());
  SyncWidgetSelection();
}

std::string TCustomEdit::SelText() const { return FromQString(QText(*this).mid(selStart_, selLength_)); }

void TCustomEdit::SetSelText(const std::string& value) {
  QString text = QText(*this);
  const QString inserted = ToQString(value);
  text.replace(selStart_, selLength_, inserted);
  // The caret is worked out before SetText, because TextChanged resets the selection to 0.
  // Replacing 3 units at 1 in "hello" with "i" gives "hio" and a caret at 2.
  const Integer caret = selStart_ + static_cast<Integer>(inserted.size());
  // An edit of the text, not a new text: Modified stays as it was.
  const bool modified = modified_;
  SetText(FromQString(text));
  modified_ = modified;
  selStart_ = caret;
  selLength_ = 0;
  ClampSelection();
  SyncWidgetSelection();
}

void TCustomEdit::CopyToClipboard() {
  if (selLength_ > 0 && passwordChar_ == '\0') Clipboard()->SetAsText(SelText());
}

void TCustomEdit::CutToClipboard() {
  // These conditions have to be tested here as well: CopyToClipboard quietly does nothing for a
  // password edit, and the deletion below would then lose the text without a copy.
  if (selLength_ == 0 || readOnly_ || passwordChar_ != '\0') return;
  CopyToClipboard();
  SetSelText("");
}

void TCustomEdit::PasteFromClipboard() {
  if (readOnly_ || !Clipboard()->HasFormat(CF_TEXT)) return;
  SetSelText(Clipboard()->AsText());
}

void TCustomEdit::Change() {
  if (OnChange) OnChange(this);
}

void TCustomEdit::TextChanged() {
  // A handler that sets the text again is code, not the user.
  const bool fromUser = std::exchange(userEdit_, false);
  if (!fromUser) {
    selStart_ = 0;
    selLength_ = 0;
    modified_ = false;
    SyncWidgetText();
    SyncWidgetSelection();
  }
  // After a user's edit the old selection may reach past a shortened text. It has to be valid
  // before handlers run, as UserSelected reports the new one only afterwards.
  ClampSelection();
  TWinControl::TextChanged();
  Change();
}

void TCustomEdit::FontChanged() {
  TWinControl::FontChanged();
  if (QWidget* widget = HandleAllocated() ? WidgetHost()->Widget() : nullptr)
    folian::controls::ApplyFont(*this, *widget);
}

void TCustomEdit::ColorChanged() {
  TWinControl::ColorChanged();
  if (QWidget* widget = HandleAllocated() ? WidgetHost()->Widget() : nullptr)
    folian::controls::ApplyBaseColor(*this, *widget);
}

QWidget* TCustomEdit::CreateWidget(QWidget* parentWidget, const TCreateParams&) {
  auto* edit = new QLineEdit(parentWidget);
  ConnectLineEdit(*edit);
  return edit;
}

void TCustomEdit::ConnectLineEdit(QLineEdit& edit) {
  // The edit is also the context object, so the connection ends with the widget. Qt emits
  // textEdited for the user's edits and not for setText.
  QObject::connect(&edit, &QLineEdit::textEdited, &edit, [this, &edit](const QString& text) {
    if (SyncingWidget()) return;
    RunGuarded(this, [&] {
      UserEdited(FromQString(text));
      // QLineEdit gives -1 as selectionStart when nothing is selected, so the cursor position
      // stands in for it.
      const int start = edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
      UserSelected(start, static_cast<Integer>(edit.selectedText().size()));
    });
  });
  auto selection = [this, &edit] {
    if (SyncingWidget()) return;
    const int start = edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
    UserSelected(start, static_cast<Integer>(edit.selectedText().size()));
  };
  QObject::connect(&edit, &QLineEdit::selectionChanged, &edit, selection);
  QObject::connect(&edit, &QLineEdit::cursorPositionChanged, &edit, selection);
}

void TCustomEdit::CreateWnd() {
  TWinControl::CreateWnd();
  QWidget* widget = WidgetHost()->Widget();
  folian::controls::ApplyFont(*this, *widget);
  folian::controls::ApplyBaseColor(*this, *widget);
  // Options come before the text because the length limit affects what setText accepts, and the
  // selection comes last because setText moves the cursor.
  SyncWidgetOptions();
  SyncWidgetText();
  SyncWidgetSelection();
}

QLineEdit* TCustomEdit::LineEdit() const { return WidgetAs<QLineEdit>(*this); }

void TCustomEdit::SyncWidgetText() {
  QLineEdit* edit = LineEdit();
  if (edit == nullptr) return;
  const QString text = QText(*this);
  // Setting an equal text would still move the cursor and clear the widget's undo history.
  if (edit->text() == text) return;
  // Without the scope, the cursor signals raised by setText would overwrite the control's
  // selection through UserSelected.
  SyncScope scope(*this);
  edit->setText(text);
}

void TCustomEdit::SyncWidgetSelection() {
  QLineEdit* edit = LineEdit();
  if (edit == nullptr) return;
  SyncScope scope(*this);
  if (selLength_ > 0)
    edit->setSelection(selStart_, selLength_);
  else
    edit->setCursorPosition(selStart_);
}

void TCustomEdit::SyncWidgetOptions() {
  QLineEdit* edit = LineEdit();
  if (edit == nullptr) return;
  SyncScope scope(*this);
  // Qt would read 0 as room for no characters, and its own default limit is 32767, so "no limit"
  // has to be given as the largest int.
  edit->setMaxLength(maxLength_ > 0 ? maxLength_ : std::numeric_limits<int>::max());
  edit->setReadOnly(readOnly_);
  edit->setFrame(borderStyle_ == bsSingle);
  edit->setEchoMode(passwordChar_ != '\0' ? QLineEdit::Password : QLineEdit::Normal);
}

void TCustomEdit::UserEdited(const std::string& text) {
  if (text == Text()) return;
  // TextChanged takes the mark before any handler runs.
  userEdit_ = true;
  modified_ = true;
  SetText(text);
  // Clears the mark in case SetText did not reach TextChanged; left set, it would make the next
  // change from code pass for the user's.
  userEdit_ = false;
}

// Only stores what the widget reports and does not push it back, since the widget already shows
// this selection.
void TCustomEdit::UserSelected(Integer start, Integer length) {
  selStart_ = start;
  selLength_ = length;
  ClampSelection();
}

// ---------------------------------------------------------------------------
// TEdit, TMaskEdit

void TEdit::DefineClass(TPropertyBuilder<TEdit>& p) {
  PublishEdit(p);
  p.Property("Text", &TControl::GetText, &TControl::SetText);
}

void TMaskEdit::DefineClass(TPropertyBuilder<TMaskEdit>& p) {
  PublishEdit(p);
  p.Property("EditMask", &TMaskEdit::EditMask, &TMaskEdit::SetEditMask);
  p.Property("Text", &TControl::GetText, &TControl::SetText);
}

// ---------------------------------------------------------------------------
// TCustomMemo

TCustomMemo::TCustomMemo(TComponent* owner) : TCustomEdit(owner), lines_(std::make_unique<TMemoStrings>(*this)) {
  // The same styles as the base edit without csFixedHeight, as a memo's height may vary.
  SetControlStyle({csClickEvents, csSetCaption, csDoubleClicks});
  SetBounds(0, 0, 185, 89);
}

TCustomMemo::~TCustomMemo() = default;

void TCustomMemo::SetLines(TStrings* value) {
  if (value != nullptr) lines_->Assign(*value);
}

void TCustomMemo::SetWordWrap(bool value) {
  if (value == wordWrap_) return;
  wordWrap_ = value;
  SyncWidgetOptions();
}

void TCustomMemo::SetScrollBars(TScrollStyle value) {
  if (value == scrollBars_) return;
  scrollBars_ = value;
  SyncWidgetOptions();
}

// Split looks for CR LF alone, so a lone LF let in here would stay inside a line. Normalizing in
// this override covers the Lines view and SetSelText too.
void TCustomMemo::SetText(const std::string& value) { TCustomEdit::SetText(AdjustLineBreaks(value)); }

void TCustomMemo::Dispatch(TMessage& message) {
  // A memo keeps Return (and Tab when it wants them): no default button.
  if (message.Msg == WM_KEYDOWN) {
    const auto key = static_cast<Word>(message.WParam);
    if ((key == VK_RETURN && wantReturns_) || (key == VK_TAB && wantTabs_)) {
      // Result is set only when DoKeyDown returns true, but the base's Dispatch is skipped either
      // way.
      if (DoKeyDown(message)) message.Result = 1;
      return;
    }
  }
  TCustomEdit::Dispatch(message);
}

QWidget* TCustomMemo::CreateWidget(QWidget* parentWidget, const TCreateParams&) {
  auto* edit = new QPlainTextEdit(parentWidget);
  auto selection = [this, edit] {
    if (SyncingWidget()) return;
    const QTextCursor cursor = edit->textCursor();
    const QString text = edit->toPlainText();
    const int start = WidgetToTextPos(text, cursor.selectionStart());
    const int end = WidgetToTextPos(text, cursor.selectionEnd());
    UserSelected(start, end - start);
  };
  // Unlike textEdited on a line edit, textChanged also fires for setPlainText, so the
  // SyncingWidget test is what tells the user's typing from a push.
  QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this, edit, selection] {
    if (SyncingWidget()) return;
    RunGuarded(this, [&] {
      // The widget returns LF, so the line ends are converted first; otherwise UserEdited would
      // find every text of several lines different from the stored one.
      UserEdited(AdjustLineBreaks(FromQString(edit->toPlainText())));
      selection();
    });
  });
  QObject::connect(edit, &QPlainTextEdit::cursorPositionChanged, edit, selection);
  QObject::connect(edit, &QPlainTextEdit::selectionChanged, edit, selection);
  return edit;
}

void TCustomMemo::SyncWidgetText() {
  auto* edit = WidgetAs<QPlainTextEdit>(*this);
  if (edit == nullptr) return;
  QString text = QText(*this);
  // Converted before the comparison, so that an unchanged text of several lines is recognized and
  // the widget keeps its undo history.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  if (edit->toPlainText() == text) return;
  SyncScope scope(*this);
  edit->setPlainText(text);
}

void TCustomMemo::SyncWidgetSelection() {
  auto* edit = WidgetAs<QPlainTextEdit>(*this);
  if (edit == nullptr) return;
  const QString text = QText(*this);
  SyncScope scope(*this);
  QTextCursor cursor = edit->textCursor();
  // The first call places both anchor and cursor, and the second moves only the cursor. Selecting
  // the "b" of "a\r\nb" (start 3, length 1) sets the anchor to 2 and the cursor to 3.
  cursor.setPosition(TextToWidgetPos(text, SelStart()));
  cursor.setPosition(TextToWidgetPos(text, SelStart() + SelLength()), QTextCursor::KeepAnchor);
  edit->setTextCursor(cursor);
}

void TCustomMemo::SyncWidgetOptions() {
  auto* edit = WidgetAs<QPlainTextEdit>(*this);
  if (edit == nullptr) return;
  SyncScope scope(*this);
  edit->setReadOnly(ReadOnly());
  edit->setFrameShape(BorderStyle() == bsSingle ? QFrame::StyledPanel : QFrame::NoFrame);
  // A horizontal scroll bar turns word wrap off, as in the class library.
  const bool wrap = wordWrap_ && scrollBars_ != ssHorizontal && scrollBars_ != ssBoth;
  edit->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  const bool horizontal = scrollBars_ == ssHorizontal || scrollBars_ == ssBoth;
  const bool vertical = scrollBars_ == ssVertical || scrollBars_ == ssBoth;
  edit->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  edit->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  edit->setTabChangesFocus(!wantTabs_);
}
