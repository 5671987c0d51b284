/*
 * Builds menu trees, reports their changes and runs their items. Each menu has a root item of its
 * own, and only that root points to the menu, so an item finds its menu by climbing its parents.
 * Changes of state go through Changed, changes of structure through Insert and Delete, and both
 * reach the virtual MenuChanged, which a main menu extends to refresh its forms. Items unlink
 * themselves from their parent when destroyed, and the loops that free sub-items rely on it.
 */
#include "platform/controls/menus.h"

#include <algorithm>

#include "platform/controls/application.h"
#include "platform/controls/control.h"
#include "platform/controls/control_drawing.h"
#include "platform/controls/form.h"
#include "platform/controls/qt_menus.h"
#include "platform/controls/screen.h"
#include "platform/rtl/string_utils.h"

// ---------------------------------------------------------------------------
// TMenuItem

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

TMenuItem::~TMenuItem() {
  // A freed sub-item takes itself out of its parent's items_, which is what ends the loop below.
  // Delete clears parent_, so an item that is already unlinked skips this step.
  if (parent_ != nullptr) parent_->Remove(this);
  while (!items_.empty()) items_.back()->Free();
}

void TMenuItem::DefineClass(TPropertyBuilder<TMenuItem>& p) {
  p.Property("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption);
  p.Property("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked).Default(false);
  p.Property("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled).Default(true);
  p.Property("GroupIndex", &TMenuItem::GroupIndex, &TMenuItem::SetGroupIndex).Default(0);
  p.Property("Hint", &TMenuItem::Hint, &TMenuItem::SetHint);
  p.Property("RadioItem", &TMenuItem::RadioItem, &TMenuItem::SetRadioItem).Default(false);
  p.Property("ShortCut", &TMenuItem::ShortCut, &TMenuItem::SetShortCut).Default(0);
  p.Property("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible).Default(true);
  p.Property("OnClick", &TMenuItem::OnClick);
}

void TMenuItem::BeforeDestruction() {
  if (parent_ != nullptr) parent_->Remove(this);
  TComponent::BeforeDestruction();
}

void TMenuItem::IndexError() { throw EMenuError("Menu index out of range"); }

void TMenuItem::Changed() {
  // An item outside any menu's tree changes without a report.
  if (TMenu* menu = GetParentMenu()) menu->MenuChanged(this, false);
}

void TMenuItem::SetCaption(const std::string& value) {
  if (value == caption_) return;
  caption_ = value;
  Changed();
}

void TMenuItem::SetChecked(bool value) {
  if (value == checked_) return;
  checked_ = value;
  // Only checking clears the others; unchecking can leave the group with none checked. The
  // siblings' fields are written directly, so the menu gets one report, with this item as the
  // source.
  if (value && radioItem_ && parent_ != nullptr)
    for (TMenuItem* sibling : parent_->items_)
      if (sibling != this && sibling->radioItem_ && sibling->groupIndex_ == groupIndex_) sibling->checked_ = false;
  Changed();
}

void TMenuItem::SetRadioItem(bool value) {
  if (value == radioItem_) return;
  radioItem_ = value;
  Changed();
}

void TMenuItem::SetGroupIndex(Integer value) {
  if (value == groupIndex_) return;
  groupIndex_ = value;
  Changed();
}

void TMenuItem::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  Changed();
}

void TMenuItem::SetVisible(bool value) {
  if (value == visible_) return;
  visible_ = value;
  Changed();
}

void TMenuItem::SetShortCut(TShortCut value) {
  if (value == shortCut_) return;
  shortCut_ = value;
  Changed();
}

TMenuItem* TMenuItem::Items(Integer index) const {
  if (index < 0 || index >= Count()) IndexError();
  return items_[static_cast<std::size_t>(index)];
}

Integer TMenuItem::IndexOf(const TMenuItem* item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : static_cast<Integer>(it - items_.begin());
}

Integer TMenuItem::MenuIndex() const { return parent_ != nullptr ? parent_->IndexOf(this) : -1; }

void TMenuItem::SetMenuIndex(Integer value) {
  if (parent_ == nullptr) return;
  TMenuItem* parent = parent_;
  // With 4 items, 9 is clamped to 3. Remove leaves 3 items, so Insert at 3 is still in range and
  // appends. Remove also clears parent_, hence the local copy.
  value = std::clamp<Integer>(value, 0, parent->Count() - 1);
  if (value == MenuIndex()) return;
  parent->Remove(this);
  parent->Insert(value, this);
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(Integer index, TMenuItem* item) {
  if (item == nullptr) return;
  // An item has one parent at most and must be removed before it goes elsewhere. An index equal to
  // Count() is valid and appends.
  if (item->parent_ != nullptr) throw EMenuError("Menu inserted twice");
  if (index < 0 || index > Count()) IndexError();
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
  if (TMenu* menu = GetParentMenu()) menu->MenuChanged(nullptr, true);
}

void TMenuItem::Delete(Integer index) {
  TMenuItem* item = Items(index);
  items_.erase(items_.begin() + index);
  item->parent_ = nullptr;
  if (TMenu* menu = GetParentMenu()) menu->MenuChanged(nullptr, true);
}

void TMenuItem::Remove(TMenuItem* item) {
  const Integer index = IndexOf(item);
  if (index < 0) throw EMenuError("Sub-menu is not in menu");
  Delete(index);
}

void TMenuItem::Clear() {
  while (!items_.empty()) items_.back()->Free();
}

TMenuItem* TMenuItem::Find(const std::string& caption) const {
  // Only direct sub-items are searched, and the first match wins.
  const std::string wanted = StripHotkey(caption);
  for (TMenuItem* item : items_)
    if (SameText(StripHotkey(item->caption_), wanted)) return item;
  return nullptr;
}

TMenu* TMenuItem::GetParentMenu() const {
  const TMenuItem* item = this;
  while (item->parent_ != nullptr) item = item->parent_;
  return item->menu_;
}

void TMenuItem::Click() {
  if (enabled_ && OnClick) OnClick(this);
}

TComponent* TMenuItem::GetParentComponent() const {
  // A top item names the menu instead of the root; SetParentComponent does the reverse and turns a
  // menu into its root.
  if (parent_ != nullptr && parent_->menu_ != nullptr) return parent_->menu_;
  return parent_;
}

void TMenuItem::SetParentComponent(TComponent* parent) {
  // The old link goes first because Insert throws for an item that still has a parent. A parent
  // that is null, or neither a menu nor an item, leaves this one detached.
  if (parent_ != nullptr) parent_->Remove(this);
  if (auto* menu = dynamic_cast<TMenu*>(parent))
    menu->Items()->Add(this);
  else if (auto* item = dynamic_cast<TMenuItem*>(parent))
    item->Add(this);
}

void TMenuItem::GetChildren(const TGetChildProc& proc, TComponent*) {
  // Walks a copy, so that proc can reorder or unlink items without upsetting the loop.
  for (TMenuItem* item : std::vector<TMenuItem*>(items_)) proc(item);
}

void TMenuItem::SetChildOrder(TComponent* child, int order) {
  if (auto* item = dynamic_cast<TMenuItem*>(child); item != nullptr && item->parent_ == this)
    item->SetMenuIndex(order);
}

// ---------------------------------------------------------------------------
// TMenu

TMenu::TMenu(TComponent* owner) : TComponent(owner), items_(Create<TMenuItem>(nullptr)) { items_->menu_ = this; }

// The root goes with items_, and sub-items freed then still report to MenuChanged. OnChange is
// declared before items_ and so is destroyed after it.
TMenu::~TMenu() = default;

void TMenu::MenuChanged(TMenuItem* source, bool rebuild) {
  if (OnChange) OnChange(this, source, rebuild);
}

TMenuItem* TMenu::FindShortCut(TShortCut shortCut) const {
  if (shortCut == scNone) return nullptr;
  std::vector<TMenuItem*> pending{items_.get()};
  while (!pending.empty()) {
    TMenuItem* item = pending.back();
    pending.pop_back();
    if (item != items_.get() && item->ShortCut() == shortCut) return item;
    // Pushed last to first, so that the stack gives menu order: A with sub-items A1 and A2,
    // followed by B, is visited as A, A1, A2, B.
    for (Integer i = item->Count() - 1; i >= 0; --i) pending.push_back(item->Items(i));
  }
  return nullptr;
}

bool TMenu::IsShortCut(Word key, TShiftState shift) {
  TMenuItem* item = FindShortCut(::ShortCut(key, shift));
  if (item == nullptr) return false;
  std::vector<TMenuItem*> chain;
  for (TMenuItem* i = item; i != nullptr && i != items_.get(); i = i->Parent()) chain.insert(chain.begin(), i);
  // The whole path is checked before any OnClick runs. Click tests the item's state again, so a
  // parent's handler can still disable the item; the result is true even then.
  for (TMenuItem* i : chain)
    if (!i->Enabled()) return false;
  // Parents first, so that a submenu can bring its items up to date.
  for (TMenuItem* i : chain) i->Click();
  return true;
}

void TMenu::GetChildren(const TGetChildProc& proc, TComponent* root) { items_->GetChildren(proc, root); }

void TMenu::SetChildOrder(TComponent* child, int order) { items_->SetChildOrder(child, order); }

// ---------------------------------------------------------------------------
// TMainMenu

TMainMenu::TMainMenu(TComponent* owner) : TMenu(owner) {
  // The handler captures this, so it must be removed before the menu is gone.
  InitializeApplication()->AddShortCutHandler(this, [this](Word key, TShiftState shift) {
    return IsShortCut(key, shift);
  });
}

TMainMenu::~TMainMenu() {
  if (Application != nullptr) Application->RemoveShortCutHandler(this);
}

void TMainMenu::BeforeDestruction() {
  if (Application != nullptr) Application->RemoveShortCutHandler(this);
  TMenu::BeforeDestruction();
}

void TMainMenu::MenuChanged(TMenuItem* source, bool rebuild) {
  TMenu::MenuChanged(source, rebuild);
  // A new caption on a top item goes on to the forms; one on an item deeper down ends here, after
  // OnChange.
  if (!rebuild && (source == nullptr || source->Parent() != Items())) return;
  if (Screen == nullptr) return;
  for (Integer i = 0; i < Screen->FormCount(); ++i)
    if (TForm* form = Screen->Forms(i); form->MenuComponent() == this) form->MenuBarChanged();
}

// ---------------------------------------------------------------------------
// TPopupMenu

TPopupMenu::TPopupMenu(TComponent* owner) : TMenu(owner) {
  // The initializer runs once, for the first popup menu. The handler is given the menu as an
  // argument, so it can serve them all.
  static const bool installed = [] {
    SetPopupMenuHandler([](TComponent* menu, TControl* control, TPoint screenPoint) {
      auto* popup = dynamic_cast<TPopupMenu*>(menu);
      if (popup == nullptr || !popup->AutoPopup()) return;
      popup->SetPopupComponent(control);
      popup->Popup(screenPoint.X, screenPoint.Y);
    });
    return true;
  }();
  (void)installed;
}

void TPopupMenu::DefineClass(TPropertyBuilder<TPopupMenu>& p) {
  p.Property("Alignment", &TPopupMenu::Alignment, &TPopupMenu::SetAlignment).Default(paLeft);
  p.Property("AutoPopup", &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup).Default(true);
  p.Property("OnPopup", &TPopupMenu::OnPopup);
}

void TPopupMenu::SetPopupComponent(TComponent* value) {
  if (value == popupComponent_) return;
  // Withdraws the request made on the old component. Notification clears the pointer if the
  // current one is freed first.
  if (popupComponent_ != nullptr) popupComponent_->RemoveFreeNotification(this);
  popupComponent_ = value;
  if (value != nullptr) value->FreeNotification(this);
}

void TPopupMenu::Notification(TComponent* component, TOperation operation) {
  TMenu::Notification(component, operation);
  if (operation == opRemove && component == popupComponent_) popupComponent_ = nullptr;
}

void TPopupMenu::Popup(Integer x, Integer y) {
  // Runs before the menu is shown, so that the handler can still adjust the items.
  if (OnPopup) OnPopup(this);
  folian::controls::ExecPopupMenu(*this, {x, y});
}
