#pragma once
// TQRController: one data level of a report (the report's own, or a
// sub-detail band's): its data set, its bands, its groups and the levels
// printed before and after its detail band. Derived data: BuildTree finds
// the tree again from the components of the report's form on every change.
//
// Every component it names is watched through free notifications, so a
// freed band, group, level or data set simply leaves it. Its lists may be
// rebuilt while someone walks them: walk by index with the Count/At
// accessors (bounds read afresh each step).
#include <unordered_set>
#include <vector>

#include "engine/model/report_events.h"
#include "platform/classes/component.h"

class TDataSet;
class TQRCustomBand;
class TQRGroup;
class TQRPrintable;
class TQRReport;
class TQRBandListBuilder;

class TQRController : public TComponent {
  FOLIAN_CLASS(TQRController, TComponent)

 public:
  explicit TQRController(TComponent* owner);
  ~TQRController() override;
  void Notification(TComponent* component, TOperation operation) override;

  // The report, level or controller band this level hangs under.
  TComponent* Master() const { return master_; }
  // Ignores the level itself and anything but nil, a report, a level or a
  // controller band.
  void SetMaster(TComponent* value);
  TDataSet* DataSet() const { return dataSet_; }
  void SetDataSet(TDataSet* value);
  // Printed once per record.
  TQRCustomBand* Detail() const { return detail_; }
  void SetDetail(TQRCustomBand* value);
  // Printed before the records.
  TQRCustomBand* Header() const { return header_; }
  void SetHeader(TQRCustomBand* value);
  // Printed after the records.
  TQRCustomBand* Footer() const { return footer_; }
  void SetFooter(TQRCustomBand* value);
  TQRReport* ParentReport() const { return parentReport_; }
  void SetParentReport(TQRReport* value);
  // The report or sub-detail band the level belongs to.
  TComponent* LevelOwner() const { return levelOwner_; }
  void SetLevelOwner(TComponent* value);
  bool PrintBefore() const { return printBefore_; }
  virtual void SetPrintBefore(bool value) { printBefore_ = value; }
  bool PrintIfEmpty() const { return printIfEmpty_; }
  void SetPrintIfEmpty(bool value) { printIfEmpty_ = value; }
  // Records processed in the current execution.
  Integer DetailNumber() const { return detailNumber_; }
  void SetDetailNumber(Integer value) { detailNumber_ = value; }
  // Empty detail places each run leaves before the first record (the used
  // labels of a label sheet); none for 0 or less. Not stored.
  Integer BlankDetails() const { return blankDetails_; }
  void SetBlankDetails(Integer value) { blankDetails_ = value; }

  TQROnNeedDataEvent OnNeedData;

  // The level's groups in component order.
  Integer GroupCount() const { return static_cast<Integer>(groups_.size()); }
  TQRGroup* GroupAt(Integer index) const { return At(groups_, index); }
  // Sub-levels printed before / after the detail band.
  Integer SubBeforeCount() const { return static_cast<Integer>(subBefore_.size()); }
  TQRController* SubBeforeAt(Integer index) const { return At(subBefore_, index); }
  Integer SubAfterCount() const { return static_cast<Integer>(subAfter_.size()); }
  TQRController* SubAfterAt(Integer index) const { return At(subAfter_, index); }
  // Printables told of each new record, in registration order.
  Integer NotifyClientCount() const { return static_cast<Integer>(notifyClients_.size()); }
  TQRPrintable* NotifyClientAt(Integer index) const { return At(notifyClients_, index); }
  void AddNotifyClient(TQRPrintable* printable);
  void ClearNotifyClients() { notifyClients_.clear(); }

  // Finds the groups and sub-levels again: the components owned by the
  // owner of LevelOwner, then those owned by LevelOwner, in component order.
  void BuildTree();
  // Appends the level's bands in print order: header, groups, levels
  // before, detail, levels after, group footers (innermost first), footer.
  void CollectBands(TQRBandListBuilder& list) const;

 private:
  template <typename T>
  static T* At(const std::vector<T*>& list, Integer index) {
    return index >= 0 && index < static_cast<Integer>(list.size()) ? list[static_cast<std::size_t>(index)] : nullptr;
  }
  // `visited` guards against levels whose masters loop.
  void BuildTree(std::unordered_set<const TQRController*>& visited);
  void AddSubLevel(TQRController* level);
  void Watch(TComponent* component);

  TComponent* master_ = nullptr;
  Integer blankDetails_ = 0;
  TDataSet* dataSet_ = nullptr;
  TQRCustomBand* detail_ = nullptr;
  TQRCustomBand* header_ = nullptr;
  TQRCustomBand* footer_ = nullptr;
  TQRReport* parentReport_ = nullptr;
  TComponent* levelOwner_;
  bool printBefore_ = false;
  bool printIfEmpty_ = false;
  Integer detailNumber_ = 0;
  std::vector<TQRGroup*> groups_;
  std::vector<TQRPrintable*> notifyClients_;
  std::vector<TQRController*> subBefore_;
  std::vector<TQRController*> subAfter_;
};
