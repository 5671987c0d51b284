/*
 * Builds editor panels from definitions and carries a touch on a panel control into the selected
 * report controls. ControlTouched turns the touch into ChangeCode, running a dialog first where
 * the row asks for one, and stores a setter for that panel; ApplyToSelection then sends the
 * selection through the setter. ApplyBusy guards both directions, because filling a panel touches
 * the same controls the user does. Frame and colour choices pass through the shared work fields,
 * which panels load from and store to report controls.
 */
#include "designer/panels/fol_editors.h"

#include "designer/base/control_tags.h"
#include "designer/base/main_form_base.h"
#include "designer/base/palette_registry.h"
#include "designer/panels/change_codes.h"
#include "designer/panels/frame_picker.h"
#include "designer/texts/control_texts.h"
#include "designer/widgets/fol_panel.h"
#include "engine/printables/table_printables.h"
#include "platform/controls/application.h"
#include "platform/controls/common_dialogs.h"
#include "platform/graphics/picture.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/scope_guard.h"
#include "platform/rtl/string_utils.h"

bool ApplyBusy = false;
TfrmFolEditors* frmFolEditors = nullptr;

namespace {

constexpr int kFrameSides[] = {TQRFrame::kTop, TQRFrame::kBottom, TQRFrame::kLeft, TQRFrame::kRight};

void CopyFrame(const TQRFrame& from, TQRFrame& to) {
  for (int side : kFrameSides) to.SetDraw(side, from.GetDraw(side));
  to.SetWidth(from.Width());
  to.SetColor(from.Color());
}

}  // namespace

TfrmFolEditors::TfrmFolEditors(TComponent* owner)
    : TForm(owner), tempFile_("FOL"), workPicture_(std::make_unique<TPicture>()) {}

TfrmFolEditors::~TfrmFolEditors() {
  // Another instance may have become the global one, so the pointer is cleared only when it refers
  // to this window.
  if (frmFolEditors == this) frmFolEditors = nullptr;
}

TFolPanel* TfrmFolEditors::AddPanel(TEditorPanelDef def, std::span<const TEditorControlRow> controls) {
  // At least one character must follow "ed": "edQrLabel" is registered below as "TQrLabel", while
  // a bare "ed" would leave just "T".
  if (def.name.size() < 3 || !SameText(def.name.substr(0, 2), "ed"))
    throw EComponentError("Editor panel " + def.name + " names no class after \"ed\"");
  auto* panel = Create<TFolPanel>(this);
  panel->SetName(def.name);
  panel->SetCaption("");
  panel->SetParent(this);
  SetControlHint(panel, def.hintId);
  // The handlers below keep a reference to this entry. Holding it by unique_ptr keeps its address
  // fixed when panels_ grows, and def must not be used after the move.
  const TEditorPanel& entry = *panels_.emplace_back(std::make_unique<TEditorPanel>(std::move(def), panel));
  BuildEditorControls(*panel, controls, [this, &entry](TControl& control, const TEditorControlRow& row) {
    ControlTouched(entry, control, row);
  });
  if (!entry.def.activeControl.empty())
    panel->SetActiveControl(ObjectAs<TWinControl>(FindComponent(entry.def.activeControl)));
  panel->OnInit = [this, &entry](TObject*) { InitPanel(entry); };
  PaletteRegistry().SetClassEditPanel("T" + entry.def.name.substr(2), panel);
  return panel;
}

// Walks the selection to the first control of the panel's class and reads that one only. This
// restarts the main form's selection walk, so it must not run inside the loop of ApplyToSelection.
void TfrmFolEditors::InitPanel(const TEditorPanel& panel) {
  if (FolMainForm == nullptr) return;
  FolMainForm->SelectionFirst();
  while (TControl* control = FolMainForm->SelectionNext()) {
    if (!control->InheritsFrom(panel.def.edits)) continue;
    const TValueScope filling(ApplyBusy, true);
    panel.def.read(*control);
    return;
  }
}

void TfrmFolEditors::RunSetter(const TEditorPanel& panel, TComponent* component) {
  // Only the panel's controls are read again: the focus and the caret stay
  // where the user is typing.
  if (ChangeCode == kChangeReread) InitPanel(panel);
  // Null comes from the closing re-read, which has nothing to write. In a mixed selection,
  // controls of other classes are passed over.
  if (component == nullptr || !component->InheritsFrom(panel.def.edits)) return;
  panel.def.write(*component);
}

