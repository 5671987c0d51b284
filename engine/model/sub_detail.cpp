#include "engine/model/sub_detail.h"

#include <unordered_set>

#include "engine/model/band_list_builder.h"
#include "engine/model/band_switches.h"
#include "engine/model/controller.h"
#include "engine/model/report.h"
#include "platform/db/dataset.h"

TQRControllerBand::TQRControllerBand(TComponent* owner)
    : TQRCustomBand(owner), controller_(Create<TQRController>(this)) {
  controller_->SetLevelOwner(this);
  controller_->SetDetail(this);
}

TQRControllerBand::~TQRControllerBand() { FreeAndNil(controller_); }

void TQRControllerBand::DefineClass(TPropertyBuilder<TQRControllerBand>& p) {
  p.Property("Master", &TQRControllerBand::Master, &TQRControllerBand::SetMaster);
}

void TQRControllerBand::Notification(TComponent* component, TOperation operation) {
  TQRCustomBand::Notification(component, operation);
  if (operation == opRemove && component == master_) SetMaster(nullptr);
}

void TQRControllerBand::SetParent(TWinControl* parent) {
  TQRCustomBand::SetParent(parent);
  if (master_ == nullptr)
    if (auto* report = dynamic_cast<TQRReport*>(Parent())) SetMaster(report);
}

void TQRControllerBand::SetMaster(TComponent* value) {
  if (value == this) return;
  std::unordered_set<const TComponent*> seen;
  const TComponent* reached = value;
  while (reached != nullptr && reached != this && seen.insert(reached).second) {
    auto* band = dynamic_cast<const TQRControllerBand*>(reached);
    if (band == nullptr) break;
    reached = band->Master();
  }
  if (reached == this) {
    RefuseLink();
    return;
  }
  master_ = value;
  controller_->SetMaster(value);
  if (ParentReport() != nullptr && !ParentReport()->ComponentState().Contains(csDestroying)) ReportChanged();
  if (value != nullptr) value->FreeNotification(this);
}

void TQRControllerBand::AddToBandList(TQRBandListBuilder& list) { list.AppendBandChain(this); }

TQRSubDetail::TQRSubDetail(TComponent* owner)
    : TQRControllerBand(owner), bands_(std::make_unique<TQRSubDetailGroupBands>(this)) {
  SetBandType(rbSubDetail);
}

TQRSubDetail::~TQRSubDetail() = default;

void TQRSubDetail::DefineClass(TPropertyBuilder<TQRSubDetail>& p) {
  p.Property("Bands", &TQRSubDetail::Bands);
  p.Property("DataSet", &TQRSubDetail::DataSet, &TQRSubDetail::SetDataSet);
  p.Property("FooterBand", &TQRSubDetail::FooterBand, &TQRSubDetail::SetFooterBand);
  p.Property("HeaderBand", &TQRSubDetail::HeaderBand, &TQRSubDetail::SetHeaderBand);
  p.Property("OnNeedData", &TQRSubDetail::OnNeedData, &TQRSubDetail::SetOnNeedData);
  p.Property("PrintBefore", &TQRSubDetail::PrintBefore, &TQRSubDetail::SetPrintBefore);
  p.Property("PrintIfEmpty", &TQRSubDetail::PrintIfEmpty, &TQRSubDetail::SetPrintIfEmpty);
}

void TQRSubDetail::Notification(TComponent* component, TOperation operation) {
  TQRControllerBand::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == FooterBand()) SetFooterBand(nullptr);
  if (component == HeaderBand()) SetHeaderBand(nullptr);
  if (component == DataSet()) SetDataSet(nullptr);
}

TDataSet* TQRSubDetail::DataSet() const { return Controller()->DataSet(); }
void TQRSubDetail::SetDataSet(TDataSet* value) { Controller()->SetDataSet(value); }

TQRCustomBand* TQRSubDetail::FooterBand() const { return Controller()->Footer(); }

void TQRSubDetail::SetFooterBand(TQRCustomBand* value) {
  Controller()->SetFooter(value);
  if (value != nullptr) value->SetBandType(rbGroupFooter);
}

TQRCustomBand* TQRSubDetail::HeaderBand() const { return Controller()->Header(); }

void TQRSubDetail::SetHeaderBand(TQRCustomBand* value) {
  Controller()->SetHeader(value);
  if (value != nullptr) value->SetBandType(rbGroupHeader);
}

bool TQRSubDetail::PrintBefore() const { return Controller()->PrintBefore(); }

void TQRSubDetail::SetPrintBefore(bool value) {
  Controller()->SetPrintBefore(value);
  ReportChanged();
}

bool TQRSubDetail::PrintIfEmpty() const { return Controller()->PrintIfEmpty(); }
void TQRSubDetail::SetPrintIfEmpty(bool value) { Controller()->SetPrintIfEmpty(value); }

const TQROnNeedDataEvent& TQRSubDetail::OnNeedData() const { return Controller()->OnNeedData; }
void TQRSubDetail::SetOnNeedData(TQROnNeedDataEvent value) { Controller()->OnNeedData = std::move(value); }

void TQRSubDetail::AddNotifyClient(TQRPrintable* printable) { Controller()->AddNotifyClient(printable); }

void TQRSubDetail::AddToBandList(TQRBandListBuilder& list) {
  if (ComponentState().Contains(csDestroying)) return;
  list.AppendBandChain(HeaderBand());
  list.AppendBandChain(this);
  list.AppendBandChain(FooterBand());
}
