/*
 * Hangs the one-time registration of the rich-edit classes on a function-local static's
 * initialiser.
 */
#include "platform/richtext/richtext_startup.h"

#include "platform/classes/class_registry.h"
#include "platform/controls/controls_startup.h"
#include "platform/richtext/rich_edit.h"

void StartRichText() {
  // Concurrent first callers wait here until the lambda has finished.
  [[maybe_unused]] static const bool started = [] {
    StartControls();
    RegisterClasses<TCustomRichEdit, TRichEdit>();
    return true;
  }();
}
