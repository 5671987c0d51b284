/*
 * Holds the replaceable hooks, two of them preset to default functions, and brackets file writing
 * with the progress hook.
 */
#include "designer/file_hooks.h"

#include "designer/data_module_files.h"
#include "designer/dataset_chain.h"

TSaveProgressHook SaveProgressHook;
TLoadDataModuleHook LoadDataModuleHook = &LoadDataModuleDefault;
TMasterDataSetHook MasterDataSetHook = &GetMasterDataSet;

void WithSaveProgress(const std::function<void()>& write) {
  if (SaveProgressHook) SaveProgressHook(true);
  try {
    write();
  } catch (...) {
    // The hook hears of the end before the exception goes on to the caller.
    if (SaveProgressHook) SaveProgressHook(false);
    throw;
  }
  if (SaveProgressHook) SaveProgressHook(false);
}
