#pragma once
// The rich-edit control: TCustomRichEdit, and TRichEdit that publishes it.
//
// The formatted text lives in a TRichTextDocument that the control owns, so
// everything here (Lines, the selection and its attributes, paragraphs,
// undo, the line queries and the range output) works without a window; the
// window, made only when the control is shown or its handle is needed, is an
// editor on that same document.
//
// Positions (SelStart, SelLength, the line queries, the range output) count
// as the document counts: UTF-16 units, a paragraph break as one. Text and
// SelText give paragraph breaks as CR LF.
//
// OnChange fires once for every change of the text or of its format, made in
// code or by the user; OnSelectionChange whenever the selection start or
// length changes.
//
// The control's Font sets the default format (DefAttributes), its Alignment
// the alignment of every paragraph (and of text loaded as plain text), its
// Color the background the window shows. Font and Alignment are properties
// of the control, not edits: changing them clears the undo history.
//
// A rich edit owned by a control in design state (the inside of a designed
// control) passes its mouse input to that owner, so the designer, not the
// editor, gets it.
#include <functional>
#include <memory>
#include <string>

#include "platform/controls/edits.h"
#include "platform/controls/win_control.h"
#include "platform/richtext/rich_document.h"
#include "platform/richtext/rich_edit_messages.h"
#include "platform/richtext/rich_edit_strings.h"
#include "platform/richtext/rich_text_layout.h"
#include "platform/richtext/text_attributes.h"

class TCanvas;
class QMimeData;
namespace folian::richtext {
class TRichEditWidget;
}

class TCustomRichEdit : public TWinControl {
  FOLIAN_CLASS(TCustomRichEdit, TWinControl)

 public:
  // 185 x 89, clWindow, a tab stop with a single border, word wrap, no
  // scroll bars.
  explicit TCustomRichEdit(TComponent* owner);
  ~TCustomRichEdit() override;

  // From another rich edit: its formatted text (and default format).
  void Assign(TPersistent* source) override;

  TRichEditStrings* Lines() const { return lines_.get(); }
  // Copies the lines; from another rich edit's lines, the formatted text.
  void SetLines(TStrings* value);
  // Lines load and save plain text instead of rich text.
  bool PlainText() const { return plainText_; }
  void SetPlainText(bool value) { plainText_ = value; }
  // The plain text, paragraphs separated by CR LF. Setting it replaces the
  // whole text (clearing undo and the modified state).
  std::string GetText() const override;
  void SetText(const std::string& value) override;

  TRichTextDocument& Document() { return *document_; }
  const TRichTextDocument& Document() const { return *document_; }

