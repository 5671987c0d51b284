/*
 * Brings the engine up by running its start-up steps in a fixed sequence, with class registration
 * kept as a function that can also be called alone.
 */
#include "engine/engine_startup.h"

#include "engine/ascii_export_filter.h"
#include "engine/band.h"
#include "engine/band_size.h"
#include "engine/band_switches.h"
#include "engine/child_band.h"
#include "engine/design_colors.h"
#include "engine/export_filter_library.h"
#include "engine/frame.h"
#include "engine/function_library.h"
#include "engine/group.h"
#include "engine/page.h"
#include "engine/platform_hooks.h"
#include "engine/preview_hooks.h"
#include "engine/printable.h"
#include "engine/printables_registration.h"
#include "engine/printable_size.h"
#include "engine/report.h"
#include "engine/report_printer_settings.h"
#include "engine/sub_detail.h"
#include "engine/units.h"
#include "platform/classes/class_registry.h"

void RegisterReportClasses() {
  RegisterClasses<TQRFrame, TQRPage, TQRBandSize, TQRPrintableSize, TQRReportBands, TQRSubDetailGroupBands,
                  TQRReportPrinterSettings, TQRReport, TQRBand, TQRChildBand, TQRGroup, TQRControllerBand,
                  TQRSubDetail, TQRPrintable>();
  RegisterPrintableClasses();
}

void StartEngine() {
  InitExportFilterLibrary();
  InitFunctionLibrary();
  // ExportFilterLibrary is used here without a null check, so it must exist by now. The filter
  // goes in as a function that makes one, not as a finished object.
  ExportFilterLibrary->AddFilter(NewFilterOf<TQRAsciiExportFilter>);
  RegisterReportClasses();
  ChooseDesignColors();
  InitReportUnits();
  InstallReportPrinterHooks();
  InstallPreviewHooks();
}
