#pragma once
// Push buttons: TButton and TBitBtn (a button with a glyph, or of a stock
// kind such as OK or Cancel).
//
// Clicking a button (the user, Click in code, or Enter / Escape) first sets
// its form's ModalResult to the button's, then runs OnClick: so a button
// with a ModalResult closes a modal form. Enter clicks the focused button,
// or the Default button when the focused control is no button; Escape
// clicks the Cancel button.
#include <memory>

#include "platform/controls/win_control.h"
#include "platform/graphics/bitmap.h"

class TButton : public TWinControl {
  FOLIAN_CLASS(TButton, TWinControl)

 public:
  // 75 x 25, a tab stop.
  explicit TButton(TComponent* owner);
  static void DefineClass(TPropertyBuilder<TButton>& p);

  bool Default() const { return default_; }
  void SetDefault(bool value);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool value) { cancel_ = value; }
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult value) { modalResult_ = value; }

  void Click() override;
  void Dispatch(TMessage& message) override;

 protected:
  template <typename T>
  static void PublishButton(TPropertyBuilder<T>& p);
  QWidget* CreateWidget(QWidget* parentWidget, const TCreateParams& params) override;
  void CreateWnd() override;
  void TextChanged() override;
  void FontChanged() override;
  // Brings the widget in step with the caption and the options.
  virtual void SyncWidget();

 private:
  // Enter goes to this button: it is focused, or it is the default button
  // and the focused control is no button.
  bool TakesReturn() const;

  bool default_ = false;
  bool cancel_ = false;
  TModalResult modalResult_ = mrNone;
};

template <typename T>
void TButton::PublishButton(TPropertyBuilder<T>& p) {
  p.Property("Cancel", &TButton::Cancel, &TButton::SetCancel).Default(false);
  p.Property("Caption", &TControl::GetText, &TControl::SetText);
  p.Property("Default", &TButton::Default, &TButton::SetDefault).Default(false);
  p.Property("ModalResult", &TButton::ModalResult, &TButton::SetModalResult).Default(0);
}

FOLIAN_ENUM(TBitBtnKind, bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore,
            bkAll);
FOLIAN_ENUM(TButtonLayout, blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom);
using TNumGlyphs = Integer;

class TBitBtn : public TButton {
  FOLIAN_CLASS(TBitBtn, TButton)

 public:
  explicit TBitBtn(TComponent* owner);
  ~TBitBtn() override;
  static void DefineClass(TPropertyBuilder<TBitBtn>& p);

  // A stock kind sets the caption, ModalResult, Default (OK, Yes) and
  // Cancel (Cancel, No), and shows the kind's glyph unless Glyph is set.
  TBitBtnKind Kind() const { return kind_; }
  void SetKind(TBitBtnKind value);
  // A strip of NumGlyphs images: up, disabled, down, held down.
  TBitmap* Glyph() const { return glyph_.get(); }
  void SetGlyph(TBitmap* value) { glyph_->Assign(value); }
  TNumGlyphs NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(TNumGlyphs value);
  // The widget shows the glyph left of the caption whatever the layout.
  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout value) { layout_ = value; }
  Integer Margin() const { return margin_; }
  void SetMargin(Integer value) { margin_ = value; }
  Integer Spacing() const { return spacing_; }
  void SetSpacing(Integer value) { spacing_ = value; }

  // A Close button closes its form instead of running OnClick.
  void Click() override;

 protected:
  void SyncWidget() override;

 private:
  std::unique_ptr<TBitmap> glyph_;
  TBitBtnKind kind_ = bkCustom;
  TNumGlyphs numGlyphs_ = 1;
  TButtonLayout layout_ = blGlyphLeft;
  Integer margin_ = -1;
  Integer spacing_ = 4;
};
