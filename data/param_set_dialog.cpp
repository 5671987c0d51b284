/*
 * Builds one labelled edit per parameter at run time and moves text between the edits and the
 * parameters. An edit carries its row number in Tag, which ParamOfRow turns into an entry of
 * params_, and a label leads to its edit through FocusControl. Leaving a row stores its text, and
 * entering it shows the stored value again. OkClicked checks the rows before the dialog may close
 * and then stores those whose text still differs from the parameter.
 */
#include "data/param_set_dialog.h"

#include "data/dialog_parts.h"
#include "data/param_text.h"
#include "designer/texts/control_texts.h"
#include "designer/texts/program_texts.h"
#include "designer/widgets/window_layout.h"
#include "platform/controls/application.h"
#include "platform/controls/edits.h"
#include "platform/controls/label.h"
#include "platform/controls/scrolling_control.h"
#include "platform/controls/window_functions.h"
#include "platform/db/params.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_list.h"

namespace {

constexpr THelpContext kHelpContext = 1155;
constexpr int kCaptionText = 32507;
constexpr int kOkText = 32237;
constexpr int kCancelText = 32239;
constexpr int kHelpText = 32241;
constexpr Integer kFirstRowTop = 4;
constexpr Integer kRowHeight = 20;
constexpr Integer kScrollingHeight = 465;

void ClientBox(TScrollBox& box) { box.SetAlign(alClient); }

using folian_data::ButtonBar;
using folian_data::ModalButton;

constexpr TLayoutRow kLayout[] = {
    {LayoutClass<TPanel, ButtonBar>, "pnlButtons", "", 0, 0, 325, 33, "", ""},
    {LayoutClass<TButton, ModalButton<mrOk>>, "btnOk", "pnlButtons", 82, 4, 75, 25, "&Ok", ""},
    {LayoutClass<TButton, ModalButton<mrCancel>>, "btnCancel", "pnlButtons", 162, 4, 75, 25, "&Cancel", ""},
    {LayoutClass<TButton>, "btnHelp", "pnlButtons", 242, 4, 75, 25, "&Help", ""},
    {LayoutClass<TScrollBox, ClientBox>, "sbInput", "", 0, 0, 325, 180, nullptr, ""},
};

// Types whose value the row shows when it is entered.
bool ShownOnEntry(TFieldType type) { return type >= ftString && type <= ftDateTime; }

}  // namespace

void TfrmParamSet::InitComponents() {
  SetWidth(333);
  SetPosition(poScreenCenter);
  SetHelpContext(kHelpContext);
  BuildLayout(*this, kLayout);
  folian_data::AddLanguage(*this, [this] { Language1Init(); });
  OkButton()->OnClick = [this](TObject*) { OkClicked(); };
  CancelButton()->OnClick = [this](TObject*) { TakeFocus(*CancelButton()); };
  HelpButton()->OnClick = [this](TObject*) { Application->HelpContext(HelpContext()); };
}

void TfrmParamSet::Language1Init() {
  SetCaption(GetResText(kCaptionText));
  SetControlCaptionHint(OkButton(), kOkText);
  SetControlCaptionHint(CancelButton(), kCancelText);
  SetControlCaptionHint(HelpButton(), kHelpText);
}

TScrollBox* TfrmParamSet::InputBox() const { return LayoutControl<TScrollBox>(*this, "sbInput"); }
TButton* TfrmParamSet::OkButton() const { return LayoutControl<TButton>(*this, "btnOk"); }
TButton* TfrmParamSet::CancelButton() const { return LayoutControl<TButton>(*this, "btnCancel"); }
TButton* TfrmParamSet::HelpButton() const { return LayoutControl<TButton>(*this, "btnHelp"); }

int TfrmParamSet::RowCount() const { return params_ != nullptr ? params_->Count() : 0; }

TEdit* TfrmParamSet::RowEdit(int row) const {
  TScrollBox* box = InputBox();
  // The box holds edits and labels side by side, so the class is checked as well as the Tag;
  // SetParams gives a row number to the edits only.
  for (Integer i = 0; i < box->ControlCount(); ++i)
    if (auto* edit = dynamic_cast<TEdit*>(box->Controls(i)); edit != nullptr && edit->Tag() == row) return edit;
  throw EListError("Parameter row " + std::to_string(row) + " is not there");
}

