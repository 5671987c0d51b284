/*
 * Applies edits to the string list and tells the view what happened, each edit bracketed by
 * Changing and Changed. The list is edited before the view is called, so a view that reads the
 * items from its callback finds the new state. Exchanges, moves and sorting are reported as a
 * reset that keeps the items, not one by one.
 */
#include "platform/controls/list_items.h"

namespace folian::controls {

template <typename F>
void TListItems::Change(F&& change) {
  Changing();
  change();
  Changed();
}

void TListItems::Put(int index, const std::string& s) {
  Change([&] {
    list_.Put(index, s);
    view_.ItemChanged(index);
  });
}

int TListItems::AddObject(const std::string& s, TObject* object) {
  const int before = list_.Count();
  int index = -1;
  Change([&] {
    index = list_.AddObject(s, object);
    // When sorted, the list picks the position, so the view gets the index the list returned.
    if (list_.Count() > before) view_.ItemInserted(index);
  });
  return index;
}

void TListItems::InsertObject(int index, const std::string& s, TObject* object) {
  Change([&] {
    list_.InsertObject(index, s, object);
    view_.ItemInserted(index);
  });
}

void TListItems::Delete(int index) {
  Change([&] {
    list_.Delete(index);
    view_.ItemDeleted(index);
  });
}

void TListItems::Clear() {
  Change([&] {
    list_.Clear();
    view_.ItemsReset(true);
  });
}

void TListItems::Exchange(int index1, int index2) {
  Change([&] {
    list_.Exchange(index1, index2);
    view_.ItemsReset(false);
  });
}

void TListItems::Move(int curIndex, int newIndex) {
  Change([&] {
    list_.Move(curIndex, newIndex);
    view_.ItemsReset(false);
  });
}

void TListItems::SetSorted(bool value) {
  if (value == list_.Sorted()) return;
  Change([&] {
    list_.SetSorted(value);
    view_.ItemsReset(false);
  });
}

}  // namespace folian::controls
