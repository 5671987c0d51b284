/*
 * Runs an edit control on a TRichTextDocument, with or without a window. The selection lives in a
 * toolkit cursor that follows the document; with a window, Select and WidgetSelectionChanged keep
 * it equal to the window's cursor. Changes made by the control run inside Edit, which holds
 * notifications back until the outermost call ends and then reports the text before the selection.
 * Option setters store their value and pass it to the window if there is one, and CreateWnd
 * applies what was stored earlier. Printing and PaintWindow share the range output, which measures
 * in twips.
 */
#include "platform/richtext/rich_edit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QObject>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdint>

#include "platform/controls/design_routing.h"
#include "platform/controls/form.h"
#include "platform/controls/qt_control_support.h"
#include "platform/graphics/canvas.h"
#include "platform/richtext/rich_edit_clipboard.h"
#include "platform/richtext/rich_edit_lines.h"
#include "platform/richtext/rich_edit_widget.h"
#include "platform/richtext/rich_text_qt_format.h"
#include "platform/richtext/rich_text_range_output.h"
#include "platform/richtext/rich_text_unicode.h"

using folian::richtext::TRichEditWidget;

namespace {

// The attributes the control's font decides; other attributes of the document's default format are
// left as they are.
constexpr unsigned kFontMask = cmName | cmSize | cmStyle | cmColor;

// An inch has 1440 twips, so 100 pixels at 96 dpi give 1500. The product is formed in 64 bits so
// that a large coordinate does not overflow, and the division drops any fraction.
Integer PixelsToTwips(Integer pixels, Integer dpi) {
  return static_cast<Integer>(static_cast<Int64>(pixels) * 1440 / dpi);
}

TRect PixelsToTwips(const TRect& r, Integer dpiX, Integer dpiY) {
  return {PixelsToTwips(r.Left, dpiX), PixelsToTwips(r.Top, dpiY), PixelsToTwips(r.Right, dpiX),
          PixelsToTwips(r.Bottom, dpiY)};
}

// A canvas on a device context it does not own, for the range output.
class TBorrowedCanvas : public TCanvas {
 public:
  explicit TBorrowedCanvas(HDC dc) { SetHandle(dc); }
  // Detaches the borrowed context before the base destructor runs.
  ~TBorrowedCanvas() override { SetHandle(nullptr); }
};

bool IsMouseMessage(Cardinal msg) { return msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST; }

}  // namespace

// The toolkit's side of the control: the connections to the document, and
// the selection while there is no window (a cursor on the document follows
// its changes as the window's own cursor would).
struct TCustomRichEdit::TQtState {
  // The receiver of the document's change signal: when it is destroyed the connection goes too,
  // and no later signal reaches the control.
  QObject context;
  QTextCursor selection;
};

TCustomRichEdit::TCustomRichEdit(TComponent* owner)
    : TWinControl(owner),
      document_(std::make_unique<TRichTextDocument>()),
      layout_(std::make_unique<TRichTextLayout>(*document_)),
      qt_(std::make_unique<TQtState>()),
      lines_(std::make_unique<TRichEditStrings>(*this)),
      selAttributes_(std::make_unique<TTextAttributes>(*this, atSelected)),
      defAttributes_(std::make_unique<TTextAttributes>(*this, atDefaultText)),
      paragraph_(std::make_unique<TParaAttributes>(*this)) {
  QTextDocument& document = TRichTextDocumentAccess::Document(*document_);
  qt_->selection = QTextCursor(&document);
  QObject::connect(&document, &QTextDocument::contentsChanged, &qt_->context, [this] { DocumentChanged(); });
  // The text is the document's, never the name.
  SetControlStyle({csClickEvents, csDoubleClicks});
  SetBounds(0, 0, 185, 89);
  SetColor(clWindow);
  SetTabStop(true);
  // Gives the new document the control's font; otherwise its own default would hold until the font
  // next changed.
  ApplyFontToDefaults();
}

TCustomRichEdit::~TCustomRichEdit() {
  // The window edits the document: it goes first.
  DestroyHandle();
}

// From another rich edit only the lines are taken; other sources are left to the base class.
void TCustomRichEdit::Assign(TPersistent* source) {
  if (auto* other = dynamic_cast<TCustomRichEdit*>(source)) {
    lines_->Assign(*other->Lines());
    return;
  }
  TWinControl::Assign(source);
}

