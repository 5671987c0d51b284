/*
 * Runs the design window: its layout, the report's place in the scroll box, the status text, the
 * closing question and the keys. Status bar and scroll box are owned by the window like the
 * report's own components, so a save frees them in BeforeSave and AfterSave makes them anew, while
 * ClearComponents spares them. The references to both become null when the controls are freed,
 * which is how MakeStatusAndReportOwner knows what to create. The report has to leave the scroll
 * box before the box is freed and returns once a new one exists.
 */
#include "designer/surface/fol_design.h"

#include <algorithm>

#include "designer/base/main_form_base.h"
#include "designer/base/palette_registry.h"
#include "designer/surface/deferred_delete.h"
#include "designer/surface/owned_components.h"
#include "designer/surface/unit_text.h"
#include "designer/widgets/window_layout.h"
#include "engine/model/band.h"
#include "engine/model/printable.h"
#include "engine/model/report.h"
#include "platform/controls/application.h"
#include "platform/controls/scrolling_control.h"
#include "platform/controls/status_bar.h"
#include "platform/rtl/convert.h"
#include "shell/question_window.h"

namespace {

constexpr THelpContext kDesignWindowHelp = 1004;
// As Windows virtual key codes this covers the digits 48 to 57 and the letters 65 to 90, and also
// the numeric keypad from 96 to 111.
constexpr Word kFirstEditKey = 48, kLastEditKey = 111;

void SimplePanel(TStatusBar& status) {
  status.SetSimplePanel(true);
  status.SetAlign(alBottom);
}

void ClientBox(TScrollBox& box) {
  box.SetAlign(alClient);
  box.SetBorderStyle(bsNone);
}

// InitComponents finds the two controls by these names, so a name changed here must be changed
// there too.
constexpr TLayoutRow kLayout[] = {
    {LayoutClass<TStatusBar, SimplePanel>, "Status", "", 0, 0, 0, 19, nullptr, ""},
    {LayoutClass<TScrollBox, ClientBox>, "ReportOwner", "", 0, 0, 0, 0, nullptr, ""},
};

// Fixed notation with four decimals: 12.5 becomes 12.5000 where the decimal separator is a point.
std::string Number(Extended value) { return FloatToStrF(value, ffFixed, 18, 4); }

std::string ClassText(const TControl& control) {
  bool known = false;
  std::string hint;
  PaletteRegistry().GetPaletteClassHint(control.ClassName(), known, hint);
  return hint;
}

}  // namespace

void TfrmFolDesign::InitComponents() {
  // With key preview the form's OnKeyDown sees a key before the focused control does.
  SetKeyPreview(true);
  SetScaled(false);
  SetHelpContext(kDesignWindowHelp);
  BuildLayout(*this, kLayout);
  status_.Reset(ObjectAs<TControl>(FindComponent("Status")));
  reportOwner_.Reset(ObjectAs<TControl>(FindComponent("ReportOwner")));
  RegisterEventHandler<void(TObject*, TCloseAction&)>(
      "FormClose", [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); });
  RegisterEventHandler<void(TObject*, bool&)>(
      "FormCloseQuery", [this](TObject* sender, bool& canClose) { FormCloseQuery(sender, canClose); });
  RegisterEventHandler<void(TObject*, Word&, TShiftState)>(
      "FormKeyDown", [this](TObject* sender, Word& key, TShiftState shift) { FormKeyDown(sender, key, shift); });
  OnClose.Bind("FormClose", [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); });
  OnCloseQuery.Bind("FormCloseQuery", [this](TObject* sender, bool& canClose) { FormCloseQuery(sender, canClose); });
  OnKeyDown.Bind("FormKeyDown", [this](TObject* sender, Word& key, TShiftState shift) { FormKeyDown(sender, key, shift); });
}

void TfrmFolDesign::AfterConstruction() {
  TCustomFolDesignForm::AfterConstruction();
  if (Report() != nullptr && ReportOwner() != nullptr) Report()->SetParent(ReportOwner());
}

// The cast holds because status_ is filled only from the layout's status bar and by
// MakeStatusAndReportOwner. Callers must allow for null during a save.
TStatusBar* TfrmFolDesign::Status() const { return static_cast<TStatusBar*>(status_.Get()); }

TScrollBox* TfrmFolDesign::ReportOwner() const { return static_cast<TScrollBox*>(reportOwner_.Get()); }

void TfrmFolDesign::AfterLoad() {
  TCustomFolDesignForm::AfterLoad();
  if (Report() != nullptr && ReportOwner() != nullptr) Report()->SetParent(ReportOwner());
  // Set again because the read fills this very window and can bring a help context from the file.
  SetHelpContext(kDesignWindowHelp);
}

