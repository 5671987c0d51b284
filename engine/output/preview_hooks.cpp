/*
 * Registers a callback that creates the standard preview window for a given printer and shows it.
 */
#include "engine/output/preview_hooks.h"

#include "engine/output/report_printer_hooks.h"
#include "engine/output/standard_preview.h"
#include "platform/controls/application.h"

void InstallPreviewHooks() {
  SetStandardPreviewHook([](TQRPrinter& printer) {
    TQRStandardPreview::CreatePreview(Application, &printer)->Show();
  });
}
