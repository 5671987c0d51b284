// The program's entry point.
#include <cstdio>
#include <iostream>

#include "platform/controls/application.h"
#include "platform/db/demo_database.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "shell/command_line.h"
#include "shell/main_block.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  // Comes first because AnswerOptions is not handed argc and argv.
  InitParams(argc, argv);
  // An answered option ends the run with its exit code before the application is initialised.
  if (const auto exitCode = AnswerOptions(std::cout, std::cerr)) return *exitCode;
  try {
    InitializeApplication();
    StartFolian();
    folian::db::EnsureDemoDatabase();
    // Comes after the demo database is ensured, and lasts as long as the message loop.
    RunMainBlock();
  } catch (const Exception& e) {
    std::fprintf(stderr, "Folian: %s\n", e.Message().c_str());
    return 1;
  }
  FinalizeApplication();
  return 0;
}