  bool Modified() const;
  void SetModified(bool value);
  // Keeps the user from changing the text; code still may.
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle value);
  // Bars show when the text is larger than the window.
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle value);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool value);

  Integer SelStart() const;
  // Moves the caret there, leaving nothing selected.
  void SetSelStart(Integer value);
  Integer SelLength() const;
  void SetSelLength(Integer value);
  std::string SelText() const;
  // Replaces the selection (one undo step); the caret follows the new text.
  void SetSelText(const std::string& value);
  void SelectAll();
  void ClearSelection() { SetSelText(""); }
  // Empties the text, its undo history and the modified state.
  void Clear();

  TTextAttributes* SelAttributes() const { return selAttributes_.get(); }
  void SetSelAttributes(TTextAttributes* value) { selAttributes_->Assign(value); }
  TTextAttributes* DefAttributes() const { return defAttributes_.get(); }
  void SetDefAttributes(TTextAttributes* value) { defAttributes_->Assign(value); }
  TParaAttributes* Paragraph() const { return paragraph_.get(); }

  // The clipboard gets the selection as plain text and as rich text; paste
  // takes rich text when the clipboard has it, else plain text. Cut and paste
  // do nothing while ReadOnly.
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();

  bool CanUndo() const;
  void Undo();
  void ClearUndo();

  // The formatting rectangle (EM_GETRECT, EM_SETRECT): where the window
  // shows the text, in client coordinates; the client area unless set. Null
  // goes back to the client area.
  TRect EditRect() const;
  void SetEditRect(const TRect* rect);
  // EM_EXLINEFROMCHAR and EM_LINEINDEX: see rich_edit_messages.h.
  Integer LineFromChar(Integer position) const;
  Integer LineIndex(Integer line) const;
  // The range output (EM_FORMATRANGE) of this control's text; formatting is
  // cached between calls until ReleaseFormatRange.
  Integer FormatRange(TCanvas& canvas, const TRichTextRangeRequest& request, bool render);
  void ReleaseFormatRange();

  // Text streamed in with the control is where it starts: not modified,
  // nothing to undo.
  void Loaded() override;
  void WndProc(TMessage& message) override;
  void Dispatch(TMessage& message) override;

  TNotifyEvent OnChange;
  TNotifyEvent OnSelectionChange;

 protected:
  template <typename T>
  static void PublishRichEdit(TPropertyBuilder<T>& p);
  virtual void Change();
  virtual void SelectionChange();
  void FontChanged() override;
  void ColorChanged() override;
  void BoundsChanged(bool sizeChanged) override;
  QWidget* CreateWidget(QWidget* parentWidget, const TCreateParams& params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  // Without a window (PaintTo): the background and the text that fits the
  // formatting rectangle.
  void PaintWindow(HDC dc) override;

 private:
  friend class TTextAttributes;
  friend class TParaAttributes;
  friend class TRichEditStrings;
  friend class folian::richtext::TRichEditWidget;
  struct TQtState;

  // Runs a change of the document (or of the selection) as one step:
  // OnChange fires once afterwards when the text or its format changed,
  // OnSelectionChange when the selection moved.
  void Edit(const std::function<void()>& change);
  // Replaces the whole text: the control's alignment applies to text loaded
  // as plain text, and undo and the modified state start afresh.
  void Replace(const std::function<void()>& load, bool plain);
  // What the attribute objects read and change.
  TRichTextCharFormat CharFormatOf(TAttributeType type) const;
  void ChangeCharFormat(TAttributeType type, const TRichTextCharFormat& format, unsigned mask);
  TRichTextParaFormat SelectionParaFormat() const;
  // Changes each paragraph the selection touches by `change`, as one step.
  void ChangeParagraphs(const std::function<void(TRichTextParaFormat&)>& change, unsigned mask);
  // Rich text or plain text into the selection (clipboard, drop).
  void InsertMimeData(const QMimeData& data);
  void WidgetSelectionChanged();
  void DocumentChanged();
  void FlushNotifications();
  void SelectionMoved();
  // The selection as [start, start + length).
  void Select(Integer start, Integer length);
  void ApplyFontToDefaults();
  void SyncWidgetOptions();
  void SyncEditRect();
  folian::richtext::TRichEditWidget* Widget() const;
  // The owner in design state whose inside this control is, or null.
  TWinControl* DesignOwner() const;
  bool ForwardToDesignOwner(TMessage& message);

  std::unique_ptr<TRichTextDocument> document_;
  std::unique_ptr<TRichTextLayout> layout_;
  std::unique_ptr<TQtState> qt_;
  std::unique_ptr<TRichEditStrings> lines_;
  std::unique_ptr<TTextAttributes> selAttributes_;
  std::unique_ptr<TTextAttributes> defAttributes_;
  std::unique_ptr<TParaAttributes> paragraph_;
  bool plainText_ = false;
  bool readOnly_ = false;
  TAlignment alignment_ = taLeftJustify;
  TBorderStyle borderStyle_ = bsSingle;
  TScrollStyle scrollBars_ = ssNone;
  bool wordWrap_ = true;
  bool hasEditRect_ = false;
  TRect editRect_;
  int editLevel_ = 0;
  bool changePending_ = false;
  Integer reportedStart_ = 0;
  Integer reportedLength_ = 0;
};

template <typename T>
void TCustomRichEdit::PublishRichEdit(TPropertyBuilder<T>& p) {
  p.Property("Alignment", &TCustomRichEdit::Alignment, &TCustomRichEdit::SetAlignment).Default(taLeftJustify);
  p.Property("BorderStyle", &TCustomRichEdit::BorderStyle, &TCustomRichEdit::SetBorderStyle).Default(bsSingle);
  p.Property("Lines", &TCustomRichEdit::Lines);
  p.Property("PlainText", &TCustomRichEdit::PlainText, &TCustomRichEdit::SetPlainText).Default(false);
  p.Property("ReadOnly", &TCustomRichEdit::ReadOnly, &TCustomRichEdit::SetReadOnly).Default(false);
  p.Property("ScrollBars", &TCustomRichEdit::ScrollBars, &TCustomRichEdit::SetScrollBars).Default(ssNone);
  p.Property("WordWrap", &TCustomRichEdit::WordWrap, &TCustomRichEdit::SetWordWrap).Default(true);
  p.Property("OnChange", &TCustomRichEdit::OnChange);
  p.Property("OnSelectionChange", &TCustomRichEdit::OnSelectionChange);
}

class TRichEdit : public TCustomRichEdit {
  FOLIAN_CLASS(TRichEdit, TCustomRichEdit)

 public:
  explicit TRichEdit(TComponent* owner) : TCustomRichEdit(owner) {}
  static void DefineClass(TPropertyBuilder<TRichEdit>& p) { PublishRichEdit(p); }
};
