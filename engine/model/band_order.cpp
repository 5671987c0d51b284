// The report's band list and design layout: which bands print in which
// order, and how the design view stacks them.
#include <algorithm>
#include <unordered_set>

#include "engine/model/band.h"
#include "engine/model/band_list_builder.h"
#include "engine/model/child_band.h"
#include "engine/model/controller.h"
#include "engine/model/page.h"
#include "engine/model/report.h"

namespace {

// The type a band is laid out as: a child band takes the type of the first
// band up its chain that is not a child band.
TQRBandType LayoutType(const TQRCustomBand* band) {
  std::unordered_set<const TQRCustomBand*> seen;
  while (auto* child = dynamic_cast<const TQRChildBand*>(band)) {
    if (child->ParentBand() == nullptr || !seen.insert(child).second) return rbChild;
    band = child->ParentBand();
  }
  return band->BandType();
}

bool SpansFullWidth(TQRBandType type) {
  return type == rbTitle || type == rbPageHeader || type == rbPageFooter || type == rbSummary || type == rbOverlay;
}

}  // namespace

TQRCustomBand* TQRReport::BandListItem(Integer index) const {
  return index >= 0 && index < BandCount() ? bandList_[static_cast<std::size_t>(index)] : nullptr;
}

TQRCustomBand* TQRReport::FindBand(TQRBandType type) const {
  auto found = std::find_if(bandList_.begin(), bandList_.end(),
                            [type](const TQRCustomBand* band) { return band->BandType() == type; });
  return found != bandList_.end() ? *found : nullptr;
}

void TQRReport::AddBand(TQRCustomBand* band) {
  if (band == nullptr || std::find(bandList_.begin(), bandList_.end(), band) != bandList_.end()) return;
  bandList_.push_back(band);
  SortBands();
  SetBandValues();
}

void TQRReport::RemoveBand(TQRCustomBand* band) {
  auto found = std::find(bandList_.begin(), bandList_.end(), band);
  if (found == bandList_.end()) return;
  // Also while the report goes: its release of the bands walks this list.
  bandList_.erase(found);
  if (IsDestroying()) return;
  SortBands();
  SetBandValues();
}

void TQRReport::SortBands() {
  // Sorting keeps the bands, so they are counted once for both.
  CountChildBands();
  if (IsLoading()) return;
  controller_->SetDetail(FindBand(rbDetail));
  controller_->SetHeader(FindBand(rbTitle));
  controller_->SetFooter(FindBand(rbSummary));
  controller_->BuildTree();

  TQRBandListBuilder list;
  auto appendAll = [&](TQRBandType type) {
    for (TQRCustomBand* band : bandList_)
      if (band->BandType() == type) list.AppendBandChain(band);
  };
  appendAll(rbPageHeader);
  appendAll(rbTitle);
  appendAll(rbColumnHeader);
  controller_->CollectBands(list);
  appendAll(rbPageFooter);
  for (TQRCustomBand* band : bandList_) list.AppendBandChain(band);
  bandList_ = list.Take();
  // The controller's tree can bring in bands outside the report's own
  // controls (a damaged file puts a group beside the report it names as
  // master): the report hears of every listed band's going.
  for (TQRCustomBand* band : bandList_) band->FreeNotification(this);
}

void TQRReport::CountChildBands() {
  childBandCount_ = static_cast<Integer>(std::count_if(bandList_.begin(), bandList_.end(), [](TQRCustomBand* band) {
    return ObjectAs<TQRChildBand>(band) != nullptr;
  }));
}

void TQRReport::SetBandValues() {
  if (IsLoading() || IsDestroying() || page_ == nullptr) return;
  const TQRUnit remembered = Units();
  SetUnits(TQRUnit::Pixels);
  try {
    LayOutBands();
  } catch (...) {
    SetUnits(remembered);
    throw;
  }
  SetUnits(remembered);
}

void TQRReport::LayOutBands() {
  // In 64 bits, clamped where a control takes it: lengths read from a file
  // may be absurd, and must not overflow.
  const Int64 columns = page_->Columns();
  const Int64 fullWidth = Int64{Width()} - RoundToInteger(page_->LeftMargin() + page_->RightMargin());
  const Int64 columnWidth = (fullWidth - Int64{RoundToInteger(page_->ColumnSpace())} * (columns - 1)) / columns;
  const Integer left = RoundToInteger(page_->LeftMargin());
  Int64 y = RoundToInteger(page_->TopMargin());
  for (Integer i = 0; i < BandCount(); ++i) {
    TQRCustomBand* band = BandListItem(i);
    if (band == nullptr || band->ComponentState().Contains(csDestroying)) continue;
    band->SetInLayout(true);
    band->SetBounds(left, RoundToInteger(static_cast<Extended>(y)), band->Width(), band->Height());
    y += band->Height();
    band->Size()->SetWidth(static_cast<Extended>(SpansFullWidth(LayoutType(band)) ? fullWidth : columnWidth));
    band->SetInLayout(false);
  }
}