void TCustomRichEdit::SetLines(TStrings* value) {
  // A null value leaves the text as it is.
  if (value != nullptr) lines_->Assign(*value);
}

// ---------------------------------------------------------------------------
// Changes and their notifications

void TCustomRichEdit::Edit(const std::function<void()>& change) {
  // While the level is above zero, DocumentChanged only sets a flag and SelectionMoved returns at
  // once. SetSelText, for example, changes the text and moves the caret, yet the handlers run
  // after both, once the level is back at 0.
  ++editLevel_;
  try {
    change();
  } catch (...) {
    // The level must drop on failure too, or notifications would stay blocked. Nothing is reported
    // here; a pending change waits for the next flush.
    --editLevel_;
    throw;
  }
  if (--editLevel_ == 0) FlushNotifications();
}

void TCustomRichEdit::Replace(const std::function<void()>& load, bool plain) {
  Edit([&] {
    load();
    // Newly loaded plain paragraphs do not know the control's alignment, so it is applied to them;
    // content loaded with `plain` off keeps its own.
    if (plain && alignment_ != taLeftJustify)
      document_->SetParaFormat(0, document_->TextLength(), {ToRichTextAlignment(alignment_)}, pmAlignment);
    // The alignment above is itself an undoable edit, so the history is cleared after it.
    // ClearUndo keeps the modified state, which is why that is reset separately.
    document_->ClearUndo();
    document_->SetModified(false);
    Select(0, 0);
  });
}

void TCustomRichEdit::DocumentChanged() {
  if (editLevel_ > 0) {
    changePending_ = true;
    return;
  }
  // The user's edit in the window, or a change straight on the document.
  changePending_ = true;
  folian::controls::RunGuarded(this, [this] { FlushNotifications(); });
}

void TCustomRichEdit::FlushNotifications() {
  if (changePending_) {
    // Cleared before the handler runs, so that an edit the handler makes sets the flag again and
    // gets its own notification.
    changePending_ = false;
    Change();
  }
  SelectionMoved();
}

void TCustomRichEdit::SelectionMoved() {
  if (editLevel_ > 0) return;
  const Integer start = SelStart();
  const Integer length = SelLength();
  // Compares with the last reported selection, so calls that leave it where it was raise no event.
  if (start == reportedStart_ && length == reportedLength_) return;
  // Stored before the event, so that a handler which moves the selection is compared with the
  // current values and not the old ones.
  reportedStart_ = start;
  reportedLength_ = length;
  SelectionChange();
}

void TCustomRichEdit::WidgetSelectionChanged() {
  // The selection properties read this copy, so it must take over the window's cursor before the
  // move is reported.
  if (TRichEditWidget* widget = Widget()) qt_->selection = widget->textCursor();
  SelectionMoved();
}

void TCustomRichEdit::Change() {
  if (OnChange) OnChange(this);
}

void TCustomRichEdit::SelectionChange() {
  if (OnSelectionChange) OnSelectionChange(this);
}

// ---------------------------------------------------------------------------
// Text

std::string TCustomRichEdit::GetText() const { return WithCrLf(document_->PlainText()); }

void TCustomRichEdit::SetText(const std::string& value) {
  Replace([&] { document_->SetPlainText(value); }, true);
}

void TCustomRichEdit::Clear() {
  Replace([&] { document_->Clear(); }, true);
}

bool TCustomRichEdit::Modified() const { return document_->Modified(); }
void TCustomRichEdit::SetModified(bool value) { document_->SetModified(value); }

// Text and formats set while the form was loading are not the user's edits, so the control starts
// with no undo and unmodified.
void TCustomRichEdit::Loaded() {
  TWinControl::Loaded();
  document_->ClearUndo();
  document_->SetModified(false);
}

// ---------------------------------------------------------------------------
// Selection

Integer TCustomRichEdit::SelStart() const { return qt_->selection.selectionStart(); }

// The toolkit's start is never beyond its end, so the length is not negative even for a selection
// dragged backwards.
Integer TCustomRichEdit::SelLength() const {
  return qt_->selection.selectionEnd() - qt_->selection.selectionStart();
}

