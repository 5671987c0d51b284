#pragma once
// What the benchmarks measure with: wall-clock seconds and the process's
// peak resident memory, also of a run in a process of its own.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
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

// A run in a process of its own, so that its peak memory is its own and
// no earlier run's: RunInChild starts this program again with `argument`
// (a word without spaces), whose run ends with ReportChildRun.
struct ChildRun {
  double seconds = 0;
  long long peak = 0;  // bytes, the whole process
};

inline void ReportChildRun(double seconds) {
  std::printf("CHILD %.6f %lld\n", seconds, PeakMemory());
  std::fflush(stdout);
}

inline ChildRun RunInChild(const std::string& argument) {
  const std::string command = "'" + std::filesystem::read_symlink("/proc/self/exe").string() + "' " + argument;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::string output;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  const int status = pclose(pipe);
  ChildRun run;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("CHILD ", 0) == 0) std::istringstream(line.substr(6)) >> run.seconds >> run.peak;
  if (status != 0 || run.peak == 0) throw std::runtime_error(command + " failed:\n" + output);
  return run;
}

}  // namespace folian::bench