void TfrmFolDesign::BeforeSave() {
  TCustomFolDesignForm::BeforeSave();
  // Freeing a windowed control also frees the controls inside it, so the report moves to the
  // window before the scroll box goes.
  if (Report() != nullptr) Report()->SetParent(this);
  if (ReportOwner() != nullptr) ReportOwner()->Free();
  if (Status() != nullptr) Status()->Free();
}

void TfrmFolDesign::AfterSave() {
  MakeStatusAndReportOwner();
  if (Report() != nullptr) Report()->SetParent(ReportOwner());
}

void TfrmFolDesign::MakeStatusAndReportOwner() {
  if (Status() == nullptr) {
    auto* status = Create<TStatusBar>(this);
    SimplePanel(*status);
    status->SetParent(this);
    status_.Reset(status);
  }
  if (ReportOwner() == nullptr) {
    auto* box = Create<TScrollBox>(this);
    ClientBox(*box);
    box->SetParent(this);
    reportOwner_.Reset(box);
  }
}

// Replaces the base version, which would free the status bar and scroll box as well. It works on a
// separate list of the owned components, reversed so that later ones go before those they may
// depend on.
void TfrmFolDesign::ClearComponents() {
  SetReport(nullptr);
  Selection().Clear();
  std::vector<TComponent*> components = OwnedComponents(*this);
  std::erase_if(components, [this](const TComponent* c) { return c == Status() || c == ReportOwner(); });
  std::reverse(components.begin(), components.end());
  FreeOwnedComponents(*this, components);
}

// An element shows its position, a band its size, the report just its class text and name. An
// element at 10.5 and 20 starts with 10.5000 / 20.0000 and the unit. Other controls leave the old
// text standing but are still remembered as the last one.
void TfrmFolDesign::ShowControlStatus(TControl* control) {
  if (Report() == nullptr || Status() == nullptr || control == nullptr) return;
  const std::string unit = UnitText(Report()->Units());
  if (auto* printable = ObjectAs<TQRPrintable>(control)) {
    Status()->SetSimpleText(Number(printable->Size()->Left()) + " / " + Number(printable->Size()->Top()) + " " + unit +
                            "  " + ClassText(*control) + "   " + control->Name() + "  " + control->Hint() + "  ");
  } else if (auto* band = ObjectAs<TQRCustomBand>(control)) {
    Status()->SetSimpleText(ClassText(*control) + "  " + Number(band->Size()->Width()) + " / " +
                            Number(band->Size()->Height()) + " " + unit + "  " + control->Name() + "   ");
  } else if (ObjectAs<TQRReport>(control) != nullptr) {
    Status()->SetSimpleText(ClassText(*control) + "  " + control->Name() + "   ");
  }
  lastStatusControl_.Reset(control);
}

void TfrmFolDesign::FormClose(TObject*, TCloseAction& action) { action = caFree; }

// A busy run blocks closing even when nothing was modified. Otherwise canClose keeps the value it
// came with for an unmodified window or the answer No, and any answer besides Yes and No keeps the
// window open.
void TfrmFolDesign::FormCloseQuery(TObject*, bool& canClose) {
  if (RunBusy()) {
    canClose = false;
    return;
  }
  if (!Modified()) return;
  switch (Create<TfrmYNC>(Application)->Execute()) {
    case mrYes:
      try {
        // Save returns false when its file dialog is cancelled, and a failed write throws; both
        // keep the window and its changes.
        canClose = Save();
      } catch (const std::exception& e) {
        Application->ShowException(e);
        canClose = false;
      }
      return;
    case mrNo:
      return;
    default:
      canClose = false;
  }
}

// Shift is tested before Ctrl, so both together size: Shift with the right arrow calls
// SizeSelection(1, 0). An arrow without either key does nothing, but still returns before the edit
// keys are looked at.
void TfrmFolDesign::FormKeyDown(TObject*, Word& key, TShiftState shift) {
  const struct {
    Word key;
    Integer dx, dy;
  } kSteps[] = {{VK_LEFT, -1, 0}, {VK_UP, 0, -1}, {VK_RIGHT, 1, 0}, {VK_DOWN, 0, 1}};
  for (const auto& step : kSteps) {
    if (key != step.key) continue;
    if (shift.Contains(ssShift))
      SizeSelection(step.dx, step.dy);
    else if (shift.Contains(ssCtrl))
      MoveSelection(step.dx, step.dy);
    return;
  }
  if (key == VK_DELETE) {
    // Posted rather than done here, so the selected controls are not freed while the key message
    // is still being handled.
    PostDeleteSelection(*this);
    return;
  }
  if (key >= kFirstEditKey && key <= kLastEditKey && FolMainForm != nullptr) {
    FolMainForm->ShowSelectionEditor();
    FolMainForm->SetFocus();
  }
}