// Both ends are clamped to the text: with 10 characters, a start of 8 and length of 5 select 8 to
// 10. A negative length selects nothing.
void TCustomRichEdit::Select(Integer start, Integer length) {
  const Integer end = document_->TextLength();
  const Integer from = std::clamp<Integer>(start, 0, end);
  QTextCursor cursor(&TRichTextDocumentAccess::Document(*document_));
  cursor.setPosition(from);
  cursor.setPosition(std::clamp<Integer>(from + std::max<Integer>(length, 0), from, end), QTextCursor::KeepAnchor);
  qt_->selection = cursor;
  // The window may answer with WidgetSelectionChanged at once. Callers therefore run Select inside
  // Edit, which delays the event until their whole change is done.
  if (TRichEditWidget* widget = Widget()) widget->setTextCursor(cursor);
}

void TCustomRichEdit::SetSelStart(Integer value) {
  Edit([&] { Select(value, 0); });
}

// The start stays and the end moves; a length past the text is cut by Select.
void TCustomRichEdit::SetSelLength(Integer value) {
  Edit([&] { Select(SelStart(), value); });
}

void TCustomRichEdit::SelectAll() {
  Edit([&] { Select(0, document_->TextLength()); });
}

std::string TCustomRichEdit::SelText() const { return WithCrLf(document_->TextRange(SelStart(), SelLength())); }

void TCustomRichEdit::SetSelText(const std::string& value) {
  Edit([&] {
    const Integer start = SelStart();
    const Integer length = SelLength();
    // The inserted length is measured from the text, since `value` counts bytes and may hold CR
    // LF, which the document stores as one break. With 10 characters, 3 of them selected, 7 are
    // kept; if the new total is 12, 5 were inserted and the caret goes to start + 5.
    const Integer kept = document_->TextLength() - length;
    document_->ReplaceText(start, length, value);
    Select(start + document_->TextLength() - kept, 0);
  });
}

// ---------------------------------------------------------------------------
// Attributes

TRichTextCharFormat TCustomRichEdit::CharFormatOf(TAttributeType type) const {
  if (type == atDefaultText) return document_->DefaultCharFormat();
  return document_->CharFormat(SelStart(), SelLength());
}

void TCustomRichEdit::ChangeCharFormat(TAttributeType type, const TRichTextCharFormat& format, unsigned mask) {
  Edit([&] {
    if (type == atDefaultText) {
      document_->SetDefaultCharFormat(format, mask);
      return;
    }
    const Integer start = SelStart();
    // For an empty selection the document only keeps the format for the next insertion. Reading it
    // back below fills in the attributes that the mask left out.
    document_->SetCharFormat(start, SelLength(), format, mask);
    // What the user types next at the caret takes the new format too.
    if (TRichEditWidget* widget = Widget(); widget != nullptr && SelLength() == 0)
      widget->setCurrentCharFormat(ToQtCharFormat(document_->CharFormat(start, 0)));
  });
}

// A selection over several paragraphs reports the format of its first one.
TRichTextParaFormat TCustomRichEdit::SelectionParaFormat() const { return document_->ParaFormat(SelStart()); }

void TCustomRichEdit::ChangeParagraphs(const std::function<void(TRichTextParaFormat&)>& change, unsigned mask) {
  Edit([&] {
    // Nested edit blocks make one undo step.
    QTextCursor step(&TRichTextDocumentAccess::Document(*document_));
    step.beginEditBlock();
    // The last index can be fixed before the loop, because paragraph formats do not change the
    // number of paragraphs.
    const int last = document_->ParagraphAt(SelStart() + SelLength());
    for (int index = document_->ParagraphAt(SelStart()); index <= last; ++index) {
      const int start = document_->ParagraphStart(index);
      TRichTextParaFormat format = document_->ParaFormat(start);
      // The callback gets each paragraph's own format, so a change may build on the present value.
      // Length 0 then limits SetParaFormat to this one paragraph.
      change(format);
      document_->SetParaFormat(start, 0, format, mask);
    }
    step.endEditBlock();
  });
}

void TCustomRichEdit::ApplyFontToDefaults() {
  Edit([&] {
    // The document restores its modified state within this call, so only the undo history is left
    // to clear.
    document_->SetDefaultCharFormat(CharFormatOfFont(*Font()), kFontMask);
    document_->ClearUndo();  // a property of the control, not an edit
  });
}

