/*
 * Appends a band and then its chain of child bands to the ordered list, with a member set that
 * bars duplicates and ends a looping chain.
 */
#include "engine/model/band_list_builder.h"

#include "engine/model/band.h"
#include "engine/model/child_band.h"

void TQRBandListBuilder::AppendBandChain(TQRCustomBand* band) {
  if (band == nullptr || band->ComponentState().Contains(csDestroying) || Contains(band)) return;
  list_.push_back(band);
  members_.insert(band);
  for (TQRCustomBand* child = band->ChildBand(); child != nullptr && !Contains(child); child = child->ChildBand()) {
    list_.push_back(child);
    members_.insert(child);
  }
}
