// The builder's default dataset list: the root's datasets by plain name and
// the datasets of linked datamodules qualified with the datamodule's name,
// in component order; and the start-up step that installs it.
#include "designer/panels/dataset_list_hook.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "designer/files/data_module_link.h"
#include "designer/files/fol_data_module.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "tests/designer/panels_fixture.h"

namespace folian::test {
namespace {

using NamedDataSets = std::vector<std::pair<std::string, TObject*>>;

NamedDataSets Listed(const TStringList& list) {
  NamedDataSets result;
  for (int i = 0; i < list.Count(); ++i) result.emplace_back(list.Get(i), list.Objects(i));
  return result;
}

class DataSetListTest : public PanelsTest {
 protected:
  template <typename T>
  static T* Add(TComponent* owner, const std::string& name) {
    auto* component = Create<T>(owner);
    component->SetName(name);
    return component;
  }
};

TEST_F(DataSetListTest, ListsTheRootsDataSetsPlainAndLinkedDataModulesQualifiedInComponentOrder) {
  TFolDataModule* module = NewDataModule("DataModule1");
  auto* moduleTable = Add<TTable>(module, "Table1");
  Add<TFolDataModuleLink>(window_.get(), "Link1")->SetDataModule(module);
  Add<TFolDataModuleLink>(window_.get(), "EmptyLink");
  auto* query = Add<TQuery>(window_.get(), "Query1");

  const auto list = DefaultDataSetList(window_.get(), true);
  EXPECT_EQ(Listed(*list), (NamedDataSets{{"Table1", table1_},
                                          {"DataModule1.Customers", module->FindComponent("Customers")},
                                          {"DataModule1.Table1", moduleTable},
                                          {"Query1", query}}));
}

TEST_F(DataSetListTest, ANullRootGivesAnEmptyList) { EXPECT_EQ(DefaultDataSetList(nullptr, true)->Count(), 0); }

TEST_F(DataSetListTest, AQualifiedNameStopsAtTheRootTheApplicationOrTheEndOfTheOwners) {
  TObjectPtr<TComponent> holder(Create<TComponent>(nullptr));
  holder->SetName("Holder");
  auto* outer = Add<TComponent>(holder.get(), "Outer");
  auto* inner = Add<TTable>(Add<TComponent>(outer, "Inner"), "Set");
  EXPECT_EQ(QualifiedDataSetName(*inner, nullptr), "Inner.Outer.Holder.Set") << "innermost owner first";
  EXPECT_EQ(QualifiedDataSetName(*inner, outer), "Inner.Set");
  EXPECT_EQ(QualifiedDataSetName(*table1_, window_.get()), "Table1");
  EXPECT_EQ(QualifiedDataSetName(*Add<TTable>(NewDataModule("DataModule2"), "Orders"), window_.get()),
            "DataModule2.Orders");
}

TEST_F(DataSetListTest, TheStartUpInstallsTheDefaultButKeepsAHookInPlace) {
  TFolDataModule* module = NewDataModule("DataModule1");
  Add<TFolDataModuleLink>(window_.get(), "Link1")->SetDataModule(module);
  DataSetListHook = nullptr;
  StartExpressionBuilder();
  ASSERT_TRUE(DataSetListHook);
  EXPECT_EQ(Listed(*DataSetListHook(window_.get(), true)), Listed(*DefaultDataSetList(window_.get(), true)));

  int asked = 0;
  DataSetListHook = [&asked](TComponent*, bool) {
    ++asked;
    return std::make_unique<TStringList>();
  };
  StartExpressionBuilder();
  DataSetListHook(window_.get(), true);
  EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace folian::test
