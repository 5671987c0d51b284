/*
 * Runs queries and tables against the fixture's small shop database and checks what they accept,
 * refuse and report. Many tests reuse one dataset and change its SQL, names or parameters between
 * opens, so each step depends on the state the previous one left. Where a statement or name is
 * refused, the tests also look at the error, at the row counts or for stray files, to show that
 * nothing was changed or created. The streaming test writes a query with its parameters and reads
 * it into a new module, while the last tests read index, alias and table lists.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/classes/component_streams.h"
#include "platform/classes/data_module.h"
#include "platform/db/alias_store.h"
#include "platform/db/query.h"
#include "platform/db/session.h"
#include "platform/db/table.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/stream.h"
#include "tests/platform/db/dataset_fixture.h"
#include "tests/platform/db/db_test_support.h"

namespace folian::test {
namespace {

// Lists the names in parameter order, so the tests can check the order as well as the set.
std::vector<std::string> ParamNames(TQuery* query) {
  std::vector<std::string> names;
  for (int i = 0; i < query->ParamCount(); ++i) names.push_back(query->Params()->Items(i)->Name());
  return names;
}

TEST_F(DatasetTest, SqlAssignmentParsesParametersAndKeepsTheirValues) {
  auto* query = Make<TQuery>();
  query->SetDatabaseName(kAlias);
  // Just :id and :name count. Text in quotes or comments is skipped, ::int is a cast, and :ID is
  // :id again because case is ignored.
  query->SQL()->SetText(
      "SELECT name, ':skip' AS s, \":quoted\" FROM cust -- :comment\n"
      "WHERE id = :id::int OR name = :name /* :block */ OR id = :ID");
  EXPECT_EQ(ParamNames(query), (std::vector<std::string>{"id", "name"}));
  query->ParamByName("name")->SetAsString("Bo");
  // The order is swapped on purpose: a value kept by position would now land in id.
  query->SQL()->SetText("SELECT name FROM cust WHERE name = :name OR id = :id");
  EXPECT_EQ(ParamNames(query), (std::vector<std::string>{"name", "id"}));
  // No value was given for id, so the name alone can pick the row.
  query->Open();
  EXPECT_EQ(query->FieldByName("name")->AsString(), "Bo");
  query->SQL()->SetText("SELECT name FROM cust WHERE name = :NAME OR id = :other");
  EXPECT_FALSE(query->Active());  // assigning closes
  EXPECT_EQ(ParamNames(query), (std::vector<std::string>{"NAME", "other"}));
  // The value set for "name" carries over to "NAME", still bound.
  EXPECT_EQ(query->ParamByName("name")->AsString(), "Bo");
  EXPECT_TRUE(query->ParamByName("name")->Bound());
  EXPECT_THROW(query->ParamByName("gone"), EDatabaseError);

  // Preparing opens the alias's database without opening the query. Unpreparing lets go of it,
  // which is why the session no longer finds it at the end.
  query->Prepare();
  EXPECT_TRUE(query->Prepared());
  EXPECT_NE(Session()->FindDatabase(kAlias), nullptr);  // held while prepared
  query->SQL()->SetText("SELECT 1");
  EXPECT_FALSE(query->Prepared());  // assigning unprepares
  EXPECT_EQ(query->ParamCount(), 0);
  EXPECT_EQ(Session()->FindDatabase(kAlias), nullptr);
}

TEST_F(DatasetTest, ParameterValuesAreBoundNeverSpliced) {
  auto* query = Make<TQuery>();
  query->SetDatabaseName(kAlias);
  query->SQL()->SetText("SELECT no FROM ord WHERE custno = :c OR sold = :d ORDER BY no");
  // Spliced into the SQL, this text would make the condition true for all rows. Bound as one
  // value, it equals no customer number.
  query->ParamByName("c")->SetAsString("1 OR 1=1");
  query->ParamByName("d")->SetAsDate(EncodeDate(2024, 1, 3));
  query->Open();
  std::vector<int> numbers;
  for (; !query->Eof(); query->Next()) numbers.push_back(query->Fields()[0]->AsInteger());
  EXPECT_EQ(numbers, std::vector<int>{11});  // only the date matched
  query->Close();
  // Clearing gives the parameter a null value; it does not make it unbound again.
  query->ParamByName("c")->Clear();
  EXPECT_TRUE(query->ParamByName("c")->IsNull());
  EXPECT_TRUE(query->ParamByName("c")->Bound());
}

