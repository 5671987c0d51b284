/*
 * Edits a query's parameters in place through a multi-select list and a group of value controls.
 * SetQuery lists the parameter objects, and ShowCurrent copies the focused one into the controls.
 * In the other direction, the control handlers pass a small change function to ChangeSelected,
 * which applies it to the selected parameters and raises OnModified when something differs. The
 * filling_ flag separates the two directions: while it is set, ChangeSelected does nothing.
 */
#include "data/sql_params_dialog.h"

#include <array>
#include <utility>

#include "data/dialog_parts.h"
#include "data/param_text.h"
#include "designer/texts/control_texts.h"
#include "designer/texts/program_texts.h"
#include "designer/widgets/layout_setups.h"
#include "designer/widgets/window_layout.h"
#include "platform/controls/application.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edits.h"
#include "platform/controls/group_box.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/db/params.h"
#include "platform/db/query.h"
#include "platform/rtl/flag_scope.h"

namespace {

constexpr THelpContext kHelpContext = 1150;
constexpr int kDataTypeText = 32503;
constexpr int kValueText = 32504;
constexpr int kValueAtRuntimeText = 32505;
constexpr int kFieldFromMasterText = 32506;
constexpr int kOkText = 32237;
constexpr int kHelpText = 32241;
// These are positions in the radio group, so they must match the order in which Language1Init adds
// the two choices.
constexpr int kAtRuntime = 0;
constexpr int kFromMaster = 1;

// The data-type box, in its order: the text's id and the type it stands for.
constexpr std::array<std::pair<int, TFieldType>, 11> kDataTypes = {{{32491, ftBCD},
                                                                    {32492, ftBoolean},
                                                                    {32493, ftCurrency},
                                                                    {32494, ftDate},
                                                                    {32495, ftDateTime},
                                                                    {32496, ftFloat},
                                                                    {32497, ftInteger},
                                                                    {32498, ftSmallint},
                                                                    {32499, ftString},
                                                                    {32500, ftTime},
                                                                    {32501, ftWord}}};

// Gives the box position of a type, such as 0 for ftBCD or 8 for ftString. A type outside the
// table gives -1, which shows the box without a selection.
int BoxIndexOf(TFieldType type) {
  for (std::size_t i = 0; i < kDataTypes.size(); ++i)
    if (kDataTypes[i].second == type) return static_cast<int>(i);
  return -1;
}

// The reverse of BoxIndexOf: 10 gives ftWord, while -1 or 11 falls outside the table and gives
// ftUnknown.
TFieldType TypeAtBoxIndex(int index) {
  return index >= 0 && index < static_cast<int>(kDataTypes.size()) ? kDataTypes[index].second : ftUnknown;
}

void ClientMultiSelectList(TListBox& list) {
  list.SetAlign(alClient);
  MultiSelectList(list);
}

using folian_data::AlignedPanel;
using folian_data::ButtonBar;
using folian_data::ModalButton;

constexpr TLayoutRow kLayout[] = {
    {LayoutClass<TPanel, ButtonBar>, "pnlButtons", "", 0, 0, 307, 33, "", ""},
    {LayoutClass<TButton, ModalButton<mrOk>>, "btnOk", "pnlButtons", 144, 4, 75, 25, "&Ok", ""},
    {LayoutClass<TButton>, "btnHelp", "pnlButtons", 224, 4, 75, 25, "&Help", ""},
    {LayoutClass<TPanel, AlignedPanel<alRight>>, "pnlRight", "", 150, 0, 157, 163, "", ""},
    {LayoutClass<TLabel>, "lblDataType", "pnlRight", 8, 8, 60, 13, "&Datatype", ""},
    {LayoutClass<TComboBox, DropDownList>, "cbDataType", "pnlRight", 8, 24, 141, 21, nullptr, ""},
    {LayoutClass<TRadioGroup>, "rgValue", "pnlRight", 8, 52, 141, 57, "", ""},
    {LayoutClass<TLabel>, "lblValue", "pnlRight", 8, 116, 60, 13, "&Value", ""},
    {LayoutClass<TEdit>, "edValue", "pnlRight", 8, 132, 141, 21, nullptr, ""},
    {LayoutClass<TListBox, ClientMultiSelectList>, "Param", "", 0, 0, 150, 163, nullptr, ""},
};

}  // namespace

