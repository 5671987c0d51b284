/*
 * Connects the report panel of the editor window with a TQRReport. AddReportPanel registers the
 * controls and callbacks and then sets up the copies and ruler controls. ReadReport fills the
 * panel from the report, and WriteReport carries back the one setting ChangeCode names. The setup
 * button goes another way: its dialog loads the active design window's report itself.
 */
#include "designer/panels/report_panel.h"

#include "designer/base/design_form.h"
#include "designer/base/main_form_base.h"
#include "designer/panels/fol_editors.h"
#include "designer/panels/panel_hints.h"
#include "designer/texts/control_texts.h"
#include "designer/widgets/window_layout.h"
#include "engine/model/page.h"
#include "engine/model/report.h"
#include "engine/output/report_printer_settings.h"
#include "platform/controls/application.h"
#include "platform/controls/check_boxes.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/edits.h"
#include "platform/controls/spin_edit.h"
#include "shell/report_setup_window.h"

namespace {

using Kind = TEditorControlKind;

// The id of the check box's caption; the id after it is the hint, as the ruler's row shows.
constexpr int kRulerText = 32209;
constexpr Integer kFewestCopies = 1;
constexpr Integer kMostCopies = 10;

// The codes 5, 6, 8 and 9 are the cases of WriteReport. The setup button has 0, which has no case
// there and so writes nothing.
constexpr TEditorControlRow kReportRows[] = {
    {"edQRReport", "QRReportReportTitle", Kind::Edit, 150, 32205, 8, nullptr},
    {"edQRReport", "QRReportCopies", Kind::SpinEdit, 0, 32206, 6, nullptr},
    {"edQRReport", "QRReportRuler", Kind::CheckBox, 0, kRulerText + 1, 5, nullptr},
    {"edQRReport", "QRReportSetup", Kind::Dialog, 0, 32207, 0, "FOL_REPORTSETUP"},
    {"edQRReport", "QRReportFrame", Kind::Frame, 0, kHintFrame, 9, "FOL_FRAME"},
};

TEdit& Title(const TfrmFolEditors& editors) { return *LayoutControl<TEdit>(editors, "QRReportReportTitle"); }
TSpinEdit& Copies(const TfrmFolEditors& editors) { return *LayoutControl<TSpinEdit>(editors, "QRReportCopies"); }
TCheckBox& Ruler(const TfrmFolEditors& editors) { return *LayoutControl<TCheckBox>(editors, "QRReportRuler"); }

void ReadReport(TfrmFolEditors& editors, const TQRReport& report) {
  editors.FrameToWork(*report.Frame());
  Copies(editors).SetValue(report.PrinterSettings()->Copies());
  Ruler(editors).SetChecked(report.Page()->Ruler());
  Title(editors).SetText(report.ReportTitle());
}

void WriteReport(TfrmFolEditors& editors, TQRReport& report) {
  switch (editors.ChangeCode) {
    case 5: report.Page()->SetRuler(Ruler(editors).Checked()); break;
    case 6: {
      const TSpinEdit& copies = Copies(editors);
      // CheckValue brings a typed number into the range set in AddReportPanel, so 25 is stored as
      // 10 copies.
      report.PrinterSettings()->SetCopies(copies.CheckValue(copies.Value()));
      break;
    }
    case 8: report.SetReportTitle(Title(editors).GetText()); break;
    case 9: editors.WorkToFrame(*report.Frame()); break;
    default: break;
  }
}

// The report setup window on the active design window's report; it writes
// the report itself when the user confirms, so the apply after it only
// marks the design modified and reads the panel again.
TPanelDialogEnd RunReportSetup() {
  // The main form may not exist yet, or may have no active design window; without a report to set
  // up, no window is opened.
  TCustomFolDesignForm* form = FolMainForm == nullptr ? nullptr : FolMainForm->ActiveForm();
  if (form == nullptr) return TPanelDialogEnd::Cancelled;
  const TObjectPtr<TfrmReportSetUp> setup(Create<TfrmReportSetUp>(Application));
  setup->LoadFromReport(form->Report());
  RunDialog(*setup, [&setup] { return setup->ShowModal(); });
  return TPanelDialogEnd::Cancelled;
}

}  // namespace

void AddReportPanel(TfrmFolEditors& editors) {
  editors.AddPanel({"edQRReport", TQRReport::StaticClass(), 32148, "QRReportReportTitle",
                    [&editors](TComponent& report) { ReadReport(editors, static_cast<TQRReport&>(report)); },
                    [&editors](TComponent& report) { WriteReport(editors, static_cast<TQRReport&>(report)); },
                    [](TControl&) { return RunReportSetup(); }},
                   kReportRows);
  // Has to follow AddPanel, which is given the rows these controls are made from; before it there
  // would be nothing to look up.
  TSpinEdit& copies = Copies(editors);
  copies.SetMinValue(kFewestCopies);
  copies.SetMaxValue(kMostCopies);
  TCheckBox& ruler = Ruler(editors);
  SetControlCaption(&ruler, kRulerText);
  // Getting and losing the focus apply the ruler too.
  ruler.OnEnter = ruler.OnClick;
  // The assignments copy the click handler as it is now, so AddPanel must have attached it before.
  // A handler given to OnClick later would not reach OnEnter and OnExit.
  ruler.OnExit = ruler.OnClick;
}
