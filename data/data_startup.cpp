#include "data/data_startup.h"

#include "designer/designer_startup.h"

void StartDataManager() {
  [[maybe_unused]] static const bool started = [] {
    StartDesigner();
    // The data manager's save hook comes here, then the table's and the
    // query's edit panels.
    return true;
  }();
}
