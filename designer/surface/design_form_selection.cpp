// Selecting, nudging, sizing and deleting on the design surface, the edit
// state for the shell, and the window-update locks.
#include "designer/base/control_tags.h"
#include "designer/base/design_form.h"
#include "designer/base/main_form_base.h"
#include "designer/base/qr_name.h"
#include "designer/surface/clipboard_text.h"
#include "designer/texts/key_state.h"
#include "engine/model/base_panel.h"
#include "engine/model/report.h"
#include "platform/controls/application.h"
#include "platform/controls/window_functions.h"

namespace {

// A control counts here when it derives from TQRBasePanel, the same test by which the designer
// hook decides that a drop goes inside a control.
bool IsBandOrReport(const TControl* control) { return ObjectAs<const TQRBasePanel>(control) != nullptr; }

}  // namespace

// Selects by the modifier keys held. A control not yet selected replaces the selection, or joins
// it with Shift; a selected one stays as it is on a plain click, so a group can still be dragged
// by one member, while Ctrl reduces the selection to it and Shift takes it out.
void TCustomFolDesignForm::SelectControl(TControl* control) {
  if (control == nullptr) return;
  const bool firstIsPanel = selection_.Count() > 0 && IsBandOrReport(selection_.Items(0)->Control());
  // Clearing before the index lookup makes the index -1, so such a control is added alone even
  // with Shift held, and a panel is not mixed with ordinary elements.
  if (IsBandOrReport(control) || ObjectAs<TQRName>(control) != nullptr || firstIsPanel) selection_.Clear();
  BeginUpdate();
  const Integer index = selection_.IndexOfControl(control);
  if (index < 0) {
    if (!IsShiftDown()) selection_.Clear();
    selection_.Add(control);
  } else if (IsCtrlDown()) {
    selection_.Clear();
    selection_.Add(control);
  } else if (IsShiftDown()) {
    selection_.Delete(index);
  }
  EndUpdate();
  UpdateEditCommands();
}

void TCustomFolDesignForm::MoveSelection(Integer dx, Integer dy) {
  ChangeSelection(kTagCannotMove, [dx, dy](TControl& control) {
    control.SetBounds(control.Left() + dx, control.Top() + dy, control.Width(), control.Height());
  });
}

void TCustomFolDesignForm::SizeSelection(Integer dx, Integer dy) {
  ChangeSelection(kTagCannotEdit, [dx, dy](TControl& control) {
    control.SetBounds(control.Left(), control.Top(), control.Width() + dx, control.Height() + dy);
  });
}

// Applies a change to each selected control whose tag lacks the lock bit; with two selected and
// one locked, only the other moves. The report itself ends the loop, because its bounds are not
// changed this way.
void TCustomFolDesignForm::ChangeSelection(Integer lockBit, const std::function<void(TControl&)>& change) {
  bool changed = false;
  BeginUpdate();
  for (Integer i = selection_.Count() - 1; i >= 0; --i) {
    TControl* control = selection_.Items(i)->Control();
    if (control == nullptr) continue;
    if (control == report_) break;
    if ((control->Tag() & lockBit) != 0) continue;
    // The bounds are compared after the change because a control may keep its old ones; only a
    // real difference marks the document modified.
    const TRect before = control->BoundsRect();
    change(*control);
    changed = changed || control->BoundsRect() != before;
  }
  selection_.UpdateAll();
  EndUpdate();
  if (changed) SetModified();
}

void TCustomFolDesignForm::DeleteSelection() {
  BeginUpdate();
  while (selection_.Count() > 0) {
    TControl* control = selection_.Items(0)->Control();
    // The entry goes before the control is freed, so the selection does not keep an entry for a
    // destroyed control. Taking entry 0 until none is left also drops locked controls from the
    // selection without freeing them.
    selection_.Delete(0);
    if (control != nullptr && control != report_ && (control->Tag() & kTagCannotDelete) == 0) control->Free();
  }
  EndUpdate();
  SetModified();
  if (FolMainForm != nullptr) FolMainForm->ShowSelectionEditor();
}

void TCustomFolDesignForm::GetEditState(Byte& state) {
  state = 0;
  if (selection_.Count() == 0) return;
  state = kEditCopy | kEditDelete | kEditCut | kEditSendToBack | kEditBringToFront;
  if (ClipboardHasObject()) state |= kEditPaste;
}

void TCustomFolDesignForm::UpdateGrabHandles() {
  BeginUpdate();
  selection_.UpdateAll();
  EndUpdate();
}

TWinControl* TCustomFolDesignForm::ReportWindow() const {
  return report_ != nullptr ? static_cast<TWinControl*>(report_) : nullptr;
}

// Calls nest and only the outermost takes the lock: a nested pair counts 1, 2, 1, 0 and locks
// once. Windows allows one locked window at a time, so a lock already held elsewhere is respected,
// and reportLocked_ records whether there is one of ours to release.
void TCustomFolDesignForm::BeginUpdate() {
  if (updateCount_++ == 0 && ReportWindow() != nullptr && LockedWindow() == nullptr) {
    LockWindowUpdate(ReportWindow());
    reportLocked_ = true;
  }
}

void TCustomFolDesignForm::EndUpdate() {
  // A call without a matching BeginUpdate is ignored, which keeps the count from going below zero.
  if (updateCount_ == 0 || --updateCount_ > 0) return;
  if (!reportLocked_) return;
  reportLocked_ = false;
  LockWindowUpdate(nullptr);
  if (ReportWindow() != nullptr) ReportWindow()->Update();
}

// Unlike BeginUpdate this does not nest: a single flag holds the lock, so the first UnlockDrawing
// ends it.
void TCustomFolDesignForm::LockDrawing() {
  if (drawingLocked_ || LockedWindow() != nullptr) return;
  drawingLocked_ = LockWindowUpdate(this);
}

void TCustomFolDesignForm::UnlockDrawing() {
  if (!drawingLocked_) return;
  // Cleared before ProcessMessages, since handlers run from there may call LockDrawing or
  // UnlockDrawing again.
  drawingLocked_ = false;
  LockWindowUpdate(nullptr);
  Repaint();
  Application->ProcessMessages();
}
