/*
 * Holds the hook variables with their defaults and brackets a write with the progress hook,
 * passing an exception on only after the closing call was made.
 */
#include "designer/files/file_hooks.h"

#include "designer/files/data_module_files.h"
#include "designer/files/dataset_chain.h"

TSaveProgressHook SaveProgressHook;
TLoadDataModuleHook LoadDataModuleHook = &LoadDataModuleDefault;
TMasterDataSetHook MasterDataSetHook = &GetMasterDataSet;

void WithSaveProgress(const std::function<void()>& write) {
  try {
    if (SaveProgressHook) SaveProgressHook(true);
    write();
  } catch (...) {
    if (SaveProgressHook) SaveProgressHook(false);
    throw;
  }
  if (SaveProgressHook) SaveProgressHook(false);
}
