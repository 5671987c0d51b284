#pragma once
// Windows that scroll their children: TScrollingWinControl (the base of
// forms and scroll boxes) with its two TControlScrollBar objects, and
// TScrollBox.
//
// A scroll bar shows while its Range exceeds the client size; its Position
// scrolls the children (ScrollBy). With AutoScroll the range follows the
// children's extent.
#include "platform/classes/persistent.h"
#include "platform/controls/win_control.h"

class TScrollingWinControl;

FOLIAN_ENUM(TScrollBarKind, sbHorizontal, sbVertical);

class TControlScrollBar : public TPersistent {
  FOLIAN_CLASS(TControlScrollBar, TPersistent)

 public:
  TControlScrollBar(TScrollingWinControl& control, TScrollBarKind kind);
  static void DefineClass(TPropertyBuilder<TControlScrollBar>& p);
  void Assign(TPersistent* source) override;

  TScrollBarKind Kind() const { return kind_; }
  Integer Increment() const { return increment_; }
  void SetIncrement(Integer value) { increment_ = value; }
  Integer Margin() const { return margin_; }
  void SetMargin(Integer value) { margin_ = value; }
  // 0 .. Range - client size; setting it scrolls the children.
  Integer Position() const { return position_; }
  void SetPosition(Integer value);
  Integer Range() const { return range_; }
  void SetRange(Integer value);
  // With Tracking the children follow the thumb while it is dragged.
  bool Tracking() const { return tracking_; }
  void SetTracking(bool value) { tracking_ = value; }
  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  // Shown: Visible and a range beyond the client size.
  bool IsScrollBarVisible() const;
  // The largest position.
  Integer MaxPosition() const;

  TPersistent* GetOwner() override;

 private:
  friend class TScrollingWinControl;
  Integer ClientSize() const;
  TScrollingWinControl& control_;
  TScrollBarKind kind_;
  Integer increment_ = 8;
  Integer margin_ = 0;
  Integer position_ = 0;
  Integer range_ = 0;
  bool tracking_ = false;
  bool visible_ = true;
};

class TScrollingWinControl : public TWinControl {
  FOLIAN_CLASS(TScrollingWinControl, TWinControl)

 public:
  explicit TScrollingWinControl(TComponent* owner);
  ~TScrollingWinControl() override;
  static void DefineClass(TPropertyBuilder<TScrollingWinControl>& p);

  TControlScrollBar* HorzScrollBar() const { return horz_.get(); }
  TControlScrollBar* VertScrollBar() const { return vert_.get(); }
  bool AutoScroll() const { return autoScroll_; }
  void SetAutoScroll(bool value);
  // Scrolls so that the control is inside the client area.
  void ScrollInView(TControl* control);

  // Less the shown scroll bars.
  TRect ClientRect() const override;
  void AlignControls(TControl* control, TRect& rect) override;

  // The width of a scroll bar.
  static constexpr Integer kScrollBarSize = 16;

 protected:
  // Recomputes the ranges from the children (AutoScroll) and updates the
  // scroll bars of the widget.
  void UpdateScrollBars();
  // The client rectangle before the scroll bars are taken off it.
  virtual TRect ClientRectWithoutScrollBars() const { return TControl::ClientRect(); }
  void CreateWnd() override;

 private:
  friend class TControlScrollBar;
  void ScrollBarChanged(TControlScrollBar& bar);
  std::unique_ptr<TControlScrollBar> horz_;
  std::unique_ptr<TControlScrollBar> vert_;
  bool autoScroll_ = true;
  bool updatingBars_ = false;
};

class TScrollBox : public TScrollingWinControl {
  FOLIAN_CLASS(TScrollBox, TScrollingWinControl)

 public:
  explicit TScrollBox(TComponent* owner);
  static void DefineClass(TPropertyBuilder<TScrollBox>& p);

  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle value);

 protected:
  TRect ClientRectWithoutScrollBars() const override;
  void PaintNonClient(HDC dc) override;

 public:
  TPoint ClientOffset() const override;

 private:
  TBorderStyle borderStyle_ = bsSingle;
};
