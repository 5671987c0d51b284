#pragma once
// TDataSource connects a dataset to the data links of controls and detail
// datasets; TDataLink is what those hold to hear the dataset's changes.
#include <vector>

#include "platform/classes/component.h"
#include "platform/db/dataset.h"

class TDataLink;
class TDataSource;
class TField;

using TDataChangeEvent = TEvent<void(TObject* sender, TField* field)>;

class TDataSource : public TComponent {
  FOLIAN_CLASS(TDataSource, TComponent)

 public:
  explicit TDataSource(TComponent* owner);
  ~TDataSource() override;
  static void DefineClass(TPropertyBuilder<TDataSource>& p);

  TDataSet* DataSet() const { return dataSet_; }
  // Raises EDatabaseError "Circular datalinks are not allowed" when a
  // detail of this source would become its own master.
  void SetDataSet(TDataSet* dataSet);
  // A disabled source passes nothing on and its links see no dataset.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // The dataset is open and the source enabled.
  bool IsActive() const { return enabled_ && dataSet_ && dataSet_->Active(); }

  // The current record moved or the records changed (field null).
  TDataChangeEvent OnDataChange;
  TNotifyEvent OnStateChange;

  void Notification(TComponent* component, TOperation operation) override;
  void BeforeDestruction() override;

 private:
  friend class TDataSet;
  friend class TDataLink;
  void AddLink(TDataLink* link) { links_.push_back(link); }
  void RemoveLink(TDataLink* link);
  // From the dataset; `detailsOnly` while its controls are disabled.
  void DataEvent(TDataEvent event, std::intptr_t info, bool detailsOnly);
  void NotifyActive();
  // Lets go of the dataset and the links (the source goes).
  void Detach();

  TDataSet* dataSet_ = nullptr;
  bool enabled_ = true;
  std::vector<TDataLink*> links_;
};

class TDataLink {
 public:
  TDataLink() = default;
  virtual ~TDataLink();
  TDataLink(const TDataLink&) = delete;
  TDataLink& operator=(const TDataLink&) = delete;

  TDataSource* DataSource() const { return dataSource_; }
  void SetDataSource(TDataSource* source);
  // The source's dataset while the source is enabled.
  TDataSet* DataSet() const;
  bool Active() const { return active_; }

  // True for links that keep following while the dataset's controls are
  // disabled (a detail dataset's link to its master).
  virtual bool FollowsDisabledControls() const { return false; }
  // The dataset this link selects the records of (a detail), or null.
  virtual TDataSet* DetailDataSet() const { return nullptr; }

 protected:
  virtual void ActiveChanged() {}
  virtual void DataSetChanged() { RecordChanged(nullptr); }
  virtual void DataSetScrolled(int distance) { DataSetChanged(); }
  virtual void RecordChanged(TField* field) {}
  virtual void LayoutChanged() { DataSetChanged(); }

 private:
  friend class TDataSource;
  void UpdateActive();
  void Event(TDataEvent event, std::intptr_t info);

  TDataSource* dataSource_ = nullptr;
  bool active_ = false;
};
