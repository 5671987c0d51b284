// The cursor and master-detail checks against a real PostgreSQL server
// that the tests start on loopback.
#include <gtest/gtest.h>

#include <memory>

#include "platform/controls/dialog_hook.h"
#include "platform/controls/edits.h"
#include "platform/controls/label.h"
#include "platform/db/alias_store.h"
#include "platform/db/db_startup.h"
#include "platform/db/password_prompt.h"
#include "platform/db/query.h"
#include "platform/db/session.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/exceptions.h"
#include "tests/platform/db/pg_server.h"
#include "tests/platform/db/shop_checks.h"

namespace folian::test {
namespace {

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
CREATE ROLE asker LOGIN PASSWORD 'ask-me';
GRANT SELECT ON cust TO asker;
)sql";

class PostgreSqlTest : public ::testing::Test {
 protected:
  static constexpr const char* kAlias = "ShopPg";

  static void SetUpTestSuite() {
    StartDatabase();
    if (!PgServer::MissingReason().empty()) return;
    server_ = std::make_unique<PgServer>();
    server_->Execute(kPgShopScript);
  }
  static void TearDownTestSuite() { server_.reset(); }

  void SetUp() override {
    if (const std::string reason = PgServer::MissingReason(); !reason.empty()) GTEST_SKIP() << reason;
    // The superuser's password comes from the driver's own password file.
    setenv("PGPASSFILE", server_->WritePasswordFile((passwords_ / "pgpass").string()).c_str(), 1);
    folian::db::AliasDefinition alias;
    alias.name = kAlias;
    alias.driver = folian::db::AliasDriver::PostgreSql;
    alias.server = {"127.0.0.1", server_->Port(), "postgres", server_->User()};
    folian::db::SaveAlias(alias);
  }
  void TearDown() override { folian::db::RemoveAlias(kAlias); }

  long long Count(const std::string& table) {
    auto* query = Create<TQuery>(owner_.get());
    query->SetDatabaseName(kAlias);
    query->SQL()->SetText("SELECT count(*) FROM " + table);
    query->Open();
    const long long count = query->Fields()[0]->AsInteger();
    query->Free();
    return count;
  }

