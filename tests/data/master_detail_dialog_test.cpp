// The master-detail dialog on the demo database and on PostgreSQL: the
// pairs it shows for an existing link, Add, Delete and Clear as the user
// clicks them, and what OK and Cancel write; the link kept when it cannot
// be shown, and a long MasterFields kept whole.
#include "data/master_detail_dialog.h"

#include <functional>
#include <string>

#include "platform/controls/buttons.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/list_box.h"
#include "platform/controls/user_input.h"
#include "platform/db/alias_store.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "tests/data/data_fixture.h"

namespace folian::test {
namespace {

// Runs the dialog modally on tables made by the base fixture and checks what is left on the detail
// table. Run creates a dialog, hooks the moment it is shown, lets the test's lambda click and type
// in it, and returns the result of Execute. The tests then read MasterFields and IndexName of the
// detail, the two properties in which the dialog stores the link. The last test needs a database
// of its own making and installs its own hook, so it does not go through Run.
class MasterDetailTest : public DataManagerDbTest {
 protected:
  void SetUp() override {
    DataManagerDbTest::SetUp();
    // A skip raised in the base SetUp returns from that function alone, so this one has to stop
    // itself before it makes tables.
    if (IsSkipped()) return;
    customers_ = NewTable("Customers", Alias(), "CUSTOMER");
    orders_ = NewTable("Orders", Alias(), "ORDERS");
    // This makes customers_ the master of orders_; the fields that join them are left for each
    // test to set.
    orders_->SetMasterSource(NewSource("CustomerSource", customers_));
  }
  // Runs the dialog; `play` works it while it is shown, `answer` closes it.
  bool Run(TDataSet* master, TTable* detail, const std::function<void(TfrmMasterDetail&)>& play,
           TModalResult answer = mrOk) {
    // A new dialog for each run, so no pairs or selections carry over from a run before.
    TObjectPtr<TfrmMasterDetail> dialog = CreateUnique<TfrmMasterDetail>(Application);
    // The hook must stand before Execute is called, as Execute is what shows the dialog. It holds
    // play and answer by reference, which is enough because it ends together with this call.
    const TDialogHookScope hook([&](TObject& shown) -> TModalResult {
      // The cast to a reference throws std::bad_cast for an object of another type, so a different
      // dialog is not answered by mistake.
      auto& form = dynamic_cast<TfrmMasterDetail&>(shown);
      form.Show();
      play(form);
      form.Hide();
      return answer;
    });
    return dialog->Execute(master, detail);
  }
  static std::string Items(const TListBox& list) { return list.Items()->CommaText(); }
  // Scrolls the item into view, as the user would, and clicks it.
  static void ClickItem(TListBox& list, int index) {
    // The scroll comes first because the click point is taken from the item's rectangle as it lies
    // after scrolling, 5 to the right and 3 down from its top left corner.
    list.SetTopIndex(index);
    const TRect rect = list.ItemRect(index);
    DeliverClick(list, {rect.Left + 5, rect.Top + 3});
  }
  static void Click(TButton& button) { DeliverClick(button, {10, 10}); }
  // Pairs the first detail field with the master field of that name.
  static void Pair(TfrmMasterDetail& dialog, const std::string& masterField) {
    // The detail field is taken from the top of the list each time, so repeated calls use the
    // index's fields up in their order.
    ClickItem(*dialog.DetailList(), 0);
    ClickItem(*dialog.MasterList(), dialog.MasterList()->Items()->IndexOf(masterField));
    // A failed ASSERT leaves this helper but not the test that called it, so the steps after Pair
    // still run.
    ASSERT_TRUE(dialog.AddButton()->Enabled()) << masterField;
    Click(*dialog.AddButton());
  }

