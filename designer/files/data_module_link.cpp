/*
 * Ties a link component to a datamodule by pointer but stores it by name. SetDmName resolves the
 * name and passes the result to SetDataModule, which asks for the free notification that lets
 * Notification clear the pointer.
 */
#include "designer/files/data_module_link.h"

#include "platform/classes/data_module.h"
#include "platform/controls/application.h"

namespace {

TDataModule* FindDataModuleIn(const TComponent* container, const std::string& name) {
  if (container == nullptr) return nullptr;
  // A component of that name that is no datamodule gives null, so SetDmName goes on to search the
  // owner.
  return dynamic_cast<TDataModule*>(container->FindComponent(name));
}

}  // namespace

void TFolDataModuleLink::DefineClass(TPropertyBuilder<TFolDataModuleLink>& p) {
  p.Property("DmName", &TFolDataModuleLink::DmName, &TFolDataModuleLink::SetDmName);
}

void TFolDataModuleLink::SetDataModule(TDataModule* dataModule) {
  if (dataModule == dataModule_) return;
  if (dataModule_ != nullptr) dataModule_->RemoveFreeNotification(this);
  dataModule_ = dataModule;
  if (dataModule_ != nullptr) dataModule_->FreeNotification(this);
}

std::string TFolDataModuleLink::DmName() const { return dataModule_ != nullptr ? dataModule_->Name() : std::string(); }

void TFolDataModuleLink::SetDmName(const std::string& name) {
  TDataModule* found = FindDataModuleIn(Application, name);
  if (found == nullptr) found = FindDataModuleIn(Owner(), name);
  // Raised before the link is touched, so a failed lookup keeps the previous datamodule.
  if (found == nullptr) throw Exception("Datamodule " + name + " not found in memory");
  SetDataModule(found);
}

void TFolDataModuleLink::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == opRemove && component == dataModule_) dataModule_ = nullptr;
}

bool HoldsLinkTo(const TComponent& owner, const TDataModule* dataModule) {
  for (int i = 0; i < owner.ComponentCount(); ++i) {
    auto* link = ObjectAs<TFolDataModuleLink>(owner.Components(i));
    // A null dataModule matches a link that has no target.
    if (link != nullptr && link->DataModule() == dataModule) return true;
  }
  return false;
}
