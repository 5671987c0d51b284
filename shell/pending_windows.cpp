#include "shell/pending_windows.h"

#include "designer/files/fol_data_module.h"
#include "designer/widgets/window_layout.h"
#include "platform/controls/check_boxes.h"
#include "platform/controls/edits.h"
#include "platform/controls/label.h"

TfrmFolEditors* frmFolEditors = nullptr;
TFrmAlign* FrmAlign = nullptr;
Tfrmtest* frmtest = nullptr;
TfrmDebug* frmDebug = nullptr;
TfrmReportSetUp* frmReportSetUp = nullptr;
TfrmDbManager* frmDbManager = nullptr;

namespace {

template <typename T>
void Forget(T*& global, T* window) {
  if (global == window) global = nullptr;
}

void ChangeMark(TEdit& edit) {
  edit.SetTag(0);
  edit.OnChange = [&edit](TObject*) { edit.SetTag(1); };
}

constexpr TLayoutRow kPropertiesLayout[] = {
    {LayoutClass<TCheckBox>, "cbCantDelete", "", 8, 8, 150, 17, "Cannot delete", ""},
    {LayoutClass<TCheckBox>, "cbCantMove", "", 8, 28, 150, 17, "Cannot move", ""},
    {LayoutClass<TCheckBox>, "cbCantEdit", "", 8, 48, 150, 17, "Cannot edit", ""},
    {LayoutClass<TLabel>, "lbExpression", "", 8, 74, 60, 13, "Expression", ""},
    {LayoutClass<TEdit>, "Expression", "", 80, 70, 200, 21, "", ""},
    {LayoutClass<TEdit, ChangeMark>, "edLeft", "", 8, 100, 60, 21, "", ""},
    {LayoutClass<TEdit, ChangeMark>, "edTop", "", 76, 100, 60, 21, "", ""},
    {LayoutClass<TEdit, ChangeMark>, "edWidth", "", 144, 100, 60, 21, "", ""},
    {LayoutClass<TEdit, ChangeMark>, "edHeight", "", 212, 100, 60, 21, "", ""},
};

constexpr TLayoutRow kDebugLayout[] = {
    {LayoutClass<TMemo>, "M", "", 0, 0, 300, 200, nullptr, ""},
};

}  // namespace

TPendingWindow::TPendingWindow(TComponent* owner, const std::string& caption, THelpContext helpContext)
    : TForm(owner) {
  SetCaption(caption);
  SetHelpContext(helpContext);
}

TfrmFolEditors::~TfrmFolEditors() { Forget(frmFolEditors, this); }
TFrmAlign::~TFrmAlign() { Forget(FrmAlign, this); }
Tfrmtest::~Tfrmtest() { Forget(frmtest, this); }
TfrmDebug::~TfrmDebug() { Forget(frmDebug, this); }
TfrmReportSetUp::~TfrmReportSetUp() { Forget(frmReportSetUp, this); }
TfrmDbManager::~TfrmDbManager() { Forget(frmDbManager, this); }

void TfrmDebug::InitComponents() { BuildLayout(*this, kDebugLayout); }
TMemo* TfrmDebug::M() const { return LayoutControl<TMemo>(*this, "M"); }

void TfrmDbManager::SetDataOwner(TComponent* owner) {
  dataOwner_ = owner;
  if (owner != nullptr) FreeNotification(owner);
}

TFolDataModule* TfrmDbManager::CurrentDataModule() const { return ObjectAs<TFolDataModule>(dataOwner_); }

void TfrmDbManager::Notification(TComponent* component, TOperation operation) {
  TPendingWindow::Notification(component, operation);
  if (operation == opRemove && component == dataOwner_) dataOwner_ = nullptr;
}

void TfrmProperties::InitComponents() {
  SetBorderStyle(bsDialog);
  SetClientWidth(290);
  SetClientHeight(130);
  BuildLayout(*this, kPropertiesLayout);
}

TCheckBox* TfrmProperties::CheckBox(const std::string& name) const { return LayoutControl<TCheckBox>(*this, name); }
TEdit* TfrmProperties::Edit(const std::string& name) const { return LayoutControl<TEdit>(*this, name); }
bool TfrmProperties::Changed(const std::string& name) const { return Edit(name)->Tag() != 0; }
