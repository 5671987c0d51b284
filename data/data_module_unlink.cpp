/*
 * Reads the link's datamodule and window before freeing it, since neither can be read afterwards,
 * then sends removal notices unless another link still holds the datamodule.
 */
#include "data/data_module_unlink.h"

#include "designer/files/data_module_link.h"
#include "platform/classes/data_module.h"

void UnlinkDataModule(TFolDataModuleLink* link) {
  TDataModule* dataModule = link->DataModule();
  TComponent* window = link->Owner();
  link->Free();
  if (dataModule == nullptr || window == nullptr || HoldsLinkTo(*window, dataModule)) return;
  for (int i = 0; i < window->ComponentCount(); ++i)
    for (int j = 0; j < dataModule->ComponentCount(); ++j)
      window->Components(i)->Notification(dataModule->Components(j), opRemove);
}