void TfrmSQLParams::InitComponents() {
  SetCaption("SQL Parameters");
  SetWidth(315);
  SetHeight(230);
  SetPosition(poScreenCenter);
  SetHelpContext(kHelpContext);
  BuildLayout(*this, kLayout);
  LayoutControl<TLabel>(*this, "lblDataType")->SetFocusControl(DataTypeBox());
  LayoutControl<TLabel>(*this, "lblValue")->SetFocusControl(ValueEdit());
  folian_data::AddLanguage(*this, [this] { Language1Init(); });

  TListBox* list = ParamList();
  // The focused entry can change by mouse, by keyboard or on entering the list, so several events
  // lead to ShowCurrent. Repeating it does no harm, because it changes controls and not
  // parameters.
  list->OnClick = [this](TObject*) { ShowCurrent(); };
  list->OnDblClick = [this](TObject*) { ShowCurrent(); };
  list->OnEnter = [this](TObject*) { ShowCurrent(); };
  list->OnKeyUp = [this](TObject*, Word&, TShiftState) { ShowCurrent(); };
  DataTypeBox()->OnChange = [this](TObject*) { DataTypeChosen(); };
  ValueSource()->OnClick = [this](TObject*) { ValueSourceClicked(); };
  // The value is stored on leaving the edit rather than at each key, so a half-typed number such
  // as "-" is not put through the conversion.
  ValueEdit()->OnExit = [this](TObject*) { ValueEditLeft(); };
  HelpButton()->OnClick = [this](TObject*) { Application->HelpContext(HelpContext()); };
}

// Clearing first keeps a repeated run from doubling the entries. The types are added in table
// order because BoxIndexOf and TypeAtBoxIndex treat a box position as a table index.
void TfrmSQLParams::Language1Init() {
  TStrings* types = DataTypeBox()->Items();
  types->Clear();
  for (const auto& [text, type] : kDataTypes) types->Add(GetResText(text));
  TStrings* sources = ValueSource()->Items();
  sources->Clear();
  sources->Add(GetResText(kValueAtRuntimeText));
  sources->Add(GetResText(kFieldFromMasterText));
  SetControlCaption(LayoutControl<TLabel>(*this, "lblDataType"), kDataTypeText);
  SetControlCaption(LayoutControl<TLabel>(*this, "lblValue"), kValueText);
  SetControlCaptionHint(OkButton(), kOkText);
  SetControlCaptionHint(HelpButton(), kHelpText);
}

TListBox* TfrmSQLParams::ParamList() const { return LayoutControl<TListBox>(*this, "Param"); }
TComboBox* TfrmSQLParams::DataTypeBox() const { return LayoutControl<TComboBox>(*this, "cbDataType"); }
TRadioGroup* TfrmSQLParams::ValueSource() const { return LayoutControl<TRadioGroup>(*this, "rgValue"); }
TEdit* TfrmSQLParams::ValueEdit() const { return LayoutControl<TEdit>(*this, "edValue"); }
TButton* TfrmSQLParams::OkButton() const { return LayoutControl<TButton>(*this, "btnOk"); }
TButton* TfrmSQLParams::HelpButton() const { return LayoutControl<TButton>(*this, "btnHelp"); }