void TfrmFolEditors::ControlTouched(const TEditorPanel& panel, TControl& control, const TEditorControlRow& row) {
  if (ApplyBusy) return;
  switch (row.kind) {
    case TEditorControlKind::TextColor:
    case TEditorControlKind::BackColor:
      WorkColor = row.kind == TEditorControlKind::TextColor ? TextColorStart : BackColorStart;
      EditColor();
      break;
    case TEditorControlKind::Frame: EditFrame(control); break;
    case TEditorControlKind::Dialog:
      switch (panel.def.dialog ? panel.def.dialog(control) : TPanelDialogEnd::Cancelled) {
        case TPanelDialogEnd::Confirmed: ChangeCode = row.code; break;
        case TPanelDialogEnd::Cancelled: ChangeCode = kChangeNothing; break;
        // Dropped ends the touch here: the previous ChangeCode and CurrentSetter stay and no apply
        // runs.
        case TPanelDialogEnd::Dropped: return;
      }
      break;
    default: ChangeCode = row.code;
  }
  // EditColor and EditFrame report OK with their own general codes; the row's code replaces them
  // so that write knows which property is meant. After Cancel, kChangeNothing is kept.
  if (OpensDialog(row.kind) && ChangeCode != kChangeNothing) ChangeCode = row.code;
  CurrentSetter = [this, &panel](TComponent* component) { RunSetter(panel, component); };
  ApplyToSelection();
}

void TfrmFolEditors::ApplyToSelection() {
  if (ApplyBusy) return;
  // Held to the end of the method, so the re-read that refills the panel cannot start a second
  // apply.
  const TValueScope applying(ApplyBusy, true);
  if (FolMainForm == nullptr || !CurrentSetter) return;
  FolMainForm->SelectionFirst();
  while (TControl* control = FolMainForm->SelectionNext()) {
    if ((control->Tag() & kTagCannotEdit) == 0) CurrentSetter(control);
    // Tested after the setter, so a data field change ends the walk at the first selected control,
    // even if that one is blocked.
    if (ChangeCode == kChangeDataField) break;
  }
  FolMainForm->MarkActiveFormModified();
  // Switching the code only after the loop makes the null call a pure re-read; ChangeCode is left
  // at kChangeReread afterwards.
  ChangeCode = kChangeReread;
  CurrentSetter(nullptr);
  FolMainForm->RefreshActiveSelection();
}

void TfrmFolEditors::EditColor() {
  ChangeCode = kChangeNothing;
  const TObjectPtr<TColorDialog> dialog(Create<TColorDialog>(Application));
  dialog->SetColor(WorkColor);
  if (!dialog->Execute()) return;
  WorkColor = dialog->Color();
  ChangeCode = kChangeColor;
}

void TfrmFolEditors::EditFrame(TControl& sender) {
  ChangeCode = kChangeNothing;
  const TObjectPtr<TfrmFrame> picker(Create<TfrmFrame>(Application));
  // The picker starts from whatever workFrame_ last received, so the panel must have loaded it
  // from the control beforehand.
  if (picker->EditSides(sender, workFrame_)) ChangeCode = kChangeFrame;
}

// Unlike EditColor, this leaves WorkColor and ChangeCode alone, so it can be used outside the
// apply protocol.
TColor TfrmFolEditors::SelectColor(TColor color) {
  const TObjectPtr<TColorDialog> dialog(Create<TColorDialog>(Application));
  dialog->SetColor(color);
  return dialog->Execute() ? dialog->Color() : color;
}

void TfrmFolEditors::FrameToWork(const TQRFrame& frame) { CopyFrame(frame, workFrame_); }
void TfrmFolEditors::WorkToFrame(TQRFrame& frame) const { CopyFrame(workFrame_, frame); }

void TfrmFolEditors::HeaderToWork(const TQrHeader& header) {
  FrameToWork(*header.Frame());
  WorkLineHorz = header.LineHorz();
  WorkLineVert = header.LineVert();
}

void TfrmFolEditors::WorkToHeader(TQrHeader& header) const {
  WorkToFrame(*header.Frame());
  header.SetLineHorz(WorkLineHorz);
  header.SetLineVert(WorkLineVert);
}
