// The datasets of a design window and its linked datamodules: the field
// list, dataset names and paths.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "designer/base/fol_designer.h"
#include "designer/files/data_module_link.h"
#include "designer/files/file_hooks.h"
#include "designer/files/fol_data_module.h"
#include "platform/db/alias_store.h"
#include "platform/db/table.h"
#include "tests/designer/design_window_fixture.h"
#include "tests/designer/shop_database.h"

namespace folian::test {
namespace {

constexpr const char* kAlias = "DesignWindowShop";

// Each test starts with one window holding Table1 and one datamodule, Sales, holding Orders,
// joined by a link component that the window owns.
class DesignWindowDataSetsTest : public DesignWindowTest {
 protected:
  void SetUp() override {
    DesignWindowTest::SetUp();
    MakeShopAlias(kAlias, PathOf("shop.db"));
    window_ = NewWindow(false);
    window_->SetName("Design1");
    NewTable(window_, "Table1", "cust");
    // The application owns the datamodule, so freeing the window leaves it alive and TearDown has
    // to free it separately.
    sales_ = Create<TFolDataModule>(Application);
    sales_->SetName("Sales");
    NewTable(sales_, "Orders", "ord");
    Create<TFolDataModuleLink>(window_)->SetDataModule(sales_);
    previousHook_ = SaveProgressHook;
    // The hook is global and captures this fixture, so it must be put back before the fixture is
    // gone.
    SaveProgressHook = [this](bool starting) { progress_.push_back(starting); };
  }
  // The tables go with their owners before the alias they were made with is removed. The window is
  // freed here, ahead of the base teardown, which frees the design windows still listed in the
  // application.
  void TearDown() override {
    SaveProgressHook = previousHook_;
    window_->Free();
    sales_->Free();
    folian::db::RemoveAlias(kAlias);
    DesignWindowTest::TearDown();
  }
  static TTable* NewTable(TComponent* owner, const std::string& name, const std::string& table) {
    return NewShopTable(owner, kAlias, name, table);
  }
  static std::vector<std::string> Texts(const TStrings& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.Count(); ++i) texts.push_back(list.Strings(i));
    return texts;
  }

  TfrmFolDesign* window_ = nullptr;
  TFolDataModule* sales_ = nullptr;
  TSaveProgressHook previousHook_;
  std::vector<bool> progress_;
};

// Window fields come first under the dataset's name, then datamodule fields with the datamodule's
// name in front. The object stored with entry 3, "Sales.Orders.amount", is the Orders dataset and
// not the field. The progress hook must fire once for the start and once for the end.
TEST_F(DesignWindowDataSetsTest, TheFieldListHoldsTheWindowsAndTheDatamodulesFields) {
  TStringList list;
  window_->GetDataSetList(list);
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"Table1.id", "Table1.name", "Sales.Orders.no", "Sales.Orders.amount"}));
  EXPECT_EQ(list.Objects(3), sales_->FindComponent("Orders"));
  EXPECT_EQ(progress_, (std::vector<bool>{true, false}));
  EXPECT_TRUE(window_->DataSetsOpen());
}

// Sales now links to itself as well. The count stays at 2 fields of Table1 plus 2 of Orders;
// following the link again would add entries or not end.
TEST_F(DesignWindowDataSetsTest, ADatamoduleLinkedBackIsWalkedOnce) {
  Create<TFolDataModuleLink>(sales_)->SetDataModule(sales_);
  TStringList list;
  window_->GetDataSetList(list);
  EXPECT_EQ(list.Count(), 4);
}

TEST_F(DesignWindowDataSetsTest, TheDataSetNamesAreQualifiedForTheDatamodules) {
  TFolDesigner* designer = MainForm().FolDesigner();
  designer->SetForm(window_);
  window_->SetDesigner(designer);
  TStringList list;
  window_->GetDataSetNames(list);
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"( None )", "Table1", "Sales.Orders"}));
  // Unlike GetDataSetNames, this list has no "( None )" entry and gives Orders without its
  // datamodule.
  const auto names = BuildDataSetNameList(window_, true);
  EXPECT_EQ(Texts(*names), (std::vector<std::string>{"Table1", "Orders"}));
}

struct PathCase {
  std::string name;
  std::string path;
  std::string dataSet;  // owner.name, or empty for none
  std::string rest;
};
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class FindDataSetByPathTest : public DesignWindowDataSetsTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(FindDataSetByPathTest, APathGivesItsDatasetAndField) {
  TDataSet* dataSet = nullptr;
  // A value that no case expects proves that a failed lookup clears the rest instead of leaving it
  // untouched.
  std::string rest = "stale";
  FindDataSetByPath(window_, GetParam().path, dataSet, rest);
  EXPECT_EQ(dataSet == nullptr ? "" : GetDataSetPath(window_, dataSet), GetParam().dataSet);
  EXPECT_EQ(rest, GetParam().rest);
}

// The last part is split off as the field and comes back spelled as in the path: "Table1.Name"
// gives "Name" although the field list says "name". A dataset without a field part gives neither
// dataset nor rest, and so does QRReport, which is a component of the window but no dataset.
INSTANTIATE_TEST_SUITE_P(Paths, FindDataSetByPathTest,
                         ::testing::Values(PathCase{"WindowDataSet", "Table1.Name", "Table1", "Name"},
                                           PathCase{"DatamoduleDataSet", "Sales.Orders.amount", "Sales.Orders", "amount"},
                                           PathCase{"DataSetAlone", "Table1", "", ""},
                                           PathCase{"UnknownOwner", "Nobody.Orders.amount", "", ""},
                                           PathCase{"NotADataSet", "QRReport.Name", "", ""}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace folian::test
