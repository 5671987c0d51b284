#include "data/dm_link_dialog.h"

#include "data/data_module_unlink.h"
#include "data/dialog_parts.h"
#include "designer/base/design_form.h"
#include "designer/files/data_module_link.h"
#include "designer/files/fol_data_module.h"
#include "designer/texts/control_texts.h"
#include "designer/texts/program_texts.h"
#include "designer/widgets/layout_setups.h"
#include "designer/widgets/window_layout.h"
#include "platform/controls/application.h"
#include "platform/controls/buttons.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/rtl/string_list.h"

namespace {

constexpr Integer kArrowStrip = 40;
constexpr int kCaptionText = 32335;

struct TextRow {
  const char* control;
  int text;
};
constexpr TextRow kTexts[] = {{"lbReport", 32276}, {"lbDataModules", 32282}, {"btnOK", 32237}, {"btnHelp", 32241}};

template <TAlign Align>
void MultiSelectList(TListBox& list) {
  list.SetAlign(Align);
  list.SetMultiSelect(true);
}

using folian_data::AlignedPanel;
using folian_data::ButtonBar;
using folian_data::ModalButton;

constexpr TLayoutRow kLayout[] = {
    {LayoutClass<TPanel, AlignedPanel<alTop>>, "pnlHeader", "", 0, 0, 323, 15, "", ""},
    {LayoutClass<TLabel>, "lbReport", "pnlHeader", 0, 1, 50, 13, "&Report", ""},
    {LayoutClass<TLabel>, "lbDataModules", "pnlHeader", 181, 1, 80, 13, "&Datamodules", ""},
    {LayoutClass<TPanel, ButtonBar>, "pnlButtons", "", 0, 173, 323, 33, "", ""},
    {LayoutClass<TButton, ModalButton<mrOk>>, "btnOK", "pnlButtons", 160, 4, 75, 25, "&Ok", ""},
    {LayoutClass<TButton>, "btnHelp", "pnlButtons", 240, 4, 75, 25, "&Help", ""},
    {LayoutClass<TListBox, MultiSelectList<alLeft>>, "lbForm", "", 0, 15, 141, 158, nullptr, ""},
    {LayoutClass<TPanel, AlignedPanel<alLeft>>, "pnlArrows", "", 141, 15, kArrowStrip, 158, "", ""},
    {LayoutClass<TButton, DisabledButton>, "ToApp", "pnlArrows", 7, 40, 25, 25, ">", ""},
    {LayoutClass<TButton, DisabledButton>, "ToForm", "pnlArrows", 7, 72, 25, 25, "<", ""},
    {LayoutClass<TListBox, MultiSelectList<alClient>>, "lbApp", "", 181, 15, 142, 158, nullptr, ""},
};

}  // namespace

void TfrmDmLink::InitComponents() {
  SetPosition(poScreenCenter);
  SetWidth(331);
  SetHeight(240);
  BuildLayout(*this, kLayout);
  folian_data::AddLanguage(*this, [this] { Language1Init(); });
  FormList()->OnClick = [this](TObject*) { FormListClick(); };
  AppList()->OnClick = [this](TObject*) { AppListClick(); };
  ToAppButton()->OnClick = [this](TObject*) { ToAppClick(); };
  ToFormButton()->OnClick = [this](TObject*) { ToFormClick(); };
  OnResize = [this](TObject*) { FormResized(); };
}

void TfrmDmLink::Language1Init() {
  SetCaption(GetResText(kCaptionText));
  for (const TextRow& row : kTexts) SetControlCaption(LayoutControl<TControl>(*this, row.control), row.text);
}

TListBox* TfrmDmLink::FormList() const { return LayoutControl<TListBox>(*this, "lbForm"); }
TListBox* TfrmDmLink::AppList() const { return LayoutControl<TListBox>(*this, "lbApp"); }
TButton* TfrmDmLink::ToAppButton() const { return LayoutControl<TButton>(*this, "ToApp"); }
TButton* TfrmDmLink::ToFormButton() const { return LayoutControl<TButton>(*this, "ToForm"); }

void TfrmDmLink::SetForm(TCustomFolDesignForm* form) {
  if (form == nullptr || form == form_) return;
  form_ = form;
  FillLists();
}

void TfrmDmLink::Execute() {
  RunDialog(*this, [this] { return ShowModal(); });
}

void TfrmDmLink::FillLists() {
  TStrings* linked = FormList()->Items();
  TStrings* loaded = AppList()->Items();
  linked->Clear();
  loaded->Clear();
  for (int i = 0; i < form_->ComponentCount(); ++i)
    if (auto* link = ObjectAs<TFolDataModuleLink>(form_->Components(i))) linked->AddObject(link->DmName(), link);
  for (int i = 0; i < Application->ComponentCount(); ++i) {
    auto* dataModule = ObjectAs<TFolDataModule>(Application->Components(i));
    if (dataModule != nullptr && linked->IndexOf(dataModule->Name()) < 0)
      loaded->AddObject(dataModule->Name(), dataModule);
  }
  ToAppButton()->SetEnabled(false);
  ToFormButton()->SetEnabled(false);
}

void TfrmDmLink::FormListClick() { ToAppButton()->SetEnabled(FormList()->SelCount() > 0); }

void TfrmDmLink::AppListClick() { ToFormButton()->SetEnabled(AppList()->SelCount() > 0); }

void TfrmDmLink::ToAppClick() {
  TStrings* linked = FormList()->Items();
  bool changed = false;
  for (int i = linked->Count() - 1; i >= 0; --i) {
    if (!FormList()->Selected(i)) continue;
    UnlinkDataModule(static_cast<TFolDataModuleLink*>(linked->Objects(i)));
    changed = true;
  }
  if (changed) form_->DataSetsChanged();
  FillLists();
}

void TfrmDmLink::ToFormClick() {
  TStrings* loaded = AppList()->Items();
  bool changed = false;
  for (int i = loaded->Count() - 1; i >= 0; --i) {
    if (!AppList()->Selected(i)) continue;
    Create<TFolDataModuleLink>(form_)->SetDataModule(static_cast<TFolDataModule*>(loaded->Objects(i)));
    changed = true;
  }
  if (changed) form_->DataSetsChanged();
  FillLists();
}

void TfrmDmLink::FormResized() {
  FormList()->SetWidth((Width() - kArrowStrip) / 2);
  auto* header = LayoutControl<TLabel>(*this, "lbDataModules");
  header->SetLeft(AppList()->Left());
}
