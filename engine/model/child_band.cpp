/*
 * Links a child band to the band it follows, keeping the chain of parents free of loops through
 * this band and dropping the link when the parent is removed.
 */
#include "engine/model/child_band.h"

#include <unordered_set>

TQRChildBand::TQRChildBand(TComponent* owner) : TQRCustomBand(owner) { SetBandType(rbChild); }

void TQRChildBand::DefineClass(TPropertyBuilder<TQRChildBand>& p) {
  p.Property("ParentBand", &TQRChildBand::ParentBand, &TQRChildBand::SetParentBand);
}

void TQRChildBand::Notification(TComponent* component, TOperation operation) {
  TQRCustomBand::Notification(component, operation);
  if (operation == opRemove && component == parentBand_) parentBand_ = nullptr;
}

void TQRChildBand::SetParentBand(TQRCustomBand* value) {
  std::unordered_set<const TQRCustomBand*> seen;
  const TQRCustomBand* reached = value;
  // If B's parent is A, giving A the parent B walks B, then A, and is refused. The seen set ends a
  // loop that does not pass through this band.
  while (reached != nullptr && reached != this && seen.insert(reached).second) {
    auto* child = dynamic_cast<const TQRChildBand*>(reached);
    if (child == nullptr) break;
    reached = child->ParentBand();
  }
  if (reached == this) {
    RefuseLink();
    return;
  }
  parentBand_ = value;
  if (value != nullptr) value->FreeNotification(this);
  ReportChanged();
}
