/*
 * Builds the debug text window from a one-row layout table; its destructor resets the global
 * pointer, so that the pointer does not outlive the window.
 */
#include "shell/pending_windows.h"

#include "designer/files/fol_data_module.h"
#include "designer/widgets/window_layout.h"
#include "platform/controls/check_boxes.h"
#include "platform/controls/edits.h"
#include "platform/controls/label.h"

TfrmDebug* frmDebug = nullptr;

namespace {

template <typename T>
void Forget(T*& global, T* window) {
  // Destroying a second instance must leave a pointer to the first one alone, hence the
  // comparison.
  if (global == window) global = nullptr;
}

constexpr TLayoutRow kDebugLayout[] = {
    {LayoutClass<TMemo>, "M", "", 0, 0, 300, 200, nullptr, ""},
};

}  // namespace

TPendingWindow::TPendingWindow(TComponent* owner, const std::string& caption, THelpContext helpContext)
    : TForm(owner) {
  SetCaption(caption);
  SetHelpContext(helpContext);
}

TfrmDebug::~TfrmDebug() { Forget(frmDebug, this); }

void TfrmDebug::InitComponents() { BuildLayout(*this, kDebugLayout); }
TMemo* TfrmDebug::M() const { return LayoutControl<TMemo>(*this, "M"); }

