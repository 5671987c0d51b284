/*
 * Builds a palette page out of small flat buttons and keeps them laid out as the page is resized
 * or scrolled. Entries are appended to one ordered list, and a layout pass, run from alignment and
 * from the scroll buttons, decides which of them show and where they stand. The choice lives in
 * the buttons' own down state: a click records whether Shift was held, and that flag later decides
 * whether the arrow returns.
 */
#include "shell/vcl_bar.h"

#include <algorithm>

#include "designer/texts/key_state.h"
#include "platform/controls/message_dialogs.h"
#include "platform/controls/shapes.h"
#include "platform/controls/speed_button.h"
#include "platform/graphics/bitmap.h"
#include "platform/rtl/exceptions.h"

namespace {

constexpr Integer kSelectionGroup = 255;
constexpr Integer kGapWidth = 10;
constexpr Integer kButtonTop = 2;
constexpr Integer kButtonSize = 28;

// A missing bitmap is reported and swallowed here, so MakeButton still goes on to give the button
// its parent and return it.
void LoadGlyphOrSay(TSpeedButton& button, const std::string& resourceName) {
  try {
    button.Glyph()->LoadFromResourceName(resourceName);
    button.Invalidate();
  } catch (const Exception&) {
    ShowMessage("BITMAP " + resourceName + " not found in resource");
  }
}

}  // namespace

TFolVCLBar::TFolVCLBar(TComponent* owner) : TTabSheet(owner) {}

void TFolVCLBar::AfterConstruction() {
  TTabSheet::AfterConstruction();
  arrowButton_ = MakeButton("BARROW", 5, kButtonSize);
  arrowButton_->SetHint("Arrow");
  arrowButton_->SetGroupIndex(kSelectionGroup);
  arrowButton_->SetDown(true);
  leftButton_ = MakeButton("BLEFT", 34, 16);
  leftButton_->SetHint("Left");
  leftButton_->SetEnabled(false);
  leftButton_->OnClick = [this](TObject*) { ScrollLeftClick(); };
  rightButton_ = MakeButton("BRIGHT", Width() - 20, 16);
  rightButton_->SetHint("Right");
  rightButton_->SetEnabled(false);
  rightButton_->OnClick = [this](TObject*) { ScrollRightClick(); };
}

TSpeedButton* TFolVCLBar::MakeButton(const std::string& resourceName, Integer left, Integer width) {
  auto* button = Create<TSpeedButton>(this);
  button->SetBounds(left, kButtonTop, width, kButtonSize);
  button->SetFlat(true);
  LoadGlyphOrSay(*button, resourceName);
  button->SetParent(this);
  return button;
}

TSpeedButton* TFolVCLBar::AddClassButton(const std::string& className) {
  TSpeedButton* button = MakeButton(className, NextButtonLeft(), kButtonSize);
  // Drops the first letter of the class name for the hint: "TButton" gives "Button". The min keeps
  // an empty name from throwing, since substr raises when the start lies past the end.
  button->SetHint(className.substr(std::min<std::size_t>(1, className.size())));
  button->SetName("VCL_" + className);
  button->SetGroupIndex(kSelectionGroup);
  button->OnClick = [this](TObject*) { keepSelection_ = IsShiftDown(); };
  buttonList_.push_back(button);
  // Asks to be told when the button is freed, so that Notification can take its pointer out of the
  // list.
  FreeNotification(button);
  return button;
}

void TFolVCLBar::AddGap() { buttonList_.push_back(nullptr); }

void TFolVCLBar::AddSeparator() {
  auto* bevel = Create<TBevel>(this);
  bevel->SetBounds(NextButtonLeft(), kButtonTop, 5, kButtonSize);
  bevel->SetShape(bsLeftLine);
  bevel->SetParent(this);
  buttonList_.push_back(bevel);
  FreeNotification(bevel);
}

// Walks back over trailing gaps to the last real entry. After a button at 53, 28 wide, and one gap
// the result is 10 + 53 + 28 + 1 = 92; with no real entry it is 53 plus the gaps.
Integer TFolVCLBar::NextButtonLeft() const {
  Integer gaps = 0;
  for (auto it = buttonList_.rbegin(); it != buttonList_.rend(); ++it) {
    if (*it != nullptr) return gaps + (*it)->Left() + (*it)->Width() + 1;
    gaps += kGapWidth;
  }
  return firstButtonLeft_ + gaps;
}

std::string TFolVCLBar::GetSelectedClassName() const {
  for (TControl* entry : buttonList_) {
    auto* button = ObjectAs<TSpeedButton>(entry);
    // Cuts the four characters of "VCL_" that AddClassButton put before the class name.
    if (button != nullptr && button->Down()) return button->Name().substr(4);
  }
  return "";
}

void TFolVCLBar::SelectArrow() { arrowButton_->SetDown(true); }

void TFolVCLBar::ResetToArrow() {
  if (!keepSelection_) arrowButton_->SetDown(true);
}

void TFolVCLBar::LayoutButtons() {
  // Alignment can run before AfterConstruction has made the three buttons, or after Notification
  // has cleared one.
  if (arrowButton_ == nullptr || leftButton_ == nullptr || rightButton_ == nullptr) return;
  rightButton_->SetLeft(Width() - 20);
  Integer x = firstButtonLeft_;
  arrowButton_->SetGroupIndex(kSelectionGroup);
  leftButton_->SetEnabled(firstVisible_ > 0);
  rightButton_->SetEnabled(false);
  const auto count = static_cast<Integer>(buttonList_.size());
  for (Integer i = 0; i < std::min(firstVisible_, count); ++i) {
    if (buttonList_[i] != nullptr) buttonList_[i]->SetVisible(false);
  }
  for (Integer i = firstVisible_; i < count; ++i) {
    TControl* entry = buttonList_[i];
    if (entry == nullptr) {
      x += kGapWidth;
      continue;
    }
    entry->SetLeft(x);
    x += entry->Width();
    const bool fits = entry->Left() + entry->Width() <= rightButton_->Left();
    entry->SetVisible(fits);
    // x has already moved past this entry, so the ones after it start beyond the limit and are
    // hidden as well.
    if (!fits) rightButton_->SetEnabled(true);
  }
}

void TFolVCLBar::ScrollLeftClick() {
  if (firstVisible_ <= 0) return;
  --firstVisible_;
  LayoutButtons();
  Invalidate();
}

void TFolVCLBar::ScrollRightClick() {
  ++firstVisible_;
  LayoutButtons();
  Invalidate();
}

void TFolVCLBar::AlignControls(TControl* control, TRect& rect) {
  LayoutButtons();
  TTabSheet::AlignControls(control, rect);
}

void TFolVCLBar::Notification(TComponent* component, TOperation operation) {
  TTabSheet::Notification(component, operation);
  if (operation != opRemove) return;
  std::erase(buttonList_, component);
  if (component == arrowButton_) arrowButton_ = nullptr;
  if (component == leftButton_) leftButton_ = nullptr;
  if (component == rightButton_) rightButton_ = nullptr;
}
