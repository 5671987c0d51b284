#pragma once
// The one form in which every benchmark reports a figure with a target:
//   BENCH <name> ratio=<ours divided by baseline> target=<highest allowed ratio>
#include <cstdio>
#include <string>

namespace folian::bench {

inline void Report(const std::string& name, double ratio, double target) {
  std::printf("BENCH %s ratio=%.3f target=%.3f\n", name.c_str(), ratio, target);
  std::fflush(stdout);
}

// A figure without a fixed target yet (printed for the record).
inline void Note(const std::string& name, double value, const std::string& unit) {
  std::printf("FIGURE %s %.3f %s\n", name.c_str(), value, unit.c_str());
  std::fflush(stdout);
}

}  // namespace folian::bench
