/*
 * Edits one TTable through a grid of labelled boxes, moving values from the table to the boxes in
 * LoadDataSet and back in ApplyDataSet. In between, entering the table or index box fills its list
 * on demand, and one flag per list says whether it has been read for the current choice.
 * Committing a database or table marks the lists below it unread and empties the next box.
 * Loading, listing and writing the index all rely on the Primary entry being at position 0.
 */
#include "data/table_panel.h"

#include <memory>

#include "data/master_detail_dialog.h"
#include "designer/base/edit_panel_registry.h"
#include "designer/base/fol_dsgn_panel.h"
#include "designer/texts/control_texts.h"
#include "designer/texts/program_texts.h"
#include "designer/widgets/window_layout.h"
#include "platform/controls/application.h"
#include "platform/controls/buttons.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edits.h"
#include "platform/controls/label.h"
#include "platform/controls/window_functions.h"
#include "platform/db/data_source.h"
#include "platform/db/session.h"
#include "platform/db/table.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/string_utils.h"

namespace {

constexpr Integer kWidth = 248;
constexpr Integer kHeight = 195;
constexpr int kTableNameText = 32318;
constexpr int kIndexText = 32320;
constexpr int kMasterDetailText = 32324;

// The four numbers are left, top, width and height: a box at 90 with width 150 ends at 240, inside
// the panel's 248. Controls are looked up by these name strings, so a renamed row needs its
// LayoutControl call changed too. The index box is unsorted because sorting could move the Primary
// entry from position 0.
constexpr TLayoutRow kLayout[] = {
    {LayoutClass<TLabel, RightAlignedLabel>, "lbName", "", 4, 9, 82, 13, "Name", ""},
    {LayoutClass<TEdit>, "edName", "", 90, 6, 150, 21, nullptr, ""},
    {LayoutClass<TLabel, RightAlignedLabel>, "lbDataBase", "", 4, 36, 82, 13, "Database", ""},
    {LayoutClass<TComboBox, SortedComboBox>, "cbDataBase", "", 90, 33, 150, 21, nullptr, ""},
    {LayoutClass<TLabel, RightAlignedLabel>, "lbTableName", "", 4, 61, 82, 13, "Tablename", ""},
    {LayoutClass<TComboBox, SortedComboBox>, "cbTableName", "", 90, 58, 150, 21, nullptr, ""},
    {LayoutClass<TLabel, RightAlignedLabel>, "lbIndex", "", 4, 86, 82, 13, "Index", ""},
    {LayoutClass<TComboBox>, "cbIndex", "", 90, 83, 150, 21, nullptr, ""},
    {LayoutClass<TLabel, RightAlignedLabel>, "lbMaster", "", 4, 111, 82, 13, "Master dataset", ""},
    {LayoutClass<TComboBox>, "cbMaster", "", 90, 108, 150, 21, nullptr, ""},
    {LayoutClass<TButton>, "btnMasterDetail", "", 90, 136, 150, 25, "Master Detail ...", ""},
    {LayoutClass<TFolDsgnPanel>, "dsPnl", "", 0, 0, 0, 0, nullptr, ""},
};

std::string PrimaryEntry() { return "[ " + PrimaryText + " ]"; }

void EmptyBox(TComboBox& box) {
  box.SetItemIndex(-1);
  box.SetText("");
}

}  // namespace

// Needs the edit-panel registry to exist already, because RegisterFolEditor raises
// EInvalidOperation while EditManager is null.
void RegisterTablePanel() {
  RegisterEditPanelLayout("TTablePanel", kLayout);
  RegisterFolEditor<TTable, TTablePanel>();
}

void TTablePanel::AfterConstruction() {
  TDataSetPanel::AfterConstruction();
  SetUpPanel(kWidth, kHeight);
  SetControlCaptionHint(LayoutControl<TLabel>(*this, "lbTableName"), kTableNameText);
  SetControlCaptionHint(LayoutControl<TLabel>(*this, "lbIndex"), kIndexText);
  SetControlCaptionHint(MasterDetailButton(), kMasterDetailText);
  LayoutControl<TLabel>(*this, "lbTableName")->SetFocusControl(TableBox());
  LayoutControl<TLabel>(*this, "lbIndex")->SetFocusControl(IndexBox());

  TComboBox* table = TableBox();
  // Both handlers below keep their own copy of this lambda, since the local is gone by the time an
  // event fires.
  const auto committed = [this] { TableCommitted(); };
  table->OnChange = [this, table, committed](TObject*) { BoxEdited(*table, savedTable_, committed); };
  table->OnExit = [this, table, committed](TObject*) { CommitBox(*table, savedTable_, committed); };
  table->OnEnter = [this](TObject*) { TableEntered(); };
  IndexBox()->OnEnter = [this](TObject*) { IndexEntered(); };
  IndexBox()->OnChange = [this](TObject*) { DsgnPanel()->DoChange(); };
  MasterDetailButton()->OnClick = [this](TObject*) { MasterDetailClick(); };
}

TComboBox* TTablePanel::TableBox() const { return LayoutControl<TComboBox>(*this, "cbTableName"); }
TComboBox* TTablePanel::IndexBox() const { return LayoutControl<TComboBox>(*this, "cbIndex"); }
TButton* TTablePanel::MasterDetailButton() const { return LayoutControl<TButton>(*this, "btnMasterDetail"); }

