/*
 * Paints an etched frame with a caption, and builds on it a group whose radio buttons mirror a
 * string list. A change to the list runs ItemsChanged, which limits the index and has
 * UpdateButtons match the buttons to the items before ArrangeButtons places them in columns.
 * During loading this waits for Loaded. Clicks come back through ButtonClick, which takes the
 * index from the button's place in buttons_, so that vector must keep the order of the items.
 */
#include "platform/controls/group_box.h"

#include <algorithm>

#include "platform/controls/control_drawing.h"
#include "platform/rtl/exceptions.h"

// ---------------------------------------------------------------------------
// TCustomGroupBox

TCustomGroupBox::TCustomGroupBox(TComponent* owner) : TCustomControl(owner) {
  SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks, csReplicatable});
  SetBounds(0, 0, 185, 105);
  SetParentColor(true);
}

Integer TCustomGroupBox::CaptionHeight() const {
  // Measures a digit rather than the caption, so an empty caption still reserves a line.
  Canvas()->SetFont(Font());
  return Canvas()->TextHeight("0");
}

void TCustomGroupBox::AdjustClientRect(TRect& rect) const {
  rect.Top += CaptionHeight();
  rect = {rect.Left + 2, rect.Top + 2, rect.Right - 2, rect.Bottom - 2};
}

void TCustomGroupBox::Paint() {
  TCanvas& canvas = *Canvas();
  canvas.SetFont(Font());
  const Integer height = canvas.TextHeight("0");
  // The etched frame: a highlight line one pixel below and right of the shadow.
  TRect frame{1, height / 2, Width(), Height()};
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(clBtnHighlight);
  canvas.FrameRect(frame);
  frame = {frame.Left - 1, frame.Top - 1, frame.Right - 1, frame.Bottom - 1};
  canvas.Brush()->SetColor(clBtnShadow);
  canvas.FrameRect(frame);
  const std::string caption = Text();
  if (caption.empty()) return;
  TRect r{8, 0, 8, height};
  // DT_CALCRECT draws nothing: it widens the empty r to fit the text, and the second call draws
  // into it.
  DrawText(canvas, caption, r, DT_LEFT | DT_SINGLELINE | DT_CALCRECT);
  canvas.Brush()->SetColor(Color());
  DrawText(canvas, caption, r, DT_LEFT | DT_SINGLELINE);
}

void TCustomGroupBox::TextChanged() {
  TCustomControl::TextChanged();
  Invalidate();
}

void TCustomGroupBox::FontChanged() {
  TCustomControl::FontChanged();
  // The caption height is part of AdjustClientRect, so aligned children must move when the font
  // changes.
  Realign();
  Invalidate();
}

// ---------------------------------------------------------------------------
// TCustomRadioGroup

TCustomRadioGroup::TCustomRadioGroup(TComponent* owner)
    : TCustomGroupBox(owner), items_(std::make_unique<TStringList>()) {
  SetControlStyle({csSetCaption, csDoubleClicks, csReplicatable});
  items_->OnChange = [this](TStrings*) { ItemsChanged(); };
}

// Detached first, so the list cannot call ItemsChanged on a group that is being destroyed.
TCustomRadioGroup::~TCustomRadioGroup() { items_->OnChange = nullptr; }

void TCustomRadioGroup::SetItems(TStrings* value) {
  if (value != nullptr) items_->Assign(*value);
}

TRadioButton* TCustomRadioGroup::Buttons(Integer index) const {
  if (index < 0 || index >= ButtonCount())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return buttons_[static_cast<std::size_t>(index)];
}

