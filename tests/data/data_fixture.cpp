/*
 * Prepares the surroundings of each data manager test and takes them down again. The data folder
 * and the PostgreSQL server outlive single tests, while the hooks and the components under owner_
 * belong to one test and go in TearDown. AliasOf decides which database a test's datasets use, and
 * the New methods build closed components on the alias they are given.
 */
#include "tests/data/data_fixture.h"

#include "data/data_startup.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/input_state.h"
#include "platform/controls/message_dialogs.h"
#include "platform/controls/screen.h"
#include "platform/controls/window_functions.h"
#include "platform/db/alias_store.h"
#include "platform/db/data_source.h"
#include "platform/db/demo_database.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "tests/support/pg_server.h"

namespace folian::test {
namespace {

constexpr const char* kPgAlias = "DemoPg";

// The demo's customers, orders and items, with the demo's names.
const char* kPgScript = R"sql(
CREATE TABLE "CUSTOMER" ("CustNo" INTEGER PRIMARY KEY, "Company" VARCHAR(30), "City" VARCHAR(20),
                         "Country" VARCHAR(24));
CREATE INDEX "ByCompany" ON "CUSTOMER" ("Company");
CREATE INDEX "ByCountry" ON "CUSTOMER" ("Country", "City");
INSERT INTO "CUSTOMER" VALUES (1221, 'Sunny Garden Centre', 'Leeds', 'Britain'),
  (1231, 'Meadow Growers', 'Lyon', 'France'), (1351, 'Orchard Nursery', 'York', 'Britain');
CREATE TABLE "ORDERS" ("OrderNo" INTEGER PRIMARY KEY, "CustNo" INTEGER NOT NULL, "SaleDate" TIMESTAMP,
                       "EmpNo" INTEGER, "ShipVia" VARCHAR(7), "Freight" NUMERIC(12,2));
CREATE INDEX "ByCustNo" ON "ORDERS" ("CustNo");
CREATE INDEX "BySaleDate" ON "ORDERS" ("SaleDate");
INSERT INTO "ORDERS" VALUES (1001, 1221, '2024-01-02 10:00', 10, 'Van', 12.5),
  (1002, 1231, '2023-02-03 11:00', 25, 'Post', 30.25), (1003, 1351, '2024-03-04 12:00', 37, 'Van', 55),
  (1004, 1221, '2024-05-06 09:30', 41, 'Courier', 7.75);
CREATE TABLE "ITEMS" ("OrderNo" INTEGER NOT NULL, "ItemNo" INTEGER NOT NULL, "PartNo" INTEGER,
                      PRIMARY KEY ("OrderNo", "ItemNo"));
INSERT INTO "ITEMS" VALUES (1001, 1, 900), (1001, 2, 901), (1002, 1, 902);
GRANT SELECT ON ALL TABLES IN SCHEMA public TO reader;
)sql";

// Empty until AliasOf first needs PostgreSQL; the filled pointer then also tells later calls that
// the role, tables and alias are already there.
std::unique_ptr<PgServer>& Server() {
  static std::unique_ptr<PgServer> server;
  return server;
}

// Static because PGPASSFILE goes on naming a file in this folder after the test that wrote it has
// ended.
TempDir& PasswordFolder() {
  static TempDir folder("folian-data-pgpass");
  return folder;
}

}  // namespace

std::string DatabaseName(Database database) { return database == Database::Demo ? "Demo" : "PostgreSql"; }

std::string DatabaseRowName(const ::testing::TestParamInfo<Database>& info) { return DatabaseName(info.param); }

void DataManagerTest::SetUpTestSuite() {
  // The pointer is static and this function runs once per suite, so the test keeps one data folder
  // for all suites of the program.
  if (!dataFolder_) dataFolder_ = std::make_unique<DataFolder>();
  StartDataManager();
  Screen->SetSizeOverride(1024, 768);
  Screen->SetPixelsPerInch(96);
}

void DataManagerTest::SetUp() {
  previousBeep_ = SetMessageBeepHook([this](Cardinal) { ++beeps_; });
  // No real window ever opens: a message dialog is recorded like a box,
  // any other dialog is cancelled (tests put their own hook in front).
  previousDialog_ = SetDialogHook([this](TObject& dialog) -> TModalResult {
    if (auto* message = dynamic_cast<TMessageDialog*>(&dialog)) {
      boxes_.push_back(message->Message());
      return mrOk;
    }
    return mrCancel;
  });
  previousBox_ = SetMessageBoxHook([this](const std::string& text, const std::string&, Cardinal) {
    boxes_.push_back(text);
    return IDOK;
  });
}

// The components go first, and what their end leaves pending is handled while the hooks still
// record it. The hooks capture this fixture, so they must be replaced before it is destroyed; they
// are put back in the reverse order of SetUp.
void DataManagerTest::TearDown() {
  owner_.reset();
  Pump();
  ResetKeyStates();
  SetMessageBoxHook(previousBox_);
  SetDialogHook(previousDialog_);
  SetMessageBeepHook(previousBeep_);
}

void DataManagerTest::Pump() {
  // Several passes, so that a message posted while another is being handled still gets its turn.
  for (int i = 0; i < 3; ++i) Application->ProcessMessages();
}

std::string DataManagerTest::AliasOf(Database database) {
  if (database == Database::Demo) return folian::db::kDemoAlias;
  if (!Server()) {
    Server() = std::make_unique<PgServer>();
    // The role has to exist before the script runs, because the script's last statement grants it
    // SELECT.
    Server()->AddLoginRole("reader", "reader-pw");
    Server()->Execute(kPgScript);
    // The PostgreSQL client library looks up the password in the file named by PGPASSFILE, so the
    // alias needs none. The final 1 replaces a value already set in the environment.
    setenv("PGPASSFILE", Server()->WritePasswordFile((PasswordFolder() / "pgpass").string()).c_str(), 1);
    folian::db::AliasDefinition alias;
    alias.name = kPgAlias;
    alias.driver = folian::db::AliasDriver::PostgreSql;
    alias.server = {"127.0.0.1", Server()->Port(), "postgres", "reader"};
    folian::db::SaveAlias(alias);
  }
  return kPgAlias;
}

void DataManagerDbTest::SetUp() {
  // The hooks are installed before a possible skip, because GoogleTest calls TearDown for a
  // skipped test too and TearDown puts the saved hooks back. The skip ends only this function, so
  // a derived SetUp has to ask IsSkipped itself.
  DataManagerTest::SetUp();
  if (GetParam() != Database::PostgreSql) return;
  if (const std::string reason = PgServer::MissingReason(); !reason.empty()) GTEST_SKIP() << reason;
}

TTable* DataManagerTest::NewTable(const std::string& name, const std::string& alias, const std::string& tableName) {
  // The returned pointer is borrowed: owner_ frees the table in TearDown.
  auto* table = Create<TTable>(owner_.get());
  table->SetName(name);
  table->SetDatabaseName(alias);
  table->SetTableName(tableName);
  return table;
}

TQuery* DataManagerTest::NewQuery(const std::string& name, const std::string& alias, const std::string& sql) {
  auto* query = Create<TQuery>(owner_.get());
  query->SetName(name);
  query->SetDatabaseName(alias);
  query->SQL()->SetText(sql);
  return query;
}

TDataSource* DataManagerTest::NewSource(const std::string& name, TDataSet* dataSet) {
  auto* source = Create<TDataSource>(owner_.get());
  source->SetName(name);
  source->SetDataSet(dataSet);
  return source;
}

}  // namespace folian::test
