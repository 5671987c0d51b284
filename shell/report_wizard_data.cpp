// The report wizard's table, query and fields pages.
#include "data/sql_params_dialog.h"
#include "designer/files/open_database.h"
#include "designer/widgets/window_layout.h"
#include "platform/controls/application.h"
#include "platform/controls/buttons.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/edits.h"
#include "platform/controls/list_box.h"
#include "platform/controls/speed_button.h"
#include "platform/db/query.h"
#include "platform/db/session.h"
#include "platform/db/table.h"
#include "platform/rtl/format.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/string_table.h"
#include "platform/rtl/string_utils.h"
#include "shell/report_wizard.h"

namespace {

constexpr int kPrimaryText = 32028;

// List and text are cleared together, so that no name from the previous database or table stays in
// the box once its list is gone.
void EmptyBox(TComboBox& box) {
  box.Items()->Clear();
  box.SetText("");
}

// "CUSTOMER" of "C:\data\CUSTOMER.DB": after the last "\" or ":", up to
// the first ".".
std::string TitleName(const std::string& tableName) {
  const std::size_t slash = tableName.find_last_of("\\:");
  std::string name = slash == std::string::npos ? tableName : tableName.substr(slash + 1);
  // A name without a dot comes through whole, since find then gives npos; "a.b.db" gives "a".
  return name.substr(0, name.find('.'));
}

}  // namespace

void TfrmReportWizard::ConnectDataPages() {
  auto* tableNames = LayoutControl<TComboBox>(*this, "TblName");
  LayoutControl<TComboBox>(*this, "tblDataBase")->OnChange = [this](TObject*) { tblDataBaseChange(); };
  tableNames->OnEnter = [this](TObject*) { TblNameEnter(); };
  tableNames->OnChange = [this](TObject*) { TblNameChange(); };
  LayoutControl<TComboBox>(*this, "TblIndex")->OnEnter = [this](TObject*) { TblIndexEnter(); };
  LayoutControl<TComboBox>(*this, "SqlDataBase")->OnChange = [this](TObject*) { SqlDataBaseChange(); };
  // The statement reaches SqlM only when the memo is left. On entry the button therefore follows
  // the statement stored last, not the text being typed.
  auto* memo = LayoutControl<TMemo>(*this, "SQLMemo");
  memo->OnEnter = [this](TObject*) { UpdateParamsButton(); };
  memo->OnExit = [this, memo](TObject*) {
    // Must come before the button update, which counts the parameters of SqlM and does not look at
    // the memo.
    SqlM()->SQL()->Assign(*memo->Lines());
    UpdateParamsButton();
  };
  LayoutControl<TButton>(*this, "Params")->OnClick = [this](TObject*) { ParamsClick(); };
}

void TfrmReportWizard::tblDataBaseChange() {
  const std::string name = LayoutControl<TComboBox>(*this, "tblDataBase")->Text();
  // Names are compared without regard to case, so going from "Orders" to "ORDERS" keeps the lists.
  // While no dataset is active, a choice here does nothing.
  if (activeDataSet_ == nullptr || CompareText(activeDataSet_->DatabaseName(), name) == 0) return;
  EmptyBox(*LayoutControl<TComboBox>(*this, "TblName"));
  EmptyBox(*LayoutControl<TComboBox>(*this, "TblIndex"));
  // Both lists belong to the old database; with the flags down, each box reads its list afresh
  // when it is next entered.
  tableNamesLoaded_ = false;
  indexNamesLoaded_ = false;
  activeDataSet_->SetDatabaseName(name);
  OpenDatabaseByName(name);
}

void TfrmReportWizard::TblNameEnter() {
  if (tableNamesLoaded_) return;
  // Set before the attempt, so an empty database name or a failed listing is not tried again at
  // each entry, only after tblDataBaseChange has lowered the flag.
  tableNamesLoaded_ = true;
  const std::string database = LayoutControl<TComboBox>(*this, "tblDataBase")->Text();
  if (database.empty()) return;
  TStrings* names = LayoutControl<TComboBox>(*this, "TblName")->Items();
  try {
    Session()->GetTableNames(database, "", true, false, names);
  } catch (const Exception&) {
    names->Clear();
  }
}

