/*
 * Keeps the tree of owned components and tells its members who joins and leaves. A child's owner_
 * and its owner's components_ change together in Insert and Remove, while InsertComponent,
 * RemoveComponent and InsertComponents add the checks and notifications. A second web,
 * freeNotifies_, links pairs of components across trees. ReleaseLinks undoes both, from
 * BeforeDestruction or else from the destructor, which then frees the children.
 */
#include "platform/classes/component.h"

#include <algorithm>

#include "platform/classes/component_lookup.h"
#include "platform/classes/reader.h"
#include "platform/classes/writer.h"
#include "platform/rtl/string_utils.h"

namespace {

void EraseFrom(std::vector<TComponent*>& list, TComponent* component) {
  list.erase(std::remove(list.begin(), list.end(), component), list.end());
}

}  // namespace

bool TComponent::TextLess::operator()(std::string_view a, std::string_view b) const {
  return CompareText(a, b) < 0;
}

TComponent::TComponent(TComponent* owner) {
  // The owner sends opInsert from here, before any derived constructor has run: name_ is still
  // empty, so it cannot clash, and handlers may use the new object only as a TComponent.
  if (owner != nullptr) owner->InsertComponent(this);
}

TComponent::~TComponent() {
  ReleaseLinks();
  DestroyComponents();
}

void TComponent::DefineClass(TPropertyBuilder<TComponent>& p) {
  p.Property("Name", &TComponent::name_, &TComponent::SetName).NotStored();
  p.Property("Tag", &TComponent::tag_).Default(0);
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return components_[static_cast<std::size_t>(index)];
}

