/*
 * Keeps two process-wide callbacks in function-local statics, each built on first use, so
 * installing one does not depend on static initialisation order. The setters swap and hand back
 * the old hook for restoring; without a hook, pending messages are skipped but a preview throws.
 */
#include "engine/output/report_printer_hooks.h"

#include <utility>

#include "platform/rtl/exceptions.h"

namespace {

TProcessMessagesHook& ProcessMessages() {
  static TProcessMessagesHook hook;
  return hook;
}

TStandardPreviewHook& StandardPreview() {
  static TStandardPreviewHook hook;
  return hook;
}

}  // namespace

TProcessMessagesHook SetProcessMessagesHook(TProcessMessagesHook hook) {
  return std::exchange(ProcessMessages(), std::move(hook));
}

TStandardPreviewHook SetStandardPreviewHook(TStandardPreviewHook hook) {
  return std::exchange(StandardPreview(), std::move(hook));
}

void ProcessPendingMessages() {
  if (ProcessMessages()) ProcessMessages()();
}

void ShowStandardPreview(TQRPrinter& printer) {
  if (!StandardPreview()) throw EInvalidOperation("No preview window is available");
  StandardPreview()(printer);
}
