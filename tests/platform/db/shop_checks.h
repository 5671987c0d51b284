/*
 * Replays scripted cursor moves on a table and walks customers with their orders, so that
 * different databases can be held to the same results. RunCursorCase takes a script from
 * CursorCases, and after each move compares the end flags, the record number and the second field.
 * WalkOrdersByCustomer links an orders set to a customers table through a data source and returns
 * the numbers it read, for the caller to compare with kOrdersByCustomer. Both reach the database
 * through an alias that must already exist, and free the sets they create under the caller's
 * owner.
 */
#pragma once
// Checks that run the same way against every database kind: the cursor
// rules and master-detail over the shop tables of dataset_fixture.h.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/table.h"

namespace folian::test {

// State of the cursor after a step. Record numbers count from 1, and an empty set has recNo -1
// with eof and bof both true.
struct CursorExpect {
  bool eof;
  bool bof;
  int recNo;
  std::string label;  // "" for no current record
};

struct CursorStep {
  char action;  // O open, F first, N next, P prior, L last, M move by `distance`
  int distance;
  CursorExpect expect;
  // Signed count of records really travelled, which can fall short of `distance`: from row 6, a
  // move of -10 stops at row 1 and gives -5. It is compared for 'M' steps alone.
  int moved = 0;  // MoveBy's result
};

// Steps build on each other, so a step's expectation holds only after the ones before it. `key`
// names the field that orders the rows, which makes the record numbers predictable.
struct CursorCase {
  const char* name;
  const char* table;
  const char* key;
  std::vector<CursorStep> steps;
};

// GoogleTest finds this overload by the argument's namespace and prints the case name in place of
// the raw bytes of the struct.
inline void PrintTo(const CursorCase& c, std::ostream* out) { *out << c.name; }

// The scripts pin down when the end flags change. Arriving on the last row by Next leaves eof
// false (1999 to 2000), and the next Next, which cannot move, sets it; Last sets it at once. Prior
// and First treat bof the same way at row 1. With one row, a MoveBy of -2 from eof travels 0
// records yet still turns eof off and bof on.
inline std::vector<CursorCase> CursorCases() {
  return {
      CursorCase{"Empty", "empty", "id",
                 {{'O', 0, {true, true, -1, ""}},
                  {'N', 0, {true, true, -1, ""}},
                  {'F', 0, {true, true, -1, ""}},
                  {'P', 0, {true, true, -1, ""}},
                  {'L', 0, {true, true, -1, ""}},
                  {'M', 3, {true, true, -1, ""}, 0}}},
      CursorCase{"ManyRows", "nums", "n",
                 {{'O', 0, {false, true, 1, "row 1"}},
                  {'N', 0, {false, false, 2, "row 2"}},
                  {'P', 0, {false, false, 1, "row 1"}},
                  {'P', 0, {false, true, 1, "row 1"}},
                  {'L', 0, {true, false, 2000, "row 2000"}},
                  {'N', 0, {true, false, 2000, "row 2000"}},  // stays on the last record, readable
                  {'P', 0, {false, false, 1999, "row 1999"}},
                  {'N', 0, {false, false, 2000, "row 2000"}},
                  {'N', 0, {true, false, 2000, "row 2000"}},
                  {'F', 0, {false, true, 1, "row 1"}},
                  {'M', 5, {false, false, 6, "row 6"}, 5},
                  {'M', -10, {false, true, 1, "row 1"}, -5},
                  {'L', 0, {true, false, 2000, "row 2000"}},
                  {'M', -1500, {false, false, 500, "row 500"}, -1500},  // back past the record window
                  {'M', 3000, {true, false, 2000, "row 2000"}, 1500}}},
      CursorCase{"OneRow", "one", "id",
                 {{'O', 0, {false, true, 1, "only"}},
                  {'N', 0, {true, false, 1, "only"}},
                  {'P', 0, {false, true, 1, "only"}},
                  {'N', 0, {true, false, 1, "only"}},
                  {'F', 0, {false, true, 1, "only"}},
                  {'L', 0, {true, false, 1, "only"}},
                  {'M', -2, {false, true, 1, "only"}, 0}}},
  };
}

// The script must begin with 'O', because the table is merely configured here and the steps do the
// opening. Failed expectations do not stop the loop, so one wrong step can make later ones fail
// too; read the first failure first.
inline void RunCursorCase(TComponent* owner, const std::string& alias, const CursorCase& c) {
  auto* table = Create<TTable>(owner);
  table->SetDatabaseName(alias);
  table->SetTableName(c.table);
  table->SetIndexFieldNames(c.key);
  int i = 0;
  for (const CursorStep& step : c.steps) {
    SCOPED_TRACE(::testing::Message() << c.name << " step " << i++ << " " << step.action);
    int moved = 0;
    switch (step.action) {
      case 'O': table->Open(); break;
      case 'F': table->First(); break;
      case 'N': table->Next(); break;
      case 'P': table->Prior(); break;
      case 'L': table->Last(); break;
      case 'M': moved = table->MoveBy(step.distance); break;
    }
    EXPECT_EQ(table->Eof(), step.expect.eof);
    EXPECT_EQ(table->Bof(), step.expect.bof);
    EXPECT_EQ(table->RecNo(), step.expect.recNo);
    // Field 1 is the text column in the shop tables used here. On an empty set it must still be
    // readable and give an empty string.
    EXPECT_EQ(table->Fields()[1]->AsString(), step.expect.label);
    if (step.action == 'M') {
      EXPECT_EQ(moved, step.moved);
    }
  }
  table->Free();
}

// The order numbers each customer selects, walking the customers.
inline const std::vector<std::vector<int>> kOrdersByCustomer = {{10, 12, 14}, {11}, {13}, {}};

// The two ways a detail set can follow its master: a table by index and master field, or a query
// by a parameter filled from the master's record.
enum class DetailKind { Table, Query };

// Returns one list per customer in walking order, including an empty list for a customer without
// orders, so positions match kOrdersByCustomer.
inline std::vector<std::vector<int>> WalkOrdersByCustomer(TComponent* owner, const std::string& alias,
                                                          DetailKind kind) {
  auto* customers = Create<TTable>(owner);
  customers->SetDatabaseName(alias);
  customers->SetTableName("cust");
  auto* source = Create<TDataSource>(owner);
  source->SetDataSet(customers);
  TDBDataSet* orders = nullptr;
  if (kind == DetailKind::Table) {
    auto* table = Create<TTable>(owner);
    table->SetTableName("ord");
    table->SetIndexName("ByCust");
    table->SetMasterFields("id");
    table->SetMasterSource(source);
    orders = table;
  } else {
    auto* query = Create<TQuery>(owner);
    // The parameter has the name of the master's field: on customer 1, :id is 1 and the query
    // selects 10, 12 and 14.
    query->SQL()->SetText("SELECT no, amount FROM ord WHERE custno = :id ORDER BY no");
    query->SetDataSource(source);
    orders = query;
  }
  orders->SetDatabaseName(alias);
  // The master opens first, so that the detail has a current customer to select by when it opens.
  customers->Open();
  orders->Open();
  std::vector<std::vector<int>> result;
  // Nothing here refreshes the orders by hand. Moving the customers must by itself make the detail
  // select again, or the lists would repeat the first customer's orders.
  for (customers->First(); !customers->Eof(); customers->Next()) {
    std::vector<int> numbers;
    for (orders->First(); !orders->Eof(); orders->Next()) numbers.push_back(orders->FieldByName("no")->AsInteger());
    EXPECT_EQ(orders->RecordCount(), static_cast<int>(numbers.size()));
    result.push_back(numbers);
  }
  // Freed in the reverse order of dependence: the detail uses the source, and the source uses the
  // customers.
  orders->Free();
  source->Free();
  customers->Free();
  return result;
}

}  // namespace folian::test
