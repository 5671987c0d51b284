/*
 * Builds and removes the bands attached to a plain band or a sub-detail, and fills the drop-downs
 * that offer component names. The two switches compare the wanted state with the present one
 * first, so repeated calls change nothing. A sub-detail's header and footer share one code path,
 * which picks its getter and setter from a table.
 */
#include "designer/panels/band_structure.h"

#include "designer/base/design_form.h"
#include "designer/widgets/drop_down.h"
#include "engine/model/band.h"
#include "engine/model/child_band.h"
#include "engine/model/component_names.h"
#include "engine/model/sub_detail.h"

namespace {

// Member pointers to the getter and setter of one band slot.
struct TSubDetailLink {
  TQRCustomBand* (TQRSubDetail::*get)() const;
  void (TQRSubDetail::*set)(TQRCustomBand*);
};

// Indexed by TSubDetailBand.
constexpr TSubDetailLink kLinks[] = {
    {&TQRSubDetail::HeaderBand, &TQRSubDetail::SetHeaderBand},
    {&TQRSubDetail::FooterBand, &TQRSubDetail::SetFooterBand},
};

// A sub-detail named "QRSubDetail1" gives "RSubDetail1Header"; an empty name skips substr(1),
// which would throw, and gives "Header".
std::string SubDetailBandBase(const TQRSubDetail& subDetail) {
  const std::string& name = subDetail.Name();
  return (name.empty() ? name : name.substr(1)) + "Header";
}

}  // namespace

void SwitchChildBand(TQRCustomBand& band, bool on) {
  if (band.HasChild() == on) return;
  band.SetHasChild(on);
  if (on) SetControlDesigning(band.ChildBand());
}

void SwitchSubDetailBand(TQRSubDetail& subDetail, TSubDetailBand which, bool on) {
  const TSubDetailLink& link = kLinks[static_cast<int>(which)];
  TQRCustomBand* current = (subDetail.*link.get)();
  if ((current != nullptr) == on) return;
  if (!on) {
    (subDetail.*link.set)(nullptr);
    // Freed only after the setter has cleared the link, so the sub-detail never points at a
    // destroyed band.
    current->Free();
    return;
  }
  TComponent* owner = subDetail.Owner();
  const std::string name = UniqueComponentName(owner, SubDetailBandBase(subDetail));
  // The smart pointer owns the band until release() hands it to the link, so an exception during
  // the set-up frees it.
  TObjectPtr<TQRBand> made(Create<TQRBand>(owner));
  made->SetName(name);
  made->SetBandType(rbGroupHeader);
  made->SetParent(subDetail.Parent());
  SetControlDesigning(made.get());
  (subDetail.*link.set)(made.release());
}

void FillComponentNames(TDropDown& list, const std::string& first, const TComponent* owner,
                        const std::function<bool(const TComponent&)>& offered) {
  TStrings& items = *list.Items();
  items.Clear();
  if (!first.empty()) items.Add(first);
  // The null test stands in the loop condition, so without an owner the list still gets `first`.
  for (int i = 0; owner != nullptr && i < owner->ComponentCount(); ++i) {
    const TComponent& component = *owner->Components(i);
    if (offered(component)) items.Add(component.Name());
  }
}

void ShowListName(TDropDown& list, const std::string& name) {
  list.SetText(name);
  // The index is looked up afterwards, because a name outside the list must still show as text.
  list.SetItemIndex(list.Items()->IndexOf(name));
}
