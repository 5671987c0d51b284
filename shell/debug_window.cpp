/*
 * Holds one memo and keeps the frmDebug pointer from outliving its window.
 */
#include "shell/debug_window.h"

#include "designer/widgets/window_layout.h"
#include "platform/controls/edits.h"

TfrmDebug* frmDebug = nullptr;

namespace {

constexpr TLayoutRow kDebugLayout[] = {
    {LayoutClass<TMemo>, "M", "", 0, 0, 300, 200, nullptr, ""},
};

}  // namespace

TfrmDebug::~TfrmDebug() {
  // Destroying another instance leaves frmDebug untouched.
  if (frmDebug == this) frmDebug = nullptr;
}

void TfrmDebug::InitComponents() {
  SetCaption("Debug");
  BuildLayout(*this, kDebugLayout);
}

// The name must match the row in kDebugLayout.
TMemo* TfrmDebug::M() const { return LayoutControl<TMemo>(*this, "M"); }