void TCustomRichEdit::FontChanged() {
  TWinControl::FontChanged();
  ApplyFontToDefaults();
}

void TCustomRichEdit::SetAlignment(TAlignment value) {
  // Without this, setting the same value would wipe the undo history and override paragraphs that
  // were aligned individually.
  if (value == alignment_) return;
  alignment_ = value;
  Edit([&] {
    // Aligning marks the document modified, so the earlier state is noted first and restored last;
    // setting the property does not count as an edit.
    const bool modified = document_->Modified();
    document_->SetParaFormat(0, document_->TextLength(), {ToRichTextAlignment(value)}, pmAlignment);
    document_->ClearUndo();
    document_->SetModified(modified);
  });
}

// ---------------------------------------------------------------------------
// Clipboard and undo

void TCustomRichEdit::CopyToClipboard() {
  // An empty selection leaves the clipboard's present content in place.
  if (SelLength() == 0) return;
  // The clipboard takes ownership of the data, hence the release.
  QGuiApplication::clipboard()->setMimeData(folian::richtext::RichTextMimeData(*document_, qt_->selection).release());
}

void TCustomRichEdit::CutToClipboard() {
  if (readOnly_ || SelLength() == 0) return;
  CopyToClipboard();
  // Deletes the selection through the ordinary text path, so the caret ends at its start and the
  // cut is reported like any other edit.
  SetSelText("");
}

void TCustomRichEdit::PasteFromClipboard() {
  if (readOnly_) return;
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  // The data still belongs to the clipboard and is only read here; without usable text nothing
  // changes, not even the selection.
  if (data != nullptr && folian::richtext::HasRichTextOrText(*data)) InsertMimeData(*data);
}

void TCustomRichEdit::InsertMimeData(const QMimeData& data) {
  Edit([&] {
    // The insertion works on a copy of the cursor. Select then makes its final position the caret,
    // in the control and in the window.
    QTextCursor cursor = qt_->selection;
    folian::richtext::InsertMimeData(*document_, cursor, data);
    Select(cursor.position(), 0);
  });
}

bool TCustomRichEdit::CanUndo() const { return document_->CanUndo(); }

void TCustomRichEdit::Undo() {
  Edit([&] {
    // The cursor goes where the undone change was, as in the window.
    QTextCursor cursor = qt_->selection;
    TRichTextDocumentAccess::Document(*document_).undo(&cursor);
    Select(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart());
  });
}

void TCustomRichEdit::ClearUndo() { document_->ClearUndo(); }

// ---------------------------------------------------------------------------
// Lines, formatting rectangle, range output

Integer TCustomRichEdit::LineFromChar(Integer position) const {
  // A negative position asks for the line where the selection starts.
  if (position < 0) position = SelStart();
  return folian::richtext::LineOfPosition(TRichTextDocumentAccess::Document(*document_), position);
}

Integer TCustomRichEdit::LineIndex(Integer line) const {
  // A negative line likewise means the line of the selection start, so the result is where that
  // line begins.
  if (line < 0) line = LineFromChar(SelStart());
  return folian::richtext::StartOfLine(TRichTextDocumentAccess::Document(*document_), line);
}

TRect TCustomRichEdit::EditRect() const { return hasEditRect_ ? editRect_ : ClientRect(); }

void TCustomRichEdit::SetEditRect(const TRect* rect) {
  // Null returns to the default, in which EditRect follows the client area as the control is
  // resized.
  hasEditRect_ = rect != nullptr;
  if (rect != nullptr) editRect_ = NormalizedRect(*rect);
  SyncEditRect();
}

Integer TCustomRichEdit::FormatRange(TCanvas& canvas, const TRichTextRangeRequest& request, bool render) {
  // Uses the control's long-lived layout, so successive calls for one print job share its cached
  // state until ReleaseFormatRange.
  return RichTextFormatRange(*layout_, &canvas, &request, render);
}

void TCustomRichEdit::ReleaseFormatRange() { RichTextFormatRange(*layout_, nullptr, nullptr, false); }

// ---------------------------------------------------------------------------
// Messages

