// The program's entry point.
#include <cstdio>

#include "platform/controls/application.h"
#include "platform/db/demo_database.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "shell/startup.h"

// StartFolian comes before the Application calls because it sets up the widget application. An
// Exception from a step inside the try goes to stderr and gives exit code 1; InitParams runs
// outside it.
int main(int argc, char** argv) {
  InitParams(argc, argv);
  try {
    StartFolian();
    Application->SetTitle("Folian");
    Application->SetHelpFile("Folian.hlp");
    folian::db::EnsureDemoDatabase();
  } catch (const Exception& e) {
    std::fprintf(stderr, "Folian: %s\n", e.Message().c_str());
    return 1;
  }
  return 0;
}
