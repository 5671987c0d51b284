#pragma once
// What the benchmarks measure with: wall-clock seconds and the process's
// peak resident memory.
#include <chrono>
#include <fstream>
#include <functional>
#include <string>

namespace folian::bench {

inline double Seconds(const std::function<void()>& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Peak resident memory in bytes since the last ResetPeakMemory.
inline long long PeakMemory() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6)) * 1024;
  return 0;
}

inline void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace folian::bench
