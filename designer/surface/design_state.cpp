// The design state of a report's components: every mouse and key message of
// a control in design state goes to the window's designer hook. The
// window's own status bar and scroll box and the grab handles stay out.
#include "designer/base/design_form.h"
#include "designer/base/grab_handles.h"
#include "designer/surface/fields_drag_hooks.h"
#include "platform/controls/scrolling_control.h"
#include "platform/controls/status_bar.h"

TFieldsDragOverHook FieldsDragOverHook;
TFieldsDragDropHook FieldsDragDropHook;

namespace {

bool StaysOutOfDesign(const TComponent* component) {
  return ObjectAs<const TGrabHandle>(component) != nullptr || ObjectAs<const TStatusBar>(component) != nullptr ||
         ObjectAs<const TScrollBox>(component) != nullptr;
}

// An excluded control ends the walk for its whole subtree, so what lies inside a scroll box is not
// reached from above it.
void SetDesigningTree(TControl* control, bool designing) {
  if (control == nullptr || StaysOutOfDesign(control)) return;
  // Children are left to the recursion below, which applies the exclusions at every level.
  control->SetDesigning(designing, false);
  // Windows sends no mouse input to a disabled window, so a control must be enabled to be
  // selectable. Clearing the design state leaves it enabled too.
  control->SetEnabled(true);
  if (auto* window = ObjectAs<TWinControl>(control))
    for (Integer i = 0; i < window->ControlCount(); ++i) SetDesigningTree(window->Controls(i), designing);
}

}  // namespace

void SetControlDesigning(TControl* control) { SetDesigningTree(control, true); }

void ClearControlDesigning(TControl* control) { SetDesigningTree(control, false); }

// Walks the components this window owns, not the parent tree, so non-visual components get the
// design state as well. Components owned by another control, such as a band's name tag, are not
// visited here.
void TCustomFolDesignForm::PrepareDesignControls() {
  for (Integer i = 0; i < ComponentCount(); ++i) {
    TComponent* component = Components(i);
    if (StaysOutOfDesign(component)) continue;
    component->SetDesigning(true, false);
    if (auto* control = ObjectAs<TControl>(component)) {
      control->OnDragOver = [this](TObject* sender, TObject* source, Integer x, Integer y, TDragState state,
                                   bool& accept) { ControlDragOver(sender, source, x, y, state, accept); };
      control->OnDragDrop = [this](TObject* sender, TObject* source, Integer x, Integer y) {
        ControlDragDrop(sender, source, x, y);
      };
    }
  }
}

void TCustomFolDesignForm::ControlDragOver(TObject* sender, TObject* source, Integer x, Integer y, TDragState state,
                                           bool& accept) {
  // Refused unless the hook says otherwise; with an empty hook the drag finds no target here.
  accept = false;
  if (FieldsDragOverHook) FieldsDragOverHook(sender, source, x, y, state, accept);
}

void TCustomFolDesignForm::ControlDragDrop(TObject* sender, TObject* source, Integer x, Integer y) {
  if (FieldsDragDropHook) FieldsDragDropHook(sender, source, x, y);
}
