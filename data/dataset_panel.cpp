/*
 * Connects the name, database and master boxes of an edit panel with the dataset being edited.
 * Values reach the boxes through the component-to-panel event and go back through the
 * panel-to-component event; edits in between are announced with DoChange. The loading flag keeps
 * values set by the code from being taken for edits, and the saved name and database are what
 * later edits are compared with. The derived panel supplies the dataset and the steps that load
 * and apply it.
 */
#include "data/dataset_panel.h"

#include <utility>

#include "designer/base/fol_designer_base.h"
#include "designer/base/fol_dsgn_panel.h"
#include "designer/base/unique_name.h"
#include "designer/texts/control_texts.h"
#include "designer/widgets/window_layout.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edits.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "platform/db/data_source.h"
#include "platform/db/db_dataset.h"
#include "platform/db/session.h"
#include "platform/rtl/flag_scope.h"
#include "platform/rtl/scope_guard.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/string_utils.h"

namespace {

constexpr const char* kNoMaster = "[ None ]";
constexpr const char* kDataSourceBase = "Ds";
constexpr int kNameText = 32284;
constexpr int kDatabaseText = 32316;
constexpr int kMasterText = 32322;

bool StartsSavedText(const std::string& text, const std::string& saved) {
  return text.size() <= saved.size() && SameText(saved.substr(0, text.size()), text);
}

}  // namespace

void RightAlignedLabel(TLabel& label) {
  label.SetAutoSize(false);
  label.SetAlignment(taRightJustify);
}

void SortedComboBox(TComboBox& box) { box.SetSorted(true); }

TDataSetPanel::TDataSetPanel(TComponent* owner, std::string dataSetBase, bool sortedMasters)
    : TFolEditPanel(owner), dataSetBase_(std::move(dataSetBase)), sortedMasters_(sortedMasters) {}

TFolDsgnPanel* TDataSetPanel::DsgnPanel() const { return LayoutControl<TFolDsgnPanel>(*this, "dsPnl"); }
TEdit* TDataSetPanel::NameBox() const { return LayoutControl<TEdit>(*this, "edName"); }
TComboBox* TDataSetPanel::DatabaseBox() const { return LayoutControl<TComboBox>(*this, "cbDataBase"); }
TComboBox* TDataSetPanel::MasterBox() const { return LayoutControl<TComboBox>(*this, "cbMaster"); }

void TDataSetPanel::SetUpPanel(Integer width, Integer height) {
  SetBounds(0, 0, width, height);
  SetControlCaptionHint(LayoutControl<TLabel>(*this, "lbName"), kNameText);
  SetControlCaptionHint(LayoutControl<TLabel>(*this, "lbDataBase"), kDatabaseText);
  SetControlCaptionHint(LayoutControl<TLabel>(*this, "lbMaster"), kMasterText);
  LayoutControl<TLabel>(*this, "lbName")->SetFocusControl(NameBox());
  LayoutControl<TLabel>(*this, "lbDataBase")->SetFocusControl(DatabaseBox());
  LayoutControl<TLabel>(*this, "lbMaster")->SetFocusControl(MasterBox());

  TFolDsgnPanel* dsgn = DsgnPanel();
  // The flag stays set until the handler returns, so box changes made while emptying the panel are
  // not written to the dataset.
  dsgn->OnPanelInit = [this](TObject*) {
    TFlagScope loading(loading_);
    InitPanel();
  };
  dsgn->OnComponentToPanel = [this](TObject*) {
    TFlagScope loading(loading_);
    // The designer must be known before loading, because qualified dataset names and the master
    // candidates come from it.
    FindDesigner();
    LoadDataSet();
  };
  dsgn->OnPanelToComponent = [this](TObject*) {
    if (!loading_ && EditedDataSet() != nullptr) ApplyDataSet();
  };
  dsgn->OnCreateObj = [this](TComponent* owner, TWinControl*, Integer, Integer, Integer, Integer, TComponent*& made) {
    CreateObject(owner, made);
  };
  dsgn->OnDeleteObj = [](TComponent* object, bool& deleted) { DeleteObject(object, deleted); };

  NameBox()->OnChange = [this](TObject*) { NameEdited(); };
  TComboBox* database = DatabaseBox();
  const auto committed = [this] { DatabaseCommitted(); };
  // Typing and leaving share savedDatabase_ by reference, so a text already committed while typing
  // is not committed again on exit.
  database->OnChange = [this, database, committed](TObject*) { BoxEdited(*database, savedDatabase_, committed); };
  database->OnExit = [this, database, committed](TObject*) { CommitBox(*database, savedDatabase_, committed); };
  database->OnEnter = [this](TObject*) { DatabaseEntered(); };
  TComboBox* master = MasterBox();
  master->OnEnter = [this](TObject*) { FillMasterList(); };
  master->OnChange = [this](TObject*) {
    // The change is reported first, so MasterShown runs after the report has been answered.
    DsgnPanel()->DoChange();
    MasterShown();
  };
  master->OnExit = [this](TObject*) { MasterLeft(); };
}

