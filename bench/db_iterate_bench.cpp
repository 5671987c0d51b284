// Iterates 1,000,000 rows x 8 columns through TTable (First/Next, every
// field read as text) against a bare sqlite3 step loop reading the same
// columns as text, and reports the time ratio and the peak memory of the
// TTable walk against the size of the database file.
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "bench/bench_measure.h"
#include "bench/bench_report.h"
#include "bench/bench_tables.h"
#include "platform/classes/component.h"
#include "platform/db/alias_store.h"
#include "platform/db/table.h"
#include "shell/startup.h"

namespace {

using folian::bench::PeakMemory;
using folian::bench::ResetPeakMemory;
using folian::bench::Seconds;

constexpr const char* kAlias = "IterateBench";
constexpr int kRepeats = 3;

// The text of every column of every row, the way a plain program reads it.
std::size_t BareLoop(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT Id, Name, City, Code, Qty, Amount, Sold, Note FROM BENCH ORDER BY Id", -1, &stmt,
                     nullptr);
  std::size_t total = 0;
  while (sqlite3_step(stmt) == SQLITE_ROW)
    for (int i = 0; i < 8; ++i) {
      std::string text(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                       static_cast<std::size_t>(sqlite3_column_bytes(stmt, i)));
      total += text.size();
    }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return total;
}

std::size_t TableLoop(TTable* table) {
  std::size_t total = 0;
  table->Open();
  const int count = table->FieldCount();
  for (table->First(); !table->Eof(); table->Next())
    for (int i = 0; i < count; ++i) total += table->Fields()[i]->AsString().size();
  table->Close();
  return total;
}

}  // namespace

int main() {
  const auto work = std::filesystem::temp_directory_path() / "folian-db-iterate-bench";
  std::filesystem::create_directories(work / "config");
  setenv("XDG_CONFIG_HOME", (work / "config").c_str(), 1);
  StartFolian();
  const std::string path = (work / "bench_1m.db").string();
  folian::db::GenerateBenchTable(path, folian::db::kBench1M);
  folian::db::SaveAlias({kAlias, folian::db::AliasDriver::Sqlite, path, {}});

  auto owner = CreateUnique<TComponent>(nullptr);
  auto* table = Create<TTable>(owner.get());
  table->SetDatabaseName(kAlias);
  table->SetTableName("BENCH");

  double bare = 1e300, ours = 1e300;
  std::size_t bareTotal = 0, ourTotal = 0;
  long long peak = 0;
  for (int round = 0; round < kRepeats; ++round) {
    bare = std::min(bare, Seconds([&] { bareTotal = BareLoop(path); }));
    ResetPeakMemory();
    ours = std::min(ours, Seconds([&] { ourTotal = TableLoop(table); }));
    peak = std::max(peak, PeakMemory());
  }
  if (bareTotal == 0 || ourTotal == 0) {
    std::cerr << "nothing was read\n";
    return 1;
  }
  const double fileSize = static_cast<double>(std::filesystem::file_size(path));
  folian::bench::Note("db_iterate_bare_seconds", bare, "s");
  folian::bench::Note("db_iterate_table_seconds", ours, "s");
  folian::bench::Report("db_iterate", ours / bare, 2.5);
  folian::bench::Report("db_iterate_memory", static_cast<double>(peak) / fileSize, 2);
  folian::db::RemoveAlias(kAlias);
  return 0;
}
