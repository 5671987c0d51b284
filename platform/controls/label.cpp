/*
 * Keeps a caption's settings, measures the text to size the control, and paints it on the parent.
 * Setters return early on an unchanged value, then call AdjustBounds if the text's size may change
 * and Invalidate if its look does. Measuring and painting share TextFormat, so the measured size
 * matches what is drawn. An accelerator arrives through Dispatch and moves the focus to another
 * control.
 */
#include "platform/controls/label.h"

#include "platform/controls/control_drawing.h"

TCustomLabel::TCustomLabel(TComponent* owner) : TGraphicControl(owner) {
  SetControlStyle(ControlStyle() + TControlStyle{csOpaque, csReplicatable});
  SetBounds(Left(), Top(), 65, 17);
}



void TCustomLabel::SetAlignment(TAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  Invalidate();
}

void TCustomLabel::SetAutoSize(bool value) {
  if (value == autoSize_) return;
  autoSize_ = value;
  AdjustBounds();
}

void TCustomLabel::SetWordWrap(bool value) {
  if (value == wordWrap_) return;
  wordWrap_ = value;
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool value) {
  if (value == showAccelChar_) return;
  showAccelChar_ = value;
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::SetLayout(TTextLayout value) {
  if (value == layout_) return;
  layout_ = value;
  Invalidate();
}

void TCustomLabel::SetFocusControl(TWinControl* value) {
  if (value == focusControl_) return;
  focusControl_ = value;
  // Asks for the opRemove notice that lets Notification clear the pointer before it dangles.
  if (value != nullptr) value->FreeNotification(this);
}

void TCustomLabel::Notification(TComponent* component, TOperation operation) {
  TGraphicControl::Notification(component, operation);
  if (operation == opRemove && component == focusControl_) focusControl_ = nullptr;
}

void TCustomLabel::Loaded() {
  TGraphicControl::Loaded();
  // AdjustBounds does nothing while properties are being read, so the size is settled here once.
  AdjustBounds();
}

Cardinal TCustomLabel::TextFormat() const {
  Cardinal format = DT_EXPANDTABS | DrawTextAlignment(alignment_);
  if (wordWrap_) format |= DT_WORDBREAK;
  if (!showAccelChar_) format |= DT_NOPREFIX;
  return format;
}

void TCustomLabel::AdjustBounds() {
  if (!autoSize_ || ComponentState().Contains(csLoading) || ComponentState().Contains(csReading)) return;
  TCanvas& canvas = *Canvas();
  canvas.SetFont(Font());
  std::string text = GetText();
  // An empty caption still has the height of a line.
  if (text.empty() || (showAccelChar_ && text == "&")) text += ' ';
  // The current width goes in as the wrapping width; DT_CALCRECT draws nothing and only changes
  // rect.
  TRect rect = ClientRect();
  DrawText(canvas, text, rect, TextFormat() | DT_CALCRECT);
  Integer left = Left();
  // Keeps the right edge in place: at Left 10 and Width 65, text 40 wide moves Left to 35.
  if (alignment_ == taRightJustify) left += Width() - rect.Right;
  SetBounds(left, Top(), rect.Right, rect.Bottom);
}

void TCustomLabel::Paint() {
  TCanvas& canvas = *Canvas();
  const TRect client = ClientRect();
  if (!Transparent()) {
    canvas.Brush()->SetColor(Color());
    canvas.Brush()->SetStyle(bsSolid);
    canvas.FillRect(client);
  }
  canvas.Brush()->SetStyle(bsClear);
  canvas.SetFont(Font());
  if (!Enabled()) canvas.Font()->SetColor(clGrayText);
  TRect rect = client;
  if (layout_ != tlTop) {
    TRect measured = client;
    DrawText(canvas, GetText(), measured, TextFormat() | DT_CALCRECT);
    // With a client height of 40 and text 16 high, spare is 24: tlCenter shifts by 12, tlBottom by
    // 24. Taller text gives a negative shift and starts above the client area.
    const Integer spare = client.Height() - measured.Height();
    const Integer shift = layout_ == tlBottom ? spare : spare / 2;
    rect.Top += shift;
  }
  DrawText(canvas, GetText(), rect, TextFormat());
}

void TCustomLabel::TextChanged() {
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::FontChanged() {
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::Dispatch(TMessage& message) {
  if (message.Msg == CM_DIALOGCHAR && focusControl_ != nullptr && Enabled() && showAccelChar_ &&
      IsAccel(static_cast<char>(message.WParam & 0xFF), GetText()) && focusControl_->CanFocus()) {
    focusControl_->SetFocus();
    // A nonzero result marks the key as handled; the base class does not see the message.
    message.Result = 1;
    return;
  }
  TGraphicControl::Dispatch(message);
}