TWinControl* TCustomRichEdit::DesignOwner() const {
  auto* owner = dynamic_cast<TWinControl*>(Owner());
  // On a designed form the rich edit is itself what is designed.
  if (owner == nullptr || dynamic_cast<TForm*>(owner) != nullptr) return nullptr;
  // Both must hold: the owner is being designed, and this control lies inside it. Otherwise the
  // rich edit handles its own mouse messages.
  if (!owner->ComponentState().Contains(csDesigning) || !owner->ContainsControl(this)) return nullptr;
  return owner;
}

bool TCustomRichEdit::ForwardToDesignOwner(TMessage& message) {
  if (!IsMouseMessage(message.Msg)) return false;
  TWinControl* owner = DesignOwner();
  if (owner == nullptr) return false;
  LPARAM lParam = message.LParam;  // the wheel's position is on the screen already
  if (message.Msg != WM_MOUSEWHEEL) {
    // Client coordinates go by way of the screen into the owner's: with this control at (20, 30)
    // in its owner, a click at (10, 5) arrives as (35, 35) less the 5 between, that is (30, 35).
    const TPoint at = owner->ScreenToClient(ClientToScreen({MessageX(lParam), MessageY(lParam)}));
    lParam = MakeLParam(at.X, at.Y);
  }
  message.Result = owner->Perform(message.Msg, message.WParam, lParam);
  folian::controls::DesignerConsumedMessage() = true;  // the editor must not act on it too
  return true;
}

void TCustomRichEdit::WndProc(TMessage& message) {
  // Must come before the base class, so that a forwarded message is not also handled here as a
  // click on the editor.
  if (ForwardToDesignOwner(message)) return;
  TWinControl::WndProc(message);
}

void TCustomRichEdit::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case EM_GETRECT:
      if (message.LParam != 0) *reinterpret_cast<TRect*>(message.LParam) = EditRect();
      return;
    case EM_SETRECT:
      // The pointer is passed on even when null, which resets the rectangle to the client area.
      SetEditRect(reinterpret_cast<const TRect*>(message.LParam));
      return;
    case EM_LINEINDEX:
      // The parameter is narrowed to 32 signed bits first, so that 0xFFFFFFFF arrives as -1 and
      // selects the current line.
      message.Result = LineIndex(static_cast<Integer>(static_cast<std::int32_t>(message.WParam)));
      return;
    case EM_EXLINEFROMCHAR:
      message.Result = LineFromChar(static_cast<Integer>(message.LParam));
      return;
    case EM_CANUNDO:
      message.Result = CanUndo() ? 1 : 0;
      return;
    case EM_UNDO:
      // Asked before the undo, since undoing the last step would turn the answer to 0.
      message.Result = CanUndo() ? 1 : 0;
      Undo();
      return;
    case EM_FORMATRANGE: {
      // A call without a range ends the output and frees what the layout cached.
      if (message.LParam == 0) {
        ReleaseFormatRange();
        message.Result = 0;
        return;
      }
      const auto& range = *reinterpret_cast<const TFormatRange*>(message.LParam);
      if (range.hdc == nullptr) throw EInvalidOperation("The range output needs a device context");
      TRichTextRangeRequest request;
      request.Rect = range.rc;
      request.Page = range.rcPage;
      request.FirstChar = range.chrg.cpMin;
      request.LastChar = range.chrg.cpMax;
      TBorrowedCanvas canvas(range.hdc);
      // The result is whatever the range output returns; a zero WParam asks for measuring without
      // drawing.
      message.Result = FormatRange(canvas, request, message.WParam != 0);
      return;
    }
    default:
      TWinControl::Dispatch(message);
  }
}

// ---------------------------------------------------------------------------
// Window and painting

TRichEditWidget* TCustomRichEdit::Widget() const { return folian::controls::WidgetAs<TRichEditWidget>(*this); }

QWidget* TCustomRichEdit::CreateWidget(QWidget* parentWidget, const TCreateParams&) {
  return new TRichEditWidget(*this, parentWidget);
}

void TCustomRichEdit::CreateWnd() {
  TWinControl::CreateWnd();
  TRichEditWidget* widget = Widget();
  // The selection made while there was no window is handed to the new one, after the base class
  // has created it.
  widget->setTextCursor(qt_->selection);
  SyncWidgetOptions();
  SyncEditRect();
}

