#pragma once
// Edit controls: TCustomEdit with TEdit and TMaskEdit (one line of text),
// TCustomMemo with TMemo (lines of text, kept in Lines).
//
// The text and the selection are the control's own state, so an edit works
// without a window; its widget follows the state, and what the user types
// comes back into it. As in the class library, OnChange fires whenever the
// text changes: typed by the user, or set in code (Text, Lines, SelText,
// clipboard operations); setting the text it already has fires nothing.
// Setting the text in code clears Modified and puts the caret at the start;
// the user's edits set Modified.
//
// Positions (SelStart, SelLength) count UTF-16 units of Text; in a memo a
// line end counts as two (CR LF), as Text holds it.
#include <memory>
#include <string>

#include "platform/controls/win_control.h"
#include "platform/rtl/string_list.h"

class QLineEdit;

FOLIAN_ENUM(TScrollStyle, ssNone, ssHorizontal, ssVertical, ssBoth);

class TCustomEdit : public TWinControl {
  FOLIAN_CLASS(TCustomEdit, TWinControl)

 public:
  // 121 x 21, clWindow, a tab stop with a single border.
  explicit TCustomEdit(TComponent* owner);
  ~TCustomEdit() override;

  // The longest text the user may type; 0 for no limit.
  Integer MaxLength() const { return maxLength_; }
  void SetMaxLength(Integer value);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle value);
  bool Modified() const { return modified_; }
  void SetModified(bool value) { modified_ = value; }
  // Not '\0': the characters typed are hidden (the widget shows its own
  // mask character), and the text cannot be copied or cut to the clipboard.
  char PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(char value);

  Integer SelStart() const { return selStart_; }
  // Moves the caret there, leaving nothing selected.
  void SetSelStart(Integer value);
  Integer SelLength() const { return selLength_; }
  void SetSelLength(Integer value);
  std::string SelText() const;
  // Replaces the selection; the caret follows the new text.
  void SetSelText(const std::string& value);
  void SelectAll();
  void ClearSelection() { SetSelText(""); }
  void Clear() { SetText(""); }
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();

  TNotifyEvent OnChange;

 protected:
  template <typename T>
  static void PublishEdit(TPropertyBuilder<T>& p);
  // OnChange.
  virtual void Change();
  void TextChanged() override;
  void FontChanged() override;
  void ColorChanged() override;
  QWidget* CreateWidget(QWidget* parentWidget, const TCreateParams& params) override;
  void CreateWnd() override;

  // Bring the widget in step with the text, the selection and the options;
  // the base works on the QLineEdit that LineEdit gives.
  virtual void SyncWidgetText();
  virtual void SyncWidgetSelection();
  virtual void SyncWidgetOptions();
  // The line edit of the widget; null without a window.
  virtual QLineEdit* LineEdit() const;
  // Wires a line edit's user edits and selection back to the control.
  void ConnectLineEdit(QLineEdit& edit);
  // What the user did in the widget.
  void UserEdited(const std::string& text);
  void UserSelected(Integer start, Integer length);
  // The text is being pushed into the widget: its signals are ours.
  bool SyncingWidget() const { return syncing_ > 0; }

  class SyncScope {
   public:
    explicit SyncScope(TCustomEdit& edit) : edit_(edit) { ++edit_.syncing_; }
    ~SyncScope() { --edit_.syncing_; }
    SyncScope(const SyncScope&) = delete;
    SyncScope& operator=(const SyncScope&) = delete;

   private:
    TCustomEdit& edit_;
  };

 private:
  void ClampSelection();

  Integer maxLength_ = 0;
  bool readOnly_ = false;
  TBorderStyle borderStyle_ = bsSingle;
  char passwordChar_ = '\0';
  bool modified_ = false;
  Integer selStart_ = 0;
  Integer selLength_ = 0;
  bool userEdit_ = false;
  int syncing_ = 0;
};

template <typename T>
void TCustomEdit::PublishEdit(TPropertyBuilder<T>& p) {
  p.Property("BorderStyle", &TCustomEdit::BorderStyle, &TCustomEdit::SetBorderStyle).Default(bsSingle);
  p.Property("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength).Default(0);
  p.Property("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly).Default(false);
  p.Property("OnChange", &TCustomEdit::OnChange);
}

class TEdit : public TCustomEdit {
  FOLIAN_CLASS(TEdit, TCustomEdit)

 public:
  explicit TEdit(TComponent* owner) : TCustomEdit(owner) {}
  static void DefineClass(TPropertyBuilder<TEdit>& p);
};

// An edit with an edit mask. The mask is kept and streamed; the text is not
// checked against it (the program's masked edits have no mask).
class TMaskEdit : public TCustomEdit {
  FOLIAN_CLASS(TMaskEdit, TCustomEdit)

 public:
  explicit TMaskEdit(TComponent* owner) : TCustomEdit(owner) {}
  static void DefineClass(TPropertyBuilder<TMaskEdit>& p);

  const std::string& EditMask() const { return editMask_; }
  void SetEditMask(const std::string& value) { editMask_ = value; }

 private:
  std::string editMask_;
};

class TCustomMemo : public TCustomEdit {
  FOLIAN_CLASS(TCustomMemo, TCustomEdit)

 public:
  // 185 x 89, word wrap, no scroll bars, Return makes a new line.
  explicit TCustomMemo(TComponent* owner);
  ~TCustomMemo() override;

  // The text line by line; changing it changes Text (and fires OnChange).
  TStrings* Lines() const { return lines_.get(); }
  void SetLines(TStrings* value);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool value);
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle value);
  bool WantReturns() const { return wantReturns_; }
  void SetWantReturns(bool value) { wantReturns_ = value; }
  bool WantTabs() const { return wantTabs_; }
  void SetWantTabs(bool value) { wantTabs_ = value; }

  // Line ends become CR LF.
  void SetText(const std::string& value) override;
  void Dispatch(TMessage& message) override;

 protected:
  template <typename T>
  static void PublishMemo(TPropertyBuilder<T>& p);
  QWidget* CreateWidget(QWidget* parentWidget, const TCreateParams& params) override;
  void SyncWidgetText() override;
  void SyncWidgetSelection() override;
  void SyncWidgetOptions() override;
  QLineEdit* LineEdit() const override { return nullptr; }

 private:
  std::unique_ptr<TStrings> lines_;
  bool wordWrap_ = true;
  TScrollStyle scrollBars_ = ssNone;
  bool wantReturns_ = true;
  bool wantTabs_ = false;
};

template <typename T>
void TCustomMemo::PublishMemo(TPropertyBuilder<T>& p) {
  PublishEdit(p);
  p.Property("Lines", &TCustomMemo::Lines);
  p.Property("ScrollBars", &TCustomMemo::ScrollBars, &TCustomMemo::SetScrollBars).Default(ssNone);
  p.Property("WantReturns", &TCustomMemo::WantReturns, &TCustomMemo::SetWantReturns).Default(true);
  p.Property("WantTabs", &TCustomMemo::WantTabs, &TCustomMemo::SetWantTabs).Default(false);
  p.Property("WordWrap", &TCustomMemo::WordWrap, &TCustomMemo::SetWordWrap).Default(true);
}

class TMemo : public TCustomMemo {
  FOLIAN_CLASS(TMemo, TCustomMemo)

 public:
  explicit TMemo(TComponent* owner) : TCustomMemo(owner) {}
  static void DefineClass(TPropertyBuilder<TMemo>& p) { PublishMemo(p); }
};
