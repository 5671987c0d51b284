// An aggregate expression over 1,000,000 records against the same arithmetic
// written in C++ over the same field values. Both loops walk the same
// dataset, whose cursor costs most of the time; a third loop that only walks
// it tells what the evaluator adds per record.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include "bench/bench_report.h"
#include "bench/bench_tables.h"
#include "engine/expressions/evaluator.h"
#include "platform/classes/component.h"
#include "platform/db/alias_store.h"
#include "platform/db/query.h"
#include "shell/startup.h"

namespace {

constexpr const char* kAlias = "ExpressionBench";
constexpr int kRepeats = 3;

// Keeps the shortest of the runs it times, in seconds.
struct BestTime {
  double seconds = 1e300;
  void Time(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    seconds = std::min(seconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
};

}  // namespace

int main() {
  // Keep the alias out of the user's settings.
  const auto work = std::filesystem::temp_directory_path() / "folian-expression-bench";
  std::filesystem::create_directories(work / "config");
  setenv("XDG_CONFIG_HOME", (work / "config").c_str(), 1);
  const std::string path = (work / "bench_1m.db").string();
  folian::db::GenerateBenchTable(path, folian::db::kBench1M);
  folian::db::SaveAlias({kAlias, folian::db::AliasDriver::Sqlite, path, {}});
  StartFolian();

  auto owner = CreateUnique<TComponent>(nullptr);
  auto* orders = Create<TQuery>(owner.get());
  orders->SetName("Orders");
  orders->SetDatabaseName(kAlias);
  orders->SQL()->SetText("SELECT Id, Amount FROM BENCH ORDER BY Id");
  orders->Open();
  TField* amount = orders->FieldByName("Amount");

  const auto walk = [&](const std::function<void()>& perRecord) {
    for (orders->First(); !orders->Eof(); orders->Next()) perRecord();
  };

  TQREvaluator evaluator;
  evaluator.DataSets = {orders};
  evaluator.Prepare("SUM(Orders.Amount * 1.19)");
  TQREvResult result;
  double cppTotal = 0;
  BestTime walkOnly, cpp, expression;
  // Rounds of the three loops, so that a slow phase of the machine hits all three.
  for (int round = 0; round < kRepeats; ++round) {
    walkOnly.Time([&] { walk([] {}); });
    cpp.Time([&] {
      double total = 0;
      walk([&] { total += static_cast<double>(amount->AsFloat()) * 1.19; });
      cppTotal = total;
    });
    expression.Time([&] {
      evaluator.Reset();
      walk([&] {
        evaluator.SetAggregate(true);
        evaluator.Value(result);
        evaluator.SetAggregate(false);
      });
    });
  }
  evaluator.Value(result);

  if (result.Kind != rkDouble || std::fabs(result.DoubleValue - cppTotal) > 1e-6 * std::fabs(cppTotal)) {
    std::cerr << "the expression's total differs from the C++ total\n";
    return 1;
  }
  const double records = static_cast<double>(orders->RecordCount());
  folian::bench::Note("expression_sum", expression.seconds / cpp.seconds, "ratio");
  folian::bench::Note("expression_sum_evaluator_per_record", (expression.seconds - walkOnly.seconds) / records * 1e9,
                      "ns");

  folian::db::RemoveAlias(kAlias);
  return 0;
}
