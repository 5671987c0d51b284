#include "shell/startup.h"

#include "data/data_startup.h"

// The shell has no start-up steps of its own: its windows are made by the
// program's main block.
void StartShell() { StartDataManager(); }

void StartFolian() { StartShell(); }
