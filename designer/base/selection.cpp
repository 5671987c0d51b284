/*
 * Holds one handle object per selected control and keeps a band or report alone in the list. An
 * entry owns its handles, so removing it is all that deselecting takes.
 */
#include "designer/base/selection.h"

#include <string>

#include "engine/model/base_panel.h"
#include "platform/rtl/exceptions.h"

namespace {

bool IsPanel(const TControl* control) {
  return control != nullptr && control->InheritsFrom(TQRBasePanel::StaticClass());
}

}  // namespace

void TFolSelList::Add(TControl* control) {
  // A panel empties the list first, so the next test can only turn away other controls. Looking at
  // the front entry is enough, because a selected panel has no company.
  if (IsPanel(control)) Clear();
  if (!entries_.empty() && IsPanel(entries_.front()->Control())) return;
  entries_.push_back(std::make_unique<TGrabHandles>(control));
}

void TFolSelList::CheckIndex(Integer index) const {
  // With two entries, 0 and 1 pass while -1 and 2 raise.
  if (index < 0 || index >= Count()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

TGrabHandles* TFolSelList::Items(Integer index) const {
  CheckIndex(index);
  return entries_[index].get();
}

void TFolSelList::Delete(Integer index) {
  CheckIndex(index);
  entries_.erase(entries_.begin() + index);
}

Integer TFolSelList::IndexOfControl(const TControl* control) const {
  for (Integer i = 0; i < Count(); ++i)
    if (entries_[i]->Control() == control) return i;
  return -1;
}

void TFolSelList::UpdateAll() {
  for (const auto& entry : entries_) entry->UpdatePositions();
}

void TFolSelList::RecreateHandles() {
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) (*entry)->CreateHandleControls();
}

void TFolSelList::FreeHandles() {
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) (*entry)->FreeHandleControls();
}
