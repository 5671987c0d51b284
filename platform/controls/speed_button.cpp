/*
 * Keeps a button's logical position (down_) apart from the look it shows (state_). The mouse
 * handlers move state_ during a press, settle it from down_ on release and then run the click.
 * Buttons of a group hold no list of each other: a change is broadcast through the parent as
 * CM_BUTTONPRESSED, and each receiver compares the group number and adjusts itself. Painting draws
 * the face first, which narrows the content rectangle, and then places glyph and caption in what
 * is left.
 */
#include "platform/controls/speed_button.h"

#include <algorithm>

#include "platform/controls/control_drawing.h"

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner), glyph_(std::make_unique<TBitmap>()) {
  SetControlStyle({csCaptureMouse, csDoubleClicks});
  SetBounds(0, 0, 23, 22);
  // A change of the bitmap recounts its glyphs and overwrites NumGlyphs, so a count chosen by hand
  // must be set after the picture.
  glyph_->OnChange = [this](TObject*) {
    numGlyphs_ = GlyphCountOf(*glyph_);
    Invalidate();
  };
}

TSpeedButton::~TSpeedButton() = default;

void TSpeedButton::DefineClass(TPropertyBuilder<TSpeedButton>& p) {
  // The defaults repeat the initial field values in the header; change both together.
  p.Property("AllowAllUp", &TSpeedButton::AllowAllUp, &TSpeedButton::SetAllowAllUp).Default(false);
  p.Property("Caption", &TControl::GetText, &TControl::SetText);
  p.Property("Down", &TSpeedButton::Down, &TSpeedButton::SetDown).Default(false);
  p.Property("Flat", &TSpeedButton::Flat, &TSpeedButton::SetFlat).Default(false);
  p.Property("Glyph", &TSpeedButton::Glyph);
  p.Property("GroupIndex", &TSpeedButton::GroupIndex, &TSpeedButton::SetGroupIndex).Default(0);
  p.Property("Layout", &TSpeedButton::Layout, &TSpeedButton::SetLayout).Default(blGlyphLeft);
  p.Property("Margin", &TSpeedButton::Margin, &TSpeedButton::SetMargin).Default(-1);
  p.Property("NumGlyphs", &TSpeedButton::NumGlyphs, &TSpeedButton::SetNumGlyphs).Default(1);
  p.Property("Spacing", &TSpeedButton::Spacing, &TSpeedButton::SetSpacing).Default(4);
}

// ---------------------------------------------------------------------------
// Down and groups

void TSpeedButton::SetDown(bool value) {
  if (groupIndex_ == 0) value = false;
  if (value == down_) return;
  // In a group that must keep one button down, only a sibling going down can raise this one, and
  // that happens in ButtonPressed without coming through here.
  if (down_ && !allowAllUp_) return;
  down_ = value;
  state_ = value ? bsExclusive : bsUp;
  Invalidate();
  // down_ must already be set here, because the siblings read it back from the sender. Raising a
  // button sends nothing, as it forces no other button up.
  if (value) UpdateExclusive();
}

void TSpeedButton::SetGroupIndex(Integer value) {
  if (value == groupIndex_) return;
  groupIndex_ = value;
  // A button that joins a group while down raises the one that was down there, and the group takes
  // over its AllowAllUp.
  UpdateExclusive();
}

void TSpeedButton::SetAllowAllUp(bool value) {
  if (value == allowAllUp_) return;
  allowAllUp_ = value;
  UpdateExclusive();
}

void TSpeedButton::UpdateExclusive() {
  if (groupIndex_ == 0 || Parent() == nullptr) return;
  // The message carries the group number and this button's address, so a receiver can skip other
  // groups and the sender can skip itself.
  TMessage message{CM_BUTTONPRESSED, static_cast<WPARAM>(groupIndex_), reinterpret_cast<LPARAM>(this), 0};
  Parent()->Broadcast(message);
}

void TSpeedButton::ButtonPressed(Integer groupIndex, TSpeedButton* sender) {
  if (groupIndex != groupIndex_ || sender == this) return;
  // The fields are written directly because SetDown would refuse to raise the button without
  // AllowAllUp.
  if (sender->Down() && down_) {
    down_ = false;
    state_ = bsUp;
    Invalidate();
  }
  // Copied even when the sender is up, since SetAllowAllUp reaches the group through this same
  // message.
  allowAllUp_ = sender->AllowAllUp();
}

