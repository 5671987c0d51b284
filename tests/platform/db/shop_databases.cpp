/*
 * Puts the shop tables behind a named alias, on SQLite as a file built per alias and on PostgreSQL
 * as one server shared by the whole program. ShopServer starts and fills that server on first use;
 * the ShopAlias constructor registers the alias and the destructor removes it. The server's tables
 * outlive the single alias, and its aliases log in as a role that the script grants SELECT.
 */
#include "tests/platform/db/shop_databases.h"

#include "platform/db/alias_store.h"
#include "platform/db/db_startup.h"
#include "tests/platform/db/dataset_fixture.h"
#include "tests/platform/db/db_test_support.h"

namespace folian::test {
namespace {

// The tables of kShopScript as PostgreSQL spells them.
const char* kPgShopScript = R"sql(
CREATE TABLE cust (id INTEGER PRIMARY KEY, name VARCHAR(20), city VARCHAR(20));
INSERT INTO cust VALUES (1, 'Ada', 'North'), (2, 'Bo', 'South'), (3, 'Cy', 'North'), (4, 'Di', NULL);
CREATE TABLE ord (no INTEGER PRIMARY KEY, custno INTEGER, amount NUMERIC(10,2), sold DATE);
CREATE INDEX "ByCust" ON ord (custno);
INSERT INTO ord VALUES (10, 1, 5.5, '2024-01-02'), (11, 2, 7, '2024-01-03'), (12, 1, 1.25, '2024-02-01'),
                       (13, 3, 9.75, '2024-03-04'), (14, 1, 2, '2024-03-05');
CREATE TABLE nums (n INTEGER PRIMARY KEY, label VARCHAR(12));
INSERT INTO nums SELECT i, 'row ' || i FROM generate_series(1, 2000) AS i;
CREATE TABLE empty (id INTEGER PRIMARY KEY, v VARCHAR(5));
CREATE TABLE one (id INTEGER PRIMARY KEY, v VARCHAR(5));
INSERT INTO one VALUES (1, 'only');
GRANT SELECT ON ALL TABLES IN SCHEMA public TO reader;
)sql";

}  // namespace

std::string ShopDriverName(ShopDriver driver) { return driver == ShopDriver::Sqlite ? "Sqlite" : "PostgreSql"; }

// The static's initialiser runs once, even with several threads, and a null result is kept as
// well. The login role is added before the script runs, because the script's last statement grants
// to it.
PgServer* ShopServer() {
  static const std::unique_ptr<PgServer> server = []() -> std::unique_ptr<PgServer> {
    if (!PgServer::MissingReason().empty()) return nullptr;
    auto started = std::make_unique<PgServer>();
    started->AddLoginRole(kShopReader, kShopReaderPassword);
    started->Execute(kPgShopScript);
    return started;
  }();
  return server.get();
}

std::string ShopAlias::Missing(ShopDriver driver) {
  return driver == ShopDriver::PostgreSql ? PgServer::MissingReason() : "";
}

// Check Missing first, as ShopTest::SetUp does: the PostgreSQL branch uses the server pointer
// without a null test.
ShopAlias::ShopAlias(ShopDriver driver, std::string name, const std::filesystem::path& folder)
    : name_(std::move(name)) {
  StartDatabase();
  folian::db::AliasDefinition alias;
  alias.name = name_;
  if (driver == ShopDriver::Sqlite) {
    alias.path = SqliteFile(folder).string();
    MakeSqliteFile(alias.path, kShopScript);
  } else {
    PgServer* server = ShopServer();
    // The alias holds no password. The client library finds it through PGPASSFILE, so the variable
    // is kept in a member that lives as long as the alias.
    passwordFile_.emplace("PGPASSFILE", server->WritePasswordFile((folder / "pgpass").string()));
    alias.driver = folian::db::AliasDriver::PostgreSql;
    alias.server = {"127.0.0.1", server->Port(), "postgres", kShopReader};
  }
  folian::db::SaveAlias(alias);
}

// The body runs before the members are destroyed, so the alias goes before the password variable
// does.
ShopAlias::~ShopAlias() { folian::db::RemoveAlias(name_); }

}  // namespace folian::test