TLabel* TfrmParamSet::RowLabel(int row) const {
  TEdit* edit = RowEdit(row);
  TScrollBox* box = InputBox();
  for (Integer i = 0; i < box->ControlCount(); ++i)
    if (auto* label = dynamic_cast<TLabel*>(box->Controls(i)); label != nullptr && label->FocusControl() == edit)
      return label;
  throw EListError("Parameter row " + std::to_string(row) + " has no label");
}

void TfrmParamSet::SetParams(TStrings* list) {
  // Has to come before the rows are made, because ParamOfRow looks the parameter up in params_.
  params_ = list;
  Integer y = kFirstRowTop;
  if (list != nullptr) {
    // Freeing a control takes it out of its parent, so the old rows are removed from the end until
    // the count reaches 0.
    TScrollBox* box = InputBox();
    while (box->ControlCount() > 0) box->Controls(box->ControlCount() - 1)->Free();
    // The key is a single character: nine rows get 1 to 9, while ten rows get A to J.
    char accelerator = list->Count() < 10 ? '1' : 'A';
    for (int i = 0; i < list->Count(); ++i) {
      auto* edit = Create<TEdit>(this);
      edit->SetParent(box);
      edit->SetBounds(170, y, 150, edit->Height());
      edit->SetTag(i);
      if (TParam* param = ParamOfRow(*edit)) edit->SetText(param->AsString());
      edit->OnEnter = [this, edit](TObject*) { RowEntered(*edit); };
      edit->OnExit = [this, edit](TObject*) {
        if (TParam* param = ParamOfRow(*edit)) SetParamFromEdit(*edit, *param);
      };
      auto* label = Create<TLabel>(this);
      label->SetParent(box);
      label->SetLeft(4);
      label->SetTop(y + 4);
      label->SetCaption(std::string("&") + accelerator + " " + list->Strings(i));
      label->SetFocusControl(edit);
      ++accelerator;
      if (i == 0) SetActiveControl(edit);
      y += kRowHeight;
    }
  }
  // A row adds 20 to the starting 4. Three rows give y = 64 and a height of 129, 19 rows give 384
  // and 449, and 20 rows give 404, which is over 400 and takes the fixed height.
  SetHeight(y > 400 ? kScrollingHeight : y + 65);
}

TParam* TfrmParamSet::ParamOfRow(const TEdit& edit) const {
  // Null is a normal result for an entry whose object is not a TParam; the callers skip such a
  // row.
  if (params_ == nullptr || edit.Tag() < 0 || edit.Tag() >= params_->Count()) return nullptr;
  return dynamic_cast<TParam*>(params_->Objects(edit.Tag()));
}

void TfrmParamSet::RowEntered(TEdit& edit) {
  TParam* param = ParamOfRow(edit);
  if (param == nullptr) return;
  // A refused text stays for the user to mend.
  if (!ParamTextProblem(*param, edit.Text()).empty()) return;
  try {
    // ShownOnEntry compares positions in TFieldType, so a value of a type outside ftString to
    // ftDateTime leaves the edit's text alone. Reading a value as text can raise, which ends in a
    // beep and not in an error box.
    if (param->IsNull())
      edit.SetText("");
    else if (ShownOnEntry(param->DataType()))
      edit.SetText(param->AsString());
  } catch (const Exception&) {
    MessageBeep(0);
  }
}

void TfrmParamSet::TakeFocus(TButton& button) {
  if (button.CanFocus()) button.SetFocus();
}

void TfrmParamSet::OkClicked() {
  // When the focus is still in a row, as after Enter, this makes that row fire OnExit and store
  // its text before the checks. A refused text puts the focus back into its row.
  TakeFocus(*OkButton());
  // This pass only tries the texts out and stops at the first that fails, so the storing pass
  // below starts only when none is refused.
  for (int row = 0; row < RowCount(); ++row) {
    TEdit* edit = RowEdit(row);
    TParam* param = ParamOfRow(*edit);
    if (param == nullptr) continue;
    const std::string problem = ParamTextProblem(*param, edit->Text());
    if (problem.empty()) continue;
    // The button's mrOk is already set on the form when OnClick runs; mrNone takes it back, and
    // the dialog stays open.
    SetModalResult(mrNone);
    if (edit->CanFocus()) edit->SetFocus();
    Application->ShowException(EConvertError(params_->Strings(row) + ": " + problem));
    return;
  }
  // Rows typed into without being left (Enter on the default button).
  for (int row = 0; row < RowCount(); ++row) {
    TEdit* edit = RowEdit(row);
    TParam* param = ParamOfRow(*edit);
    if (param != nullptr && edit->Text() != param->AsString()) StoreParamText(*param, edit->Text());
  }
}
