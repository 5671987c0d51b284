// The main window's commands other than the document commands: edit,
// zoom, properties, print and preview, and the windows the menus open.
#include <memory>

#include "data/db_manager.h"
#include "designer/base/design_form.h"
#include "designer/panels/properties_dialog.h"
#include "designer/widgets/window_layout.h"
#include "engine/model/band.h"
#include "engine/model/printable.h"
#include "engine/model/report.h"
#include "platform/controls/application.h"
#include "platform/controls/check_boxes.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/edits.h"
#include "platform/controls/menus.h"
#include "platform/controls/page_control.h"
#include "platform/controls/panels.h"
#include "platform/controls/print_dialogs.h"
#include "platform/rtl/convert.h"
#include "shell/about_window.h"
#include "shell/align_palette.h"
#include "shell/associate_window.h"
#include "shell/clipboard_info_window.h"
#include "shell/config_window.h"
#include "shell/drawing_lock.h"
#include "shell/help.h"
#include "shell/main_window.h"
#include "shell/report_run.h"
#include "shell/report_setup_window.h"
#include "shell/report_wizard.h"
#include "shell/speed_bar_editor.h"
#include "shell/vcl_config.h"
#include "shell/window_list.h"

namespace {

// Below 150 the zoom moves in steps of 25, from 150 on in steps of 50. The step is chosen by the
// zoom before the change, so 125 goes in to 150 and then to 200, while 150 goes out to 100.
constexpr Integer kZoomFineBelow = 150;

// Frees a window made for one command, however the command ends.
template <typename T>
using TOneShot = std::unique_ptr<T, TFreeDeleter>;

// Application owns the window, but the returned pointer ends it at the close of the command's
// scope, also when an exception leaves that scope.
template <typename T>
TOneShot<T> MakeOneShot() {
  return TOneShot<T>(Create<T>(Application));
}

// Shows a window modally through the dialog hook, so that a test can play
// the user.
TModalResult RunModal(TForm& form) {
  return RunDialog(form, [&form] { return form.ShowModal(); });
}

template <typename T>
void ShowModalOnce() {
  auto form = MakeOneShot<T>();
  RunModal(*form);
}

// Writes the dialog's settings into one control; true when one changed.
bool ApplyProperties(const TfrmProperties& dialog, TComponent& component) {
  // The three boxes are bits 1, 2 and 4 of Tag. The other bits of the low 16 are kept, higher ones
  // are dropped. With cbCantDelete and cbCantEdit ticked and cbCantMove clear, a tag of 0x14
  // becomes 0x13.
  const Integer oldTag = component.Tag();
  Integer tag = oldTag & 0xFFFF;
  auto setBit = [&tag, &dialog](Integer bit, const char* box) {
    tag = LayoutControl<TCheckBox>(dialog, box)->Checked() ? tag | bit : tag & ~bit;
  };
  setBit(1, "cbCantDelete");
  setBit(4, "cbCantMove");
  setBit(2, "cbCantEdit");
  component.SetTag(tag);
  bool changed = tag != oldTag;
  auto* control = ObjectAs<TControl>(&component);
  if (control == nullptr) return changed;
  const std::string hint = LayoutControl<TEdit>(dialog, "Expression")->Text();
  changed = changed || control->Hint() != hint;
  control->SetHint(hint);
  // Whether the size changed is judged by the bounds before and after, so settings that leave the
  // control where it was do not mark the report modified.
  const TRect before = control->BoundsRect();
  dialog.ApplyChangedSizes(component);
  return changed || control->BoundsRect() != before;
}

}  // namespace

// The action is a plain function pointer, so the lambdas passed in cannot capture anything and get
// the window as their argument. The edit commands are updated even when no form is active.
void TfrmFolian::EditCommand(void (*action)(TCustomFolDesignForm&)) {
  if (ActiveForm() != nullptr) action(*ActiveForm());
  UpdateEditCommands();
}

void TfrmFolian::miCutClick() {
  EditCommand([](TCustomFolDesignForm& window) {
    // The copy must come first: after the deletion there would be no selection left to copy.
    window.CopyToClipboard();
    window.DeleteSelection();
  });
}

void TfrmFolian::miCopyClick() {
  EditCommand([](TCustomFolDesignForm& window) { window.CopyToClipboard(); });
}

void TfrmFolian::miPasteClick() {
  EditCommand([](TCustomFolDesignForm& window) { window.PasteFromClipboard(); });
}

void TfrmFolian::miDeleteClick() {
  EditCommand([](TCustomFolDesignForm& window) { window.DeleteSelection(); });
}

void TfrmFolian::FolSentToBackClick() {
  if (ActiveForm() != nullptr) ActiveForm()->SendSelectionToBack();
}

void TfrmFolian::FolBringToFrontClick() {
  if (ActiveForm() != nullptr) ActiveForm()->BringSelectionToFront();
}

