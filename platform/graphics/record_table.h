#pragma once
// Platform-internal: what the EMF and WMF players share in dispatching
// records: a table from record type to handler, and the counting of the
// records a page leaves out.
#include <array>
#include <cstddef>

#include "platform/graphics/skipped_records.h"
#include "platform/rtl/exceptions.h"

namespace folian::graphics {

template <typename Handler>
struct RecordEntry {
  LongWord type;
  Handler play;
};

// The handlers by record type, for types below kTypes.
template <typename Handler, std::size_t kTypes>
struct RecordTable {
  std::array<Handler, kTypes> byType{};
  // None for a type the table leaves out.
  constexpr Handler Find(LongWord type) const { return type < kTypes ? byType[type] : nullptr; }
};

template <std::size_t kTypes, typename Handler, std::size_t n>
constexpr RecordTable<Handler, kTypes> MakeRecordTable(const RecordEntry<Handler> (&entries)[n]) {
  RecordTable<Handler, kTypes> table;
  for (const RecordEntry<Handler>& entry : entries) table.byType[entry.type] = entry.play;
  return table;
}

// Plays a record of `type` through `play` when its kind is `drawn`; what is
// not drawn, and a record that raises EInvalidGraphic, is counted instead.
template <typename Play>
void PlayCounted(LongWord type, bool drawn, TSkippedRecords& skipped, Play play) {
  if (!drawn) {
    ++skipped.notDrawn[type];
    return;
  }
  try {
    play();
  } catch (const EInvalidGraphic&) {
    ++skipped.refused[type];
  }
}

}  // namespace folian::graphics
