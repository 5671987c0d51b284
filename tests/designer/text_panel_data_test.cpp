// The text panels' own controls: the label's caption, the database text's
// field list over the window's and a linked datamodule's datasets, the
// system-data kinds, the expression's master list and its builder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/files/fol_data_module.h"
#include "designer/panels/expr_builder.h"
#include "designer/widgets/drop_down.h"
#include "designer/widgets/fol_button.h"
#include "designer/widgets/fol_panel.h"
#include "engine/model/report.h"
#include "engine/printables/db_text.h"
#include "engine/printables/expr_text.h"
#include "engine/printables/label.h"
#include "engine/printables/sys_data.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/edits.h"
#include "platform/db/table.h"
#include "tests/designer/text_panels_fixture.h"

namespace folian::test {
namespace {

// Copies the entries in list order, so one comparison covers their number, order and texts.
std::vector<std::string> Items(const TDropDown& dropDown) {
  std::vector<std::string> items;
  for (int i = 0; i < dropDown.Items()->Count(); ++i) items.push_back(dropDown.Items()->Strings(i));
  return items;
}

class DbTextPanelTest : public TextPanelsTest {
 protected:
  // Found through sales_, the linked module, so tests can compare a bound dataset with it by
  // pointer.
  TDataSet* Orders() const { return ObjectAs<TDataSet>(sales_->FindComponent("Orders")); }
  TDropDown& Field() const { return On<TDropDown>("QrDbTextField"); }
  // The user types into the field list's edit, or picks the entry of that text.
  void Choose(const std::string& text) const { Field().Edit()->SetText(text); }
};

// The second text, bound to Table1 without a field, is selected too but must not decide what the
// panel shows. Filling the panel must not count as an edit either, so setModifiedCalls stays at 0.
TEST_F(DbTextPanelTest, TheFieldListShowsTheFirstTextsFieldWithItsDatamodule) {
  TQRDBText* text = Add<TQRDBText>();
  text->SetDataSet(Orders());
  text->SetDataField("amount");
  text->SetMask("0.00");
  Add<TQRDBText>()->SetDataSet(table1_);
  Panel("edQrDbText").Init();
  // Fields of the window's own table read table.field and come first; those of the linked module
  // carry its name in front. The bound field amount is thus the fourth entry, index 3.
  EXPECT_EQ(Items(Field()), (std::vector<std::string>{"Table1.id", "Table1.name", "Sales.Orders.no", "Sales.Orders.amount"}));
  EXPECT_EQ(Field().ItemIndex(), 3);
  EXPECT_EQ(Field().GetText(), "Sales.Orders.amount");
  EXPECT_EQ(On<TEdit>("QrDbTextMask").GetText(), "0.00");
  EXPECT_EQ(form_->setModifiedCalls, 0);
}

// The first Init leaves the field on Table1.id. The second, for a text without a dataset, has to
// clear both text and index, so that picking entry 0 is a real change from -1.
TEST_F(DbTextPanelTest, ATextWithoutADatasetShowsAnEmptyFieldThatCanBeChosen) {
  TQRDBText* bound = Add<TQRDBText>();
  bound->SetDataSet(table1_);
  bound->SetDataField("id");
  Panel("edQrDbText").Init();
  // Add appends to the selection, so without this the bound text would still be the first one
  // selected.
  form_->Selection().Clear();
  TQRDBText* unbound = Add<TQRDBText>();
  Panel("edQrDbText").Init();
  EXPECT_EQ(Field().GetText(), "");
  EXPECT_EQ(Field().ItemIndex(), -1);
  Field().SetItemIndex(0);  // the user picks the entry the bound text had
  EXPECT_EQ(unbound->DataSet(), table1_);
  EXPECT_EQ(unbound->DataField(), "id");
}

// Both texts start from the same binding, so a choice that reached the second would show. One
// choice moves dataset and field together: Sales.Orders.no gives Orders and no.
TEST_F(DbTextPanelTest, AFieldChoiceRebindsTheFirstSelectedTextOnly) {
  TQRDBText* first = Add<TQRDBText>();
  TQRDBText* second = Add<TQRDBText>();
  for (TQRDBText* text : {first, second}) {
    text->SetDataSet(table1_);
    text->SetDataField("id");
  }
  Panel("edQrDbText").Init();
  Choose("Sales.Orders.no");
  EXPECT_EQ(first->DataSet(), Orders());
  EXPECT_EQ(first->DataField(), "no");
  EXPECT_EQ(second->DataSet(), table1_);
  EXPECT_EQ(second->DataField(), "id");

  Choose("Table1.name");  // a field of the report's own dataset
  EXPECT_EQ(first->DataSet(), table1_);
  EXPECT_EQ(first->DataField(), "name");
  EXPECT_EQ(second->DataField(), "id");
}

// Table1.nothing names a real dataset, yet without a matching entry neither the dataset nor the
// field is touched.
TEST_F(DbTextPanelTest, ATypedTextThatIsNoEntryChangesNothing) {
  TQRDBText* text = Add<TQRDBText>();
  text->SetDataSet(table1_);
  text->SetDataField("id");
  Panel("edQrDbText").Init();
  Field().SetItemIndex(-1);  // the field comes empty, as after a text no entry has
  Choose("Table1.nothing");
  EXPECT_EQ(text->DataSet(), table1_);
  EXPECT_EQ(text->DataField(), "id");
}

TEST_F(DbTextPanelTest, ATextOnAFormThatIsNoDesignWindowKeepsTheListAndItsField) {
  TObjectPtr<TForm> plain = NewReportWindow("PlainWindow");
  // Created directly, because Add would make form_ the owner and band_ the parent; this text must
  // belong to the plain window while form_'s selection holds it.
  auto* text = Create<TQRDBText>(plain.get());
  text->SetParent(ReportOf(*plain));
  text->SetDataSet(table1_);
  text->SetDataField("id");
  TStringList kept;
  // One entry only: if Init rebuilt the list, the four fields of the two tables would replace it.
  kept.Add("Table1.name");
  Field().SetItems(&kept);
  form_->Selection().Add(text);
  Panel("edQrDbText").Init();
  EXPECT_EQ(Items(Field()), std::vector<std::string>{"Table1.name"});
  Choose("Table1.name");
  EXPECT_EQ(Field().ItemIndex(), 0);
  EXPECT_EQ(text->DataField(), "id");
  // plain and its text are destroyed at the end of this body, before TearDown runs, so the
  // selection must let go of the text here.
  form_->Selection().Clear();
}

TEST_F(TextPanelsTest, TheCaptionEditFollowsTheFirstSelectedLabel) {
  TQRLabel* first = Add<TQRLabel>();
  TQRLabel* second = Add<TQRLabel>();
  first->SetCaption("First");
  second->SetCaption("Second");
  Panel("edQrLabel").Init();
  EXPECT_EQ(On<TEdit>("QrLabelCaption").GetText(), "First");
  form_->Selection().Clear();
  // Selection order decides, not order of creation. Both labels are selected when the edit turns
  // from First to Second, so the last check would catch a refill that was applied as if typed.
  form_->Selection().Add(second);
  form_->Selection().Add(first);
  Panel("edQrLabel").Init();
  EXPECT_EQ(On<TEdit>("QrLabelCaption").GetText(), "Second");
  EXPECT_EQ(first->Caption(), "First");
}

TEST_F(TextPanelsTest, TheSystemDataPanelListsTheKindsAndShowsTheTrailer) {
  TQRSysData* sysData = Add<TQRSysData>();
  sysData->SetData(qrsReportTitle);
  sysData->SetPrefix("Title: ");
  Panel("edQrSysData").Init();
  const auto& kinds = On<TDropDown>("QrSysDataData");
  EXPECT_EQ(Items(kinds), (std::vector<std::string>{"qrsTime", "qrsDate", "qrsDateTime", "qrsPageNumber",
                                                    "qrsReportTitle", "qrsDetailCount", "qrsDetailNo"}));
  // The kinds are listed by their enum names; qrsReportTitle is the fifth, so its index is 4.
  EXPECT_EQ(kinds.ItemIndex(), 4);
  EXPECT_EQ(On<TEdit>("QrSysDataText").GetText(), "Title: ");

  On<TDropDown>("QrSysDataData").Edit()->SetText("no kind");
  EXPECT_EQ(sysData->Data(), qrsReportTitle) << "a text that names no kind leaves Data";
}

class ExprPanelTest : public TextPanelsTest {
 protected:
  TDropDown& Master() const { return On<TDropDown>("QrExprMaster"); }
  TEdit& Expression() const { return On<TEdit>("QrExprExpression"); }
  TFolButton& Builder() const { return On<TFolButton>("QrExprBuilder"); }
};

TEST_F(ExprPanelTest, InitShowsTheMastersAndTheExpression) {
  TQRExpr* expr = Add<TQRExpr>();
  expr->SetMaster(form_->FindComponent("SubDetail2"));
  expr->SetExpression("SUM(Table1.id)");
  expr->SetMask("#,##0");
  expr->SetWordWrap(false);
  expr->SetResetAfterPrint(true);
  Panel("edQrExpr").Init();
  // The report comes first, then its sub-details; the detail band is not offered as a master.
  // SubDetail2 is the third entry, index 2.
  EXPECT_EQ(Items(Master()), (std::vector<std::string>{form_->Report()->Name(), "SubDetail1", "SubDetail2"}));
  EXPECT_EQ(Master().ItemIndex(), 2);
  EXPECT_EQ(Master().GetText(), "SubDetail2");
  EXPECT_EQ(Expression().GetText(), "SUM(Table1.id)");
  EXPECT_EQ(On<TMaskEdit>("QrExprMask").GetText(), "#,##0");
  EXPECT_FALSE(On<TFolButton>("QrExprWordWrap").Down());
  EXPECT_TRUE(On<TFolButton>("QrExprResetAfterPrint").Down());

  expr->SetMaster(nullptr);
  Panel("edQrExpr").Init();
  EXPECT_EQ(Master().GetText(), "");
  EXPECT_EQ(Master().ItemIndex(), -1);
}

TEST_F(ExprPanelTest, AMasterTextThatNamesNoReportOrBandLeavesTheMaster) {
  TQRExpr* expr = Add<TQRExpr>();
  expr->SetMaster(form_->FindComponent("SubDetail1"));
  Panel("edQrExpr").Init();
  // Three ways to miss: a name nothing has, and the names of an expression and a table, which do
  // exist on the window but are neither report nor band.
  for (const std::string& text : {std::string("NoSuchComponent"), expr->Name(), table1_->Name()}) {
    Master().Edit()->SetText(text);
    EXPECT_EQ(expr->Master(), form_->FindComponent("SubDetail1")) << text;
  }
  Master().Edit()->SetText(form_->Report()->Name());
  EXPECT_EQ(expr->Master(), form_->Report());
}

TEST_F(ExprPanelTest, TheBuilderStartsFromTheEditOverTheOpenedDatasetsAndOkSetsTheExpression) {
  TQRExpr* first = Add<TQRExpr>();
  TQRExpr* second = Add<TQRExpr>();
  first->SetExpression("1");
  Panel("edQrExpr").Init();
  std::vector<std::string> seen;
  // The hook stands in for the user while Click runs the dialog, so the scope has to outlive the
  // click. It records what the builder opened with before putting in the new expression.
  const TDialogHookScope build([&](TObject& dialog) {
    auto& builder = dynamic_cast<TFolExprBuilder&>(dialog);
    seen.push_back(builder.Expression());
    seen.push_back(LayoutControl<TControl>(builder, "CurrentExpr")->Caption());
    builder.SetExpression("Table1.id * 2");
    return mrOk;
  });
  Builder().Click();
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "Create an expression"}));
  EXPECT_TRUE(form_->DataSetsOpen());
  EXPECT_EQ(Expression().GetText(), "Table1.id * 2");
  EXPECT_EQ(first->Expression(), "Table1.id * 2");
  // The builder opens with the first expression's text, yet OK writes the result to both selected
  // ones.
  EXPECT_EQ(second->Expression(), "Table1.id * 2");
  EXPECT_EQ(form_->setModifiedCalls, 1) << "one apply, after the dialog";
}