// The list keeps plain pointers to the query's parameter objects, so the query must not rebuild
// its parameters while the dialog uses them. The controls are cleared before the null check, so
// nothing of an earlier query stays on show.
void TfrmSQLParams::SetQuery(TQuery* query) {
  query_ = query;
  TListBox* list = ParamList();
  list->Clear();
  ClearControls();
  if (query == nullptr) return;
  for (int i = 0; i < query->ParamCount(); ++i)
    list->Items()->AddObject(query->Params()->Items(i)->Name(), query->Params()->Items(i));
  if (list->Items()->Count() == 0) return;
  list->SetItemIndex(0);
  // In a multi-select list the focused entry and the selected ones are separate: ShowCurrent reads
  // ItemIndex, ChangeSelected reads Selected, so both are set for the first parameter.
  list->SetSelected(0, true);
  ShowCurrent();
}

void TfrmSQLParams::ClearControls() {
  TFlagScope filling(filling_);
  DataTypeBox()->SetItemIndex(-1);
  ValueSource()->SetItemIndex(-1);
  ValueEdit()->SetText("");
}

// Shows the focused parameter even when several are selected, though an edit then goes to all the
// selected ones. A bound parameter that is null leaves the value edit empty; one that is not bound
// shows "from master" and no value.
void TfrmSQLParams::ShowCurrent() {
  TListBox* list = ParamList();
  const int index = list->ItemIndex();
  if (index < 0) return;
  auto* param = dynamic_cast<TParam*>(list->Items()->Objects(index));
  if (param == nullptr) return;
  ClearControls();
  TFlagScope filling(filling_);
  DataTypeBox()->SetItemIndex(BoxIndexOf(param->DataType()));
  if (param->Bound()) {
    ValueSource()->SetItemIndex(kAtRuntime);
    if (!param->IsNull()) ValueEdit()->SetText(param->AsString());
  } else {
    ValueSource()->SetItemIndex(kFromMaster);
  }
}

void TfrmSQLParams::ChangeSelected(const std::function<void(TParam&)>& change) {
  if (filling_) return;
  TListBox* list = ParamList();
  bool changed = false;
  for (int i = 0; i < list->Items()->Count(); ++i) {
    auto* param = dynamic_cast<TParam*>(list->Items()->Objects(i));
    if (param == nullptr || !list->Selected(i)) continue;
    const TFieldType type = param->DataType();
    const bool bound = param->Bound();
    // The "=" tells a null value from an empty text: null gives "", an empty string gives "=", and
    // 5 gives "=5". Without it, a change from null to an empty string would go unnoticed.
    const std::string value = param->IsNull() ? std::string() : "=" + param->AsString();
    change(*param);
    const std::string now = param->IsNull() ? std::string() : "=" + param->AsString();
    changed = changed || type != param->DataType() || bound != param->Bound() || value != now;
  }
  // Raised after the loop, so changing three selected parameters reports once, and choosing the
  // setting they already have reports nothing.
  if (changed && OnModified) OnModified(this);
}

void TfrmSQLParams::DataTypeChosen() {
  const TFieldType type = TypeAtBoxIndex(DataTypeBox()->ItemIndex());
  ChangeSelected([type](TParam& param) { param.SetDataType(type); });
}

// Choosing the master as source drops the value of each selected parameter. The edit is emptied as
// well: text left in it would be stored again the next time the edit is left, whereas an empty
// text stores nothing.
void TfrmSQLParams::ValueSourceClicked() {
  const bool atRuntime = ValueSource()->ItemIndex() == kAtRuntime;
  if (!atRuntime) {
    TFlagScope filling(filling_);
    ValueEdit()->SetText("");
  }
  ChangeSelected([atRuntime](TParam& param) {
    if (!atRuntime) param.Clear();
    // Set after Clear, so the flag ends up as chosen even if clearing the value affects it.
    param.SetBound(atRuntime);
  });
}

// Each selected parameter converts the text by its own data type, so "abc" can be stored in a
// string parameter and refused by an integer one in the same pass. The refused one keeps its value
// and so does not count as changed. Emptying the edit does not clear a value, since an empty text
// stores nothing.
void TfrmSQLParams::ValueEditLeft() {
  TEdit* edit = ValueEdit();
  ChangeSelected([edit](TParam& param) { SetParamFromEdit(*edit, param); });
}
