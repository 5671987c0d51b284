// Reports over real queries, run by the band engine, on an SQLite file and
// on the PostgreSQL server the tests start: groups on TEXT columns, and
// Cancel in the progress window while a statement runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/model/group.h"
#include "engine/model/report.h"
#include "engine/output/export_filter.h"
#include "engine/output/platform_hooks.h"
#include "engine/output/progress_form.h"
#include "engine/output/report_printer.h"
#include "engine/run/band_engine.h"
#include "platform/controls/buttons.h"
#include "platform/controls/message_queue.h"
#include "platform/db/alias_store.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "tests/engine/band_engine_support.h"
#include "tests/platform/db/db_test_support.h"
#include "tests/support/pg_server.h"

namespace folian::test {
namespace {

constexpr const char* kCustomers =
    "CREATE TABLE cust (id INTEGER PRIMARY KEY, name TEXT, city TEXT);\n"
    "INSERT INTO cust VALUES (1, 'Ada', 'North'), (2, 'Bo', 'North'), (3, 'Cy', 'South'), (4, 'Di', 'South'),"
    " (5, 'Ed', 'West');\n";
constexpr const char* kReaderPassword = "reader-pw";

struct Database {
  const char* name;
  folian::db::AliasDriver driver;
  // Returns :id and takes minutes when :id is 2.
  const char* slowDetail;
};

const Database kDatabases[] = {
    {"Sqlite", folian::db::AliasDriver::Sqlite,
     "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c"
     " WHERE x < CASE WHEN :id = 2 THEN 5000000000 ELSE 1 END) SELECT :id AS shown, count(*) AS n FROM c"},
    {"PostgreSql", folian::db::AliasDriver::PostgreSql,
     "SELECT CAST(:id AS integer) AS shown FROM pg_sleep(CASE WHEN CAST(:id AS integer) = 2 THEN 60 ELSE 0 END)"},
};

// Clicks the Cancel button of a progress window when its posted message
// arrives, as a user does while the window handles its messages.
class TCancelClicker : public TControl {
  FOLIAN_CLASS(TCancelClicker, TControl)

 public:
  static constexpr Cardinal kClick = WM_USER + 40;
  explicit TCancelClicker(TComponent* owner) : TControl(owner) {}
  void WndProc(TMessage& message) override {
    if (message.Msg != kClick) return TControl::WndProc(message);
    if (Window != nullptr) Window->CancelButton()->Click();
    ++Clicks;
  }
  TQRProgressForm* Window = nullptr;
  int Clicks = 0;
};

class ReportQueryTest : public BandEngineTest, public ::testing::WithParamInterface<Database> {
 protected:
  static void SetUpTestSuite() {
    BandEngineTest::SetUpTestSuite();
    InstallReportPrinterHooks();
    if (!PgServer::MissingReason().empty()) return;
    server_ = std::make_unique<PgServer>();
    server_->AddLoginRole("reader", kReaderPassword);
    server_->Execute(std::string(kCustomers) + "GRANT SELECT ON cust TO reader;");
  }
  static void TearDownTestSuite() {
    server_.reset();
    BandEngineTest::TearDownTestSuite();
  }

  void SetUp() override {
    BandEngineTest::SetUp();
    folian::db::AliasDefinition alias;
    alias.name = kAlias;
    alias.driver = GetParam().driver;
    if (alias.driver == folian::db::AliasDriver::PostgreSql) {
      if (const std::string reason = PgServer::MissingReason(); !reason.empty()) GTEST_SKIP() << reason;
      setenv("PGPASSFILE", server_->WritePasswordFile((dir_ / "pgpass").string()).c_str(), 1);
      alias.server = {"127.0.0.1", server_->Port(), "postgres", "reader"};
    } else {
      alias.path = (dir_ / "shop.db").string();
      MakeSqliteFile(alias.path, kCustomers);
    }
    folian::db::SaveAlias(alias);
  }
  void TearDown() override {
    folian::db::RemoveAlias(kAlias);
    BandEngineTest::TearDown();
  }

  TQuery* OpenQuery(const std::string& name, const std::string& sql, TDataSource* master = nullptr) {
    auto* query = Create<TQuery>(&Form());
    query->SetName(name);
    query->SetDatabaseName(kAlias);
    query->SetDataSource(master);
    query->SQL()->SetText(sql);
    query->Open();
    return query;
  }

  std::vector<std::string> ValuesPrintedOn(const std::string& band) const {
    std::vector<std::string> values;
    for (const PrintRecord& record : PrintsOf(band)) values.push_back(record.value);
    return values;
  }

  static constexpr const char* kAlias = "ReportQueries";
  static inline std::unique_ptr<PgServer> server_;
  TempDir dir_{"folian-report-queries"};
};

// TEXT is how these databases declare strings: a group on such a column
// breaks where its value changes.
TEST_P(ReportQueryTest, AGroupOnATextColumnBreaksWhereTheValueChanges) {
  TQuery* customers = OpenQuery("Customers", "SELECT id, name, city FROM cust ORDER BY city, id");
  Report().SetDataSet(customers);
  AddGroup("City", "city", false);
  AddBand(rbDetail, "Detail", 100);
  ProbeOf("City")->Value = [customers] { return customers->FieldByName("city")->AsString(); };
  ProbeOf("Detail")->Value = [customers] { return customers->FieldByName("name")->AsString(); };
  Run();
  EXPECT_EQ(ValuesPrintedOn("City"), (std::vector<std::string>{"North", "South", "West"}));
  EXPECT_EQ(ValuesPrintedOn("Detail"), (std::vector<std::string>{"Ada", "Bo", "Cy", "Di", "Ed"}));
}

// The detail query of the second customer runs for minutes; Cancel,
// clicked while it runs, stops it and ends the run as a cancel does.
TEST_P(ReportQueryTest, CancelInTheProgressWindowEndsARunningStatement) {
  TQuery* customers = OpenQuery("Customers", "SELECT id FROM cust ORDER BY id");
  auto* source = Create<TDataSource>(&Form());
  source->SetDataSet(customers);
  TQuery* slow = OpenQuery("Slow", GetParam().slowDetail, source);
  Report().SetDataSet(customers);
  AddBand(rbDetail, "Detail", 100);
  TObjectPtr<TCancelClicker> clicker = CreateUnique<TCancelClicker>(nullptr);
  ProbeOf("Detail")->Value = [&] {
    clicker->Window = dynamic_cast<TQRProgressForm*>(Report().QRPrinter()->Client());
    PostMessage(clicker.get(), TCancelClicker::kClick);
    return slow->FieldByName("shown")->AsString();
  };
  TQRExportFilter filter("");
  ExportReportToFilter(Report(), &filter);
  EXPECT_EQ(clicker->Clicks, 1);
  EXPECT_NE(clicker->Window, nullptr);
  EXPECT_EQ(ValuesPrintedOn("Detail"), (std::vector<std::string>{"1"}));
  // The cancelled statement left the detail's records as they were.
  EXPECT_EQ(slow->FieldByName("shown")->AsInteger(), 1);
  EXPECT_TRUE(Report().RunState().Available);
}

INSTANTIATE_TEST_SUITE_P(Databases, ReportQueryTest, ::testing::ValuesIn(kDatabases),
                         [](const ::testing::TestParamInfo<Database>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace folian::test
