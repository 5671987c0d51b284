// The manager's Fields tab on a table of the demo database and of the
// PostgreSQL server: default and persistent fields, hiding and adding
// back, going back to default fields, and that viewing changes nothing.
#include "data/fields_page.h"

#include <string>
#include <vector>

#include "designer/files/fol_data_module.h"
#include "designer/files/modified_tag.h"
#include "platform/controls/buttons.h"
#include "platform/controls/edits.h"
#include "platform/controls/list_box.h"
#include "platform/controls/page_control.h"
#include "platform/controls/spin_edit.h"
#include "platform/db/fields_numeric.h"
#include "platform/db/fields_text.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "platform/rtl/string_list.h"
#include "tests/data/manager_window_fixture.h"

namespace folian::test {
namespace {

// Entry i of the field list carries its field object in `Items()->Objects(i)`: null while the
// table uses default fields, a TField once the fields are persistent. The tests tell the two
// states apart through EntryField, and read the names from Entries and Hidden.
class FieldsPageTest : public ManagerWindowTest {
 protected:
  // The manager edits Sales, the Fields tab shows Customers.
  void ShowCustomers() {
    // The owner comes first, because SelectDataSet looks the name up in the manager's dataset
    // list, and a name that is not there gives index -1.
    Manager().SetDataOwner(SalesDataModule());
    SelectDataSet("Customers");
    OpenFieldsTab();
  }
  TListBox& List() const { return *FieldsTab().Fields(); }
  std::vector<std::string> Entries() const {
    std::vector<std::string> entries;
    for (int i = 0; i < List().Items()->Count(); ++i) entries.push_back(List().Items()->Strings(i));
    return entries;
  }
  // The cast is unchecked, so it relies on the list storing nothing but TField pointers there. A
  // null entry stays null.
  TField* EntryField(int index) const { return static_cast<TField*>(List().Items()->Objects(index)); }
  void Select(int index) {
    // Setting the index in code does not stand for a click, so the handler is called by hand to
    // make the tab show the entry.
    List().SetItemIndex(index);
    FieldsTab().FieldsClick();
  }
  std::vector<std::string> Hidden() const {
    TStrings* items = FieldsTab().HiddenFields()->Items();
    std::vector<std::string> names;
    for (int i = 0; i < items->Count(); ++i) names.push_back(items->Strings(i));
    return names;
  }
  // Every field of `owner`, by component name.
  static std::vector<std::string> FieldNames(const TComponent* owner) {
    std::vector<std::string> names;
    // The names come in the owner's component order, which the class-name test relies on when it
    // looks at the first three.
    for (int i = 0; i < owner->ComponentCount(); ++i)
      if (ObjectAs<TField>(owner->Components(i)) != nullptr) names.push_back(owner->Components(i)->Name());
    return names;
  }
  // Types one letter into the display label of the selected entry.
  void MakePersistentByTyping() { FieldsTab().DisplayLabelEdit()->SetText("N"); }
};

TEST_P(FieldsPageTest, DefaultFieldsAreListedWithoutObjectsAndViewingThemChangesNothing) {
  ShowCustomers();
  ASSERT_GE(Entries().size(), 4u);
  EXPECT_EQ(Entries()[0], "CustNo");
  EXPECT_EQ(Entries()[1], "Company");
  // Each entry is really selected, so the click handler fills the edits every time. Filling them
  // must not count as an edit, or the first selection would already create field objects and mark
  // the module modified.
  for (int i = 0; i < List().Items()->Count(); ++i) {
    Select(i);
    EXPECT_EQ(EntryField(i), nullptr);
    EXPECT_EQ(FieldsTab().CurrentField(), nullptr);
  }
  EXPECT_FALSE(IsModifiedTag(sales_));
  EXPECT_EQ(customers_->FieldCount(), 0);
  EXPECT_TRUE(FieldsTab().HideButton()->Enabled());
  EXPECT_FALSE(FieldsTab().NewFieldsPage()->TabVisible());
  // The names are listed without leaving the table open.
  EXPECT_FALSE(customers_->Active());
}

TEST_P(FieldsPageTest, TypingALetterMakesEveryListedFieldPersistentUnderClassNames) {
  ShowCustomers();
  Select(1);
  MakePersistentByTyping();
  // Only entry 1 was edited, yet the dataset must own as many fields as the list shows: a dataset
  // with some persistent fields no longer offers default ones for the rest.
  const int count = List().Items()->Count();
  EXPECT_EQ(customers_->FieldCount(), count);
  for (int i = 0; i < count; ++i) {
    ASSERT_NE(EntryField(i), nullptr) << Entries()[i];
    // While the manager edits a module, its components belong to the work form, so new fields are
    // looked for there and not in `sales_`.
    EXPECT_EQ(EntryField(i)->Owner(), Manager().WorkForm());
    EXPECT_EQ(EntryField(i)->FieldName(), Entries()[i]);
  }
  const std::vector<std::string> names = FieldNames(Manager().WorkForm());
  ASSERT_GE(names.size(), 3u);
  // The first field of a class takes the bare class name and later ones a number: CustNo becomes
  // IntegerField, Company StringField, and the third entry, again a string, StringField1.
  EXPECT_EQ(names[0], "IntegerField");
  EXPECT_EQ(names[1], "StringField");
  EXPECT_EQ(names[2], "StringField1");
  // The selection survives the change: entry 1 had no object before the letter was typed, and now
  // its new object is the current field.
  EXPECT_EQ(FieldsTab().CurrentField(), EntryField(1));
  EXPECT_EQ(EntryField(1)->DisplayLabel(), "N");
  EXPECT_EQ(FieldsTab().DisplayLabelEdit()->Text(), "N");
  EXPECT_TRUE(IsModifiedTag(sales_));

  // The fields go home with the other components and stay persistent.
  Manager().SetDataOwner(nullptr);
  EXPECT_EQ(FieldNames(sales_).size(), static_cast<std::size_t>(count));
  EXPECT_FALSE(customers_->DefaultFields());
}

TEST_P(FieldsPageTest, HiddenFieldsAreOfferedUnderAddFieldAndComeBackOnADoubleClick) {
  ShowCustomers();
  const int count = List().Items()->Count();
  Select(1);
  FieldsTab().HideClick();
  EXPECT_EQ(List().Items()->IndexOf("Company"), -1);
  EXPECT_EQ(List().Items()->Count(), count - 1);
  // The selection keeps its row, so with Company gone from row 1 the field that followed it is now
  // selected.
  EXPECT_EQ(List().ItemIndex(), 1);
  EXPECT_EQ(customers_->FindField("Company"), nullptr);
  // CustNo can be found without opening the table because hiding one field made the others
  // persistent.
  EXPECT_NE(customers_->FindField("CustNo"), nullptr);
  EXPECT_EQ(Hidden(), std::vector<std::string>{"Company"});
  EXPECT_TRUE(FieldsTab().NewFieldsPage()->TabVisible());

  // Shown again: still hidden, the others still persistent.
  OpenFieldsTab();
  EXPECT_EQ(Hidden(), std::vector<std::string>{"Company"});
  EXPECT_NE(EntryField(0), nullptr);

  FieldsTab().FieldSettings()->SetActivePage(FieldsTab().NewFieldsPage());
  // The double-click handler works on the selected row. Company is the only hidden field, so it is
  // row 0.
  FieldsTab().HiddenFields()->SetItemIndex(0);
  FieldsTab().HiddenFieldsDblClick();
  EXPECT_EQ(Entries().back(), "Company");
  ASSERT_NE(EntryField(count - 1), nullptr);
  // The field returns at the end, not at its old row 1, and the list and the dataset agree on that
  // place: index count - 1 in both.
  EXPECT_EQ(customers_->Fields()[count - 1], EntryField(count - 1));
  // With nothing left to add back, the page disappears, and the settings page takes over from it
  // as the active one.
  EXPECT_FALSE(FieldsTab().NewFieldsPage()->TabVisible());
  EXPECT_EQ(FieldsTab().FieldSettings()->ActivePage(), FieldsTab().SettingsPage());
}

TEST_P(FieldsPageTest, DefaultFreesEveryPersistentFieldAndListsTheDefaultFieldsAgain) {
  ShowCustomers();
  const std::vector<std::string> defaults = Entries();
  // Hiding Company first leaves persistent fields with one missing, so the reset has to free the
  // rest and also bring Company back to its old row in `defaults`.
  Select(1);
  FieldsTab().HideClick();
  FieldsTab().DefaultClick();
  EXPECT_EQ(Entries(), defaults);
  EXPECT_TRUE(FieldNames(Manager().WorkForm()).empty());
  EXPECT_EQ(customers_->FieldCount(), 0);
  EXPECT_TRUE(Hidden().empty());
  for (int i = 0; i < List().Items()->Count(); ++i) EXPECT_EQ(EntryField(i), nullptr);
}

TEST_P(FieldsPageTest, AFieldWithoutDefinitionIsDroppedButUnreadableDefinitionsKeepEveryField) {
  Manager().SetDataOwner(SalesDataModule());
  // Two persistent fields made by hand: CustNo is a column of the table, Gone is not.
  for (const char* name : {"CustNo", "Gone"}) {
    auto* field = Create<TStringField>(Manager().WorkForm());
    field->SetFieldName(name);
    field->SetDataSet(customers_);
  }
  SelectDataSet("Customers");
  OpenFieldsTab();
  // Fields are matched to definitions by name: CustNo stays although it is a TStringField here,
  // while its default class is an integer field.
  EXPECT_EQ(Entries(), std::vector<std::string>{"CustNo"});
  EXPECT_EQ(customers_->FieldCount(), 1);
  // A column that has a definition but no persistent field counts as hidden.
  EXPECT_NE(std::find(Hidden().begin(), Hidden().end(), "Company"), Hidden().end());

  auto* lookup = Create<TStringField>(Manager().WorkForm());
  lookup->SetFieldName("Extra");
  lookup->SetFieldKind(fkLookup);
  lookup->SetDataSet(customers_);
  // From here on the definitions cannot be read, so a missing definition no longer proves that a
  // field is obsolete. Dropping fields now would lose CustNo and Extra.
  customers_->SetTableName("NO_SUCH_TABLE");
  // Emptied so that the message checked below can only come from the next opening of the tab.
  boxes_.clear();
  OpenFieldsTab();
  EXPECT_EQ(Entries(), (std::vector<std::string>{"CustNo", "Extra"}));
  EXPECT_EQ(customers_->FieldCount(), 2);
  EXPECT_TRUE(Hidden().empty());
  ASSERT_FALSE(boxes_.empty());
  EXPECT_NE(boxes_.back().find("The fields of Customers stay as they are"), std::string::npos) << boxes_.back();
}

TEST_P(FieldsPageTest, AQueryListsItsFieldsAndDataChangingSqlNeverRuns) {
  // PostgreSQL folds unquoted names to lower case, so the mixed-case and upper-case names need
  // quotes there.
  const bool demo = GetParam() == Database::Demo;
  SalesDataModule();
  const auto addQuery = [this](const std::string& name, const std::string& sql) {
    auto* query = Create<TQuery>(sales_);
    query->SetName(name);
    query->SetDatabaseName(Alias());
    query->SQL()->SetText(sql);
  };
  addQuery("Companies",
           demo ? "SELECT CustNo, Company FROM CUSTOMER" : R"(SELECT "CustNo", "Company" FROM "CUSTOMER")");
  addQuery("Purge", demo ? "DELETE FROM ORDERS" : R"(DELETE FROM "ORDERS")");
  orders_->Open();
  // The count from before the tab is opened. A DELETE that had run would show as a smaller count
  // when the table is reopened at the end.
  const Integer orders = orders_->RecordCount();
  orders_->Close();
  Manager().SetDataOwner(sales_);

  SelectDataSet("Companies");
  OpenFieldsTab();
  EXPECT_EQ(Entries(), (std::vector<std::string>{"CustNo", "Company"}));

  boxes_.clear();
  SelectDataSet("Purge");
  OpenFieldsTab();
  EXPECT_TRUE(Entries().empty());
  // Selecting the dataset and opening the tab together give exactly one message.
  ASSERT_EQ(boxes_.size(), 1u);  // told once
  EXPECT_NE(boxes_[0].find("Only statements that read data are allowed"), std::string::npos) << boxes_[0];
  orders_->Open();
  EXPECT_EQ(orders_->RecordCount(), orders);
}

INSTANTIATE_TEST_SUITE_P(Databases, FieldsPageTest, ::testing::Values(Database::Demo, Database::PostgreSql),
                         DatabaseRowName);

// The settings of numeric fields, on the demo's countries (a float area
// and an integer population).
class FieldSettingsTest : public FieldsPageTest {};

TEST_P(FieldSettingsTest, FormatAndPrecisionGoToTheirFieldsAndShowingAFieldWritesNothing) {
  Manager().SetDataOwner(SalesDataModule());
  // Only the table behind the component changes. Its name stays Customers, which is why that name
  // is selected next.
  customers_->SetTableName("COUNTRY");
  SelectDataSet("Customers");
  OpenFieldsTab();
  const int area = List().Items()->IndexOf("Area");
  const int population = List().Items()->IndexOf("Population");
  ASSERT_GE(area, 0);
  Select(area);
  EXPECT_FALSE(FieldsTab().DisplayFormatEdit()->Enabled());
  FieldsTab().DisplayFormatEdit()->SetText("#,##0.0");
  // Fetched after the edit, because the entry has no object until the new format makes the fields
  // persistent.
  auto* areaField = ObjectAs<TFloatField>(EntryField(area));
  ASSERT_NE(areaField, nullptr);
  EXPECT_EQ(areaField->DisplayFormat(), "#,##0.0");
  EXPECT_TRUE(FieldsTab().DisplayFormatEdit()->Enabled());
  EXPECT_TRUE(FieldsTab().PrecisionEdit()->Enabled());
  FieldsTab().PrecisionEdit()->SetValue(4);
  EXPECT_EQ(areaField->Precision(), 4);

  Select(population);
  EXPECT_TRUE(FieldsTab().DisplayFormatEdit()->Enabled());
  EXPECT_FALSE(FieldsTab().PrecisionEdit()->Enabled());
  // Showing Population empties the format edit. That must neither reach Area's format nor be
  // stored as an edit, which the checks after the return to Area confirm.
  EXPECT_EQ(FieldsTab().DisplayFormatEdit()->Text(), "");
  Select(0);
  EXPECT_FALSE(FieldsTab().DisplayFormatEdit()->Enabled());
  Select(area);
  EXPECT_EQ(FieldsTab().DisplayFormatEdit()->Text(), "#,##0.0");
  EXPECT_EQ(FieldsTab().PrecisionEdit()->Value(), 4);
  EXPECT_EQ(areaField->DisplayFormat(), "#,##0.0");
  EXPECT_EQ(areaField->Precision(), 4);
  EXPECT_EQ(ObjectAs<TNumericField>(EntryField(population))->DisplayFormat(), "");

  // Another dataset's default fields: emptying the edits for them is no edit.
  SelectDataSet("Orders");
  OpenFieldsTab();
  EXPECT_EQ(FieldsTab().DisplayFormatEdit()->Text(), "");
  EXPECT_EQ(orders_->FieldCount(), 0);
  EXPECT_EQ(EntryField(0), nullptr);
}

// FieldSettingsTest inherits only the helpers: the tests of FieldsPageTest are registered under
// their own suite and are not repeated here.
INSTANTIATE_TEST_SUITE_P(Demo, FieldSettingsTest, ::testing::Values(Database::Demo), DatabaseRowName);

}  // namespace
}  // namespace folian::test
