// Lookup fields: the dialog that names them, adding one on the Fields tab,
// setting its link there, and the link and looked-up value after the
// datamodule is saved and read back.
#include <ostream>
#include <string>

#include "data/fields_page.h"
#include "data/lookup_dialog.h"
#include "designer/files/data_module_files.h"
#include "designer/files/fol_data_module.h"
#include "designer/files/modified_tag.h"
#include "platform/controls/buttons.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/edits.h"
#include "platform/controls/list_box.h"
#include "platform/controls/page_control.h"
#include "platform/controls/spin_edit.h"
#include "platform/db/data_source.h"
#include "platform/db/fields.h"
#include "platform/db/fields_text.h"
#include "platform/db/table.h"
#include "platform/rtl/string_list.h"
#include "tests/data/manager_window_fixture.h"
#include "tests/support/test_environment.h"

namespace folian::test {
namespace {

// Plays the user in the dialog: a name, a type by its list index, a size.
void FillDialog(TfrmLookUp& dialog, const std::string& name, Integer typeIndex, Integer size) {
  dialog.NameEdit()->SetText(name);
  dialog.TypeBox()->SetItemIndex(typeIndex);
  // Setting the index in code does not raise the change event, so it is raised by hand to let the
  // dialog take over the type.
  dialog.TypeBox()->OnChange(dialog.TypeBox());
  dialog.SizeEdit()->SetValue(size);
}

// The first fields are what the user enters, `ok` and those after it what the dialog must then
// show and return.
struct NameCase {
  std::string what;
  std::string name;
  Integer typeIndex;
  Integer size;
  bool ok, typeEnabled, sizeEnabled;
  TFieldType type;
  int fieldSize;
};
// GoogleTest finds this by argument lookup and prints the case's name in place of the struct's raw
// bytes.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.what; }

// This fixture takes its parameter from NameCase and not from a database, so each case runs once,
// on the demo tables.
class LookUpDialogTest : public DataManagerTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(LookUpDialogTest, OkTypeAndSizeFollowTheNameAndType) {
  const NameCase& c = GetParam();
  TTable* customers = NewTable("Customers", AliasOf(Database::Demo), "CUSTOMER");
  // A persistent lookup field has no field definition, so the dialog must check a new name against
  // the dataset's fields as well as its definitions.
  auto* extra = Create<TStringField>(owner_.get());
  extra->SetFieldName("Extra");
  extra->SetFieldKind(fkLookup);
  extra->SetDataSet(customers);
  // Reads the definitions without opening the table; the "company" case needs them to collide
  // with. It is in lower case, so it also shows that the comparison ignores case.
  customers->FieldDefs().Update();
  auto dialog = CreateUnique<TfrmLookUp>(Application);
  dialog->DataSet = customers;
  FillDialog(*dialog, c.name, c.typeIndex, c.size);
  EXPECT_EQ(dialog->OkButton()->Enabled(), c.ok);
  EXPECT_EQ(dialog->TypeBox()->Enabled(), c.typeEnabled);
  EXPECT_EQ(dialog->SizeEdit()->Enabled(), c.sizeEnabled);
  EXPECT_EQ(dialog->FieldType, c.type);
  EXPECT_EQ(dialog->FieldSize(), c.fieldSize);
}

// OK needs a free name and, for a type with a size, a size above 0: CompanyName with 0 keeps OK
// disabled but leaves type and size editable. An integer ignores the 30 entered for it and reports
// size 0. The last argument turns `what` into the test's name, so it may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Names, LookUpDialogTest,
    ::testing::Values(NameCase{"EmptyName", "", 0, 10, false, false, false, ftString, 0},
                      NameCase{"NameOfAFieldDefinition", "company", 0, 10, false, false, false, ftString, 0},
                      NameCase{"NameOfALookupField", "Extra", 0, 10, false, false, false, ftString, 0},
                      NameCase{"StringOfSize0", "CompanyName", 0, 0, false, true, true, ftString, 0},
                      NameCase{"StringOfSize30", "CompanyName", 0, 30, true, true, true, ftString, 30},
                      NameCase{"IntegerHasNoSize", "Number", 2, 30, true, true, false, ftInteger, 0},
                      NameCase{"MemoHasASize", "Remarks", 13, 1, true, true, true, ftMemo, 1}),
    [](const auto& info) { return info.param.what; });

class LookupFieldTest : public ManagerWindowTest {
 protected:
  void SetUp() override {
    ManagerWindowTest::SetUp();
    // A skip in the base SetUp returns only from that function, so without this check the code
    // below would use a manager that was not created.
    if (IsSkipped()) return;
    Manager().SetDataOwner(SalesDataModule());
    SelectDataSet("Orders");
    OpenFieldsTab();
  }
  // Adds "CompanyName" through the dialog, answering `answer`.
  void AddLookupField(TModalResult answer) {
    // The hook answers in place of a user for as long as this scope lasts, so it must exist before
    // LookUpClick shows the dialog.
    const TDialogHookScope hook([answer](TObject& shown) -> TModalResult {
      auto* dialog = dynamic_cast<TfrmLookUp*>(&shown);
      if (dialog == nullptr) return mrCancel;
      FillDialog(*dialog, "CompanyName", 0, 30);
      // OK is answered only if the button is enabled, so a test cannot accept input that a user
      // could not.
      return dialog->OkButton()->Enabled() ? answer : mrCancel;
    });
    FieldsTab().LookUpClick();
  }
  static void Choose(TComboBox& box, const std::string& text) {
    box.SetItemIndex(box.Items()->IndexOf(text));
    // A missing entry gives index -1 and ends the helper here, before the change event runs. The
    // assertion leaves only Choose, not the calling test.
    ASSERT_GE(box.ItemIndex(), 0) << text;
    box.OnChange(&box);
  }
  // Searches by field name, since a lookup field added on the tab has an empty component name.
  TField* Field(TComponent* owner, const std::string& fieldName) {
    for (int i = 0; i < owner->ComponentCount(); ++i)
      if (auto* field = ObjectAs<TField>(owner->Components(i)); field != nullptr && field->FieldName() == fieldName)
        return field;
    return nullptr;
  }
  TempDir files_;
};

TEST_P(LookupFieldTest, CancellingTheDialogAddsNothingButMarksTheOwnerModified) {
  ASSERT_FALSE(IsModifiedTag(sales_));
  AddLookupField(mrCancel);
  // The module counts as modified even though no field was added, not even persistent versions of
  // the default ones.
  EXPECT_TRUE(IsModifiedTag(sales_));
  EXPECT_EQ(orders_->FieldCount(), 0);
  EXPECT_EQ(FieldsTab().Fields()->Items()->IndexOf("CompanyName"), -1);
}

TEST_P(LookupFieldTest, HidingALookupFieldDeletesItForGood) {
  AddLookupField(mrOk);
  ASSERT_NE(Field(Manager().WorkForm(), "CompanyName"), nullptr);
  // Acts on the field just added, which the tab has selected. It has no definition to be rebuilt
  // from, so it is deleted and not offered under the hidden fields.
  FieldsTab().HideClick();
  EXPECT_EQ(Field(Manager().WorkForm(), "CompanyName"), nullptr);
  EXPECT_EQ(orders_->FindField("CompanyName"), nullptr);
  EXPECT_EQ(FieldsTab().Fields()->Items()->IndexOf("CompanyName"), -1);
  EXPECT_EQ(FieldsTab().HiddenFields()->Items()->IndexOf("CompanyName"), -1);
  EXPECT_FALSE(FieldsTab().LinkPage()->TabVisible());
}

TEST_P(LookupFieldTest, TheLinkSetOnTheTabSurvivesSaveAndLoadAndLooksUpTheCompany) {
  AddLookupField(mrOk);
  TListBox* list = FieldsTab().Fields();
  // A new lookup field goes to the end of the list and is selected, so the boxes used below edit
  // this field.
  ASSERT_EQ(list->Items()->Strings(list->Items()->Count() - 1), "CompanyName");
  EXPECT_EQ(list->ItemIndex(), list->Items()->Count() - 1);
  TField* field = FieldsTab().CurrentField();
  ASSERT_NE(field, nullptr);
  EXPECT_TRUE(field->Lookup());
  EXPECT_EQ(field->Size(), 30);
  EXPECT_EQ(field->Owner(), Manager().WorkForm());
  EXPECT_EQ(field->Name(), "");
  EXPECT_NE(orders_->FindField("OrderNo"), nullptr);  // the others became persistent first
  EXPECT_TRUE(FieldsTab().LinkPage()->TabVisible());
  EXPECT_EQ(FieldsTab().FieldSettings()->ActivePage(), FieldsTab().LinkPage());

  Choose(*FieldsTab().KeyFieldsBox(), "CustNo");
  ASSERT_EQ(FieldsTab().LookUpDataSetsBox()->Items()->Count(), 1);  // every data source's dataset but Orders
  // The next two boxes name fields of the lookup dataset, so the dataset is chosen before them.
  Choose(*FieldsTab().LookUpDataSetsBox(), "Customers");
  Choose(*FieldsTab().LookUpKeysBox(), "CustNo");
  Choose(*FieldsTab().ResultFieldBox(), "Company");
  EXPECT_EQ(field->KeyFields(), "CustNo");
  EXPECT_EQ(field->LookupDataSet(), customers_);
  EXPECT_EQ(field->LookupKeyFields(), "CustNo");
  EXPECT_EQ(field->LookupResultField(), "Company");

  // WriteDataModuleFile receives only the module, so the path has to be set on it first.
  sales_->FileName = (files_ / "Sales.FDM").string();
  WriteDataModuleFile(sales_);
  // Hands the components back to `sales_`, so that freeing it below frees them too and the manager
  // no longer edits a module that is gone.
  Manager().SetDataOwner(nullptr);
  auto* loaded = Create<TFolDataModule>(owner_.get());
  // From here on `field`, `customers_` and `orders_` point to freed objects; everything below goes
  // through `loaded`.
  sales_->Free();
  ReadDataModuleFile(loaded, (files_ / "Sales.FDM").string());
  TField* read = Field(loaded, "CompanyName");
  ASSERT_NE(read, nullptr);
  auto* orders = ObjectAs<TTable>(loaded->FindComponent("Orders"));
  ASSERT_NE(orders, nullptr);
  EXPECT_EQ(read->DataSet(), orders);
  EXPECT_TRUE(read->Lookup());
  EXPECT_EQ(read->KeyFields(), "CustNo");
  // The link must lead to the table inside the loaded module, so the reference was resolved anew
  // and not just kept as a name.
  EXPECT_EQ(read->LookupDataSet(), loaded->FindComponent("Customers"));
  EXPECT_EQ(read->LookupKeyFields(), "CustNo");
  EXPECT_EQ(read->LookupResultField(), "Company");

  TDataSet* customers = read->LookupDataSet();
  // The lookup dataset is opened first, so that the value can be looked up when Orders reads its
  // first record.
  customers->Open();
  orders->Open();
  const Integer custNo = orders->FieldByName("CustNo")->AsInteger();
  std::string company;
  // Finds the company by a plain scan, independent of the lookup, to have a value to compare with.
  for (customers->First(); !customers->Eof(); customers->Next())
    if (customers->FieldByName("CustNo")->AsInteger() == custNo)
      company = customers->FieldByName("Company")->AsString();
  // Without this, a customer that was not found and an empty lookup value would compare equal and
  // pass.
  EXPECT_FALSE(company.empty());
  EXPECT_EQ(read->AsString(), company);
}

INSTANTIATE_TEST_SUITE_P(Databases, LookupFieldTest, ::testing::Values(Database::Demo, Database::PostgreSql),
                         DatabaseRowName);

}  // namespace
}  // namespace folian::test