void TCustomRadioGroup::SetItemIndex(Integer value) {
  if (ComponentState().Contains(csLoading)) {
    // Kept without a range check, as the items may not be read yet; Loaded clamps it.
    itemIndex_ = value;
    return;
  }
  value = std::clamp<Integer>(value, -1, ButtonCount() - 1);
  if (value == itemIndex_) return;
  if (itemIndex_ >= 0) buttons_[static_cast<std::size_t>(itemIndex_)]->SetChecked(false);
  // Set before the new button is checked, so a click handler run by that check already sees the
  // new index.
  itemIndex_ = value;
  if (itemIndex_ >= 0) buttons_[static_cast<std::size_t>(itemIndex_)]->SetChecked(true);
}

void TCustomRadioGroup::SetColumns(Integer value) {
  value = std::clamp<Integer>(value, 1, 16);
  if (value == columns_) return;
  columns_ = value;
  ArrangeButtons();
  Invalidate();
}

void TCustomRadioGroup::ButtonClick(TObject* sender) {
  if (updating_) return;
  auto it = std::find(buttons_.begin(), buttons_.end(), sender);
  itemIndex_ = it == buttons_.end() ? -1 : static_cast<Integer>(it - buttons_.begin());
  Click();
}

void TCustomRadioGroup::ItemsChanged() {
  if (ComponentState().Contains(csLoading)) return;
  // An index of 4 with three items left becomes 2; an emptied list gives -1.
  if (itemIndex_ >= items_->Count()) itemIndex_ = items_->Count() - 1;
  UpdateButtons();
}

void TCustomRadioGroup::Loaded() {
  TCustomGroupBox::Loaded();
  itemIndex_ = std::clamp<Integer>(itemIndex_, -1, items_->Count() - 1);
  UpdateButtons();
}

void TCustomRadioGroup::UpdateButtons() {
  // Mutes ButtonClick, so the checks set below neither change itemIndex_ nor run the group's
  // Click.
  updating_ = true;
  const auto count = static_cast<std::size_t>(items_->Count());
  while (buttons_.size() > count) {
    TRadioButton* button = buttons_.back();
    buttons_.pop_back();
    button->Free();
  }
  while (buttons_.size() < count) {
    auto* button = Create<TRadioButton>(this);
    button->OnClick = [this](TObject* sender) { ButtonClick(sender); };
    if (ComponentState().Contains(csDesigning)) button->SetDesigning(true);
    button->SetParent(this);
    buttons_.push_back(button);
  }
  for (std::size_t i = 0; i < count; ++i) {
    buttons_[i]->SetCaption(items_->Get(static_cast<int>(i)));
    buttons_[i]->SetChecked(static_cast<Integer>(i) == itemIndex_);
  }
  updating_ = false;
  ArrangeButtons();
  Invalidate();
}

void TCustomRadioGroup::ArrangeButtons() {
  if (buttons_.empty()) return;
  const Integer textHeight = CaptionHeight();
  const auto count = static_cast<Integer>(buttons_.size());
  // Rounded up: 7 items in 3 columns give 3 rows, so item 5 lands in column 1, row 2, all counted
  // from 0.
  const Integer perColumn = (count + columns_ - 1) / columns_;
  const Integer buttonWidth = (Width() - 10) / columns_;
  const Integer space = Height() - textHeight - 5;
  const Integer buttonHeight = space / perColumn;
  // Half of the pixels left by the division go above the first row. With height 105 and a 13-pixel
  // line, 4 rows share 87 pixels at 21 each; 1 of the 3 spare makes the margin 15.
  const Integer topMargin = textHeight + 1 + (space % perColumn) / 2;
  for (Integer i = 0; i < count; ++i)
    buttons_[static_cast<std::size_t>(i)]->SetBounds((i / perColumn) * buttonWidth + 8,
                                                     (i % perColumn) * buttonHeight + topMargin, buttonWidth,
                                                     buttonHeight);
}

void TCustomRadioGroup::Resize() {
  TCustomGroupBox::Resize();
  ArrangeButtons();
}

void TCustomRadioGroup::FontChanged() {
  TCustomGroupBox::FontChanged();
  ArrangeButtons();
}

void TCustomRadioGroup::GetChildren(const TGetChildProc&, TComponent*) {}
