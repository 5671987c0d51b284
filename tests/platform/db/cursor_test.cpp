// The cursor rules over every kind of database. On PostgreSQL the rows come
// through a cursor on the server in windows smaller than nums, so moves
// back and the record count go to the server.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "platform/db/table.h"
#include "platform/rtl/exceptions.h"
#include "tests/platform/db/shop_checks.h"
#include "tests/platform/db/shop_databases.h"
#include "tests/support/param_names.h"

namespace folian::test {
namespace {

std::string DriverRowName(const ::testing::TestParamInfo<ShopDriver>& info) { return ShopDriverName(info.param); }

class CursorRules : public ShopTest<std::tuple<ShopDriver, CursorCase>> {};

TEST_P(CursorRules, FollowTheClassLibrary) { RunCursorCase(owner_.get(), kAlias, std::get<1>(GetParam())); }

INSTANTIATE_TEST_SUITE_P(Cases, CursorRules,
                         ::testing::Combine(::testing::ValuesIn(kShopDrivers), ::testing::ValuesIn(CursorCases())),
                         [](const ::testing::TestParamInfo<std::tuple<ShopDriver, CursorCase>>& info) {
                           return ShopDriverName(std::get<0>(info.param)) + "_" +
                                  ParamName(std::get<1>(info.param).name);
                         });

class Cursor : public ShopTest<> {
 protected:
  TTable* OpenTable(const char* name) {
    auto* table = Make<TTable>();
    table->SetDatabaseName(kAlias);
    table->SetTableName(name);
    table->SetIndexFieldNames(name == std::string("nums") ? "n" : "id");
    table->Open();
    return table;
  }
};

INSTANTIATE_TEST_SUITE_P(Drivers, Cursor, ::testing::ValuesIn(kShopDrivers), DriverRowName);

TEST_P(Cursor, ClosedSetRefusesMovesAndFieldReads) {
  TTable* table = OpenTable("cust");
  TField* name = table->FieldByName("name");
  EXPECT_EQ(name->AsString(), "Ada");
  table->Close();
  EXPECT_EQ(table->FieldCount(), 0);  // default fields go with the open set
  EXPECT_THROW(table->Next(), EDatabaseError);
  EXPECT_THROW(table->First(), EDatabaseError);
}

TEST_P(Cursor, RecordCountIsTheRealCount) {
  auto* closed = Make<TTable>();
  closed->SetDatabaseName(kAlias);
  closed->SetTableName("nums");
  EXPECT_EQ(closed->RecordCount(), 0);
  TTable* table = OpenTable("nums");
  EXPECT_EQ(table->RecordCount(), 2000);  // before reading to the end
  EXPECT_EQ(table->RecNo(), 1);           // counting does not move
  table->Next();
  EXPECT_EQ(table->FieldByName("n")->AsInteger(), 2);
  table->Last();
  EXPECT_EQ(table->RecordCount(), 2000);
}

TEST_P(Cursor, BookmarksReturnToTheirRecord) {
  TTable* table = OpenTable("nums");
  TTable* other = OpenTable("nums");
  table->MoveBy(9);
  TBookmark mark = table->GetBookmark();
  ASSERT_NE(mark, nullptr);
  EXPECT_TRUE(table->BookmarkValid(mark));
  table->Last();  // the window of kept rows no longer holds record 10
  table->GotoBookmark(mark);
  EXPECT_EQ(table->RecNo(), 10);
  EXPECT_EQ(table->FieldByName("label")->AsString(), "row 10");
  EXPECT_FALSE(table->Eof());
  EXPECT_FALSE(other->BookmarkValid(mark));
  EXPECT_THROW(other->GotoBookmark(mark), EDatabaseError);
  table->FreeBookmark(mark);
}

TEST_P(Cursor, WalkingBackwardsFromTheEndSeesEveryRecord) {
  TTable* table = OpenTable("nums");
  table->Last();
  int expected = 2000;
  while (!table->Bof()) {
    ASSERT_EQ(table->FieldByName("n")->AsInteger(), expected);
    table->Prior();
    if (!table->Bof()) --expected;
  }
  EXPECT_EQ(expected, 1);
}

// Two sets over one connection move apart: on PostgreSQL their cursors
// share the transaction and the connection.
TEST_P(Cursor, SetsOnOneConnectionMoveApart) {
  TTable* forward = OpenTable("nums");
  TTable* backward = OpenTable("nums");
  backward->Last();
  for (int n = 1; n <= 2000; ++n) {
    ASSERT_EQ(forward->FieldByName("n")->AsInteger(), n);
    ASSERT_EQ(backward->FieldByName("n")->AsInteger(), 2001 - n);
    forward->Next();
    backward->Prior();
  }
  EXPECT_TRUE(forward->Eof());
  EXPECT_TRUE(backward->Bof());
}

}  // namespace
}  // namespace folian::test