void TSpeedButton::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_BUTTONPRESSED:
      ButtonPressed(static_cast<Integer>(message.WParam), reinterpret_cast<TSpeedButton*>(message.LParam));
      // The group message ends here, while the mouse messages below go on to the base class.
      return;
    case CM_MOUSEENTER:
      mouseInControl_ = true;
      // Only a flat, enabled button looks different under the mouse, so others need no repaint.
      if (flat_ && Enabled()) Invalidate();
      break;
    case CM_MOUSELEAVE:
      mouseInControl_ = false;
      if (flat_ && Enabled()) Invalidate();
      break;
    default:
      break;
  }
  TGraphicControl::Dispatch(message);
}

// ---------------------------------------------------------------------------
// Mouse

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  TGraphicControl::MouseDown(button, shift, x, y);
  if (button != mbLeft || !Enabled()) return;
  // A button that is already down keeps its bsExclusive look during the press.
  if (!down_) {
    state_ = bsDown;
    Invalidate();
  }
  dragging_ = true;
}

void TSpeedButton::MouseMove(TShiftState shift, Integer x, Integer y) {
  TGraphicControl::MouseMove(shift, x, y);
  if (!dragging_) return;
  // Dragging off the button lifts it and dragging back presses it again; a button that is down
  // looks the same in both places.
  const TButtonState next = PtInRect(ClientRect(), {x, y}) ? (down_ ? bsExclusive : bsDown)
                                                              : (down_ ? bsExclusive : bsUp);
  if (next != state_) {
    state_ = next;
    Invalidate();
  }
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  TGraphicControl::MouseUp(button, shift, x, y);
  if (!dragging_) return;
  dragging_ = false;
  const bool clicked = PtInRect(ClientRect(), {x, y});
  if (groupIndex_ == 0) {
    state_ = bsUp;
    // Drops the hover frame of a flat button after the press, until the next CM_MOUSEENTER.
    mouseInControl_ = false;
  } else if (clicked) {
    SetDown(!down_);
    // SetDown may have refused to raise the button, so the look follows down_ and not the value
    // asked for.
    state_ = down_ ? bsExclusive : bsUp;
  } else {
    state_ = down_ ? bsExclusive : bsUp;
  }
  Invalidate();
  // The click comes last, so its handler finds Down and the look already settled.
  if (clicked) Click();
}

// ---------------------------------------------------------------------------
// Look

void TSpeedButton::SetFlat(bool value) {
  if (value == flat_) return;
  flat_ = value;
  Invalidate();
}

void TSpeedButton::SetNumGlyphs(TNumGlyphs value) {
  value = std::clamp<TNumGlyphs>(value, 1, 4);
  if (value == numGlyphs_) return;
  numGlyphs_ = value;
  Invalidate();
}

void TSpeedButton::SetLayout(TButtonLayout value) {
  if (value == layout_) return;
  layout_ = value;
  Invalidate();
}

void TSpeedButton::SetMargin(Integer value) {
  if (value == margin_) return;
  margin_ = value;
  Invalidate();
}

void TSpeedButton::SetSpacing(Integer value) {
  if (value == spacing_) return;
  spacing_ = value;
  Invalidate();
}

void TSpeedButton::EnabledChanged() {
  // Disabling leaves down_ alone, so the look can be rebuilt from it when the button is enabled
  // again.
  state_ = !Enabled() ? bsDisabled : (down_ ? bsExclusive : bsUp);
  TGraphicControl::EnabledChanged();
}

namespace {

// The held-down face: a fine check of face and highlight.
void FillDither(TCanvas& canvas, const TRect& r) {
  const TColor face = ColorToRGB(clBtnFace), light = ColorToRGB(clBtnHighlight);
  for (Integer y = r.Top; y < r.Bottom; ++y)
    for (Integer x = r.Left; x < r.Right; ++x) canvas.SetPixel(x, y, (x + y) % 2 == 0 ? light : face);
}

}  // namespace

// Draws background and frame, and hands back in content the area inside them. Sunken and raised
// frames differ in which sides get the light colours. A flat button fills no background of its
// own, so the parent shows through unless the dither covers it.
void TSpeedButton::PaintFace(TRect& content) {
  TCanvas& canvas = *Canvas();
  const bool pressed = state_ == bsDown || state_ == bsExclusive;
  if (!flat_) {
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(clBtnFace);
    canvas.FillRect(content);
    if (pressed) {
      Frame3D(canvas, content, cl3DDkShadow, clBtnHighlight, 1);
      Frame3D(canvas, content, clBtnShadow, cl3DLight, 1);
    } else {
      Frame3D(canvas, content, clBtnHighlight, cl3DDkShadow, 1);
      Frame3D(canvas, content, cl3DLight, clBtnShadow, 1);
    }
  } else if (pressed) {
    Frame3D(canvas, content, clBtnShadow, clBtnHighlight, 1);
  } else if (mouseInControl_ && Enabled()) {
    Frame3D(canvas, content, clBtnHighlight, clBtnShadow, 1);
  } else {
    // Takes off the same one pixel as the flat frame would, so glyph and caption stay put when the
    // mouse enters.
    content = {content.Left + 1, content.Top + 1, content.Right - 1, content.Bottom - 1};
  }
  if (state_ == bsExclusive) FillDither(canvas, content);
}

