#pragma once
// TSpeedButton: a graphic button, usually with a glyph, that can stay down.
//
// Buttons of the same parent with the same non-zero GroupIndex form a group
// in which at most one is down; without AllowAllUp exactly one stays down
// once one was pressed (clicking the down button leaves it down). A click
// first changes Down, then runs OnClick. Setting Down in code fires nothing.
// A flat button shows its parent and draws a frame only while the mouse is
// over it or it is down.
#include <memory>

#include "platform/controls/buttons.h"
#include "platform/controls/custom_control.h"
#include "platform/controls/glyphs.h"

class TSpeedButton : public TGraphicControl {
  FOLIAN_CLASS(TSpeedButton, TGraphicControl)

 public:
  // 23 x 22.
  explicit TSpeedButton(TComponent* owner);
  ~TSpeedButton() override;
  static void DefineClass(TPropertyBuilder<TSpeedButton>& p);

  bool Down() const { return down_; }
  // Ignored for a button without a group; a down button of a group without
  // AllowAllUp cannot be raised.
  void SetDown(bool value);
  Integer GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(Integer value);
  // Shared by the group: setting it on one button sets it on all.
  bool AllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool value);
  bool Flat() const { return flat_; }
  void SetFlat(bool value);
  TBitmap* Glyph() const { return glyph_.get(); }
  void SetGlyph(TBitmap* value) { glyph_->Assign(value); }
  TNumGlyphs NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(TNumGlyphs value);
  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout value);
  // Space between the edge and the glyph; -1 centres glyph and caption.
  Integer Margin() const { return margin_; }
  void SetMargin(Integer value);
  // Space between glyph and caption; -1 spreads them evenly.
  Integer Spacing() const { return spacing_; }
  void SetSpacing(Integer value);
  // What the button shows now.
  TButtonState State() const { return state_; }
  bool MouseInControl() const { return mouseInControl_; }

  void Dispatch(TMessage& message) override;

 protected:
  void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void MouseMove(TShiftState shift, Integer x, Integer y) override;
  void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void Paint() override;
  void EnabledChanged() override;

 private:
  // Tells the other buttons of the group that this one went down (and its
  // AllowAllUp).
  void UpdateExclusive();
  void ButtonPressed(Integer groupIndex, TSpeedButton* sender);
  void PaintFace(TRect& content);

  std::unique_ptr<TBitmap> glyph_;
  TNumGlyphs numGlyphs_ = 1;
  TButtonLayout layout_ = blGlyphLeft;
  Integer margin_ = -1;
  Integer spacing_ = 4;
  Integer groupIndex_ = 0;
  bool down_ = false;
  bool allowAllUp_ = false;
  bool flat_ = false;
  bool dragging_ = false;
  bool mouseInControl_ = false;
  TButtonState state_ = bsUp;
};
