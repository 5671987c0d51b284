#include <gtest/gtest.h>

#include "platform/db/table.h"
#include "platform/rtl/exceptions.h"
#include "tests/platform/db/dataset_fixture.h"
#include "tests/platform/db/shop_checks.h"
#include "tests/support/param_names.h"

namespace folian::test {
namespace {

class CursorRules : public DatasetTest, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(CursorRules, FollowTheClassLibrary) { RunCursorCase(owner_.get(), kAlias, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, CursorRules, ::testing::ValuesIn(CursorCases()),
                         RowNamedBy<&CursorCase::name>());

TEST_F(DatasetTest, ClosedSetRefusesMovesAndFieldReads) {
  auto* table = Make<TTable>();
  table->SetDatabaseName(kAlias);
  table->SetTableName("cust");
  table->Open();
  TField* name = table->FieldByName("name");
  EXPECT_EQ(name->AsString(), "Ada");
  table->Close();
  EXPECT_EQ(table->FieldCount(), 0);  // default fields go with the open set
  EXPECT_THROW(table->Next(), EDatabaseError);
  EXPECT_THROW(table->First(), EDatabaseError);
}

TEST_F(DatasetTest, RecordCountIsTheRealCount) {
  auto* table = Make<TTable>();
  table->SetDatabaseName(kAlias);
  table->SetTableName("nums");
  EXPECT_EQ(table->RecordCount(), 0);  // closed
  table->Open();
  EXPECT_EQ(table->RecordCount(), 2000);  // before reading to the end
  EXPECT_EQ(table->RecNo(), 1);           // counting does not move
  table->Last();
  EXPECT_EQ(table->RecordCount(), 2000);
}

TEST_F(DatasetTest, BookmarksReturnToTheirRecord) {
  auto* table = Make<TTable>();
  auto* other = Make<TTable>();
  for (TTable* t : {table, other}) {
    t->SetDatabaseName(kAlias);
    t->SetTableName("nums");
    t->Open();
  }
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

TEST_F(DatasetTest, WalkingBackwardsFromTheEndSeesEveryRecord) {
  auto* table = Make<TTable>();
  table->SetDatabaseName(kAlias);
  table->SetTableName("nums");
  table->Open();
  table->Last();
  int expected = 2000;
  while (!table->Bof()) {
    ASSERT_EQ(table->FieldByName("n")->AsInteger(), expected);
    table->Prior();
    if (!table->Bof()) --expected;
  }
  EXPECT_EQ(expected, 1);
}

}  // namespace
}  // namespace folian::test
