// The twelve alignment operations of the alignment palette and the z-order
// of the selection.
#include <algorithm>
#include <array>
#include <vector>

#include "designer/base/design_form.h"

namespace {

using TControls = std::vector<TControl*>;

// Each control after the reference gets its left or top from the
// reference's edges.
void EachOther(const TControls& controls, void (*place)(const TControl& reference, TControl& control)) {
  // Starts at the second control: the first selected one is the reference and stays where it is,
  // and a selection of one changes nothing.
  for (std::size_t i = 1; i < controls.size(); ++i) place(*controls[0], *controls[i]);
}

void PlaceLeft(TControl& control, Integer left) { control.SetLeft(left); }
void PlaceTop(TControl& control, Integer top) { control.SetTop(top); }

// Lefts (or tops) min, min + step, ... in selection order, step the spread
// divided by n - 1.
void SpaceEqually(const TControls& controls, std::size_t fewest, Integer (TControl::*position)() const,
                  void (*set)(TControl&, Integer)) {
  // The caller's minimum must be at least 2, because the step below divides by the count less one.
  if (controls.size() < fewest) return;
  Integer lowest = (controls[0]->*position)();
  Integer highest = lowest;
  for (TControl* control : controls) {
    lowest = std::min(lowest, (control->*position)());
    highest = std::max(highest, (control->*position)());
  }
  // Whole-number division drops the remainder. Tops 10, 50 and 95 have a spread of 85 and a step
  // of 42, giving 10, 52 and 94, so the last control can end a little short of the old maximum.
  // Places follow selection order, so a control may jump past its neighbours.
  const Integer step = (highest - lowest) / static_cast<Integer>(controls.size() - 1);
  for (std::size_t i = 0; i < controls.size(); ++i) set(*controls[i], lowest + static_cast<Integer>(i) * step);
}

// The first control's parent sets the centre for the whole selection; without a parent nothing
// moves. In a parent 700 wide a control 101 wide gets left 350 - 50 = 300.
void CenterHorizontallyInBand(const TControls& controls) {
  const TWinControl* parent = controls[0]->Parent();
  if (parent == nullptr) return;
  for (TControl* control : controls) control->SetLeft(parent->Width() / 2 - control->Width() / 2);
}

// Here each control is centred in its own parent, and one without a parent is passed over.
void CenterVerticallyInBand(const TControls& controls) {
  for (TControl* control : controls)
    if (control->Parent() != nullptr) control->SetTop(control->Parent()->Height() / 2 - control->Height() / 2);
}

using TAlignHandler = void (*)(TCustomFolDesignForm& window, const TControls& controls);

// Indexed by the operation number given to AlignSelection, so the order of the entries is part of
// the contract. The two z-order operations must stay last, at 10 and 11, since AlignSelection
// tells them apart by comparing with alSendToBack.
const std::array<TAlignHandler, 12> kAlignHandlers = {
    [](TCustomFolDesignForm&, const TControls& c) {
      EachOther(c, [](const TControl& r, TControl& x) { x.SetLeft(r.Left()); });
    },
    [](TCustomFolDesignForm&, const TControls& c) {
      // Matches centres with each half rounded down: a reference at 100 with width 81 has its
      // centre at 140, so a control 30 wide goes to 125.
      EachOther(c, [](const TControl& r, TControl& x) { x.SetLeft(r.Left() + r.Width() / 2 - x.Width() / 2); });
    },
    [](TCustomFolDesignForm&, const TControls& c) { CenterHorizontallyInBand(c); },
    [](TCustomFolDesignForm&, const TControls& c) { SpaceEqually(c, 2, &TControl::Left, PlaceLeft); },
    [](TCustomFolDesignForm&, const TControls& c) {
      // Lines up right edges: the control's own width is taken off the reference's right edge, and
      // no control is resized.
      EachOther(c, [](const TControl& r, TControl& x) { x.SetLeft(r.Left() + r.Width() - x.Width()); });
    },
    [](TCustomFolDesignForm&, const TControls& c) {
      EachOther(c, [](const TControl& r, TControl& x) { x.SetTop(r.Top()); });
    },
    [](TCustomFolDesignForm&, const TControls& c) {
      EachOther(c, [](const TControl& r, TControl& x) { x.SetTop(r.Top() + r.Height() / 2 - x.Height() / 2); });
    },
    [](TCustomFolDesignForm&, const TControls& c) { CenterVerticallyInBand(c); },
    [](TCustomFolDesignForm&, const TControls& c) { SpaceEqually(c, 3, &TControl::Top, PlaceTop); },
    [](TCustomFolDesignForm&, const TControls& c) {
      EachOther(c, [](const TControl& r, TControl& x) { x.SetTop(r.Top() + r.Height() - x.Height()); });
    },
    [](TCustomFolDesignForm& window, const TControls&) { window.SendSelectionToBack(); },
    [](TCustomFolDesignForm& window, const TControls&) { window.BringSelectionToFront(); },
};

// A separate list in selection order. Entries without a control are left out, so the handlers can
// dereference each pointer, and the first element is the reference control.
TControls SelectedControls(TFolSelList& selection) {
  TControls controls;
  for (Integer i = 0; i < selection.Count(); ++i)
    if (TControl* control = selection.Items(i)->Control()) controls.push_back(control);
  return controls;
}

std::vector<TRect> BoundsOf(const TControls& controls) {
  std::vector<TRect> bounds;
  for (const TControl* control : controls) bounds.push_back(control->BoundsRect());
  return bounds;
}

}  // namespace

void TCustomFolDesignForm::AlignSelection(Byte op) {
  const TControls controls = SelectedControls(selection_);
  // The handlers read controls[0] without a test, so an empty selection must stop here, as must a
  // number beyond the table.
  if (controls.empty() || op >= kAlignHandlers.size()) return;
  const std::vector<TRect> before = BoundsOf(controls);
  kAlignHandlers[op](*this, controls);
  // The grab handles are brought up to date after the controls have moved.
  UpdateGrabHandles();
  // A change of z-order does not show in the bounds, so those two operations count as a
  // modification whenever they run. The others do so only if some control really moved: aligning
  // controls that are already aligned leaves the document unmodified.
  if (op >= alSendToBack || BoundsOf(controls) != before) SetModified();
}

void TCustomFolDesignForm::SendSelectionToBack() {
  BeginUpdate();
  // Each control goes behind those sent before it, so among siblings the last selected one ends up
  // at the very back.
  for (TControl* control : SelectedControls(selection_)) control->SendToBack();
  EndUpdate();
}

void TCustomFolDesignForm::BringSelectionToFront() {
  BeginUpdate();
  // Likewise the last selected sibling ends up in front.
  for (TControl* control : SelectedControls(selection_)) control->BringToFront();
  EndUpdate();
}
