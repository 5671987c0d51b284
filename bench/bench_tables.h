#pragma once
// Large tables for benchmarks: SQLite files with a table BENCH of `rows`
// rows and eight columns (integer key, texts, an integer, a real, a date).
#include <string>

namespace folian::db {

inline constexpr int kBench100k = 100000;
inline constexpr int kBench1M = 1000000;

// Builds (or keeps, when already built with the same row count) the file.
void GenerateBenchTable(const std::string& path, int rows);

}  // namespace folian::db