void TSpeedButton::Paint() {
  // Brings the look in line with Enabled before anything is drawn from it.
  if (!Enabled())
    state_ = bsDisabled;
  else if (state_ == bsDisabled)
    state_ = down_ && groupIndex_ != 0 ? bsExclusive : bsUp;
  TCanvas& canvas = *Canvas();
  TRect content = ClientRect();
  PaintFace(content);
  // Moving the content one pixel right and down makes glyph and caption sink with the face.
  if (state_ == bsDown || state_ == bsExclusive) content = {content.Left + 1, content.Top + 1, content.Right + 1, content.Bottom + 1};

  canvas.SetFont(Font());
  const std::string caption = Text();
  TSize textSize{0, 0};
  if (!caption.empty()) {
    // DT_CALCRECT measures without drawing. With no caption the size stays zero, which later
    // switches the spacing off.
    TRect measure{0, 0, content.Width(), 0};
    DrawText(canvas, caption, measure, DT_CALCRECT | DT_SINGLELINE);
    textSize = {measure.Width(), measure.Height()};
  }
  const TSize glyphSize = GlyphSize(*glyph_, numGlyphs_);
  const bool horizontal = layout_ == blGlyphLeft || layout_ == blGlyphRight;
  const Integer avail = horizontal ? content.Width() : content.Height();
  const Integer glyphLen = horizontal ? glyphSize.cx : glyphSize.cy;
  const Integer textLen = horizontal ? textSize.cx : textSize.cy;
  const bool both = glyphLen > 0 && textLen > 0;
  Integer spacing = both ? spacing_ : 0;
  Integer margin = margin_;
  // With 100 pixels available, a glyph of 16 and a caption of 40, spacing 4 gives a margin of
  // (100-16-4-40)/2 = 20. Spacing -1 shares the 44 free pixels in three, so margin and spacing are
  // both 14. A fixed margin of 10 with spacing -1 leaves 34, half of it (17) between glyph and
  // caption.
  if (margin == -1) {
    if (spacing_ == -1 && both) {
      spacing = margin = (avail - glyphLen - textLen) / 3;
    } else {
      if (spacing < 0) spacing = 0;
      margin = (avail - glyphLen - spacing - textLen) / 2;
    }
  } else if (spacing_ == -1 && both) {
    spacing = (avail - margin - glyphLen - textLen) / 2;
  }
  // Positions along the layout's axis, then across it (centred).
  Integer glyphAt = 0, textAt = 0;
  const Integer start = horizontal ? content.Left : content.Top;
  const Integer end = horizontal ? content.Right : content.Bottom;
  if (layout_ == blGlyphLeft || layout_ == blGlyphTop) {
    glyphAt = start + margin;
    textAt = glyphAt + glyphLen + spacing;
  } else {
    // Mirrors the case above: the margin counts from the far edge, and the caption ends one
    // spacing before the glyph.
    glyphAt = end - margin - glyphLen;
    textAt = glyphAt - spacing - textLen;
  }
  const Integer across = horizontal ? content.Height() : content.Width();
  const Integer crossStart = horizontal ? content.Top : content.Left;
  const TPoint glyphPos = horizontal ? TPoint{glyphAt, crossStart + (across - glyphSize.cy) / 2}
                                     : TPoint{crossStart + (across - glyphSize.cx) / 2, glyphAt};
  DrawGlyph(canvas, *glyph_, numGlyphs_, state_, glyphPos.X, glyphPos.Y);

  if (caption.empty()) return;
  // Across the axis the rectangle spans the whole content, so the centring flags place the caption
  // there.
  TRect textRect = horizontal ? TRect{textAt, content.Top, textAt + textLen, content.Bottom}
                              : TRect{content.Left, textAt, content.Right, textAt + textLen};
  canvas.Brush()->SetStyle(bsClear);
  const Cardinal format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
  // Disabled text looks engraved: a light copy goes one pixel right and down, then the dark text
  // over it. In the other order the light copy would cover the dark one.
  if (state_ == bsDisabled) {
    TRect engraved{textRect.Left + 1, textRect.Top + 1, textRect.Right + 1, textRect.Bottom + 1};
    canvas.Font()->SetColor(clBtnHighlight);
    DrawText(canvas, caption, engraved, format);
    canvas.Font()->SetColor(clBtnShadow);
  }
  DrawText(canvas, caption, textRect, format);
}