TEST_F(ExprPanelTest, CancellingTheBuilderLeavesTheExpressionButMarksTheDesign) {
  TQRExpr* expr = Add<TQRExpr>();
  expr->SetExpression("1");
  Panel("edQrExpr").Init();
  const TDialogHookScope cancel([](TObject& dialog) {
    // The dialog's text is altered before cancelling, so a result taken over in spite of mrCancel
    // would show.
    dynamic_cast<TFolExprBuilder&>(dialog).SetExpression("2");
    return mrCancel;
  });
  Builder().Click();
  EXPECT_EQ(expr->Expression(), "1");
  EXPECT_EQ(Expression().GetText(), "1");
  EXPECT_EQ(form_->setModifiedCalls, 1);
}

TEST_F(ExprPanelTest, WithoutAnActiveDesignWindowTheBuilderDoesNotComeUp) {
  TQRExpr* expr = Add<TQRExpr>();
  expr->SetExpression("1");
  Panel("edQrExpr").Init();
  MainForm().SetActiveForm(nullptr);
  int dialogs = 0;
  const TDialogHookScope count([&dialogs](TObject&) {
    ++dialogs;
    return mrOk;
  });
  Builder().Click();
  EXPECT_EQ(dialogs, 0);
  EXPECT_EQ(expr->Expression(), "1");
  // ChangeCode ends at 1 here too, as it does after an applied change, although no dialog ran.
  EXPECT_EQ(editors_->ChangeCode, 1);
}

}  // namespace
}  // namespace folian::test