  static inline std::unique_ptr<PgServer> server_;
  TempDir passwords_{"folian-pgpass"};
  TObjectPtr<TComponent> owner_ = CreateUnique<TComponent>(nullptr);
};

TEST_F(PostgreSqlTest, CursorRules) {
  for (const CursorCase& c : CursorCases()) RunCursorCase(owner_.get(), kAlias, c);
}

TEST_F(PostgreSqlTest, DetailsFollowTheMaster) {
  EXPECT_EQ(WalkOrdersByCustomer(owner_.get(), kAlias, DetailKind::Table), kOrdersByCustomer);
  EXPECT_EQ(WalkOrdersByCustomer(owner_.get(), kAlias, DetailKind::Query), kOrdersByCustomer);
}

TEST_F(PostgreSqlTest, FieldTypesAndBoundValues) {
  auto* query = Create<TQuery>(owner_.get());
  query->SetDatabaseName(kAlias);
  query->SQL()->SetText("SELECT no, amount, sold, custno::smallint AS c FROM ord WHERE sold >= :d AND custno = :c::int "
                        "ORDER BY no");
  query->ParamByName("d")->SetAsDate(EncodeDate(2024, 2, 1));
  query->ParamByName("c")->SetAsString("1");
  query->Open();
  EXPECT_EQ(query->FieldByName("no")->DataType(), ftInteger);
  EXPECT_EQ(query->FieldByName("amount")->DataType(), ftBCD);
  EXPECT_EQ(query->FieldByName("sold")->DataType(), ftDate);
  EXPECT_EQ(query->FieldByName("c")->DataType(), ftSmallint);
  EXPECT_EQ(query->RecordCount(), 2);
  EXPECT_EQ(query->FieldByName("no")->AsInteger(), 12);
  EXPECT_DOUBLE_EQ(static_cast<double>(query->FieldByName("amount")->AsFloat()), 1.25);
  EXPECT_DOUBLE_EQ(query->FieldByName("sold")->AsDateTime(), EncodeDate(2024, 2, 1));
}

TEST_F(PostgreSqlTest, OnlyOneReadingStatementOpens) {
  auto* query = Create<TQuery>(owner_.get());
  query->SetDatabaseName(kAlias);
  for (const char* sql : {"DELETE FROM cust", "SELECT 1; DROP TABLE cust", "SELECT 1; DELETE FROM cust",
                          "WITH gone AS (DELETE FROM cust RETURNING id) SELECT * FROM gone",
                          "SELECT set_config('default_transaction_read_only', 'off', false); DELETE FROM cust"}) {
    query->SQL()->SetText(sql);
    EXPECT_THROW(query->Open(), EDatabaseError) << sql;
  }
  // A session switched back to writing by one query is read-only again for the next.
  query->SQL()->SetText("SELECT set_config('default_transaction_read_only', 'off', false)");
  query->Open();
  query->Close();
  query->SQL()->SetText("WITH gone AS (DELETE FROM cust RETURNING id) SELECT * FROM gone");
  EXPECT_THROW(query->Open(), EDatabaseError);
  EXPECT_EQ(Count("cust"), 4);
}

TEST_F(PostgreSqlTest, AsksForAPasswordThePasswordFileLacks) {
  folian::db::AliasDefinition alias;
  alias.name = "AskerPg";
  alias.driver = folian::db::AliasDriver::PostgreSql;
  alias.server = {"127.0.0.1", server_->Port(), "postgres", "asker"};
  folian::db::SaveAlias(alias);
  auto* query = Create<TQuery>(owner_.get());
  query->SetDatabaseName("AskerPg");
  query->SQL()->SetText("SELECT name FROM cust ORDER BY id");

  std::vector<std::string> asked;
  std::optional<std::string> answer;
  Session()->OnPassword = [&](const std::string& title, const std::string& user) {
    asked.push_back(title + "/" + user);
    return answer;
  };
  EXPECT_THROW(query->Open(), EDatabaseError);  // cancelled
  answer = "wrong";
  EXPECT_THROW(query->Open(), EDatabaseError);
  answer = "ask-me";
  query->Open();
  EXPECT_EQ(query->Fields()[0]->AsString(), "Ada");
  EXPECT_EQ(asked, (std::vector<std::string>{"AskerPg/asker", "AskerPg/asker", "AskerPg/asker"}));
  query->Close();
  Session()->OnPassword = nullptr;
  folian::db::RemoveAlias("AskerPg");
}

TEST_F(PostgreSqlTest, ThePasswordPromptAnswersTheServer) {
  folian::db::AliasDefinition alias;
  alias.name = "AskerPg";
  alias.driver = folian::db::AliasDriver::PostgreSql;
  alias.server = {"127.0.0.1", server_->Port(), "postgres", "asker"};
  folian::db::SaveAlias(alias);
  InstallDatabasePasswordPrompt();
  std::vector<std::string> prompts;
  TDialogHookScope hook([&prompts](TObject& dialog) {
    auto& prompt = dynamic_cast<TDatabasePasswordDialog&>(dialog);
    prompts.push_back(prompt.PromptLabel()->Caption());
    prompt.PasswordEdit()->SetText("ask-me");
    return mrOk;
  });
  auto* query = Create<TQuery>(owner_.get());
  query->SetDatabaseName("AskerPg");
  query->SQL()->SetText("SELECT name FROM cust ORDER BY id");
  query->Open();
  EXPECT_EQ(query->Fields()[0]->AsString(), "Ada");
  EXPECT_EQ(prompts, (std::vector<std::string>{"Password of asker for AskerPg:"}));
  query->Close();
  Session()->OnPassword = nullptr;
  folian::db::RemoveAlias("AskerPg");
}

}  // namespace
}  // namespace folian::test
