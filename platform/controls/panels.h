#pragma once
// TCustomPanel and TPanel: an opaque container with an outer and an inner
// bevel, a border between them, and a caption drawn in the middle.
#include "platform/controls/custom_control.h"

class TCustomPanel : public TCustomControl {
  FOLIAN_CLASS(TCustomPanel, TCustomControl)

 public:
  // 185 x 41, clBtnFace, raised outer bevel, caption centred.
  explicit TCustomPanel(TComponent* owner);

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut value);
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut value);
  TBevelWidth BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(TBevelWidth value);
  TBorderWidth BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(TBorderWidth value);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle value);
  bool FullRepaint() const { return fullRepaint_; }
  void SetFullRepaint(bool value) { fullRepaint_ = value; }
  bool Locked() const { return locked_; }
  void SetLocked(bool value) { locked_ = value; }

  // The children are aligned inside the bevels and the border.
  void AdjustClientRect(TRect& rect) const override;
  TRect ClientRect() const override;
  TPoint ClientOffset() const override;

 protected:
  // Publishes the panel's properties for the classes built on it.
  template <typename T>
  static void PublishPanel(TPropertyBuilder<T>& p);
  void Paint() override;
  void PaintNonClient(HDC dc) override;
  void TextChanged() override;

 private:
  // Width of the single border outside the client area (bsSingle).
  Integer BorderEdge() const { return borderStyle_ == bsSingle ? 1 : 0; }
  void Changed();

  TAlignment alignment_ = taCenter;
  TBevelCut bevelInner_ = bvNone;
  TBevelCut bevelOuter_ = bvRaised;
  TBevelWidth bevelWidth_ = 1;
  TBorderWidth borderWidth_ = 0;
  TBorderStyle borderStyle_ = bsNone;
  bool fullRepaint_ = true;
  bool locked_ = false;
};

template <typename T>
void TCustomPanel::PublishPanel(TPropertyBuilder<T>& p) {
  p.Property("Alignment", &TCustomPanel::Alignment, &TCustomPanel::SetAlignment).Default(taCenter);
  p.Property("BevelInner", &TCustomPanel::BevelInner, &TCustomPanel::SetBevelInner).Default(bvNone);
  p.Property("BevelOuter", &TCustomPanel::BevelOuter, &TCustomPanel::SetBevelOuter).Default(bvRaised);
  p.Property("BevelWidth", &TCustomPanel::BevelWidth, &TCustomPanel::SetBevelWidth).Default(1);
  p.Property("BorderWidth", &TCustomPanel::BorderWidth, &TCustomPanel::SetBorderWidth).Default(0);
  p.Property("BorderStyle", &TCustomPanel::BorderStyle, &TCustomPanel::SetBorderStyle).Default(bsNone);
  p.Property("Caption", &TControl::GetText, &TControl::SetText);
  p.Property("FullRepaint", &TCustomPanel::FullRepaint, &TCustomPanel::SetFullRepaint).Default(true);
  p.Property("Locked", &TCustomPanel::Locked, &TCustomPanel::SetLocked).Default(false);
}

class TPanel : public TCustomPanel {
  FOLIAN_CLASS(TPanel, TCustomPanel)

 public:
  explicit TPanel(TComponent* owner) : TCustomPanel(owner) {}
  static void DefineClass(TPropertyBuilder<TPanel>& p) { PublishPanel(p); }
};
