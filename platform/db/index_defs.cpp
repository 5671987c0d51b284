/*
 * Reloads a table's index definitions and looks them up by position or name.
 */
#include "platform/db/index_defs.h"

#include "platform/db/table.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_utils.h"

void TIndexDefs::Update() {
  // Emptied first, so entries from an earlier read don't stay beside the new ones.
  items_.clear();
  table_->ReadIndexDefs(*this);
}

const TIndexDef& TIndexDefs::Items(int index) const {
  if (index < 0 || index >= Count()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return items_[static_cast<std::size_t>(index)];
}

int TIndexDefs::IndexOf(std::string_view name) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(items_[static_cast<std::size_t>(i)].Name(), name)) return i;
  return -1;
}
