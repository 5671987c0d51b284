/*
 * Sets up a group header band with its evaluator, registers its stored properties and links it to
 * a footer band and a master. Both links are plain pointers that the group does not own: the
 * setters ask for a free notification, and Notification clears the pointer when the component is
 * removed, so neither is left dangling.
 */
#include "engine/model/group.h"

#include "engine/expressions/evaluator.h"
#include "engine/model/report.h"
#include "engine/model/sub_detail.h"
#include "platform/classes/reader.h"

TQRGroup::TQRGroup(TComponent* owner) : TQRCustomBand(owner), evaluator_(std::make_unique<TQREvaluator>()) {
  SetBandType(rbGroupHeader);
}

// Defined here because the header only declares TQREvaluator, and unique_ptr needs the complete
// type to delete it.
TQRGroup::~TQRGroup() = default;

void TQRGroup::DefineClass(TPropertyBuilder<TQRGroup>& p) {
  p.Property("Expression", &TQRGroup::Expression, &TQRGroup::SetExpression);
  p.Property("FooterBand", &TQRGroup::FooterBand, &TQRGroup::SetFooterBand);
  p.Property("Master", &TQRGroup::Master, &TQRGroup::SetMaster);
}

void TQRGroup::DefineProperties(TFiler& filer) {
  TQRCustomBand::DefineProperties(filer);
  filer.DefineProperty(
      "Level", [this](TReader& reader) { ReadLevel(reader); }, nullptr, false);
  filer.DefineProperty(
      "DataSource", [this](TReader& reader) { ReadDataSource(reader); }, nullptr, false);
  filer.DefineProperty(
      "DataField", [this](TReader& reader) { ReadDataField(reader); }, nullptr, false);
  filer.DefineProperty(
      "HeaderBand", [this](TReader& reader) { ReadHeaderBand(reader); }, nullptr, false);
  filer.DefineProperty(
      "OnNeedData", [this](TReader& reader) { ReadOnNeedData(reader); }, nullptr, false);
}

void TQRGroup::ReadLevel(TReader& reader) { reader.ReadInteger(); }
void TQRGroup::ReadDataSource(TReader& reader) { reader.ReadIdent(); }
// Fills the same field as Expression, so if both are present the one read last stays.
void TQRGroup::ReadDataField(TReader& reader) { expression_ = reader.ReadString(); }
void TQRGroup::ReadHeaderBand(TReader& reader) { reader.ReadIdent(); }
void TQRGroup::ReadOnNeedData(TReader& reader) { reader.ReadIdent(); }

void TQRGroup::Notification(TComponent* component, TOperation operation) {
  TQRCustomBand::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == footerBand_) footerBand_ = nullptr;
  if (component == master_) master_ = nullptr;
}

void TQRGroup::SetParent(TWinControl* parent) {
  TQRCustomBand::SetParent(parent);
  // A Master already set is kept. Parent() is asked only after the base call, which takes in the
  // new parent.
  if (master_ == nullptr)
    if (auto* report = dynamic_cast<TQRReport*>(Parent())) SetMaster(report);
}

void TQRGroup::SetFooterBand(TQRBand* value) {
  footerBand_ = value;
  if (value == nullptr) return;
  value->SetBandType(rbGroupFooter);
  value->FreeNotification(this);
}

void TQRGroup::SetMaster(TComponent* value) {
  // A nullptr fails both casts too, so this method never clears the Master; only Notification
  // does.
  if (!dynamic_cast<TQRControllerBand*>(value) && !dynamic_cast<TQRReport*>(value)) return;
  master_ = value;
  ReportChanged();
  value->FreeNotification(this);
}