void TfrmFolian::ZoomBy(bool zoomIn) {
  TCustomFolDesignForm* window = ActiveForm();
  if (window == nullptr || window->Report() == nullptr) return;
  // Held until the method returns, so that the new zoom, the update and the grab handles fall
  // under one lock.
  TDrawingLock lock(*window);
  TQRReport& report = *window->Report();
  const Integer zoom = report.Zoom();
  const Integer step = zoom < kZoomFineBelow ? 25 : 50;
  report.SetZoom(zoomIn ? zoom + step : zoom - step);
  window->Update();
  window->UpdateGrabHandles();
}

void TfrmFolian::FolPropertiesClick() {
  if (ElementControl() == nullptr) return;
  auto dialog = MakeOneShot<TfrmProperties>();
  dialog->SetComponent(ElementControl());
  if (dialog->Execute() == mrOk && ActiveForm() != nullptr) {
    TCustomFolDesignForm& window = *ActiveForm();
    bool changed = false;
    {
      TDrawingLock lock(window);
      // Starts the walk that SelectionNext continues until it returns null. In the loop
      // ApplyProperties stands left of the ||, so it runs for every control walked; on the right
      // it would be skipped after the first change.
      window.SelectionFirst();
      while (TControl* control = window.SelectionNext()) changed = ApplyProperties(*dialog, *control) || changed;
      window.UpdateGrabHandles();
    }
    if (changed) window.SetModified();
  }
  // The dialog was given ElementControl, so it is freed before that control is repainted. The
  // control is asked for again because it may be null by now.
  dialog.reset();
  if (ElementControl() != nullptr) ElementControl()->Invalidate();
}

void TfrmFolian::FolPrintClick() { PrintOrPreview(false); }

void TfrmFolian::FolPreviewClick() { PrintOrPreview(true); }

void TfrmFolian::PrintOrPreview(bool preview) {
  if (printBusy_ || ActiveForm() == nullptr) return;
  printBusy_ = true;
  // The destructor clears the flag however the run ends, also by an exception. While the flag is
  // set, FolCloseClick and FormCloseQuery refuse and no other run can start.
  struct TBusyEnd {
    bool& busy;
    ~TBusyEnd() { busy = false; }
  } busyEnd{printBusy_};
  RunDesignReport(*ActiveForm(), preview);
}

void TfrmFolian::FolPrtSetupClick() {
  auto dialog = MakeOneShot<TPrinterSetupDialog>();
  dialog->Execute();
}

// Goes through Close instead of ending the program directly, so the form's close query can still
// refuse.
void TfrmFolian::ExitFolian() { Close(); }

void TfrmFolian::FolDbFilesClick() {
  if (ActiveForm() == nullptr || printBusy_) return;
  ActiveForm()->ClearParamList();
  ActiveForm()->ShowDataManager();
}

// The wizard frees itself when it closes.
void TfrmFolian::FolWizardClick() { RunModal(*Create<TfrmReportWizard>(Application)); }
void TfrmFolian::miWListClick() { ShowWindowList(); }
void TfrmFolian::FolConfigurationClick() { ShowConfiguration(); }
void TfrmFolian::miAssociateClick() { ShowAssociateFiles(); }
void TfrmFolian::miAboutClick() { ShowAbout(); }
void TfrmFolian::miAlignClick() { ShowAlignmentPalette(); }

void TfrmFolian::miSpdPropertiesClick() {
  if (frmSpeedBarEditor != nullptr) RunModal(*frmSpeedBarEditor);
}

void TfrmFolian::miVCLPropertiesClick() {
  if (frmVCLConfig != nullptr) frmVCLConfig->Show();
}

void TfrmFolian::miRptSetupClick() {
  if (ActiveForm() == nullptr) return;
  // This window is made for the active report and filled from it. miNewReportClick shows the
  // shared frmReportSetUp instead, whose settings FolNewClick applies to a new report.
  auto setup = MakeOneShot<TfrmReportSetUp>();
  setup->LoadFromReport(ActiveForm()->Report());
  RunModal(*setup);
}

void TfrmFolian::miNewReportClick() {
  if (frmReportSetUp != nullptr) RunModal(*frmReportSetUp);
}

void TfrmFolian::miClipboardInfoClick() {
  if (frmtest != nullptr) frmtest->Show();
}

void TfrmFolian::miContentsClick() { ShowHelpContents(); }

void TfrmFolian::miSpdHintsClick() {
  TMenuItem* item = MenuItem("miSpdHints");
  // The check mark holds the state and the hint setting follows it. BuildMenus ticks the item at
  // the start, in step with the ShowHint that BarPanel sets.
  item->SetChecked(!item->Checked());
  SpeedBar()->SetShowHint(item->Checked());
}

void TfrmFolian::miVCLHintsClick() {
  TMenuItem* item = MenuItem("miVCLHints");
  item->SetChecked(!item->Checked());
  VCLPages()->SetShowHint(item->Checked());
}
