#include "data/data_startup.h"

#include "data/db_manager.h"
#include "designer/designer_startup.h"
#include "designer/files/file_hooks.h"

void StartDataManager() {
  [[maybe_unused]] static const bool started = [] {
    StartDesigner();
    SaveProgressHook = &TfrmDbManager::MoveDataModuleComponents;
    // The table's and the query's edit panels come here.
    return true;
  }();
}
