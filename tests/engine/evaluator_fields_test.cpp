// Field references against real datasets on an SQLite file: kinds by field
// class, qualified and unqualified names, default fields fetched again by
// index, and aggregates over the records.
#include <gtest/gtest.h>

#include <string>

#include "platform/classes/component.h"
#include "platform/db/alias_store.h"
#include "platform/db/fields_text.h"
#include "platform/db/query.h"
#include "platform/db/sqlite_file_builder.h"
#include "platform/rtl/exceptions.h"
#include "tests/engine/ev_test_support.h"
#include "tests/support/test_environment.h"

namespace folian::test {
namespace {

constexpr const char* kAlias = "ExpressionFields";

// Column names and values serve particular tests: Name is in both tables, "Count" is also a
// function, Notes can be read as "not" applied to Es, "Order-No" holds an operator character, and
// Long holds 300 characters to pass the 255 limit.
const std::string kScript =
    "CREATE TABLE CUSTOMER (Id INTEGER, Name VARCHAR(30), Balance FLOAT, Active BOOLEAN, Joined DATE,"
    " Notes VARCHAR(40), Es INTEGER, Small SMALLINT, Price MONEY, Total NUMERIC(10,2), At TIME, Stamp DATETIME,"
    " Memo MEMO, Photo BLOB, \"Count\" INTEGER, \"Order-No\" INTEGER, Long VARCHAR(400), Body TEXT);"
    "INSERT INTO CUSTOMER VALUES (1, 'Ann', 10.5, 1, '2020-01-15', 'first', 5, 7, 1.25, 3.5, '10:30:00',"
    " '2020-01-15 10:30:00', 'a memo', x'00ff', 42, 9, '" +
    std::string(300, 'x') +
    "', 'first body');"
    "INSERT INTO CUSTOMER VALUES (2, 'Bob', -2.25, 0, '2021-02-01', 'second', 6, 8, 2.5, 4.5, '11:00:00',"
    " '2021-02-01 11:00:00', 'b memo', x'01', 43, 10, 'short', 'second body');"
    "CREATE TABLE ORDERS (Id INTEGER, Name VARCHAR(30), Amount FLOAT);"
    "INSERT INTO ORDERS VALUES (1, 'Order one', 100.0), (2, 'Order two', 50.5), (3, 'Order three', 10.0);";

class FieldReferenceTest : public EvaluatorTest {
 protected:
  void SetUp() override {
    EvaluatorTest::SetUp();
    const std::string path = (dir / "fields.db").string();
    folian::db::BuildSqliteFile(path, 1, [](sqlite3* db) { folian::db::ExecuteScript(db, kScript); });
    // The alias must exist before MakeQuery, which opens each query through it.
    folian::db::SaveAlias({kAlias, folian::db::AliasDriver::Sqlite, path, {}});
    // ORDER BY Id fixes the record each query opens on, Ann and Order one, which the expected
    // values rely on.
    customer = MakeQuery("Customer", "SELECT * FROM CUSTOMER ORDER BY Id");
    orders = MakeQuery("Orders", "SELECT Id, Name, Amount FROM ORDERS ORDER BY Id");
    evaluator.DataSets = {customer, orders};
  }

  void TearDown() override {
    // evaluator belongs to the base class and outlives the queries, so what it prepared is dropped
    // while they still exist.
    evaluator.Unprepare();
    folian::db::RemoveAlias(kAlias);
    EvaluatorTest::TearDown();
  }

  TQuery* MakeQuery(const std::string& name, const std::string& sql) {
    auto* query = Create<TQuery>(owner.get());
    query->SetName(name);
    query->SetDatabaseName(kAlias);
    query->SQL()->SetText(sql);
    query->Open();
    return query;
  }