TEST_F(DatasetTest, OnlyOneReadingStatementOpens) {
  auto* query = Make<TQuery>("Q");
  query->SetDatabaseName(kAlias);
  // Each statement is paired with a part of the message it must raise, so a refusal for some other
  // reason fails the test.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"DELETE FROM cust", "Only statements that read data are allowed"},
      {"SELECT 1; DROP TABLE cust", "Only one SQL statement can be run at a time"},
      {"SELECT 1;\nDELETE FROM cust", "Only one SQL statement can be run at a time"},
      {"ATTACH DATABASE 'x.db' AS x", "ATTACH and DETACH are not allowed"},
  };
  for (const auto& [sql, reason] : cases) {
    query->SQL()->SetText(sql);
    try {
      query->Open();
      ADD_FAILURE() << sql << " was opened";
    } catch (const EDatabaseError& e) {
      EXPECT_NE(e.Message().find(reason), std::string::npos) << sql << ": " << e.Message();
      // The message has to start with the query's name; rfind from position 0 tests just that
      // prefix.
      EXPECT_EQ(e.Message().rfind("Q: ", 0), 0u) << e.Message();
    }
    EXPECT_FALSE(query->Active());
  }
  // Counted in the database file itself, to show that no refused DELETE or DROP took effect.
  EXPECT_EQ(CountRows(path_, "cust"), 4);
  EXPECT_FALSE(std::filesystem::exists("x.db"));
}

TEST_F(DatasetTest, ExpressionColumnsTakeTheTypeOfTheirValue) {
  auto* query = Make<TQuery>();
  query->SetDatabaseName(kAlias);
  query->SQL()->SetText("SELECT count(*) AS n, sum(amount) AS total, 'x' || name AS tag FROM cust JOIN ord "
                        "ON ord.custno = cust.id GROUP BY name ORDER BY name");
  query->Open();
  // These columns have no declared type, so the field types must come from the values.
  EXPECT_EQ(query->FieldByName("n")->DataType(), ftInteger);
  EXPECT_EQ(query->FieldByName("total")->DataType(), ftFloat);
  EXPECT_EQ(query->FieldByName("tag")->DataType(), ftString);
  EXPECT_EQ(query->FieldByName("n")->AsInteger(), 3);
  // The join drops the one customer without orders, so four customers give three groups.
  EXPECT_EQ(query->RecordCount(), 3);
}

TEST_F(DatasetTest, ParamsStreamWithTheQuery) {
  auto module = CreateUnique<TDataModule>(nullptr);
  module->SetName("ParamData");
  auto* query = Create<TQuery>(module.get());
  query->SetName("Orders");
  query->SetDatabaseName(kAlias);
  query->SQL()->SetText("SELECT * FROM ord WHERE custno = :c AND sold >= :d AND amount > :a AND no <> :n");
  query->ParamByName("c")->SetAsInteger(1);
  query->ParamByName("d")->SetAsDate(EncodeDate(2024, 2, 1));
  query->ParamByName("a")->SetAsFloat(0.1);
  // A type without a value: the type must survive streaming while the parameter stays unbound and
  // null.
  query->ParamByName("n")->SetDataType(ftInteger);  // from the master: unbound, null

  TMemoryStream stream;
  WriteComponentStream(stream, module.get());
  // The original goes first, so the copy owes its values to the stream alone.
  module.reset();
  stream.SetPosition(0);
  auto copy = CreateUnique<TDataModule>(nullptr);
  ReadComponentStream(stream, copy.get());
  auto* read = dynamic_cast<TQuery*>(copy->FindComponent("Orders"));
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->ParamCount(), 4);
  TParam* c = read->ParamByName("c");
  EXPECT_EQ(c->DataType(), ftInteger);
  EXPECT_TRUE(c->Bound());
  EXPECT_EQ(c->AsString(), "1");
  EXPECT_EQ(read->ParamByName("d")->DataType(), ftDate);
  // A date is bound as ISO text, year first.
  EXPECT_EQ(read->ParamByName("d")->BindValue().bytes, "2024-02-01");
  // Compared exactly, so a float that loses digits on its way through the stream is noticed.
  EXPECT_EQ(read->ParamByName("a")->BindValue().real, 0.1);
  TParam* n = read->ParamByName("n");
  EXPECT_EQ(n->DataType(), ftInteger);
  EXPECT_FALSE(n->Bound());
  EXPECT_TRUE(n->IsNull());
}

