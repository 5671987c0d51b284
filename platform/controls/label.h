#pragma once
// TCustomLabel and TLabel: a caption drawn on the parent. AutoSize fits the
// control to the text (the width too unless WordWrap); Transparent shows the
// parent through; "&" marks an accelerator that gives the focus to
// FocusControl.
#include "platform/controls/custom_control.h"

FOLIAN_ENUM(TTextLayout, tlTop, tlCenter, tlBottom);

class TCustomLabel : public TGraphicControl {
  FOLIAN_CLASS(TCustomLabel, TGraphicControl)

 public:
  // 65 x 17, AutoSize, accelerators shown, clBtnFace, parent's colour.
  explicit TCustomLabel(TComponent* owner);

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool value);
  bool Transparent() const { return TransparentStyle(); }
  void SetTransparent(bool value) { SetTransparentStyle(value); }
  bool ShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool value);
  TTextLayout Layout() const { return layout_; }
  void SetLayout(TTextLayout value);
  TWinControl* FocusControl() const { return focusControl_; }
  void SetFocusControl(TWinControl* value);

  void Notification(TComponent* component, TOperation operation) override;
  void Loaded() override;
  void Dispatch(TMessage& message) override;

 protected:
  template <typename T>
  static void PublishLabel(TPropertyBuilder<T>& p);
  void Paint() override;
  void TextChanged() override;
  void FontChanged() override;
  // Fits the bounds to the text when AutoSize.
  void AdjustBounds();
  // The DrawText flags of the label's settings.
  Cardinal TextFormat() const;

 private:
  TAlignment alignment_ = taLeftJustify;
  bool autoSize_ = true;
  bool wordWrap_ = false;
  bool showAccelChar_ = true;
  TTextLayout layout_ = tlTop;
  TWinControl* focusControl_ = nullptr;
};

template <typename T>
void TCustomLabel::PublishLabel(TPropertyBuilder<T>& p) {
  p.Property("Alignment", &TCustomLabel::Alignment, &TCustomLabel::SetAlignment).Default(taLeftJustify);
  p.Property("AutoSize", &TCustomLabel::AutoSize, &TCustomLabel::SetAutoSize).Default(true);
  p.Property("Caption", &TControl::GetText, &TControl::SetText);
  p.Property("FocusControl", &TCustomLabel::FocusControl, &TCustomLabel::SetFocusControl);
  p.Property("Layout", &TCustomLabel::Layout, &TCustomLabel::SetLayout).Default(tlTop);
  p.Property("ShowAccelChar", &TCustomLabel::ShowAccelChar, &TCustomLabel::SetShowAccelChar).Default(true);
  p.Property("Transparent", &TCustomLabel::Transparent, &TCustomLabel::SetTransparent).Default(false);
  p.Property("WordWrap", &TCustomLabel::WordWrap, &TCustomLabel::SetWordWrap).Default(false);
}

class TLabel : public TCustomLabel {
  FOLIAN_CLASS(TLabel, TCustomLabel)

 public:
  explicit TLabel(TComponent* owner) : TCustomLabel(owner) {}
  static void DefineClass(TPropertyBuilder<TLabel>& p) { PublishLabel(p); }
};
