/*
 * Moves settings between the TQuery behind DsgnPanel() and controls that are laid out from a table
 * and looked up by name. LoadDataSet fills the controls; ApplyDataSet closes the query and writes
 * them back. Typing in the memo runs SqlEdited, which reports the change but leaves the query
 * alone, so the memo can be ahead of the query until the next apply. ParametersClick closes that
 * gap by applying before it opens the parameter dialog.
 */
#include "data/query_panel.h"

#include "data/dialog_parts.h"
#include "data/sql_params_dialog.h"
#include "designer/base/edit_panel_registry.h"
#include "designer/base/fol_dsgn_panel.h"
#include "designer/texts/control_texts.h"
#include "designer/widgets/window_layout.h"
#include "platform/controls/application.h"
#include "platform/controls/buttons.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/edits.h"
#include "platform/controls/label.h"
#include "platform/controls/panels.h"
#include "platform/db/query.h"
#include "platform/db/sql_text.h"
#include "platform/rtl/string_list.h"

namespace {

constexpr Integer kWidth = 249;
constexpr Integer kHeight = 234;
constexpr int kParametersText = 32326;
constexpr int kSqlHintText = 32329;

using folian_data::AlignedPanel;

void ScrollingMemo(TMemo& memo) {
  memo.SetAlign(alClient);
  memo.SetScrollBars(ssVertical);
}

constexpr TLayoutRow kLayout[] = {
    {LayoutClass<TPanel, AlignedPanel<alTop>>, "pnlTop", "", 0, 0, 241, 91, "", ""},
    {LayoutClass<TLabel, RightAlignedLabel>, "lbName", "pnlTop", 4, 9, 82, 13, "Name", ""},
    {LayoutClass<TEdit>, "edName", "pnlTop", 90, 6, 150, 21, nullptr, ""},
    {LayoutClass<TLabel, RightAlignedLabel>, "lbDataBase", "pnlTop", 4, 36, 82, 13, "Database", ""},
    {LayoutClass<TComboBox>, "cbDataBase", "pnlTop", 90, 33, 150, 21, nullptr, ""},
    {LayoutClass<TLabel, RightAlignedLabel>, "lbMaster", "pnlTop", 4, 63, 82, 13, "Master dataset", ""},
    {LayoutClass<TComboBox>, "cbMaster", "pnlTop", 90, 60, 150, 21, nullptr, ""},
    {LayoutClass<TMemo, ScrollingMemo>, "SqlMemo", "", 0, 91, 241, 89, nullptr, ""},
    {LayoutClass<TPanel, AlignedPanel<alBottom>>, "ParametersPanel", "", 0, 180, 241, 27, "", ""},
    {LayoutClass<TButton>, "Parameters", "ParametersPanel", 2, 1, 237, 25, "Parameters", ""},
    {LayoutClass<TFolDsgnPanel>, "dsPnl", "", 0, 0, 0, 0, nullptr, ""},
};

}  // namespace

void RegisterQueryPanel() {
  RegisterEditPanelLayout("TQueryPanel", kLayout);
  RegisterFolEditor<TQuery, TQueryPanel>();
}

void TQueryPanel::AfterConstruction() {
  TDataSetPanel::AfterConstruction();
  SetUpPanel(kWidth, kHeight);
  SetControlCaptionHint(ParametersButton(), kParametersText);
  SetControlHint(SqlMemo(), kSqlHintText);
  TPanel* bar = ParametersPanel();
  // Keeps the button filling its bar less a small margin: the layout's bar of 241 by 27 gives 237
  // by 25, the size in the button's own row.
  bar->OnResize = [this, bar](TObject*) {
    TButton* button = ParametersButton();
    button->SetBounds(button->Left(), button->Top(), bar->Width() - 4, bar->Height() - 2);
  };
  SqlMemo()->OnChange = [this](TObject*) { SqlEdited(); };
  ParametersButton()->OnClick = [this](TObject*) { ParametersClick(); };
}

TMemo* TQueryPanel::SqlMemo() const { return LayoutControl<TMemo>(*this, "SqlMemo"); }
TPanel* TQueryPanel::ParametersPanel() const { return LayoutControl<TPanel>(*this, "ParametersPanel"); }
TButton* TQueryPanel::ParametersButton() const { return LayoutControl<TButton>(*this, "Parameters"); }

TQuery* TQueryPanel::Query() const { return ObjectAs<TQuery>(DsgnPanel()->Component()); }
TDBDataSet* TQueryPanel::EditedDataSet() const { return Query(); }

void TQueryPanel::LoadDataSet() {
  TQuery* query = Query();
  if (query == nullptr) return;
  LoadNameAndDatabase(*query);
  SqlMemo()->Lines()->Assign(*query->SQL());
  // Goes by the parameters the query already has; once the user types, SqlEdited decides by the
  // memo's text instead.
  ParametersButton()->SetEnabled(query->ParamCount() > 0);
  LoadMaster(query->DataSource());
}

// Needs Query() to be non-null. The name is written before the other settings: when it is refused,
// the focus goes to its box and the exception leaves with database, SQL and master unwritten,
// though the query is already closed by then.
void TQueryPanel::ApplyDataSet() {
  TQuery* query = Query();
  query->SetActive(false);
  try {
    query->SetName(NameBox()->Text());
  } catch (const std::exception&) {
    FocusBox(*NameBox());
    throw;
  }
  query->SetDatabaseName(DatabaseBox()->Text());
  query->SQL()->Assign(*SqlMemo()->Lines());
  ApplyMaster([query](TDataSource* source) { query->SetDataSource(source); });
}

TDataSet* TQueryPanel::MakeDataSet(TComponent* owner) { return Create<TQuery>(owner); }

void TQueryPanel::SqlEdited() {
  // Filling the memo can raise its change event too; Loading() keeps that from being reported as
  // an edit by the user.
  if (!Loading()) DsgnPanel()->DoChange();
  // The memo's own parameters, read without parsing them into the query:
  // that would drop the settings of parameters the memo lacks for now.
  const TQuery* query = Query();
  if (query == nullptr) return;
  const bool hasParams = !folian::db::DistinctParameterNames(SqlMemo()->Lines()->Text(), query->Dialect()).empty();
  ParametersButton()->SetEnabled(hasParams);
}

// The apply has to come before SetQuery: the dialog lists the query's parameter objects, and these
// follow the SQL last written to the query, not the text in the memo.
void TQueryPanel::ParametersClick() {
  ApplyNow();
  TQuery* query = Query();
  if (query == nullptr) return;
  const TObjectPtr<TfrmSQLParams> dialog = CreateUnique<TfrmSQLParams>(Application);
  bool modified = false;
  // The dialog may report many changes while it is open; they are only noted here and end in a
  // single DoChange.
  dialog->OnModified = [&modified](TObject*) { modified = true; };
  dialog->SetQuery(query);
  RunDialog(*dialog, [&dialog] { return dialog->ShowModal(); });
  // Reported once the dialog is gone: the apply parses the SQL again,
  // which makes new parameter objects under the dialog's list.
  if (modified) DsgnPanel()->DoChange();
}