void TDataSetPanel::InitPanel() {
  TComboBox* database = DatabaseBox();
  database->Clear();
  Session()->GetAliasNames(database->Items());
  MasterBox()->Clear();
  NameBox()->SetText("");
  savedDatabase_.clear();
  savedName_.clear();
}

void TDataSetPanel::FindDesigner() {
  // Cleared first, so that a panel without a dataset, or whose dataset has no form as owner, does
  // not keep the previous designer.
  panelDesigner_ = nullptr;
  const TDataSet* edited = EditedDataSet();
  if (edited == nullptr) return;
  if (auto* form = ObjectAs<TForm>(edited->Owner()))
    panelDesigner_ = dynamic_cast<TCustomFolDesigner*>(form->Designer());
}

void TDataSetPanel::LoadNameAndDatabase(const TDBDataSet& dataSet) {
  // Each saved value is set before its box, so a change event raised by SetText finds nothing that
  // differs.
  savedName_ = dataSet.Name();
  NameBox()->SetText(savedName_);
  savedDatabase_ = dataSet.DatabaseName();
  DatabaseBox()->SetItemIndex(-1);
  DatabaseBox()->SetText(savedDatabase_);
}

void TDataSetPanel::FillMasterList() {
  FindDesigner();
  TStringList candidates;
  candidates.SetSorted(sortedMasters_);
  // Two data sources on the same dataset yield the same name; both entries are kept, each with its
  // own source.
  candidates.SetDuplicates(dupAccept);
  const TDataSet* edited = EditedDataSet();
  if (panelDesigner_ != nullptr) {
    panelDesigner_->GetComponentNames(TDataSource::StaticClass(),
                                      [this, &candidates, edited](TComponent* component, const std::string&) {
                                        auto* source = static_cast<TDataSource*>(component);
                                        TDataSet* dataSet = source->DataSet();
                                        // Sources without a dataset have no name to show, and the
                                        // edited dataset is left out so that it cannot be chosen
                                        // as its own master.
                                        if (dataSet == nullptr || dataSet == edited) return;
                                        std::string name;
                                        panelDesigner_->GetComponentName(dataSet, name);
                                        candidates.AddObject(name, source);
                                      });
  }
  // "[ None ]" stays on top of a sorted list, so the box itself is not.
  RefillList(*MasterBox(), [&candidates](TStrings& entries) {
    entries.Clear();
    entries.Add(kNoMaster);
    // Each entry carries its data source as object, which ApplyMaster reads back; "[ None ]" has
    // none and so yields null.
    for (int i = 0; i < candidates.Count(); ++i) entries.AddObject(candidates.Strings(i), candidates.Objects(i));
  });
}

void TDataSetPanel::LoadMaster(const TDataSource* master) {
  // Filling comes first because it puts the box's old text back; the selection and text set below
  // then replace it.
  FillMasterList();
  TComboBox* box = MasterBox();
  box->SetItemIndex(-1);
  TDataSet* dataSet = master != nullptr ? master->DataSet() : nullptr;
  if (dataSet == nullptr) {
    box->SetText("");
    return;
  }
  // Without a designer the plain component name is shown.
  std::string name = dataSet->Name();
  if (panelDesigner_ != nullptr) panelDesigner_->GetComponentName(dataSet, name);
  box->SetText(name);
}

