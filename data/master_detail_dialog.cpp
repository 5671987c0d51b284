/*
 * Runs the dialog that pairs the fields of a detail index with fields of the master. Execute opens
 * the master, fills the lists, shows the existing link as pairs and, on OK, writes the pairs back
 * to the table. A field is either in its own list or in a pair: making a pair takes it out of the
 * list and deleting the pair puts it back. The pairs work like a stack, because the click handlers
 * hold the detail list to its first line and the joined list to its last, and this keeps them in
 * index order.
 */
#include "data/master_detail_dialog.h"

#include <string>
#include <vector>

#include "data/dialog_parts.h"
#include "designer/texts/control_texts.h"
#include "designer/texts/program_texts.h"
#include "designer/widgets/layout_setups.h"
#include "designer/widgets/window_layout.h"
#include "platform/controls/application.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/message_dialogs.h"
#include "platform/db/fields.h"
#include "platform/db/table.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/scope_guard.h"
#include "platform/rtl/string_utils.h"

namespace {

constexpr const char* kPrimary = "Primary";
// Pairs are kept only as text, so this string joins the two names and is also searched for to
// split them again. AddPair, ShowExistingLink, DeletePair and WriteLink have to agree on it.
constexpr const char* kPairSeparator = " -> ";

struct TextRow {
  const char* control;
  int text;
};
constexpr TextRow kTexts[] = {{"lblIndexes", 32229}, {"lblDetail", 32230}, {"lblMaster", 32231}, {"lblJoined", 32232},
                              {"btnAdd", 32233},     {"btnDelete", 32234}, {"btnClear", 32236},  {"btnOk", 32237},
                              {"btnCancel", 32239},  {"btnHelp", 32241}};
constexpr int kCaptionText = 32228;


using folian_data::ModalButton;

constexpr TLayoutRow kLayout[] = {
    {LayoutClass<TLabel>, "lblIndexes", "", 8, 4, 90, 13, "Available &Indexes", ""},
    {LayoutClass<TComboBox>, "Indexes", "", 8, 20, 331, 21, nullptr, ""},
    {LayoutClass<TLabel>, "lblDetail", "", 8, 48, 70, 13, "Detail &Fields", ""},
    {LayoutClass<TListBox>, "Detail", "", 8, 64, 121, 81, nullptr, ""},
    {LayoutClass<TButton, DisabledButton>, "btnAdd", "", 136, 92, 75, 25, "&Add", ""},
    {LayoutClass<TLabel>, "lblMaster", "", 218, 48, 70, 13, "&Master fields", ""},
    {LayoutClass<TListBox, SortedListBox>, "Master", "", 218, 64, 121, 81, nullptr, ""},
    {LayoutClass<TLabel>, "lblJoined", "", 8, 152, 70, 13, "&Joined fields", ""},
    {LayoutClass<TListBox>, "JoinedFields", "", 8, 168, 249, 81, nullptr, ""},
    {LayoutClass<TButton, DisabledButton>, "btnDelete", "", 264, 168, 75, 25, "&Delete", ""},
    {LayoutClass<TButton, DisabledButton>, "btnClear", "", 264, 200, 75, 25, "&Clear", ""},
    {LayoutClass<TButton, ModalButton<mrOk>>, "btnOk", "", 104, 256, 75, 25, "&Ok", ""},
    {LayoutClass<TButton, ModalButton<mrCancel>>, "btnCancel", "", 184, 256, 75, 25, "&Cancel", ""},
    {LayoutClass<TButton>, "btnHelp", "", 264, 256, 75, 25, "&Help", ""},
};

// The names of a ";" separated list, in order (the list is not cut).
std::vector<std::string> FieldNamesOf(const std::string& list) {
  // Names are trimmed and blank parts dropped: "A; B;;C" gives A, B and C, and an empty list gives
  // no names.
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t end = list.find(';', start);
    const std::string name = Trim(list.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (!name.empty()) names.push_back(name);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return names;
}

std::string SelectedText(const TListBox& list) {
  return list.ItemIndex() >= 0 ? list.Items()->Strings(list.ItemIndex()) : std::string();
}

}  // namespace

void TfrmMasterDetail::InitComponents() {
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(347);
  SetClientHeight(289);
  BuildLayout(*this, kLayout);
  LayoutControl<TLabel>(*this, "lblIndexes")->SetFocusControl(Indexes());
  LayoutControl<TLabel>(*this, "lblDetail")->SetFocusControl(DetailList());
  LayoutControl<TLabel>(*this, "lblMaster")->SetFocusControl(MasterList());
  LayoutControl<TLabel>(*this, "lblJoined")->SetFocusControl(JoinedFields());
  folian_data::AddLanguage(*this, [this] { Language1Init(); });
  Indexes()->OnChange = [this](TObject*) { IndexChanged(); };
  DetailList()->OnClick = [this](TObject*) { DetailClicked(); };
  MasterList()->OnClick = [this](TObject*) { MasterClicked(); };
  JoinedFields()->OnClick = [this](TObject*) { UpdateJoined(); };
  AddButton()->OnClick = [this](TObject*) { AddPair(); };
  DeleteButton()->OnClick = [this](TObject*) { DeletePair(); };
  ClearButton()->OnClick = [this](TObject*) { ClearPairs(); };
}

void TfrmMasterDetail::Language1Init() {
  SetCaption(GetResText(kCaptionText));
  for (const TextRow& row : kTexts) SetControlCaption(LayoutControl<TControl>(*this, row.control), row.text);
}

TComboBox* TfrmMasterDetail::Indexes() const { return LayoutControl<TComboBox>(*this, "Indexes"); }
TListBox* TfrmMasterDetail::DetailList() const { return LayoutControl<TListBox>(*this, "Detail"); }
TListBox* TfrmMasterDetail::MasterList() const { return LayoutControl<TListBox>(*this, "Master"); }
TListBox* TfrmMasterDetail::JoinedFields() const { return LayoutControl<TListBox>(*this, "JoinedFields"); }
TButton* TfrmMasterDetail::AddButton() const { return LayoutControl<TButton>(*this, "btnAdd"); }
TButton* TfrmMasterDetail::DeleteButton() const { return LayoutControl<TButton>(*this, "btnDelete"); }
TButton* TfrmMasterDetail::ClearButton() const { return LayoutControl<TButton>(*this, "btnClear"); }
TButton* TfrmMasterDetail::OkButton() const { return LayoutControl<TButton>(*this, "btnOk"); }
TButton* TfrmMasterDetail::CancelButton() const { return LayoutControl<TButton>(*this, "btnCancel"); }

bool TfrmMasterDetail::Execute(TDataSet* master, TTable* detail) {
  master_ = master;
  detail_ = detail;
  if (master == nullptr || detail == nullptr) {
    ShowMessage("Master not assigned");
    return false;
  }
  // Set up before Open, so that the master is closed on every way out from here, even when opening
  // it failed. An error from Close is handled inside, so that it does not escape while the scope
  // is being left.
  const auto closeMaster = ScopeExit([master] {
    try {
      master->Close();
    } catch (const Exception&) {
      Application->HandleException(master);
    }
  });
  bool linkShown = true;
  try {
    master->Open();
  } catch (const Exception&) {
    Application->HandleException(master);
    linkShown = false;
  }
  // The lists are filled even if the master did not open, and the dialog still appears. A failure
  // in either step leaves linkShown false, and WriteLink is then not reached.
  if (!FillFromTables()) linkShown = false;
  if (RunDialog(*this, [this] { return ShowModal(); }) != mrOk || !linkShown) return false;
  WriteLink();
  return true;
}

bool TfrmMasterDetail::FillFromTables() {
  try {
    TStrings* entries = Indexes()->Items();
    entries->Clear();
    entries->Add(kPrimary);
    detail_->IndexDefs().Update();
    // Definition 0 is already listed as "Primary", so line numbers in the box equal positions in
    // IndexDefs. FillFieldLists relies on that when it looks up the chosen index.
    for (int i = 1; i < detail_->IndexDefs().Count(); ++i) entries->Add(detail_->IndexDefs()[i].Name());
    const int named = detail_->IndexName().empty() ? -1 : entries->IndexOf(detail_->IndexName());
    Indexes()->SetItemIndex(named > 0 ? named : 0);
    // The lists have to be full before the link is shown, since ShowExistingLink takes its fields
    // out of them.
    FillFieldLists();
    ShowExistingLink();
  } catch (const Exception&) {
    return false;
  }
  return true;
}

void TfrmMasterDetail::FillFieldLists() {
  TStrings* detailFields = DetailList()->Items();
  detailFields->Clear();
  for (const std::string& name : FieldNamesOf(detail_->IndexDefs()[Indexes()->ItemIndex()].Fields()))
    detailFields->Add(name);
  TStrings* masterFields = MasterList()->Items();
  masterFields->Clear();
  for (int i = 0; i < master_->FieldCount(); ++i) masterFields->Add(master_->Fields()[i]->FieldName());
}

void TfrmMasterDetail::ShowExistingLink() {
  TStrings* detailFields = DetailList()->Items();
  TStrings* masterFields = MasterList()->Items();
  // MasterFields holds only the master side, so the detail side is taken from the front of the
  // index fields. With index fields X;Y;Z and MasterFields "A;B" the pairs are "X -> A" and "Y ->
  // B", and Z stays in the detail list.
  for (const std::string& name : FieldNamesOf(detail_->MasterFields())) {
    const int master = masterFields->IndexOf(name);
    if (master < 0 || detailFields->Count() == 0) continue;
    JoinedFields()->Items()->Add(detailFields->Strings(0) + kPairSeparator + masterFields->Strings(master));
    detailFields->Delete(0);
    masterFields->Delete(master);
  }
}

void TfrmMasterDetail::WriteLink() {
  std::string fields;
  TStrings* pairs = JoinedFields()->Items();
  for (int i = 0; i < pairs->Count(); ++i) {
    const std::string pair = pairs->Strings(i);
    const std::size_t separator = pair.find(kPairSeparator);
    if (!fields.empty()) fields += ";";
    // In "X -> A" the separator is at position 1 and is 4 characters long, so the master name
    // starts at 5.
    fields += pair.substr(separator + std::string(kPairSeparator).size());
  }
  detail_->SetMasterFields(fields);
  // Emptied before IndexName is set, so that the index name, written last, decides the order.
  detail_->SetIndexFieldNames("");
  const int entry = Indexes()->ItemIndex();
  detail_->SetIndexName(entry <= 0 ? std::string() : Indexes()->Items()->Strings(entry));
}

void TfrmMasterDetail::IndexChanged() {
  // The pairs belong to the index chosen before. They can be dropped without being taken apart,
  // because FillFieldLists builds both lists again from the tables.
  JoinedFields()->Clear();
  FillFieldLists();
  DetailClicked();
  UpdateJoined();
}

void TfrmMasterDetail::DetailClicked() {
  TListBox* list = DetailList();
  // Whatever line was clicked, the first one is selected, so index fields can only be linked from
  // the front. An empty list gives -1, which keeps Add disabled.
  list->SetItemIndex(list->Items()->Count() > 0 ? 0 : -1);
  MasterClicked();
}

void TfrmMasterDetail::MasterClicked() {
  AddButton()->SetEnabled(MasterList()->ItemIndex() >= 0 && DetailList()->ItemIndex() >= 0);
}

void TfrmMasterDetail::AddPair() {
  TListBox* detail = DetailList();
  TListBox* master = MasterList();
  if (detail->ItemIndex() < 0 || master->ItemIndex() < 0) return;
  // Both names are read before either list loses its line, because deleting a line changes the
  // selection they are read from.
  JoinedFields()->Items()->Add(SelectedText(*detail) + kPairSeparator + SelectedText(*master));
  detail->Items()->Delete(detail->ItemIndex());
  master->Items()->Delete(master->ItemIndex());
  AddButton()->SetEnabled(false);
  DetailClicked();
  UpdateJoined();
}

void TfrmMasterDetail::DeletePair() {
  TListBox* joined = JoinedFields();
  if (joined->ItemIndex() < 0) return;
  const std::string pair = SelectedText(*joined);
  const std::size_t separator = pair.find(kPairSeparator);
  // The last pair is the one selected, so its detail field belongs directly before those still in
  // the list. With pairs on X and Y and only Z left, the first delete gives Y, Z and the next X,
  // Y, Z. The master list is sorted, so a plain Add puts the other name in its place.
  DetailList()->Items()->Insert(0, pair.substr(0, separator));
  MasterList()->Items()->Add(pair.substr(separator + std::string(kPairSeparator).size()));
  joined->Items()->Delete(joined->ItemIndex());
  DetailClicked();
  UpdateJoined();
}

void TfrmMasterDetail::ClearPairs() {
  // Last pair first, so that the detail fields come back in index order and
  // the next pairs are made in that order again.
  TListBox* joined = JoinedFields();
  while (joined->Items()->Count() > 0) {
    // DeletePair works on the selection and does nothing without one, so the loop would not end if
    // no line were selected.
    joined->SetItemIndex(joined->Items()->Count() - 1);
    DeletePair();
  }
  UpdateJoined();
}

void TfrmMasterDetail::UpdateJoined() {
  TListBox* joined = JoinedFields();
  // This also runs when the joined list is clicked, so choosing an earlier pair moves the
  // selection back to the last. With no pairs the index is -1 and both buttons go off.
  joined->SetItemIndex(joined->Items()->Count() - 1);
  DeleteButton()->SetEnabled(joined->ItemIndex() >= 0);
  ClearButton()->SetEnabled(joined->Items()->Count() > 0);
}
