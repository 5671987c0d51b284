/*
 * Keeps a pointer to a control it does not own and focuses it in Init. Free notifications clear
 * that pointer when the control is destroyed.
 */
#include "designer/widgets/fol_panel.h"

#include "platform/controls/edits.h"
#include "platform/controls/form.h"

TFolPanel::TFolPanel(TComponent* owner) : TPanel(owner) { SetShowHint(true); }

void TFolPanel::DefineClass(TPropertyBuilder<TFolPanel>& p) {
  p.Property("ActiveControl", &TFolPanel::ActiveControl, &TFolPanel::SetActiveControl);
  p.Property("MultiSelect", &TFolPanel::MultiSelect, &TFolPanel::SetMultiSelect).Default(true);
  p.Property("OnInit", &TFolPanel::OnInit);
}

void TFolPanel::SetActiveControl(TWinControl* control) {
  if (control == activeControl_) return;
  // Ends the notification for the old control before the new one is registered.
  if (activeControl_ != nullptr) activeControl_->RemoveFreeNotification(this);
  activeControl_ = control;
  if (control != nullptr) control->FreeNotification(this);
}

void TFolPanel::Notification(TComponent* component, TOperation operation) {
  TPanel::Notification(component, operation);
  if (operation == opRemove && component == activeControl_) activeControl_ = nullptr;
}

void TFolPanel::Init() {
  // Runs before ActiveControl is read, so the handler may still choose it, and any text it fills
  // in is selected below.
  if (OnInit) OnInit(this);
  if (activeControl_ == nullptr) return;
  TForm* form = GetParentForm(this);
  // A panel that is on no form yet gets its OnInit but no focus.
  if (form == nullptr) return;
  form->SetActiveControl(activeControl_);
  if (auto* edit = dynamic_cast<TCustomEdit*>(activeControl_)) edit->SelectAll();
}