TEST_F(DatasetTest, UnknownAliasIsRefusedWithoutMakingAFile) {
  namespace fs = std::filesystem;
  const auto before = fs::current_path();
  auto* table = Make<TTable>();
  table->SetDatabaseName("NoSuchAlias");
  table->SetTableName("cust");
  try {
    table->Open();
    FAIL() << "an unknown alias was opened";
  } catch (const EDatabaseError& e) {
    EXPECT_NE(e.Message().find("NoSuchAlias"), std::string::npos) << e.Message();
  }
  // An unknown alias must not be taken for a file name, neither in the working directory nor
  // beside the test database.
  EXPECT_FALSE(fs::exists("NoSuchAlias"));
  EXPECT_FALSE(fs::exists(dir_ / "NoSuchAlias"));
  TStringList names;
  EXPECT_THROW(Session()->GetTableNames("NoSuchAlias", "", false, false, &names), EDatabaseError);

  // Here the alias exists but its file does not. Opening must fail rather than create an empty
  // database.
  folian::db::AliasDefinition broken;
  broken.name = "BrokenPath";
  broken.path = (dir_ / "missing.db").string();
  folian::db::SaveAlias(broken);
  table->SetDatabaseName("BrokenPath");
  EXPECT_THROW(table->Open(), EDatabaseError);
  EXPECT_FALSE(fs::exists(dir_ / "missing.db"));
  // Saved aliases are not tied to the table, so this one is removed by hand to keep it out of
  // later alias lists.
  folian::db::RemoveAlias("BrokenPath");
}

TEST_F(DatasetTest, TableAndIndexNamesAreCheckedAgainstTheCatalogue) {
  auto* table = Make<TTable>();
  table->SetDatabaseName(kAlias);
  // The quote would end a quoted identifier and let the rest run as SQL. The name matches no
  // table, so it is refused.
  table->SetTableName("cust\" WHERE 1=1; DROP TABLE cust; --");
  EXPECT_THROW(table->Open(), EDatabaseError);
  table->SetTableName("ORD");  // any case
  table->SetIndexName("nosuch");
  EXPECT_THROW(table->Open(), EDatabaseError);
  // The same trick in a field list, where the quote would smuggle in a sort direction.
  table->SetIndexFieldNames("amount\" DESC, \"no");
  EXPECT_THROW(table->Open(), EDatabaseError);
  // The unknown index name set above was never reset, so the open below also shows that field
  // names take its place.
  table->SetIndexFieldNames("amount");
  table->Open();
  EXPECT_EQ(table->FieldByName("no")->AsInteger(), 12);  // the smallest amount first
  EXPECT_EQ(CountRows(path_, "cust"), 4);
}

TEST_F(DatasetTest, IndexDefsStartWithThePrimaryKey) {
  auto* table = Make<TTable>();
  table->SetDatabaseName(kAlias);
  table->SetTableName("ord");
  // Reads the definitions while the table stays closed, as the last check confirms.
  table->IndexDefs().Update();
  ASSERT_EQ(table->IndexDefs().Count(), 2);
  EXPECT_TRUE(table->IndexDefs()[0].Options().Contains(ixPrimary));
  EXPECT_EQ(table->IndexDefs()[0].Fields(), "no");
  EXPECT_EQ(table->IndexDefs()[1].Name(), "ByCust");
  TStringList names;
  table->GetIndexNames(&names);
  // The primary key is among the two definitions but is left out of the names.
  ASSERT_EQ(names.Count(), 1);
  EXPECT_EQ(names[0], "ByCust");
  EXPECT_FALSE(table->Active());
}

TEST_F(DatasetTest, SessionListsAliasesAndTables) {
  TStringList aliases, databases;
  Session()->GetAliasNames(&aliases);
  EXPECT_GE(aliases.IndexOf("FolianDemo"), 0);
  EXPECT_GE(aliases.IndexOf(kAlias), 0);
  Session()->GetDatabaseNames(&databases);
  // No database of its own name is open here, so the two lists agree.
  EXPECT_EQ(databases.CommaText(), aliases.CommaText());
  TStringList all, empty, some;
  // "*.*" and an empty pattern both list all tables, while "*u*" keeps cust and nums.
  Session()->GetTableNames(kAlias, "*.*", true, false, &all);
  Session()->GetTableNames(kAlias, "", false, false, &empty);
  Session()->GetTableNames(kAlias, "*u*", false, false, &some);
  EXPECT_EQ(all.CommaText(), "cust,empty,nums,one,ord");
  EXPECT_EQ(empty.CommaText(), all.CommaText());
  EXPECT_EQ(some.CommaText(), "cust,nums");
  TDatabase* database = Session()->OpenDatabase(kAlias);
  EXPECT_TRUE(database->Temporary());
  // A second open returns the same object and counts as another use, so it takes two closes before
  // the session drops the temporary database.
  EXPECT_EQ(Session()->OpenDatabase(kAlias), database);
  Session()->CloseDatabase(database);
  EXPECT_NE(Session()->FindDatabase(kAlias), nullptr);
  Session()->CloseDatabase(database);
  EXPECT_EQ(Session()->FindDatabase(kAlias), nullptr);
}

}  // namespace
}  // namespace folian::test