void TCustomRichEdit::DestroyWnd() {
  // The cursor must be saved while the window still exists; from then on this copy alone holds the
  // selection.
  if (TRichEditWidget* widget = Widget()) qt_->selection = widget->textCursor();
  // Without a window the lines break at hard breaks only again.
  TRichTextDocumentAccess::Document(*document_).setTextWidth(-1);
  TWinControl::DestroyWnd();
}

void TCustomRichEdit::SyncWidgetOptions() {
  TRichEditWidget* widget = Widget();
  // Without a window the stored values are enough, as CreateWnd calls this again.
  if (widget == nullptr) return;
  const bool designed = DesignOwner() != nullptr;
  widget->setReadOnly(readOnly_ || designed);
  // This has to follow setReadOnly, which sets the toolkit's interaction flags itself and would
  // bring text selection back.
  if (designed) widget->setTextInteractionFlags(Qt::NoTextInteraction);
  widget->setFocusPolicy(designed ? Qt::NoFocus : Qt::StrongFocus);
  widget->setFrameShape(borderStyle_ == bsSingle ? QFrame::StyledPanel : QFrame::NoFrame);
  widget->setLineWrapMode(wordWrap_ ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
  const bool horizontal = scrollBars_ == ssHorizontal || scrollBars_ == ssBoth;
  const bool vertical = scrollBars_ == ssVertical || scrollBars_ == ssBoth;
  widget->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  widget->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  folian::controls::ApplyBaseColor(*this, *widget);
}

void TCustomRichEdit::SyncEditRect() {
  TRichEditWidget* widget = Widget();
  if (widget == nullptr) return;
  const TRect client = ClientRect();
  const TRect rect = EditRect();
  // The rectangle becomes distances from the client edges: a client 200 wide with a rectangle from
  // 10 to 180 gives margins of 10 and 20. An edge outside the client area gives 0.
  widget->SetEditMargins(QMargins(std::max<Integer>(rect.Left - client.Left, 0),
                                  std::max<Integer>(rect.Top - client.Top, 0),
                                  std::max<Integer>(client.Right - rect.Right, 0),
                                  std::max<Integer>(client.Bottom - rect.Bottom, 0)));
}

void TCustomRichEdit::SetReadOnly(bool value) {
  readOnly_ = value;
  SyncWidgetOptions();
}

void TCustomRichEdit::SetBorderStyle(TBorderStyle value) {
  borderStyle_ = value;
  SyncWidgetOptions();
}

void TCustomRichEdit::SetScrollBars(TScrollStyle value) {
  scrollBars_ = value;
  SyncWidgetOptions();
}

void TCustomRichEdit::SetWordWrap(bool value) {
  wordWrap_ = value;
  SyncWidgetOptions();
}

void TCustomRichEdit::ColorChanged() {
  TWinControl::ColorChanged();
  // The background colour is applied along with the other options, so a colour change runs them
  // all again.
  SyncWidgetOptions();
}

void TCustomRichEdit::BoundsChanged(bool sizeChanged) {
  TWinControl::BoundsChanged(sizeChanged);
  // The right and bottom margins depend on the client size; a mere move leaves them valid.
  if (sizeChanged) SyncEditRect();
}

void TCustomRichEdit::PaintWindow(HDC dc) {
  TLogBrush brush;
  brush.style = BS_SOLID;
  brush.color = ColorToColorRef(Color());
  // The whole client area is filled, because the text output below is confined to the edit
  // rectangle and would leave the margins unpainted.
  dc->FillRect(ClientRect(), brush);
  const Integer dpiX = dc->GetDeviceCaps(LOGPIXELSX);
  const Integer dpiY = dc->GetDeviceCaps(LOGPIXELSY);
  TRichTextRangeRequest request;
  // The range output expects twips, so both rectangles are converted at the context's own
  // resolution, separately for each axis.
  request.Rect = PixelsToTwips(EditRect(), dpiX, dpiY);
  request.Page = PixelsToTwips(ClientRect(), dpiX, dpiY);
  TRichTextLayout layout(*document_);  // the control's own cache is the printing's
  TBorrowedCanvas canvas(dc);
  RichTextFormatRange(layout, &canvas, &request, true);
}