  TTable* customers_ = nullptr;
  TTable* orders_ = nullptr;
};

TEST_P(MasterDetailTest, TheExistingLinkIsShownAndOkWritesItBack) {
  // No index is named, so the dialog works with the primary one. MasterFields lists master fields
  // alone, and the detail side of each pair comes from the index by position, here OrderNo.
  orders_->SetMasterFields("CustNo");
  // The lists are copied out while the dialog is shown, because it is destroyed before Run
  // returns.
  std::string indexes, detail, joined, master;
  bool masterOpen = false;
  EXPECT_TRUE(Run(customers_, orders_, [&](TfrmMasterDetail& dialog) {
    // The test never opens the master; the dialog has done so by the time it is shown.
    masterOpen = customers_->Active();
    indexes = dialog.Indexes()->Items()->CommaText();
    detail = Items(*dialog.DetailList());
    joined = Items(*dialog.JoinedFields());
    master = Items(*dialog.MasterList());
    EXPECT_EQ(dialog.Indexes()->Text(), "Primary");
    EXPECT_FALSE(dialog.AddButton()->Enabled());
    EXPECT_FALSE(dialog.DeleteButton()->Enabled());
    // Delete and Clear start out disabled even though a pair is listed.
    EXPECT_FALSE(dialog.ClearButton()->Enabled());
  }));
  EXPECT_TRUE(masterOpen);
  EXPECT_FALSE(customers_->Active()) << "the dialog closes the master at the end";
  EXPECT_EQ(indexes, "Primary,ByCustNo,BySaleDate");
  EXPECT_EQ(detail, "");
  // CommaText puts quotes round an item with spaces in it, hence the quotes in the expected text.
  EXPECT_EQ(joined, "\"OrderNo -> CustNo\"") << "the primary index's first field";
  // A paired field leaves the master list until its pair is dissolved.
  EXPECT_EQ(master.find("CustNo"), std::string::npos);
  EXPECT_NE(master.find("Company"), std::string::npos);
  EXPECT_EQ(orders_->MasterFields(), "CustNo");
  // The primary index appears as "Primary" in the box but is written to the table as an empty
  // IndexName.
  EXPECT_EQ(orders_->IndexName(), "");
}

TEST_P(MasterDetailTest, PairsAreAddedDeletedAndClearedInIndexOrder) {
  customers_->SetTableName("ORDERS");  // a master with the same fields
  // BySaleDate is the third entry after Primary and ByCustNo, so the first VK_UP below lands on
  // ByCustNo and the second on Primary.
  orders_->SetIndexName("BySaleDate");
  EXPECT_TRUE(Run(customers_, orders_, [&](TfrmMasterDetail& dialog) {
    // Another index: its fields, and no pairs.
    EXPECT_EQ(Items(*dialog.DetailList()), "SaleDate");
    dialog.Indexes()->SetFocus();
    DeliverKey(*dialog.Indexes(), VK_UP);
    EXPECT_EQ(dialog.Indexes()->Text(), "ByCustNo");
    EXPECT_EQ(Items(*dialog.DetailList()), "CustNo");
    Pair(dialog, "CustNo");
    EXPECT_EQ(Items(*dialog.JoinedFields()), "\"CustNo -> CustNo\"");
    // This index has one field, so a single pair empties the detail list and leaves Add nothing to
    // pair.
    EXPECT_EQ(Items(*dialog.DetailList()), "");
    EXPECT_FALSE(dialog.AddButton()->Enabled());
    EXPECT_TRUE(dialog.DeleteButton()->Enabled());
    EXPECT_TRUE(dialog.ClearButton()->Enabled());
    // Choosing another index drops the pairs.
    DeliverKey(*dialog.Indexes(), VK_UP);
    EXPECT_EQ(dialog.Indexes()->Text(), "Primary");
    EXPECT_EQ(Items(*dialog.JoinedFields()), "");
    EXPECT_EQ(Items(*dialog.DetailList()), "OrderNo");
    EXPECT_NE(Items(*dialog.MasterList()).find("CustNo"), std::string::npos);
    // Delete gives the last pair back; Clear gives every pair back.
    Pair(dialog, "OrderNo");
    Click(*dialog.DeleteButton());
    EXPECT_EQ(Items(*dialog.DetailList()), "OrderNo");
    EXPECT_FALSE(dialog.DeleteButton()->Enabled());
    EXPECT_FALSE(dialog.ClearButton()->Enabled());
    // The two fields of a pair need not have the same name; OrderNo is joined to EmpNo here.
    Pair(dialog, "EmpNo");
    Click(*dialog.ClearButton());
    EXPECT_EQ(Items(*dialog.JoinedFields()), "");
    EXPECT_EQ(Items(*dialog.DetailList()), "OrderNo");
    Pair(dialog, "OrderNo");
  }));
  // Of the pairs made during the run, just the one present when OK is given is written.
  EXPECT_EQ(orders_->MasterFields(), "OrderNo");
  EXPECT_EQ(orders_->IndexName(), "");
}

TEST_P(MasterDetailTest, ClearGivesTheDetailFieldsBackInIndexOrder) {
  TTable* byCountry = NewTable("ByCountry", Alias(), "CUSTOMER");
  byCountry->SetMasterSource(NewSource("CountrySource", customers_));
  byCountry->SetIndexName("ByCountry");
  EXPECT_TRUE(Run(customers_, byCountry, [&](TfrmMasterDetail& dialog) {
    EXPECT_EQ(Items(*dialog.DetailList()), "Country,City");
    // Both calls take the top detail field: Country first, and then City, which has moved up to
    // the top once Country is paired.
    Pair(dialog, "Country");
    Pair(dialog, "City");
    EXPECT_EQ(Items(*dialog.JoinedFields()), "\"Country -> Country\",\"City -> City\"");
    Click(*dialog.ClearButton());
    EXPECT_EQ(Items(*dialog.DetailList()), "Country,City");
    EXPECT_FALSE(dialog.ClearButton()->Enabled());
    // One field of a two-field index is enough for OK, and the link written then has that one
    // field.
    Pair(dialog, "Country");
  }));
  EXPECT_EQ(byCountry->MasterFields(), "Country");
  EXPECT_EQ(byCountry->IndexName(), "ByCountry");
}

TEST_P(MasterDetailTest, ANamedIndexIsWrittenAndCancelWritesNothing) {
  orders_->SetMasterFields("Company");  // no such field in the index order: dropped
  EXPECT_FALSE(Run(
      customers_, orders_,
      [&](TfrmMasterDetail& dialog) {
        DeliverKey(*dialog.Indexes(), VK_DOWN);
        Pair(dialog, "CustNo");
      },
      mrCancel));
  // The index and the pair were both changed before Cancel, and neither change reaches the table.
  EXPECT_EQ(orders_->MasterFields(), "Company");
  EXPECT_EQ(orders_->IndexName(), "");

  EXPECT_TRUE(Run(customers_, orders_, [&](TfrmMasterDetail& dialog) {
    // The stored master field is again joined by position to the first field of the primary index.
    EXPECT_EQ(Items(*dialog.JoinedFields()), "\"OrderNo -> Company\"");
    dialog.Indexes()->SetFocus();
    DeliverKey(*dialog.Indexes(), VK_DOWN);
    Pair(dialog, "CustNo");
  }));
  EXPECT_EQ(orders_->MasterFields(), "CustNo");
  EXPECT_EQ(orders_->IndexName(), "ByCustNo");
  // The link works: the orders of the first customer only.
  customers_->Open();
  orders_->Open();
  for (; !orders_->Eof(); orders_->Next())
    EXPECT_EQ(orders_->FieldByName("CustNo")->AsInteger(), customers_->FieldByName("CustNo")->AsInteger());

  // OK without pairs writes an empty link.
  orders_->Close();
  customers_->Close();
  EXPECT_TRUE(Run(customers_, orders_, [&](TfrmMasterDetail& dialog) {
    dialog.JoinedFields()->SetFocus();
    // With a stored link Clear is disabled when the dialog opens, so the pair is clicked before
    // the button.
    ClickItem(*dialog.JoinedFields(), 0);
    Click(*dialog.ClearButton());
  }));
  EXPECT_EQ(orders_->MasterFields(), "");
}

TEST_P(MasterDetailTest, ALinkThatCannotBeShownIsKept) {
  orders_->SetMasterFields("CustNo");
  orders_->SetIndexName("ByCustNo");
  customers_->SetTableName("NO_SUCH_TABLE");
  // The start value differs from an empty list, so the check for "" below also proves that the
  // lambda ran.
  std::string joined = "?";
  // The hook answers mrOk, yet Execute returns false and the stored link stays as it was. An OK on
  // lists that could not be filled would otherwise wipe the link.
  EXPECT_FALSE(Run(customers_, orders_, [&](TfrmMasterDetail& dialog) { joined = Items(*dialog.JoinedFields()); }));
  EXPECT_EQ(joined, "");
  ASSERT_EQ(boxes_.size(), 1u) << "the master's error is shown";
  EXPECT_EQ(orders_->MasterFields(), "CustNo");
  EXPECT_EQ(orders_->IndexName(), "ByCustNo");

  // A detail whose index definitions cannot be read.
  customers_->SetTableName("CUSTOMER");
  // Now the master can be read and the detail cannot; the outcome must be the same.
  orders_->SetTableName("NO_SUCH_TABLE");
  EXPECT_FALSE(Run(customers_, orders_, [](TfrmMasterDetail&) {}));
  EXPECT_EQ(orders_->MasterFields(), "CustNo");
  EXPECT_EQ(orders_->IndexName(), "ByCustNo");
}

TEST_P(MasterDetailTest, AMissingMasterIsNamed) {
  // With a null master Execute returns false and reports by a message, which the fixture collects
  // in boxes_.
  EXPECT_FALSE(TObjectPtr<TfrmMasterDetail>(Create<TfrmMasterDetail>(Application))->Execute(nullptr, orders_));
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0], "Master not assigned");
}

