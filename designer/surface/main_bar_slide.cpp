// The auto-hide slide: while a report is designed the main window waits
// above the screen with 4 pixels showing, and comes down when the mouse
// touches the top of the report.
#include "designer/base/design_form.h"
#include "designer/base/main_form_base.h"
#include "designer/texts/designer_settings.h"

namespace {

constexpr Integer kVisibleEdge = 4;

}  // namespace

void ShowMainBar() {
  if (!AutoHide || FolMainForm == nullptr || FolMainForm->Top() >= 0) return;
  FolMainForm->SetTop(0);
  FolMainForm->BringToFront();
}

void HideMainBar() {
  if (!AutoHide || FolMainForm == nullptr || FolMainForm->Top() < 0) return;
  FolMainForm->SetTop(kVisibleEdge - FolMainForm->Height());
}
