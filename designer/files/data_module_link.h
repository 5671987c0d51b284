#pragma once
// TFolDataModuleLink: names, inside a report, one datamodule the report
// uses. The stored DmName must find the datamodule already in memory, which
// is why a report file lists its datamodules in front of the stream.
#include <string>

#include "platform/classes/component.h"

class TDataModule;

class TFolDataModuleLink : public TComponent {
  FOLIAN_CLASS(TFolDataModuleLink, TComponent)

 public:
  explicit TFolDataModuleLink(TComponent* owner) : TComponent(owner) {}
  // DmName (stored).
  static void DefineClass(TPropertyBuilder<TFolDataModuleLink>& p);

  // Cleared when the datamodule goes.
  TDataModule* DataModule() const { return dataModule_; }
  void SetDataModule(TDataModule* dataModule);

  // The linked datamodule's name, "" without one.
  std::string DmName() const;
  // Links the TDataModule of that name (any case) among the application's
  // components, else among the link owner's. Raises Exception
  // "Datamodule <name> not found in memory" when there is none.
  void SetDmName(const std::string& name);

  void Notification(TComponent* component, TOperation operation) override;

 private:
  TDataModule* dataModule_ = nullptr;
};

// Whether one of `owner`'s components is a link to `dataModule`.
bool HoldsLinkTo(const TComponent& owner, const TDataModule* dataModule);
