/*
 * Passes panel traffic between the edited object and whatever handlers are assigned; an event
 * without a handler is skipped. SetComponent drives the cycle: the old object is written back, the
 * pointer moves, and the new object is shown. Notification breaks that cycle when the object is
 * destroyed, so component_ does not outlive it.
 */
#include "designer/base/fol_dsgn_panel.h"

#include "platform/classes/properties.h"
#include "platform/controls/designer.h"
#include "platform/controls/form.h"

namespace {

TDesigner* OwnerDesigner(const TComponent& component) {
  auto* form = ObjectAs<TForm>(component.Owner());
  return form == nullptr ? nullptr : form->Designer();
}

void Fire(const TNotifyEvent& event, TObject* sender) {
  if (event) event(sender);
}

}  // namespace

void TFolDsgnPanel::DefineClass(TPropertyBuilder<TFolDsgnPanel>& p) {
  p.Property("isControl", &TFolDsgnPanel::IsControl, &TFolDsgnPanel::SetIsControl).NotStored();
  p.Property("OnComponentToPanel", &TFolDsgnPanel::OnComponentToPanel);
  p.Property("OnPanelToComponent", &TFolDsgnPanel::OnPanelToComponent);
  p.Property("OnPanelInit", &TFolDsgnPanel::OnPanelInit);
  p.Property("OnDestroy", &TFolDsgnPanel::OnDestroy);
  p.Property("OnCreateObj", &TFolDsgnPanel::OnCreateObj);
  p.Property("OnDeleteObj", &TFolDsgnPanel::OnDeleteObj);
}

void TFolDsgnPanel::BeforeDestruction() {
  // Fired ahead of the inherited call, while component_ and the handlers are still in place for
  // the handler to use.
  Fire(OnDestroy, this);
  TComponent::BeforeDestruction();
}

bool TFolDsgnPanel::IsControl() const {
  const TDesigner* designer = OwnerDesigner(*this);
  return designer != nullptr && designer->IsControl();
}

void TFolDsgnPanel::SetIsControl(bool value) {
  if (TDesigner* designer = OwnerDesigner(*this)) designer->SetIsControl(value);
}

void TFolDsgnPanel::SetComponent(TComponent* value) {
  // Setting the same object again fires nothing: pending edits are not written back and the panel
  // is not reloaded.
  if (value == component_) return;
  if (component_ != nullptr) {
    // Must run before component_ changes, because a handler that asks for Component() has to get
    // the old object here.
    DoPanelToComponent();
    component_->RemoveFreeNotification(this);
  }
  component_ = value;
  if (component_ == nullptr) return;
  // Registered before the panel is filled, so an object that is freed from then on clears
  // component_ through Notification.
  component_->FreeNotification(this);
  DoComponentToPanel();
}

void TFolDsgnPanel::DoPanelInit() { Fire(OnPanelInit, this); }
void TFolDsgnPanel::DoChange() { Fire(OnChange, this); }
void TFolDsgnPanel::DoComponentToPanel() { Fire(OnComponentToPanel, this); }
void TFolDsgnPanel::DoPanelToComponent() { Fire(OnPanelToComponent, this); }

void TFolDsgnPanel::DoCreateObj(TComponent* aOwner, TWinControl* aParent, Integer x, Integer y, Integer w, Integer h,
                                TComponent*& aObj) {
  if (OnCreateObj) OnCreateObj(aOwner, aParent, x, y, w, h, aObj);
}

void TFolDsgnPanel::DoDeleteObj(TComponent* aObj, bool& deleted) {
  // Without a handler, or with one that leaves the flag alone, the caller reads false. DoCreateObj
  // differs: it leaves aObj as the caller passed it.
  deleted = false;
  if (OnDeleteObj) OnDeleteObj(aObj, deleted);
}

void TFolDsgnPanel::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  // The pointer is dropped without OnPanelToComponent, since a dying object must not be written
  // to.
  if (operation == opRemove && component == component_) component_ = nullptr;
}

TFolDsgnPanel* FindDsgnPanel(const TComponent* owner) {
  if (owner == nullptr) return nullptr;
  for (int i = 0; i < owner->ComponentCount(); ++i)
    if (auto* panel = ObjectAs<TFolDsgnPanel>(owner->Components(i))) return panel;
  return nullptr;
}
