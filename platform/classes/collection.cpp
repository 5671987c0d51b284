/*
 * Keeps items and their collection linked in both directions and reports changes through Update.
 * SetCollection is the path for joining, moving and leaving; an item's destructor uses it too, so
 * freeing an item also takes it off the list. While the update count is above zero notifications
 * are held back, and the EndUpdate that brings it to zero sends a single Update(nullptr).
 */
#include "platform/classes/collection.h"

#include <algorithm>

// TCollectionItem

TCollectionItem::TCollectionItem(TCollection* collection) { SetCollection(collection); }

TCollectionItem::~TCollectionItem() { SetCollection(nullptr); }

void TCollectionItem::SetCollection(TCollection* collection) {
  if (collection == collection_) return;
  if (collection_ != nullptr) collection_->RemoveItem(this);
  if (collection != nullptr) collection->InsertItem(this);
}

int TCollectionItem::Index() const {
  if (collection_ == nullptr) return -1;
  const auto& items = collection_->items_;
  return static_cast<int>(std::find(items.begin(), items.end(), this) - items.begin());
}

void TCollectionItem::SetIndex(int index) {
  if (collection_ == nullptr) return;
  auto& items = collection_->items_;
  int current = Index();
  index = std::clamp(index, 0, static_cast<int>(items.size()) - 1);
  if (index == current) return;
  // The index is the final position, counted after removal: moving A to 2 in A, B, C leaves B, C,
  // then appends A. An index of 9 would be clamped to 2 as well.
  items.erase(items.begin() + current);
  items.insert(items.begin() + index, this);
  Changed(true);
}

TPersistent* TCollectionItem::GetOwner() { return collection_; }

void TCollectionItem::Changed(bool allItems) {
  if (collection_ != nullptr) collection_->ItemChanged(allItems ? nullptr : this);
}

// TCollection

TCollection::TCollection(TPersistent* owner, TClass itemClass, ItemFactory factory)
    : owner_(owner), itemClass_(itemClass), factory_(std::move(factory)) {}

TCollection::~TCollection() {
  ++updateCount_;  // no Update calls while going
  Clear();
}

TCollectionItem* TCollection::Items(int index) const {
  if (index < 0 || index >= Count()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return items_[static_cast<std::size_t>(index)];
}

TCollectionItem* TCollection::FindItemID(int id) const {
  for (TCollectionItem* item : items_)
    if (item->id_ == id) return item;
  return nullptr;
}

TCollectionItem* TCollection::Add() {
  TCollectionItem* item = factory_(this);
  // A factory may already have attached the item through its constructor; attaching here covers
  // those that did not.
  if (item->collection_ != this) item->SetCollection(this);
  return item;
}

// Outside an update block, this notifies once for the addition and again if the item then moves
// from the end.
TCollectionItem* TCollection::Insert(int index) {
  TCollectionItem* item = Add();
  item->SetIndex(index);
  return item;
}

void TCollection::Delete(int index) { Items(index)->Free(); }

void TCollection::Clear() {
  if (items_.empty()) return;
  // Each Free shortens the list through the item's destructor, which is what ends the loop; taking
  // the last item avoids shifting the others.
  BeginUpdate();
  while (!items_.empty()) items_.back()->Free();
  EndUpdate();
}

void TCollection::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TCollection*>(source);
  if (other == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  // Clear would otherwise free the very items about to be copied.
  if (other == this) return;
  BeginUpdate();
  try {
    Clear();
    for (TCollectionItem* item : other->items_) Add()->Assign(item);
  } catch (...) {
    // Balances BeginUpdate so later notifications are not blocked; items copied before the failure
    // stay.
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TCollection::EndUpdate() {
  if (updateCount_ > 0 && --updateCount_ == 0) Changed();
}

void TCollection::Changed() {
  if (updateCount_ == 0) Update(nullptr);
}

void TCollection::InsertItem(TCollectionItem* item) {
  items_.push_back(item);
  item->collection_ = this;
  // Every insertion takes a new id, so an item moved to another collection does not keep its old
  // one.
  item->id_ = nextId_++;
  Changed();
}

void TCollection::RemoveItem(TCollectionItem* item) {
  std::erase(items_, item);
  item->collection_ = nullptr;
  Changed();
}

void TCollection::ItemChanged(TCollectionItem* item) {
  if (updateCount_ == 0) Update(item);
}