INSTANTIATE_TEST_SUITE_P(Databases, MasterDetailTest, ::testing::Values(Database::Demo, Database::PostgreSql),
                         DatabaseRowName);

// Field names long enough that the link passes 255 characters.
class LongMasterFieldsTest : public DataManagerTest {};

TEST_F(LongMasterFieldsTest, ALongLinkIsShownAndWrittenWhole) {
  TempDir dir;
  const std::string path = (dir / "long.db").string();
  std::string columns, names;
  for (int i = 0; i < 5; ++i) {
    // Each name has 5 + 1 + 55 = 61 characters, so five of them with four semicolons make a link
    // of 309.
    const std::string name = "Field" + std::to_string(i) + std::string(55, 'x');
    columns += (i ? ", " : "") + name + " INTEGER";
    names += (i ? ";" : "") + name;
  }
  // MasterFields separates names with semicolons and SQL with commas, so the key's column list is
  // made from the same names.
  std::string key = names;
  for (char& c : key)
    if (c == ';') c = ',';
  // The key of d spans all five columns, so its primary index offers a detail field for each of
  // the five master fields.
  MakeSqliteFile(path,
                 "CREATE TABLE m (" + columns + "); CREATE TABLE d (" + columns + ", PRIMARY KEY (" + key + "));");
  folian::db::AliasDefinition alias;
  alias.name = "LongNames";
  alias.path = path;
  folian::db::SaveAlias(alias);
  ASSERT_GT(names.size(), 255u);
  TTable* master = NewTable("M", "LongNames", "m");
  TTable* detail = NewTable("D", "LongNames", "d");
  detail->SetMasterSource(NewSource("MSource", master));
  detail->SetMasterFields(names);
  int pairs = 0;
  TObjectPtr<TfrmMasterDetail> dialog = CreateUnique<TfrmMasterDetail>(Application);
  // The form is not shown here; the pairs are already in the list when the hook is called.
  const TDialogHookScope hook([&](TObject& shown) -> TModalResult {
    pairs = dynamic_cast<TfrmMasterDetail&>(shown).JoinedFields()->Items()->Count();
    return mrOk;
  });
  EXPECT_TRUE(dialog->Execute(master, detail));
  EXPECT_EQ(pairs, 5);
  EXPECT_EQ(detail->MasterFields(), names);
  folian::db::RemoveAlias("LongNames");
}

}  // namespace
}  // namespace folian::test