int TComponent::ComponentIndex() const {
  if (owner_ == nullptr) return -1;
  const auto& siblings = owner_->components_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void TComponent::SetComponentIndex(int index) {
  if (owner_ == nullptr) return;
  auto& siblings = owner_->components_;
  int current = ComponentIndex();
  // The index is the final place: in A, B, C, moving A to 5 clamps to 2, the erase leaves B, C,
  // and the insert at 2 gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (index == current) return;
  siblings.erase(siblings.begin() + current);
  siblings.insert(siblings.begin() + index, this);
}

void TComponent::SetName(const std::string& name) {
  if (name == name_) return;
  if (!name.empty() && !IsValidIdent(name)) throw EComponentError("'" + name + "' is not a valid component name");
  if (owner_ != nullptr)
    owner_->ValidateRename(this, name_, name);
  else
    ValidateRename(nullptr, name_, name);
  ChangeName(name);
}

void TComponent::ValidateRename(TComponent* component, const std::string& currentName, const std::string& newName) {
  if (component == nullptr || SameText(currentName, newName) || component->owner_ != this) return;
  TComponent* holder = FindComponent(newName);
  if (holder != nullptr && holder != component)
    throw EComponentError("A component named " + newName + " already exists");
}

void TComponent::SetDesigning(bool designing, bool setChildren) {
  SetStateFlag(csDesigning, designing);
  if (setChildren)
    for (TComponent* child : components_) child->SetDesigning(designing, true);
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (TComponent* c : components_)
    if (SameText(c->name_, name)) return c;
  return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
  if (component == nullptr || component->owner_ == this) return;
  // A component found on the way up would become its own ancestor, and walks such as Notification
  // would not end. The checks come before the old owner is touched, so a raise here leaves both
  // trees unchanged.
  for (TComponent* o = this; o != nullptr; o = o->owner_)
    if (o == component) throw EComponentError("A component cannot own itself");
  if (FindComponent(component->name_) != nullptr)
    throw EComponentError("A component named " + component->name_ + " already exists");
  if (component->owner_ != nullptr) component->owner_->RemoveComponent(component);
  Insert(component);
  if (state_.Contains(csDesigning)) component->SetDesigning(true);
  Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  if (component == nullptr || component->owner_ != this) return;
  // Sent before the release, so the component is still in the list and hears of its own removal.
  Notification(component, opRemove);
  Remove(component);
}

void TComponent::InsertComponents(std::span<TComponent* const> set) {
  const auto inSet = [set](const TComponent* c) { return std::find(set.begin(), set.end(), c) != set.end(); };
  for (auto member = set.begin(); member != set.end(); ++member) {
    TComponent* c = *member;
    for (TComponent* o = this; o != nullptr; o = o->owner_)
      if (o == c) throw EComponentError("A component cannot own itself");
    const TComponent* taken = FindComponent(c->name_);
    // Looks only at the members before this one, so none clashes with itself: Query1 followed by
    // QUERY1 raises at the second.
    const bool takenInSet = std::any_of(set.begin(), member, [c](const TComponent* earlier) {
      return !c->name_.empty() && SameText(earlier->name_, c->name_);
    });
    if ((taken != nullptr && !inSet(taken)) || takenInSet)
      throw EComponentError("A component named " + c->name_ + " already exists");
  }
  // Tells the components of `owner` outside the set; a handler may free
  // some, so walk by index from the end.
  const auto tellOthers = [&inSet](TComponent* owner, TComponent* c, TOperation operation) {
    for (std::size_t i = owner->components_.size(); i > 0; --i) {
      if (i > owner->components_.size()) continue;
      TComponent* other = owner->components_[i - 1];
      if (!inSet(other)) other->Notification(c, operation);
    }
  };
  // Unlike InsertComponent, this notifies the owned components directly and does not call
  // Notification on the two owners themselves.
  for (TComponent* c : set) {
    if (c->owner_ == this) continue;
    if (TComponent* old = c->owner_) {
      tellOthers(old, c, opRemove);
      old->Remove(c);
    }
    Insert(c);
    if (state_.Contains(csDesigning)) c->SetDesigning(true);
    tellOthers(this, c, opInsert);
  }
}

void TComponent::Insert(TComponent* component) {
  components_.push_back(component);
  component->owner_ = this;
}

void TComponent::Remove(TComponent* component) {
  EraseFrom(components_, component);
  component->owner_ = nullptr;
}

void TComponent::DestroyComponents() {
  // Each child is detached before Free, so its own ReleaseLinks finds no owner to call back. The
  // list is read afresh each time, since freeing one child may free others.
  while (!components_.empty()) {
    TComponent* last = components_.back();
    // A component that others watch through free notifications leaves with
    // the owner's notifications; the rest leave quietly.
    if (last->state_.Contains(csFreeNotification))
      RemoveComponent(last);
    else
      Remove(last);
    last->Free();
  }
}

// The link is entered on both sides, at most once each, so whichever component goes first can take
// itself out of the other's list.
void TComponent::FreeNotification(TComponent* component) {
  if (component == nullptr || component == this) return;
  if (std::find(freeNotifies_.begin(), freeNotifies_.end(), component) == freeNotifies_.end())
    freeNotifies_.push_back(component);
  if (std::find(component->freeNotifies_.begin(), component->freeNotifies_.end(), this) ==
      component->freeNotifies_.end())
    component->freeNotifies_.push_back(this);
  state_.Include(csFreeNotification);
  component->state_.Include(csFreeNotification);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  if (component == nullptr) return;
  EraseFrom(freeNotifies_, component);
  EraseFrom(component->freeNotifies_, this);
  if (freeNotifies_.empty()) state_.Exclude(csFreeNotification);
  if (component->freeNotifies_.empty()) component->state_.Exclude(csFreeNotification);
}

const std::any* TComponent::FindEventHandler(std::string_view name) const {
  auto it = eventHandlers_.find(name);
  return it == eventHandlers_.end() ? nullptr : &it->second;
}

void TComponent::Loaded() { state_.Exclude(csLoading); }

// An override must call the base, or the components it owns hear nothing and the link to the
// removed one stays.
void TComponent::Notification(TComponent* component, TOperation operation) {
  if (operation == opRemove && component != nullptr) RemoveFreeNotification(component);
  // A handler may free components of this owner: walk by index, from the end.
  for (std::size_t i = components_.size(); i > 0; --i) {
    // A handler can shrink the list by more than one: if the call for i = 5 leaves 2 entries, 4
    // and 3 are skipped and i = 2 reads the last one.
    if (i > components_.size()) continue;
    components_[i - 1]->Notification(component, operation);
  }
}

void TComponent::ReadState(TReader& reader) {
  if (reader.Parent() != nullptr) SetParentComponent(reader.Parent());
  reader.ReadData(this);
}

void TComponent::WriteState(TWriter& writer) { writer.WriteData(this); }

void TComponent::Destroying() {
  if (state_.Contains(csDestroying)) return;
  state_.Include(csDestroying);
  for (TComponent* child : components_) child->Destroying();
}

void TComponent::BeforeDestruction() {
  Destroying();
  ReleaseLinks();
}

void TComponent::ReleaseLinks() {
  if (linksReleased_) return;
  // Set first, because a handler called below may lead back here.
  linksReleased_ = true;
  Destroying();
  while (!freeNotifies_.empty()) {
    TComponent* client = freeNotifies_.back();
    // Both ends of the link are cut before the call, so the handler may free the client; the loop
    // then looks at the list again.
    freeNotifies_.pop_back();
    EraseFrom(client->freeNotifies_, this);
    client->Notification(this, opRemove);
  }
  RemoveGlobalRoot(this);
  // A client under the same owner hears opRemove a second time through this call, so handlers must
  // bear a repeat.
  if (owner_ != nullptr) owner_->RemoveComponent(this);
}

void TComponent::SetStateFlag(TComponentStateFlag flag, bool on) {
  if (on)
    state_.Include(flag);
  else
    state_.Exclude(flag);
}
