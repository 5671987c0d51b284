// PostgreSQL behind an alias, against a real server that the tests start
// on loopback: master-detail, types, the read-only rules, passwords,
// Cancel and the server-side cursor.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/controls/dialog_hook.h"
#include "platform/controls/edits.h"
#include "platform/controls/label.h"
#include "platform/db/alias_store.h"
#include "platform/db/db_startup.h"
#include "platform/db/password_prompt.h"
#include "platform/db/query.h"
#include "platform/db/session.h"
#include "platform/db/statement_wait.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/exceptions.h"
#include "tests/platform/db/shop_checks.h"
#include "tests/platform/db/shop_databases.h"
#include "tests/support/pg_server.h"

namespace folian::test {
namespace {

// Roles, a large object and logging beside the shop tables.
const char* kPgRolesScript = R"sql(
CREATE ROLE asker LOGIN PASSWORD 'ask-me';
GRANT SELECT ON cust TO asker;
ALTER ROLE reader SET log_statement = 'all';
SELECT lo_from_bytea(4242, 'kept');
ALTER LARGE OBJECT 4242 OWNER TO reader;
CREATE ROLE boss SUPERUSER NOLOGIN;
GRANT boss TO deputy;
GRANT pg_write_server_files TO filer;
GRANT pg_read_server_files TO peeker;
GRANT pg_execute_server_program TO runner;
)sql";

// Login roles the tests connect as besides the shop's reader, who holds
// nothing but SELECT.
const char* const kRoles[] = {"deputy", "filer", "peeker", "runner"};
constexpr const char* kRolePassword = "role-pw";

class PostgreSqlTest : public ::testing::Test {
 protected:
  static constexpr const char* kAlias = "ShopPg";

  static void SetUpTestSuite() {
    StartDatabase();
    server_ = ShopServer();
    if (!server_) return;
    for (const char* role : kRoles) server_->AddLoginRole(role, kRolePassword);
    server_->Execute(kPgRolesScript);
  }

  void SetUp() override {
    if (const std::string reason = PgServer::MissingReason(); !reason.empty()) GTEST_SKIP() << reason;
    // The superuser's password comes from the driver's own password file.
    setenv("PGPASSFILE", server_->WritePasswordFile((passwords_ / "pgpass").string()).c_str(), 1);
    SaveAlias(kAlias, kShopReader);
  }
  void TearDown() override {
    for (const std::string& alias : aliases_) folian::db::RemoveAlias(alias);
  }

  // An alias on the server connecting as `user`; removed after the test.
  void SaveAlias(const std::string& name, const std::string& user, bool trusted = false) {
    folian::db::AliasDefinition alias;
    alias.name = name;
    alias.driver = folian::db::AliasDriver::PostgreSql;
    alias.server = {"127.0.0.1", server_->Port(), "postgres", user};
    alias.trusted = trusted;
    folian::db::SaveAlias(alias);
    aliases_.push_back(name);
  }

  TQuery* Query(const std::string& sql, const std::string& alias = kAlias) {
    auto* query = Create<TQuery>(owner_.get());
    query->SetDatabaseName(alias);
    query->SQL()->SetText(sql);
    return query;
  }

  // The message Open raised, or "" when it opened.
  std::string OpenError(const std::string& sql, const std::string& alias = kAlias) {
    TQuery* query = Query(sql, alias);
    std::string message;
    try {
      query->Open();
    } catch (const EDatabaseError& e) {
      message = e.Message();
    }
    query->Free();
    return message;
  }

  long long Count(const std::string& table) {
    TQuery* query = Query("SELECT count(*) FROM " + table);
    query->Open();
    const long long count = query->Fields()[0]->AsInteger();
    query->Free();
    return count;
  }

