// The four-column list report (title, column header, a detail of four data
// texts, a page footer with the page number) prepared into stored pages
// over a PostgreSQL table of 100,000 and of 1,000,000 rows, on a cluster
// the benchmark starts as the tests do. Each run is a process of its own,
// so its peak memory is its own: it should not grow with the rows, as it
// does not over an SQLite file. Where no server can start, a note says so.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "bench/bench_list_report.h"
#include "bench/bench_measure.h"
#include "bench/bench_report.h"
#include "bench/bench_startup.h"
#include "bench/bench_tables.h"
#include "platform/controls/application.h"
#include "platform/db/alias_store.h"
#include "tests/support/pg_server.h"

namespace {

namespace fs = std::filesystem;
using folian::bench::ListReport;

constexpr const char* kRunArgument = "--run=";
constexpr const char* kReader = "reader";
constexpr const char* kReaderPassword = "bench-pw";

struct Size {
  int rows;
  const char* database;  // also the alias
};
const Size kSizes[] = {{folian::db::kBench100k, "PgReportBench100k"}, {folian::db::kBench1M, "PgReportBench1M"}};

// The rows of the SQLite benchmark table (bench/bench_tables.cpp) in a
// database of their own, readable by the reader role.
std::string BenchDatabaseScript(const Size& size) {
  return std::string("CREATE DATABASE \"") + size.database + "\";\n\\connect \"" + size.database +
         "\"\n"
         "CREATE TABLE bench (id INTEGER NOT NULL PRIMARY KEY, name VARCHAR(30), city VARCHAR(20), code VARCHAR(8),"
         " qty INTEGER, amount DOUBLE PRECISION, sold DATE, note VARCHAR(40));\n"
         "INSERT INTO bench SELECT i, 'Customer ' || (i * 7919 % 100003), 'City ' || (i % 97),"
         " 'C' || lpad((i * 31 % 1000000)::text, 6, '0'), i * 13 % 1000, round((i * 7 % 100000) / 100.0, 2),"
         " date '2020-01-01' + (i % 1500)::int, 'Note for row ' || i FROM generate_series(1::bigint, " +
         std::to_string(size.rows) + ") AS i;\nGRANT SELECT ON bench TO " + kReader + ";\n";
}

// A child's run: the report over `alias` once into stored pages.
int RunReport(const fs::path& work, const std::string& alias) {
  folian::bench::StartReportBench(work);
  double seconds = 0;
  {
    ListReport report(alias, folian::bench::kFourColumns);
    TQRPrinter printer;
    seconds = folian::bench::Seconds([&] { report.Run(printer); });
  }
  folian::bench::ReportChildRun(seconds);
  FinalizeApplication();
  return 0;
}

std::unique_ptr<folian::test::PgServer> StartServer() {
  if (const std::string reason = folian::test::PgServer::MissingReason(); !reason.empty()) {
    std::printf("NOTE pg_report_memory not measured: %s\n", reason.c_str());
    return nullptr;
  }
  try {
    return std::make_unique<folian::test::PgServer>();
  } catch (const std::exception& e) {
    std::printf("NOTE pg_report_memory not measured: the PostgreSQL server does not start: %s\n", e.what());
    return nullptr;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path work = fs::temp_directory_path() / "folian-pg-report-bench";
  if (argc == 2 && std::string_view(argv[1]).rfind(kRunArgument, 0) == 0)
    return RunReport(work, argv[1] + std::string_view(kRunArgument).size());

  const auto server = StartServer();
  if (!server) return 0;
  server->AddLoginRole(kReader, kReaderPassword);
  for (const Size& size : kSizes) server->Execute(BenchDatabaseScript(size));
  fs::create_directories(work);
  setenv("PGPASSFILE", server->WritePasswordFile((work / "pgpass").string()).c_str(), 1);

  folian::bench::StartReportBench(work);
  folian::bench::ChildRun runs[2];
  for (int i = 0; i < 2; ++i) {
    folian::db::AliasDefinition alias;
    alias.name = kSizes[i].database;
    alias.driver = folian::db::AliasDriver::PostgreSql;
    alias.server = {"127.0.0.1", server->Port(), kSizes[i].database, kReader};
    folian::db::SaveAlias(alias);
    runs[i] = folian::bench::RunInChild(kRunArgument + alias.name);
    const std::string rows = std::to_string(kSizes[i].rows);
    folian::bench::Note("pg_report_prepare_seconds_" + rows, runs[i].seconds, "s");
    folian::bench::Note("pg_report_peak_bytes_" + rows, static_cast<double>(runs[i].peak), "bytes");
    folian::db::RemoveAlias(alias.name);
  }
  folian::bench::Report("pg_report_memory", static_cast<double>(runs[1].peak) / runs[0].peak, 1.2);
  FinalizeApplication();
  return 0;
}
