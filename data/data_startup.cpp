/*
 * Starts the designer, then installs the save hook and registers both panels, all inside a static
 * initializer that runs once.
 */
#include "data/data_startup.h"

#include "data/db_manager.h"
#include "data/query_panel.h"
#include "data/table_panel.h"
#include "designer/designer_startup.h"
#include "designer/files/file_hooks.h"

void StartDataManager() {
  [[maybe_unused]] static const bool started = [] {
    StartDesigner();
    SaveProgressHook = &TfrmDbManager::MoveDataModuleComponents;
    RegisterTablePanel();
    RegisterQueryPanel();
    return true;
  }();
}
