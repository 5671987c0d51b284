/*
 * Keeps untyped pointers in a vector and never frees what they point to, so the caller still owns
 * the items. Access by index goes through CheckIndex before the vector is touched, and searches
 * compare addresses, not contents.
 */
#include "platform/rtl/list.h"

#include <algorithm>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/merge_sort.h"

void TList::CheckIndex(int index) const {
  if (index < 0 || index >= Count())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

void* TList::Items(int index) const {
  CheckIndex(index);
  return items_[static_cast<std::size_t>(index)];
}

void TList::Put(int index, void* item) {
  CheckIndex(index);
  items_[static_cast<std::size_t>(index)] = item;
}

int TList::Add(void* item) {
  items_.push_back(item);
  return Count() - 1;
}

// An index equal to Count() is accepted too and appends the item.
void TList::Insert(int index, void* item) {
  if (index != Count()) CheckIndex(index);
  items_.insert(items_.begin() + index, item);
}

void TList::Delete(int index) {
  CheckIndex(index);
  items_.erase(items_.begin() + index);
}

int TList::IndexOf(const void* item) const {
  auto found = std::find(items_.begin(), items_.end(), item);
  return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

int TList::Remove(void* item) {
  int index = IndexOf(item);
  if (index >= 0) Delete(index);
  return index;
}

void* TList::Extract(void* item) {
  return Remove(item) >= 0 ? item : nullptr;
}

void TList::Clear() { items_.clear(); }

void TList::Exchange(int index1, int index2) {
  CheckIndex(index1);
  CheckIndex(index2);
  std::swap(items_[static_cast<std::size_t>(index1)], items_[static_cast<std::size_t>(index2)]);
}

// newIndex is the item's place after the move, counted once it has been taken out. With A B C D,
// Move(0, 2) leaves B C D and then inserts at 2, giving B C A D.
void TList::Move(int curIndex, int newIndex) {
  if (curIndex == newIndex) return;
  CheckIndex(curIndex);
  CheckIndex(newIndex);
  void* item = items_[static_cast<std::size_t>(curIndex)];
  items_.erase(items_.begin() + curIndex);
  items_.insert(items_.begin() + newIndex, item);
}

void TList::Sort(const TListSortCompare& compare) {
  rtl_detail::StableSortBy(items_, [&](std::size_t a, std::size_t b) { return compare(items_[a], items_[b]) < 0; });
}

void* TList::First() const { return Items(0); }

// On an empty list this asks for index -1, so it raises EListError instead of returning null.
void* TList::Last() const { return Items(Count() - 1); }