void TfrmReportWizard::TblNameChange() {
  TTable* table = TblM();
  const std::string name = LayoutControl<TComboBox>(*this, "TblName")->Text();
  // The same name in another case leaves the index list and the title alone. A different name
  // replaces the title, even one the user typed.
  if (CompareText(table->TableName(), name) == 0) return;
  EmptyBox(*LayoutControl<TComboBox>(*this, "TblIndex"));
  indexNamesLoaded_ = false;
  table->SetTableName(name);
  LayoutControl<TEdit>(*this, "ReportTitle")->SetText(Format(listFormat_, {TitleName(name)}));
}

void TfrmReportWizard::TblIndexEnter() {
  if (indexNamesLoaded_) return;
  indexNamesLoaded_ = true;
  auto* indexes = LayoutControl<TComboBox>(*this, "TblIndex");
  try {
    TblM()->GetIndexNames(indexes->Items());
    // Put in after the names are read, so that it stands at position 0. The layout gives this box
    // DropDownList and not SortedDropDownList, as sorting could move the entry.
    indexes->Items()->Insert(0, "[ " + LoadStr(kPrimaryText) + " ]");
  } catch (const Exception&) {
    EmptyBox(*indexes);
  }
}

void TfrmReportWizard::SqlDataBaseChange() {
  const std::string name = LayoutControl<TComboBox>(*this, "SqlDataBase")->Text();
  OpenDatabaseByName(name);
  // The query takes the name only while it is the active dataset, and keeps its old one if the
  // opening raises.
  if (activeDataSet_ == SqlM()) activeDataSet_->SetDatabaseName(name);
}

void TfrmReportWizard::UpdateParamsButton() {
  LayoutControl<TButton>(*this, "Params")->SetEnabled(SqlM()->ParamCount() > 0);
}

void TfrmReportWizard::ParamsClick() {
  TObjectPtr<TfrmSQLParams> dialog(Create<TfrmSQLParams>(Application));
  if (activeDataSet_ != SqlM()) return;
  dialog->SetQuery(SqlM());
  RunDialog(*dialog, [&dialog] { return dialog->ShowModal(); });
}

void TfrmReportWizard::ConnectFieldsPage() {
  const auto connect = [this](const char* button, const char* from, const char* to, bool selectedOnly) {
    // The handler outlives this call, so it copies the pointers; they must point to string
    // literals or other text that lives as long as the window.
    LayoutControl<TButton>(*this, button)->OnClick = [=, this](TObject*) { MoveFields(from, to, selectedOnly); };
  };
  connect("btnAddOne", "AvailibleFields", "PrintFields", true);
  connect("btnAddAll", "AvailibleFields", "PrintFields", false);
  connect("btnDeleteOne", "PrintFields", "AvailibleFields", true);
  connect("BtnDeleteAll", "PrintFields", "AvailibleFields", false);
  LayoutControl<TSpeedButton>(*this, "MoveUp")->OnClick = [this](TObject*) { MovePrintField(-1); };
  LayoutControl<TSpeedButton>(*this, "MoveDown")->OnClick = [this](TObject*) { MovePrintField(1); };
}

void TfrmReportWizard::MoveFields(const char* from, const char* to, bool selectedOnly) {
  TListBox& source = *LayoutControl<TListBox>(*this, from);
  TStrings& target = *LayoutControl<TListBox>(*this, to)->Items();
  // Taken once and not advanced. With X in the target and B and D selected out of A, B, C, D, end
  // is 1: D goes in first (X, D), then B before it (X, B, D).
  const Integer end = target.Count();
  // From the last to the first, each inserted at the old end: the moved
  // fields keep their order.
  for (Integer i = source.Items()->Count() - 1; i >= 0; --i) {
    if (selectedOnly && !source.Selected(i)) continue;
    target.Insert(end, source.Items()->Strings(i));
    // Deleting shifts only the items after i, which the downward loop has already passed.
    source.Items()->Delete(i);
  }
}

void TfrmReportWizard::MovePrintField(Integer by) {
  TListBox& fields = *LayoutControl<TListBox>(*this, "PrintFields");
  const Integer index = fields.ItemIndex();
  const Integer target = index + by;
  // ItemIndex is -1 when nothing is chosen. Of three fields, the last (2) moved by 1 gives target
  // 3 and is refused, so the ends do not wrap around.
  if (index < 0 || target < 0 || target >= fields.Items()->Count()) return;
  fields.Items()->Move(index, target);
  // The choice follows the moved field, so repeated clicks carry the same field further.
  fields.SetItemIndex(target);
}
