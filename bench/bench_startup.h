#pragma once
// Start-up of a benchmark that runs reports: its own settings folder under
// `work`, the program's start-up and the screen at 96 pixels per inch.
#include <cstdlib>
#include <filesystem>

#include "platform/graphics/screen_metrics.h"
#include "shell/startup.h"

namespace folian::bench {

inline void StartReportBench(const std::filesystem::path& work) {
  std::filesystem::create_directories(work / "config");
  setenv("XDG_CONFIG_HOME", (work / "config").c_str(), 1);
  StartFolian();
  SetScreenPixelsPerInch(96);
}

}  // namespace folian::bench
