#pragma once
// What a metafile player left out of the pages it played, counted per
// record type, so a caller can tell a complete page from one that lost
// records instead of losing them silently.
#include <map>

#include "platform/rtl/types.h"

struct TSkippedRecords {
  // Records that failed their checks: they claim more than they hold.
  std::map<LongWord, Cardinal> refused;
  // Records of kinds the player does not draw, unknown kinds among them.
  std::map<LongWord, Cardinal> notDrawn;

  bool Empty() const { return refused.empty() && notDrawn.empty(); }
};
