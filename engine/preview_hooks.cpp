/*
 * Answers a printer's request for the standard preview by creating that window and showing it.
 */
#include "engine/preview_hooks.h"

#include "engine/report_printer_hooks.h"
#include "engine/standard_preview.h"
#include "platform/controls/application.h"

void InstallPreviewHooks() {
  SetStandardPreviewHook([](TQRPrinter& printer) {
    TQRStandardPreview::CreatePreview(Application, &printer)->Show();
  });
}
