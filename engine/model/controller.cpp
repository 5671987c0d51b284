/*
 * Builds the tree of print levels from the components' Master links and flattens it into band
 * order. The report sets the detail, header and footer bands, calls BuildTree to fill the group
 * and sub-level lists, then CollectBands to walk them. The pointers held here are not owned: each
 * setter asks for a free notification, and Notification clears whatever goes.
 */
#include "engine/model/controller.h"

#include <algorithm>

#include "engine/model/band.h"
#include "engine/model/band_list_builder.h"
#include "engine/model/group.h"
#include "engine/model/printable.h"
#include "engine/model/report.h"
#include "engine/model/sub_detail.h"
#include "platform/db/dataset.h"

namespace {

bool IsDestroying(const TComponent* component) { return component->ComponentState().Contains(csDestroying); }

// Removes every match, since a list may hold a component twice: AddNotifyClient does not check for
// duplicates.
template <typename T>
void Erase(std::vector<T*>& list, const TComponent* component) {
  std::erase_if(list, [component](T* item) { return static_cast<const TComponent*>(item) == component; });
}

}  // namespace

TQRController::TQRController(TComponent* owner) : TComponent(owner), levelOwner_(this) {}

TQRController::~TQRController() = default;

void TQRController::Watch(TComponent* component) {
  if (component != nullptr) component->FreeNotification(this);
}

void TQRController::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == master_) master_ = nullptr;
  if (component == dataSet_) dataSet_ = nullptr;
  if (component == detail_) detail_ = nullptr;
  if (component == header_) header_ = nullptr;
  if (component == footer_) footer_ = nullptr;
  if (component == parentReport_) parentReport_ = nullptr;
  // Falls back to this controller instead of null, because BuildTree dereferences levelOwner_
  // unchecked.
  if (component == levelOwner_) levelOwner_ = this;
  Erase(groups_, component);
  Erase(notifyClients_, component);
  Erase(subBefore_, component);
  Erase(subAfter_, component);
}

// Takes null, a report, another controller or a controller band; anything else is ignored and the
// old master stays.
void TQRController::SetMaster(TComponent* value) {
  if (value == this) return;
  if (value != nullptr && !dynamic_cast<TQRReport*>(value) && !dynamic_cast<TQRController*>(value) &&
      !dynamic_cast<TQRControllerBand*>(value))
    return;
  master_ = value;
  Watch(value);
}

void TQRController::SetDataSet(TDataSet* value) {
  dataSet_ = value;
  Watch(value);
}

void TQRController::SetDetail(TQRCustomBand* value) {
  detail_ = value;
  Watch(value);
}

void TQRController::SetHeader(TQRCustomBand* value) {
  header_ = value;
  Watch(value);
}

void TQRController::SetFooter(TQRCustomBand* value) {
  footer_ = value;
  Watch(value);
}

void TQRController::SetParentReport(TQRReport* value) {
  parentReport_ = value;
  Watch(value);
}

void TQRController::SetLevelOwner(TComponent* value) {
  levelOwner_ = value != nullptr ? value : this;
  if (levelOwner_ != this) Watch(levelOwner_);
}

void TQRController::AddNotifyClient(TQRPrintable* printable) {
  if (printable == nullptr) return;
  notifyClients_.push_back(printable);
  Watch(printable);
}

void TQRController::AddSubLevel(TQRController* level) {
  // A level keeps its own report only when this controller has none to pass on.
  if (level->ParentReport() == nullptr || parentReport_ != nullptr) level->SetParentReport(parentReport_);
  (level->PrintBefore() ? subBefore_ : subAfter_).push_back(level);
  Watch(level);
}

void TQRController::BuildTree() {
  std::unordered_set<const TQRController*> visited;
  BuildTree(visited);
}

// Rebuilds the lists from nothing, so calling it again does not double them. The visited set is
// shared by the whole recursion: if two levels name each other as master, the second finds the
// first already visited and stops.
void TQRController::BuildTree(std::unordered_set<const TQRController*>& visited) {
  visited.insert(this);
  subBefore_.clear();
  subAfter_.clear();
  groups_.clear();
  auto scan = [this, &visited](const TComponent* owner) {
    if (owner == nullptr) return;
    for (int i = 0; i < owner->ComponentCount(); ++i) {
      TComponent* component = owner->Components(i);
      if (auto* band = dynamic_cast<TQRControllerBand*>(component)) {
        TQRController* level = band->Controller();
        // Masters are compared with levelOwner_, not with this controller, as a level names the
        // report or band that it hangs under.
        if (level == nullptr || IsDestroying(level) || level->Master() != levelOwner_ || visited.contains(level))
          continue;
        AddSubLevel(level);
        level->BuildTree(visited);
      } else if (auto* group = dynamic_cast<TQRGroup*>(component)) {
        if (IsDestroying(group) || group->Master() != levelOwner_) continue;
        groups_.push_back(group);
        Watch(group);
        if (parentReport_ != nullptr) group->SetParentReport(parentReport_);
      } else if (auto* level = dynamic_cast<TQRController*>(component)) {
        if (level->Master() != levelOwner_ || visited.contains(level)) continue;
        visited.insert(level);
        AddSubLevel(level);
      }
    }
  };
  // Levels and groups may be owned beside the level owner or by it, so both places are scanned.
  // Within each, component order sets the order of groups and sub-levels.
  scan(levelOwner_->Owner());
  scan(levelOwner_);
}

// With groups G1 and G2 the order is header, G1, G2, levels printed before, detail, levels printed
// after, G2's footer, G1's footer, footer. Empty slots and bands already listed are skipped by the
// builder, so a band keeps its earliest place.
void TQRController::CollectBands(TQRBandListBuilder& list) const {
  if (!list.EnterLevel(this)) return;
  list.AppendBandChain(header_);
  for (Integer i = 0; i < GroupCount(); ++i) list.AppendBandChain(GroupAt(i));
  for (Integer i = 0; i < SubBeforeCount(); ++i) SubBeforeAt(i)->CollectBands(list);
  list.AppendBandChain(detail_);
  for (Integer i = 0; i < SubAfterCount(); ++i) SubAfterAt(i)->CollectBands(list);
  // Footers run backwards so that groups nest: the group opened last closes first.
  for (Integer i = GroupCount() - 1; i >= 0; --i)
    if (TQRGroup* group = GroupAt(i)) list.AppendBandChain(group->FooterBand());
  list.AppendBandChain(footer_);
}