  static inline PgServer* server_ = nullptr;
  std::vector<std::string> aliases_;
  TempDir passwords_{"folian-pgpass"};
  TObjectPtr<TComponent> owner_ = CreateUnique<TComponent>(nullptr);
};

TEST_F(PostgreSqlTest, DetailsFollowTheMaster) {
  EXPECT_EQ(WalkOrdersByCustomer(owner_.get(), kAlias, DetailKind::Table), kOrdersByCustomer);
  EXPECT_EQ(WalkOrdersByCustomer(owner_.get(), kAlias, DetailKind::Query), kOrdersByCustomer);
}

TEST_F(PostgreSqlTest, FieldTypesAndBoundValues) {
  auto* query = Create<TQuery>(owner_.get());
  query->SetDatabaseName(kAlias);
  // The text mixes parameters with PostgreSQL casts: in :c::int the single colon starts the
  // parameter c and the double colon is a cast. The cast on custno makes an integer column arrive
  // as a small one.
  query->SQL()->SetText("SELECT no, amount, sold, custno::smallint AS c FROM ord WHERE sold >= :d AND custno = :c::int "
                        "ORDER BY no");
  query->ParamByName("d")->SetAsDate(EncodeDate(2024, 2, 1));
  // Bound as text on purpose; the cast in the statement turns it into an integer on the server.
  query->ParamByName("c")->SetAsString("1");
  query->Open();
  EXPECT_EQ(query->FieldByName("no")->DataType(), ftInteger);
  EXPECT_EQ(query->FieldByName("amount")->DataType(), ftBCD);
  EXPECT_EQ(query->FieldByName("sold")->DataType(), ftDate);
  EXPECT_EQ(query->FieldByName("c")->DataType(), ftSmallint);
  // Customer 1 has orders 10, 12 and 14. Order 10 was sold on 2 January, before the bound, and
  // order 12 on the bound itself, which counts, so 12 and 14 remain.
  EXPECT_EQ(query->RecordCount(), 2);
  EXPECT_EQ(query->FieldByName("no")->AsInteger(), 12);
  EXPECT_DOUBLE_EQ(static_cast<double>(query->FieldByName("amount")->AsFloat()), 1.25);
  EXPECT_DOUBLE_EQ(query->FieldByName("sold")->AsDateTime(), EncodeDate(2024, 2, 1));
}

TEST_F(PostgreSqlTest, OnlyOneReadingStatementOpens) {
  auto* query = Create<TQuery>(owner_.get());
  query->SetDatabaseName(kAlias);
  // Each text tries to change data in another way: directly, as a second statement behind a
  // SELECT, inside a WITH clause, or after switching the session's read-only default off.
  for (const char* sql : {"DELETE FROM cust", "SELECT 1; DROP TABLE cust", "SELECT 1; DELETE FROM cust",
                          "WITH gone AS (DELETE FROM cust RETURNING id) SELECT * FROM gone",
                          "SELECT set_config('default_transaction_read_only', 'off', false); DELETE FROM cust"}) {
    query->SQL()->SetText(sql);
    EXPECT_THROW(query->Open(), EDatabaseError) << sql;
  }
  // A session switched back to writing by one query is read-only again for the next.
  query->SQL()->SetText("SELECT set_config('default_transaction_read_only', 'off', false)");
  // This opens, as it is a single SELECT, but its side effect is to turn the read-only default off
  // for the session.
  query->Open();
  query->Close();
  query->SQL()->SetText("WITH gone AS (DELETE FROM cust RETURNING id) SELECT * FROM gone");
  // The same deletion as in the list above, now tried after the switch, must still be refused.
  EXPECT_THROW(query->Open(), EDatabaseError);
  // All four customers are still there, which also shows that the DROP TABLE did not run.
  EXPECT_EQ(Count("cust"), 4);
}

TEST_F(PostgreSqlTest, AsksForAPasswordThePasswordFileLacks) {
  SaveAlias("AskerPg", "asker");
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
}

TEST_F(PostgreSqlTest, ThePasswordPromptAnswersTheServer) {
  SaveAlias("AskerPg", "asker");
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
}

// Whatever a function in a report statement would write is refused or
// undone with the statement's transaction.
TEST_F(PostgreSqlTest, WritesByFunctionsAreRolledBack) {
  for (const char* sql : {"SELECT lo_from_bytea(0, 'new'::bytea)", "SELECT lo_create(0)", "SELECT lo_unlink(4242)",
                          "SELECT pg_notify('reports', 'ran')"})
    OpenError(sql);
  EXPECT_EQ(Count("pg_largeobject_metadata"), 1);  // 4242 alone, still there
  for (const char* sql : {"SELECT pg_switch_wal()", "SELECT pg_reload_conf()", "SELECT pg_stat_reset()"})
    EXPECT_NE(OpenError(sql), "") << sql;
}

// A read-only transaction does not keep such roles from the server's
// files: they are refused unless the alias is marked trusted.
TEST_F(PostgreSqlTest, RolesThatReachTheServersFilesConnectOnlyWhenTrusted) {
  struct Case {
    std::string role;
    bool refused;
  };
  const Case cases[] = {{kShopReader, false}, {server_->User(), true}, {"deputy", true},
                        {"filer", true},   {"peeker", true},         {"runner", true}};
  for (const Case& c : cases) {
    SaveAlias("RolePg", c.role);
    const std::string refusal = OpenError("SELECT 1", "RolePg");
    EXPECT_EQ(refusal.find("the role " + c.role + " may reach the server's files or programs") != std::string::npos,
              c.refused)
        << c.role << ": " << refusal;
    SaveAlias("RolePg", c.role, true);
    EXPECT_EQ(OpenError("SELECT 1", "RolePg"), "") << c.role;
  }
}

TEST_F(PostgreSqlTest, AServerFileExportNeedsATrustedAlias) {
  TempDir exports{"folian-pg-export"};
  std::filesystem::permissions(exports.path(), std::filesystem::perms::all);  // the server's user writes here
  const std::string target = (exports / "exported").string();
  const std::string sql = "SELECT lo_export(4242, '" + target + "')";
  EXPECT_NE(OpenError(sql), "");
  SaveAlias("SuperPg", server_->User());
  EXPECT_NE(OpenError(sql, "SuperPg"), "");
  EXPECT_FALSE(std::filesystem::exists(target));
  // Trusted, the server writes the file: no transaction undoes that.
  SaveAlias("SuperPg", server_->User(), true);
  EXPECT_EQ(OpenError(sql, "SuperPg"), "");
  EXPECT_TRUE(std::filesystem::exists(target));
}

TEST_F(PostgreSqlTest, TheWaitHookCancelsARunningStatement) {
  int asked = 0;
  std::string reentrant;
  TQuery* other = Query("SELECT 1");
  other->Open();
  {
    folian::db::StatementWaitScope hook([&] {
      // What the hook runs cannot use the connection the statement waits
      // on; a query freed meanwhile lets go of the server after it.
      if (++asked == 1) {
        reentrant = OpenError("SELECT 1");
        other->Free();
      }
      return asked >= 2;
    });
    const std::string error = OpenError("SELECT pg_sleep(60)");
    EXPECT_NE(error.find("The SQL statement was cancelled"), std::string::npos) << error;
  }
  EXPECT_GE(asked, 2);
  EXPECT_NE(reentrant.find("busy with a running statement"), std::string::npos) << reentrant;
  EXPECT_EQ(Count("cust"), 4);  // the connection goes on
}

// The statement runs once per open, however the cursor then moves and
// whatever counts its rows.
TEST_F(PostgreSqlTest, EachOpenRunsTheStatementOnce) {
  const std::string tag = "once-per-open";
  // The statements the server logged as run that hold the tag.
  auto executions = [&] {
    std::istringstream log(server_->LogText());
    int count = 0;
    for (std::string line; std::getline(log, line);)
      if (line.find("LOG:  ") != std::string::npos && line.find(tag) != std::string::npos) ++count;
    return count;
  };
  const int before = executions();
  TQuery* query = Query("SELECT n, '" + tag + "'::name AS tag FROM nums ORDER BY n");
  query->Open();
  EXPECT_EQ(query->RecordCount(), 2000);
  query->Last();
  query->First();
  query->MoveBy(1500);
  query->First();
  EXPECT_EQ(query->FieldByName("n")->AsInteger(), 1);
  EXPECT_EQ(executions() - before, 1) << server_->LogText();
}

// Statements open at once share one transaction. One that fails, on
// opening or on a later window of its rows, leaves it to the others.
TEST_F(PostgreSqlTest, AFailingStatementLeavesTheOthersReading) {
  struct Case {
    const char* name;
    const char* sql;
    bool opens;
  };
  const Case cases[] = {
      {"refused", "SELECT no_such_column FROM nums", false},
      {"failing on its first row", "SELECT 1 / (n - 1) AS q FROM nums ORDER BY n", false},
      {"failing on a later window", "SELECT 1 / (n - 1500) AS q FROM nums ORDER BY n", true},
  };
  TQuery* master = Query("SELECT n FROM nums ORDER BY n");
  master->Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TQuery* failing = Query(c.sql);
    if (c.opens) {
      failing->Open();
      EXPECT_THROW(failing->Last(), EDatabaseError);
    } else {
      EXPECT_THROW(failing->Open(), EDatabaseError);
    }
    failing->Free();
  }
  master->Last();
  EXPECT_EQ(master->FieldByName("n")->AsInteger(), 2000);
  EXPECT_EQ(Count("cust"), 4);
}