int TDataSetPanel::MasterEntry() const { return MasterBox()->Items()->IndexOf(MasterBox()->Text()); }

void TDataSetPanel::ApplyMaster(const std::function<void(TDataSource*)>& link) {
  TComboBox* box = MasterBox();
  // Typed text may leave no entry selected. With the list "[ None ]", "Customer", the text
  // "Customer" selects entry 1 and its source, while an unlisted text stays at -1 and links null.
  if (box->ItemIndex() < 0) box->SetItemIndex(MasterEntry());
  const int entry = box->ItemIndex();
  auto* source = entry >= 0 ? static_cast<TDataSource*>(box->Items()->Objects(entry)) : nullptr;
  try {
    link(source);
  } catch (const std::exception&) {
    FocusBox(*box);
    throw;
  }
}

void TDataSetPanel::MasterLeft() {
  TComboBox* box = MasterBox();
  // Text that matches no entry is cleared on leaving, so the box shows either a listed name or
  // nothing.
  if (MasterEntry() < 0) {
    box->SetItemIndex(-1);
    box->SetText("");
  }
  MasterShown();
}

void TDataSetPanel::NameEdited() {
  // The comparison ignores case, so changing "orders" to "Orders" alone reports nothing.
  if (!loading_ && !SameText(NameBox()->Text(), savedName_)) DsgnPanel()->DoChange();
}

void TDataSetPanel::DatabaseEntered() {
  TComboBox* box = DatabaseBox();
  // The text on entry becomes the one to compare with, so leaving the box unedited commits
  // nothing.
  savedDatabase_ = box->Text();
  box->SetItemIndex(box->Items()->IndexOf(savedDatabase_));
}

void TDataSetPanel::CommitBox(const TComboBox& box, std::string& saved, const std::function<void()>& after) {
  const std::string text = box.Text();
  if (SameText(text, saved)) return;
  DsgnPanel()->DoChange();
  // Saved before `after` runs, so that the follow-up sees the new text as committed; during
  // DoChange the old one still stands.
  saved = text;
  after();
}

void TDataSetPanel::BoxEdited(const TComboBox& box, std::string& saved, const std::function<void()>& after) {
  // With "Orders" saved, deleting back to "Ord" waits for the exit, while "Ordx" commits at once.
  // An empty text counts as a start too and also waits.
  if (loading_ || StartsSavedText(box.Text(), saved)) return;
  CommitBox(box, saved, after);
}

void TDataSetPanel::RefillList(TComboBox& box, const std::function<void(TStrings&)>& fill) {
  const std::string shown = box.Text();
  // The guard puts the text back even when `fill` throws; `shown` is declared before it and so is
  // still alive at that point.
  const auto restore = ScopeExit([&box, &shown] { box.SetText(shown); });
  fill(*box.Items());
}

void TDataSetPanel::FocusBox(TWinControl& box) {
  if (box.CanFocus()) box.SetFocus();
}

void TDataSetPanel::ApplyNow() { DsgnPanel()->DoPanelToComponent(); }

// The dataset gets its name before the data source asks for one, so the second search already sees
// the first name. Both belong to `owner`, and only the dataset is handed back.
void TDataSetPanel::CreateObject(TComponent* owner, TComponent*& made) {
  TDataSet* dataSet = MakeDataSet(owner);
  std::string name;
  MakeUniqueName(owner, dataSetBase_, name);
  dataSet->SetName(name);
  auto* source = Create<TDataSource>(owner);
  MakeUniqueName(owner, kDataSourceBase, name);
  source->SetName(name);
  source->SetDataSet(dataSet);
  made = dataSet;
}

void TDataSetPanel::DeleteObject(TComponent* object, bool& deleted) {
  const TComponent* owner = object->Owner();
  if (owner == nullptr) return;
  // Only the first data source showing the object is freed, before the object itself. The loop
  // must end there because freeing changes the owner's component list. If no source shows the
  // object, nothing is freed and `deleted` keeps its value.
  for (int i = 0; i < owner->ComponentCount(); ++i) {
    auto* source = ObjectAs<TDataSource>(owner->Components(i));
    if (source == nullptr || source->DataSet() != object) continue;
    source->Free();
    object->Free();
    deleted = true;
    return;
  }
}
