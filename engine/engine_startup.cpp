/*
 * Brings the engine up by running the platform's start-up and then the engine's own steps, one
 * after another, behind a one-time guard. The steps share global state such as
 * ExportFilterLibrary, so a step that uses a library stands after the one that sets it up.
 */
#include "engine/engine_startup.h"

#include "engine/expressions/function_library.h"
#include "engine/model/band.h"
#include "engine/model/band_size.h"
#include "engine/model/band_switches.h"
#include "engine/model/child_band.h"
#include "engine/model/design_colors.h"
#include "engine/model/frame.h"
#include "engine/model/group.h"
#include "engine/model/page.h"
#include "engine/model/printable.h"
#include "engine/model/printable_size.h"
#include "engine/model/report.h"
#include "engine/model/sub_detail.h"
#include "engine/model/units.h"
#include "engine/output/ascii_export_filter.h"
#include "engine/output/export_filter_library.h"
#include "engine/output/platform_hooks.h"
#include "engine/output/preview_hooks.h"
#include "engine/output/report_printer_settings.h"
#include "engine/printables/printables_registration.h"
#include "platform/classes/class_registry.h"
#include "platform/platform_startup.h"

namespace {

// The tables and queries a report stream holds are the database layer's,
// registered by its own start-up.
void RegisterReportClasses() {
  RegisterClasses<TQRFrame, TQRPage, TQRBandSize, TQRPrintableSize, TQRReportBands, TQRSubDetailGroupBands,
                  TQRReportPrinterSettings, TQRReport, TQRBand, TQRChildBand, TQRGroup, TQRControllerBand,
                  TQRSubDetail, TQRPrintable>();
  RegisterPrintableClasses();
}

}  // namespace

void StartEngine() {
  // The language runs the initialiser of a local static once, and a second thread arriving
  // meanwhile waits for it to end. If a step throws, the static stays uninitialised and the next
  // call starts again from StartPlatform.
  [[maybe_unused]] static const bool started = [] {
    StartPlatform();
    InitExportFilterLibrary();
    InitFunctionLibrary();
    // Goes through the ExportFilterLibrary pointer, so it has to follow InitExportFilterLibrary.
    ExportFilterLibrary->AddFilter(NewFilterOf<TQRAsciiExportFilter>);
    RegisterReportClasses();
    InstallReportPrinterHooks();
    InstallPreviewHooks();
    ChooseDesignColors();
    InitReportUnits();
    return true;
  }();
}