// Rows after the first window are fetched as the cursor moves; Cancel
// stops such a fetch too.
TEST_F(PostgreSqlTest, TheWaitHookCancelsAFetchOfLaterRows) {
  TQuery* query = Query("SELECT n, pg_sleep(CASE WHEN n = 1500 THEN 60 ELSE 0 END) AS slept FROM nums ORDER BY n");
  query->Open();
  int asked = 0;
  std::string error;
  {
    folian::db::StatementWaitScope hook([&] { return ++asked >= 2; });
    try {
      query->Last();
    } catch (const EDatabaseError& e) {
      error = e.Message();
    }
  }
  EXPECT_NE(error.find("The SQL statement was cancelled"), std::string::npos) << error;
  query->Free();
  EXPECT_EQ(Count("cust"), 4);
}

TEST_F(PostgreSqlTest, ParametersAreFoundAsTheServerReadsThem) {
  // To SQLite "[...]" would be a quoted name.
  TQuery* query = Query("SELECT (ARRAY[10, 20, 30, 40])[2: :lim] AS slice, 'x'::text AS cast");
  ASSERT_EQ(query->ParamCount(), 1);
  EXPECT_EQ(query->Params()->Items(0)->Name(), "lim");
  query->ParamByName("lim")->SetAsInteger(3);
  query->Open();
  EXPECT_EQ(query->FieldByName("slice")->AsString(), "{20,30}");
}

// TEXT and VARCHAR without a length are strings, as their values are.
TEST_F(PostgreSqlTest, TextColumnsAreStringFields) {
  TQuery* query = Query("SELECT 'a'::text AS t, 'b'::varchar AS v, repeat('x', 300)::text AS long");
  query->Open();
  for (const char* name : {"t", "v", "long"}) EXPECT_EQ(query->FieldByName(name)->DataType(), ftString) << name;
  EXPECT_EQ(query->FieldByName("long")->AsString(), std::string(300, 'x'));
}

}  // namespace
}  // namespace folian::test