TTable* TTablePanel::Table() const { return ObjectAs<TTable>(DsgnPanel()->Component()); }
TDBDataSet* TTablePanel::EditedDataSet() const { return Table(); }

void TTablePanel::InitPanel() {
  TDataSetPanel::InitPanel();
  TableBox()->Clear();
  IndexBox()->Clear();
  savedTable_.clear();
  tablesListed_ = false;
  indexesListed_ = false;
}

void TTablePanel::LoadDataSet() {
  TTable* table = Table();
  if (table == nullptr) return;
  LoadNameAndDatabase(*table);
  tablesListed_ = false;
  indexesListed_ = false;
  savedTable_ = table->TableName();
  TableBox()->SetItemIndex(-1);
  TableBox()->SetText(savedTable_);

  loadedIndex_ = table->IndexName();
  TComboBox* index = IndexBox();
  index->SetItemIndex(-1);
  // Without an index name the Primary entry is selected, but only if the list holds items;
  // otherwise the box stays blank. IndexToWrite gives an empty name in both cases.
  if (loadedIndex_.empty() && index->Items()->Count() > 0) {
    index->SetItemIndex(0);
  } else {
    index->SetText(loadedIndex_);
  }

  TDataSource* master = table->MasterSource();
  LoadMaster(master);
  MasterDetailButton()->SetEnabled(master != nullptr && master->DataSet() != nullptr);
}

// With the entries Primary and ByName, position 1 or the typed text ByName gives ByName, and
// position 0 gives an empty name. Text that matches no entry is kept only if it equals the loaded
// index, ignoring case; this preserves an index whose list was never read. Any other text gives an
// empty name.
std::string TTablePanel::IndexToWrite() const {
  const TComboBox* box = IndexBox();
  const std::string text = box->Text();
  int entry = box->ItemIndex();
  if (entry < 0) entry = box->Items()->IndexOf(text);
  if (entry > 0) return box->Items()->Strings(entry);
  if (entry < 0 && !loadedIndex_.empty() && SameText(text, loadedIndex_)) return loadedIndex_;
  return "";
}

void TTablePanel::ApplyDataSet() {
  TTable* table = Table();
  // An open table does not accept a new database or table name, so it is closed first.
  table->SetActive(false);
  try {
    table->SetName(NameBox()->Text());
  } catch (const std::exception&) {
    // A rejected name does not stop the apply: focus goes to the name box and the other fields are
    // still written.
    FocusBox(*NameBox());
    MessageBeep(0);
  }
  table->SetDatabaseName(DatabaseBox()->Text());
  table->SetTableName(TableBox()->Text());
  table->SetIndexName(IndexToWrite());
  ApplyMaster([table](TDataSource* source) { table->SetMasterSource(source); });
}

TDataSet* TTablePanel::MakeDataSet(TComponent* owner) { return Create<TTable>(owner); }

void TTablePanel::DatabaseCommitted() {
  tablesListed_ = false;
  indexesListed_ = false;
  EmptyBox(*TableBox());
}

void TTablePanel::TableCommitted() {
  indexesListed_ = false;
  EmptyBox(*IndexBox());
}

void TTablePanel::MasterShown() { MasterDetailButton()->SetEnabled(MasterEntry() > 0); }

void TTablePanel::TableEntered() {
  TComboBox* box = TableBox();
  savedTable_ = box->Text();
  if (tablesListed_) return;
  RefillList(*box, [this](TStrings& entries) {
    entries.Clear();
    Session()->GetTableNames(SavedDatabase(), "*.*", true, false, &entries);
  });
  tablesListed_ = true;
}

void TTablePanel::IndexEntered() {
  if (indexesListed_) return;
  RefillList(*IndexBox(), [this](TStrings& entries) {
    try {
      // A temporary table is asked for the indexes, so the edited table keeps its own settings.
      const TObjectPtr<TTable> table = CreateUnique<TTable>(this);
      table->SetDatabaseName(SavedDatabase());
      table->SetTableName(savedTable_);
      entries.Clear();
      table->GetIndexNames(&entries);
      entries.Insert(0, PrimaryEntry());
    } catch (const std::exception&) {
      // No indexes to offer.
      entries.Clear();
    }
  });
  // Also set after a failed read, since the handler above swallows the exception: the empty list
  // stays until a load or a newly committed database or table clears the flag.
  indexesListed_ = true;
}

void TTablePanel::MasterDetailClick() {
  // Writes the panel's edits first, so that the dialog starts from what the boxes show.
  ApplyNow();
  TTable* table = Table();
  if (table == nullptr) return;
  const TObjectPtr<TfrmMasterDetail> dialog = CreateUnique<TfrmMasterDetail>(Application);
  TDataSource* master = table->MasterSource();
  if (!dialog->Execute(master != nullptr ? master->DataSet() : nullptr, table)) return;
  // The panel shows the index the dialog wrote, so that the next apply
  // keeps it; the new link is a change of the owner.
  DsgnPanel()->DoComponentToPanel();
  DsgnPanel()->DoChange();
}
