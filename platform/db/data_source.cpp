/*
 * Relays a dataset's events to the attached links and to the source's own handlers, and keeps the
 * registrations on both sides in step. Opening, closing and enabling travel through NotifyActive
 * to each link's UpdateActive, which reports only real changes. Other events pass through
 * DataEvent to TDataLink::Event, which picks the virtual method to call.
 */
#include "platform/db/data_source.h"

#include <algorithm>

#include "platform/rtl/exceptions.h"

TDataSource::TDataSource(TComponent* owner) : TComponent(owner) {}

TDataSource::~TDataSource() { Detach(); }

void TDataSource::BeforeDestruction() {
  // Detaching here lets go while the object is still whole; the destructor's second Detach then
  // finds no dataset and no links.
  Detach();
  TComponent::BeforeDestruction();
}

void TDataSource::Detach() {
  SetDataSet(nullptr);
  // Runs over a copy, because SetDataSource(nullptr) removes the link from links_ during the loop.
  for (TDataLink* link : std::vector<TDataLink*>(links_)) link->SetDataSource(nullptr);
}

void TDataSource::DefineClass(TPropertyBuilder<TDataSource>& p) {
  p.Property("DataSet", &TDataSource::DataSet, &TDataSource::SetDataSet);
  p.Property("Enabled", &TDataSource::Enabled, &TDataSource::SetEnabled).Default(true);
  p.Property("OnDataChange", &TDataSource::OnDataChange);
  p.Property("OnStateChange", &TDataSource::OnStateChange);
}

void TDataSource::SetDataSet(TDataSet* dataSet) {
  if (dataSet == dataSet_) return;
  // Walks from the new dataset up through its masters and refuses it if a detail of this source
  // turns up. With Orders as a detail here, neither Orders nor a dataset whose master is Orders is
  // accepted. The throw comes before any change, so the old dataset stays connected.
  for (TDataLink* link : links_)
    if (TDataSet* detail = link->DetailDataSet())
      for (TDataSet* d = dataSet; d; d = d->MasterDataSet())
        if (d == detail) throw EDatabaseError("Circular datalinks are not allowed");
  if (dataSet_) {
    dataSet_->RemoveDataSource(this);
    dataSet_->RemoveFreeNotification(this);
  }
  dataSet_ = dataSet;
  if (dataSet_) {
    dataSet_->AddDataSource(this);
    // Asks to be told when the dataset is destroyed; Notification then clears the pointer.
    dataSet_->FreeNotification(this);
  }
  NotifyActive();
}

void TDataSource::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  NotifyActive();
}

void TDataSource::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == opRemove && component == dataSet_) SetDataSet(nullptr);
}

void TDataSource::RemoveLink(TDataLink* link) { std::erase(links_, link); }

void TDataSource::NotifyActive() {
  // The copy keeps the loop valid when a link's ActiveChanged attaches or detaches links.
  for (TDataLink* link : std::vector<TDataLink*>(links_)) link->UpdateActive();
  if (OnStateChange) OnStateChange(this);
}

void TDataSource::DataEvent(TDataEvent event, std::intptr_t info, bool detailsOnly) {
  // Handled ahead of the enabled and detailsOnly tests, so links learn of opening and closing even
  // while controls are disabled.
  if (event == deUpdateState) {
    NotifyActive();
    return;
  }
  if (!enabled_) return;
  for (TDataLink* link : std::vector<TDataLink*>(links_))
    if (!detailsOnly || link->FollowsDisabledControls()) link->Event(event, info);
  // The handler runs after the links have been told. Only deRecordChange carries a field in info;
  // for a scroll it is a distance and must not be cast.
  if (!detailsOnly && OnDataChange && (event == deDataSetChange || event == deDataSetScroll || event == deRecordChange))
    OnDataChange(this, event == deRecordChange ? reinterpret_cast<TField*>(info) : nullptr);
}

// ---------------------------------------------------------------------------

TDataLink::~TDataLink() {
  // Unregisters directly instead of through SetDataSource, since the derived class is already gone
  // and its ActiveChanged could no longer be reached.
  if (dataSource_) dataSource_->RemoveLink(this);
}

void TDataLink::SetDataSource(TDataSource* source) {
  if (source == dataSource_) return;
  if (dataSource_) dataSource_->RemoveLink(this);
  dataSource_ = source;
  if (dataSource_) dataSource_->AddLink(this);
  UpdateActive();
}

TDataSet* TDataLink::DataSet() const { return dataSource_ && dataSource_->Enabled() ? dataSource_->DataSet() : nullptr; }

void TDataLink::UpdateActive() {
  const bool active = dataSource_ && dataSource_->IsActive();
  // Comparing with the remembered state keeps repeated notifications from calling ActiveChanged
  // again.
  if (active == active_) return;
  active_ = active;
  ActiveChanged();
}

void TDataLink::Event(TDataEvent event, std::intptr_t info) {
  // An inactive link hears no data events. By default, scroll and layout events fall back to
  // DataSetChanged and from there to RecordChanged(nullptr), so a link overriding only
  // RecordChanged still reacts to them.
  if (!active_) return;
  switch (event) {
    case deDataSetScroll: DataSetScrolled(static_cast<int>(info)); break;
    case deDataSetChange: DataSetChanged(); break;
    case deRecordChange: RecordChanged(reinterpret_cast<TField*>(info)); break;
    case deLayoutChange: LayoutChanged(); break;
    case deUpdateState: UpdateActive(); break;
  }
}
