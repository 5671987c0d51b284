// The designer base: the modified bit of the designed form, qualified
// component names across datamodule links, and unique names.
#include "designer/base/fol_designer_base.h"

#include <string>
#include <utility>
#include <vector>

#include "designer/base/unique_name.h"
#include "designer/files/data_module_link.h"
#include "designer/files/fol_data_module.h"
#include "designer/files/modified_tag.h"
#include "platform/db/data_source.h"
#include "platform/db/dataset.h"
#include "platform/db/table.h"
#include "tests/designer/file_layer_fixture.h"

namespace folian::test {
namespace {

// TearDown frees the datamodules before window_ is destroyed with the fixture, so links in the
// window outlive the modules they point to.
class FolDesignerBaseTest : public FileLayerTest {
 protected:
  // The (name, class) pairs GetComponentNames hands out for `classRef`.
  std::vector<std::pair<std::string, std::string>> Names(TClass classRef) {
    // Keeps the order of the walk and any duplicates, because the tests below check both.
    std::vector<std::pair<std::string, std::string>> names;
    designer_.GetComponentNames(classRef, [&](TComponent* component, const std::string& name) {
      names.emplace_back(name, component->ClassName());
    });
    return names;
  }
  static TTable* AddTable(TComponent* owner, const std::string& name) {
    auto* table = Create<TTable>(owner);
    table->SetName(name);
    return table;
  }
  static void Link(TComponent* owner, TDataModule* dataModule) {
    Create<TFolDataModuleLink>(owner)->SetDataModule(dataModule);
  }

  TCustomFolDesigner designer_;
  TObjectPtr<TForm> window_ = NewReportWindow();
};

TEST_F(FolDesignerBaseTest, ModifiedSetsAndClearModifiedClearsTheFormsBit) {
  designer_.Modified();  // no form: nothing
  designer_.SetForm(window_.get());
  // A tag value of the form's own, which setting and clearing the modified bit must leave as it
  // is.
  window_->SetTag(1);
  designer_.Modified();
  EXPECT_TRUE(IsModifiedTag(window_.get()));
  EXPECT_EQ(window_->Tag() & 1, 1);
  designer_.ClearModified();
  EXPECT_FALSE(IsModifiedTag(window_.get()));
  EXPECT_EQ(window_->Tag(), 1);

  TMessage message{WM_LBUTTONDOWN, 0, 0, 0};
  // The base designer does not claim even a mouse click on the form.
  EXPECT_FALSE(designer_.IsDesignMsg(window_.get(), message));
}

TEST_F(FolDesignerBaseTest, NamesCarryTheNamedOwnersUpToTheFormOrTheApplication) {
  designer_.SetForm(window_.get());
  TFolDataModule* sales = NewDataModule("Sales");
  TTable* own = AddTable(window_.get(), "Table1");
  TTable* linked = AddTable(sales, "Table1");
  // An owner without a name adds nothing.
  TObjectPtr<TComponent> unnamed = CreateUnique<TComponent>(nullptr);
  // The walk up from Deep takes in Inner and then meets an owner with an empty name, which must
  // not leave a leading dot: the result is "Inner.Deep".
  auto* inner = Create<TComponent>(unnamed.get());
  inner->SetName("Inner");
  TTable* deep = AddTable(inner, "Deep");

  struct Case {
    TComponent* component;
    const char* name;
  };
  // The form's name is not put before its own table, nor the application's before Sales; yet the
  // form asked for directly gives its own name.
  const Case cases[] = {
      {own, "Table1"}, {linked, "Sales.Table1"}, {deep, "Inner.Deep"}, {window_.get(), "ReportWindow"}};
  for (const Case& c : cases) {
    std::string name;
    designer_.GetComponentName(c.component, name);
    EXPECT_EQ(name, c.name);
  }
}

TEST_F(FolDesignerBaseTest, LinkedDataModulesAreWalkedInPlaceAndTwiceWhenLinkedTwice) {
  designer_.SetForm(window_.get());
  TFolDataModule* sales = NewDataModule("Sales");  // Customers, CustomerSource
  AddTable(window_.get(), "Orders");
  Link(window_.get(), sales);
  AddTable(window_.get(), "Items");
  Link(window_.get(), sales);
  Create<TFolDataModuleLink>(window_.get());  // holds no datamodule: a plain component

  using Names_ = std::vector<std::pair<std::string, std::string>>;
  // The result follows the order of creation in the window: Orders, the first link's Customers,
  // Items, then the second link's Customers again.
  EXPECT_EQ(
      Names(TDataSet::StaticClass()),
      (Names_{
          {"Orders", "TTable"}, {"Sales.Customers", "TTable"}, {"Items", "TTable"}, {"Sales.Customers", "TTable"}}));
  EXPECT_EQ(Names(TDataSource::StaticClass()),
            (Names_{{"Sales.CustomerSource", "TDataSource"}, {"Sales.CustomerSource", "TDataSource"}}));
  // A link that holds a datamodule is replaced by the module's contents and not reported itself.
  // Only the empty link is left, with its empty name.
  EXPECT_EQ(Names(TFolDataModuleLink::StaticClass()), (Names_{{"", "TFolDataModuleLink"}}));

  // No form or no procedure: nothing.
  TCustomFolDesigner detached;
  int calls = 0;
  // This designer never got a form, so the counter must stay at zero; the next call has a form but
  // an empty procedure.
  detached.GetComponentNames(TComponent::StaticClass(), [&](TComponent*, const std::string&) { ++calls; });
  designer_.GetComponentNames(TComponent::StaticClass(), nullptr);
  EXPECT_EQ(calls, 0);
}

TEST_F(FolDesignerBaseTest, LinksThatLeadBackEndTheWalk) {
  designer_.SetForm(window_.get());
  TFolDataModule* sales = NewDataModule("Sales");
  TFolDataModule* stock = NewDataModule("Stock");
  // From the window the walk enters Sales, ignores its link to itself, enters Stock, and ignores
  // the link back to Sales. Each module's Customers therefore appears once, and the walk ends.
  Link(sales, sales);  // to itself
  Link(sales, stock);
  Link(stock, sales);  // and back
  Link(window_.get(), sales);

  using Names_ = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(Names(TDataSet::StaticClass()), (Names_{{"Sales.Customers", "TTable"}, {"Stock.Customers", "TTable"}}));
}

TEST_F(FolDesignerBaseTest, UniqueNamesCountUpFromOne) {
  AddTable(window_.get(), "Table");
  AddTable(window_.get(), "table1");
  std::string name;
  // "Table" is taken, and "Table1" is too because "table1" matches regardless of case, so the
  // first free name is "Table2". A base name that is free, or one asked for without an owner,
  // comes back without a number.
  MakeUniqueName(window_.get(), "Table", name);
  EXPECT_EQ(name, "Table2");
  MakeUniqueName(window_.get(), "Query", name);
  EXPECT_EQ(name, "Query");
  MakeUniqueName(nullptr, "Table", name);
  EXPECT_EQ(name, "Table");
}

}  // namespace
}  // namespace folian::test
