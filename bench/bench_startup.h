#pragma once
// Start-up of a benchmark that runs reports: its own settings folder under
// `work`, no display, the layers' start-up and the screen at 96 pixels per
// inch.
#include <cstdlib>
#include <filesystem>

#include "engine/engine_startup.h"
#include "platform/controls/application.h"
#include "platform/controls/controls_startup.h"
#include "platform/db/db_registration.h"
#include "platform/graphics/screen_metrics.h"

namespace folian::bench {

inline void StartReportBench(const std::filesystem::path& work) {
  std::filesystem::create_directories(work / "config");
  setenv("XDG_CONFIG_HOME", (work / "config").c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  InitializeApplication();
  RegisterControlClasses();
  RegisterDatabaseClasses();
  StartEngine();
  SetScreenPixelsPerInch(96);
}

}  // namespace folian::bench