  // Members are destroyed in reverse order: owner, which the queries are created under, goes
  // before dir, whose path holds the database file.
  TempDir dir{"folian-expr-fields"};
  TObjectPtr<TComponent> owner = CreateUnique<TComponent>(nullptr);
  TQuery* customer = nullptr;
  TQuery* orders = nullptr;
};

struct Case {
  const char* expression;
  const char* expected;
};

TEST_F(FieldReferenceTest, KindsFollowTheFieldClass) {
  const Case cases[] = {
      {"Id", "integer 1"},
      {"Name", "string 'Ann'"},
      {"Balance", "double 10.5"},
      {"Active", "boolean True"},
      {"Small", "integer 7"},
      {"Price", "double 1.25"},
      {"Total", "double 3.5"},
      {"Memo", "error"},
      {"Photo", "error"},
      {"Balance * 2", "double 21"},
      {"Name + '!'", "string 'Ann!'"},
      {"Id + Small", "integer 8"},
  };
  for (const Case& c : cases) EXPECT_EQ(Eval(c.expression), c.expected) << c.expression;
  for (const char* dateField : {"Joined", "At", "Stamp"}) {
    // The expected text comes from the field itself, so the test does not depend on the date
    // format in force.
    EXPECT_EQ(Eval(dateField), "string '" + customer->FieldByName(dateField)->DisplayText() + "'") << dateField;
    // An empty text on both sides would pass the comparison above unnoticed.
    EXPECT_FALSE(customer->FieldByName(dateField)->DisplayText().empty()) << dateField;
  }
}

// TEXT is how SQLite and PostgreSQL users declare strings: such a column is
// a string to every function and operator.
TEST_F(FieldReferenceTest, TextColumnsAreStrings) {
  // Notes needs its brackets, since a bare notes reads as "not es". 'first body' is greater than
  // 'first' because the shorter string is its prefix.
  const Case cases[] = {
      {"Body", "string 'first body'"},
      {"UPPER(Body)", "string 'FIRST BODY'"},
      {"COPY(Body, 1, 5)", "string 'first'"},
      {"IF(Body = 'first body', 'yes', 'no')", "string 'yes'"},
      {"Body > [Notes]", "boolean True"},
      {"Body + '!'", "string 'first body!'"},
  };
  for (const Case& c : cases) EXPECT_EQ(Eval(c.expression), c.expected) << c.expression;
}

TEST_F(FieldReferenceTest, QualifiedAndUnqualifiedNames) {
  const Case cases[] = {
      {"Orders.Name", "string 'Order one'"},
      {"ORDERS.NAME", "string 'Order one'"},
      {"orders.name", "string 'Order one'"},
      {"Customer.Name", "string 'Ann'"},
      {"Name", "string 'Ann'"},     // the first listed dataset that has the field
      {"Amount", "double 100"},     // found in the second dataset
      {"Orders.Balance", "error"},  // only the named dataset is searched
      {"Nobody.Name", "error"},
      {"Customer.Nothing", "error"},
      {"[Orders.Amount]", "double 100"},
      {"[Name]", "string 'Ann'"},
      {"Orders.Amount * 1.19", "double 119"},
  };
  for (const Case& c : cases) EXPECT_EQ(Eval(c.expression), c.expected) << c.expression;
}

TEST_F(FieldReferenceTest, FunctionsWinOverFieldsOutsideBrackets) {
  // No record has been aggregated, so the function COUNT gives 0, while the brackets reach the
  // column with 42.
  EXPECT_EQ(Eval("COUNT"), "integer 0");
  EXPECT_EQ(Eval("[Count]"), "integer 42");
  // "notes" is "not" applied to the field Es; in brackets it is the field.
  EXPECT_EQ(Eval("notes"), "integer -5");
  EXPECT_EQ(Eval("[notes]"), "string 'first'");
  // Brackets do not protect operator characters.
  EXPECT_EQ(Eval("[Order-No]"), "error");
}

TEST_F(FieldReferenceTest, ValuesFollowTheCurrentRecord) {
  // Prepared once, evaluated twice: the second Value picks up the move to Bob's record without a
  // new Prepare.
  evaluator.Prepare("Name + ':' + STR(Balance)");
  EXPECT_EQ(Describe(evaluator.Value()), "string 'Ann:10.5'");
  customer->Next();
  EXPECT_EQ(Describe(evaluator.Value()), "string 'Bob:-2.25'");
}

TEST_F(FieldReferenceTest, StringFieldsAreCutTo255) {
  evaluator.Prepare("Long");
  EXPECT_EQ(evaluator.Value().StringValue, std::string(255, 'x'));
}

TEST_F(FieldReferenceTest, AggregatesOverTheRecords) {
  evaluator.Prepare("SUM(Orders.Amount * 2) + COUNT");
  // With aggregation on, Value adds the current record to SUM and COUNT; with it off, Value reads
  // the totals. That gives (100 + 50.5 + 10) * 2 = 321, plus a count of 3, so 324.
  for (orders->First(); !orders->Eof(); orders->Next()) {
    evaluator.SetAggregate(true);
    evaluator.Value();
    evaluator.SetAggregate(false);
  }
  EXPECT_EQ(Describe(evaluator.Value()), "double 324");
}

TEST_F(FieldReferenceTest, DefaultFieldsAreFetchedAgainByIndex) {
  // Amount sits at index 2 of Id, Name, Amount, and that index is what the element retains across
  // reopening.
  evaluator.Prepare("Amount");
  ASSERT_TRUE(orders->DefaultFields());
  // Reopening replaces the field objects; the element finds the new one.
  orders->Close();
  orders->Open();
  orders->Next();
  EXPECT_EQ(Describe(evaluator.Value()), "double 50.5");
  // The element keeps the position, not the name.
  orders->Close();
  orders->SQL()->SetText("SELECT Amount, Id, Name FROM ORDERS ORDER BY Id");
  orders->Open();
  // Index 2 now holds Name, hence a string from the first record.
  EXPECT_EQ(Describe(evaluator.Value()), "string 'Order one'");
  // A position beyond the new field list gives an error, not a stray read.
  orders->Close();
  orders->SQL()->SetText("SELECT Id FROM ORDERS");
  orders->Open();
  EXPECT_EQ(Describe(evaluator.Value()), "error");
}

TEST_F(FieldReferenceTest, AReadTheDatabaseRefusesRaisesOutOfValue) {
  auto* persons = Create<TQuery>(owner.get());
  persons->SetName("Persons");
  persons->SetDatabaseName(kAlias);
  persons->SQL()->SetText("SELECT Id, Name FROM CUSTOMER");
  // A field created by hand before Open makes DefaultFields false. Such a field survives Close, so
  // Value goes on to read it and the closed dataset raises, unlike a default field, which gives an
  // error result.
  auto* name = Create<TStringField>(owner.get());
  name->SetFieldName("Name");
  name->SetDataSet(persons);
  persons->Open();
  ASSERT_FALSE(persons->DefaultFields());
  evaluator.DataSets = {persons};
  evaluator.Prepare("Persons.Name");
  EXPECT_EQ(Describe(evaluator.Value()), "string 'Ann'");
  persons->Close();
  EXPECT_THROW(evaluator.Value(), EDatabaseError);
}

TEST_F(FieldReferenceTest, ADefaultFieldOfAClosedDataSetIsAnError) {
  evaluator.Prepare("Customer.Name");
  // Close takes the default fields away, so the lookup by index finds nothing and the result is an
  // error instead of an exception.
  customer->Close();
  EXPECT_EQ(Describe(evaluator.Value()), "error");
}

TEST_F(FieldReferenceTest, DataSetsAreReadOnlyByPrepare) {
  evaluator.Prepare("Amount");
  // Prepare has already bound Amount to its dataset, so clearing the list matters only to the next
  // Prepare, which then finds no field.
  evaluator.DataSets.clear();
  EXPECT_EQ(Describe(evaluator.Value()), "double 100");
  evaluator.Prepare("Amount");
  EXPECT_EQ(Describe(evaluator.Value()), "error");
}

}  // namespace
}  // namespace folian::test
