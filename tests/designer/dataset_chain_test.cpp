#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/files/data_module_link.h"
#include "designer/files/dataset_chain.h"
#include "designer/files/fol_data_module.h"
#include "platform/controls/window_functions.h"
#include "platform/db/alias_store.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "platform/rtl/string_list.h"
#include "tests/designer/file_layer_fixture.h"
#include "tests/platform/db/db_test_support.h"

namespace folian::test {
namespace {

constexpr const char* kAlias = "FileLayerShop";

class DataSetChainTest : public FileLayerTest {
 protected:
  void SetUp() override {
    FileLayerTest::SetUp();
    // Customer 1 has orders 10 and 12, customer 2 has order 11. The ByCust index is what lets ord
    // be used as a detail table keyed on custno.
    MakeSqliteFile(PathOf("shop.db"), R"sql(
CREATE TABLE cust (id INTEGER PRIMARY KEY, name VARCHAR(20));
INSERT INTO cust VALUES (1, 'Ada'), (2, 'Bo');
CREATE TABLE ord (no INTEGER PRIMARY KEY, custno INTEGER, amount INTEGER);
CREATE INDEX ByCust ON ord (custno);
INSERT INTO ord VALUES (10, 1, 5), (11, 2, 7), (12, 1, 1);
)sql");
    folian::db::AliasDefinition alias;
    alias.name = kAlias;
    alias.path = PathOf("shop.db");
    folian::db::SaveAlias(alias);
  }
  void TearDown() override {
    // Undoes SetUp in reverse order: the alias goes first, then whatever the base fixture set up.
    folian::db::RemoveAlias(kAlias);
    FileLayerTest::TearDown();
  }

  TTable* NewTable(TComponent* owner, const std::string& name, const std::string& table) {
    auto* dataSet = Create<TTable>(owner);
    dataSet->SetName(name);
    dataSet->SetDatabaseName(kAlias);
    dataSet->SetTableName(table);
    dataSet->AfterOpen = [this](TDataSet* set) { opened_.push_back(set->Name()); };
    return dataSet;
  }
  static TDataSource* SourceOf(TDataSet* dataSet) {
    // The source gets the same owner as its data set, so the window frees both.
    auto* source = Create<TDataSource>(dataSet->Owner());
    source->SetDataSet(dataSet);
    return source;
  }

  std::vector<std::string> opened_;
};

TEST_F(DataSetChainTest, MastersOpenFirstWhateverTheComponentOrder) {
  TObjectPtr<TForm> window = NewReportWindow();
  // Lines and Totals are created before their master, Customers, so opening in plain component
  // order would take them first.
  TTable* lines = NewTable(window.get(), "Lines", "ord");
  auto* totals = Create<TQuery>(window.get());
  totals->SetName("Totals");
  totals->SetDatabaseName(kAlias);
  totals->SQL()->Add("select sum(amount) as total from ord where custno = :id");
  totals->AfterOpen = [this](TDataSet* set) { opened_.push_back(set->Name()); };
  TTable* customers = NewTable(window.get(), "Customers", "cust");
  TDataSource* customerSource = SourceOf(customers);
  lines->SetMasterSource(customerSource);
  lines->SetIndexName("ByCust");
  lines->SetMasterFields("id");
  // A query finds its master through DataSource; the parameter :id takes its value from the
  // master's field of that name.
  totals->SetDataSource(customerSource);

  TDataSet* master = nullptr;
  EXPECT_TRUE(GetMasterDataSet(lines, master));
  EXPECT_EQ(master, customers);
  EXPECT_TRUE(GetMasterDataSet(totals, master));
  EXPECT_EQ(master, customers);
  // A data set without a master gives false and resets the output to null; it still held customers
  // from the call before.
  EXPECT_FALSE(GetMasterDataSet(customers, master));
  EXPECT_EQ(master, nullptr);

  ASSERT_TRUE(OpenAllDataSets(window.get()));
  EXPECT_EQ(opened_, (std::vector<std::string>{"Customers", "Lines", "Totals"}));
  // After opening, the master stands on customer 1, so the detail shows orders 10 and 12 out of
  // the three rows.
  EXPECT_EQ(lines->RecordCount(), 2);
  EXPECT_TRUE(boxes_.empty());
  EXPECT_TRUE(OpenDataSetChain(lines));  // already open
  EXPECT_FALSE(OpenDataSetChain(nullptr));
  EXPECT_FALSE(OpenAllDataSets(nullptr));
}

TEST_F(DataSetChainTest, LinkedDataModulesAreOpenedButNotClosed) {
  TFolDataModule* sales = NewDataModule("Sales");
  TObjectPtr<TForm> window = NewReportWindow();
  auto* link = Create<TFolDataModuleLink>(window.get());
  // The link component is what leads from the window to the module's data sets.
  link->SetDataModule(sales);
  auto* remote = dynamic_cast<TTable*>(sales->FindComponent("Customers"));
  // Points the module's table at this test's alias, so that it opens from the SQLite file.
  remote->SetDatabaseName(kAlias);
  TTable* local = NewTable(window.get(), "Orders", "ord");

  ASSERT_TRUE(OpenAllDataSets(window.get()));
  EXPECT_TRUE(remote->Active());
  EXPECT_TRUE(local->Active());
  EXPECT_TRUE(CloseAllDataSets(window.get()));
  EXPECT_FALSE(local->Active());
  EXPECT_TRUE(remote->Active());
  EXPECT_FALSE(CloseAllDataSets(nullptr));
}

TEST_F(DataSetChainTest, FailuresAreShownAndGiveFalseWhileTheOthersGoOn) {
  TObjectPtr<TForm> window = NewReportWindow();
  // Stands ahead of Fine among the components, so a run that stopped at the first failure would
  // leave Fine closed.
  NewTable(window.get(), "Broken", "no_such_table");
  TTable* fine = NewTable(window.get(), "Fine", "cust");
  EXPECT_FALSE(OpenAllDataSets(window.get()));
  EXPECT_TRUE(fine->Active());
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_NE(boxes_[0].text.find("Broken"), std::string::npos) << boxes_[0].text;

  int beeps = 0;
  // A failure to close is signalled by a beep, which the hook counts; a failure to open showed a
  // message box.
  const TMessageBeepHook previous = SetMessageBeepHook([&](Cardinal) { ++beeps; });
  TTable* stuck = NewTable(window.get(), "Stuck", "ord");
  stuck->Open();
  // The exception thrown before closing keeps Stuck open, while Fine must still be closed.
  stuck->BeforeClose = [](TDataSet*) { throw EDatabaseError("cannot close"); };
  EXPECT_FALSE(CloseAllDataSets(window.get()));
  // Put back before the test ends, since the hook refers to the local counter beeps.
  SetMessageBeepHook(previous);
  EXPECT_EQ(beeps, 1);
  EXPECT_FALSE(fine->Active());
  // Without this the handler could throw again when the window is freed and Stuck closes.
  stuck->BeforeClose.Clear();
}

}  // namespace
}  // namespace folian::test
