/*
 * Runs the expression builder on an edit's text and reports the outcome as a TPanelDialogEnd,
 * writing to the edit only after OK.
 */
#include "designer/panels/expression_button.h"

#include <string>

#include "designer/base/design_form.h"
#include "designer/base/main_form_base.h"
#include "designer/panels/expr_builder.h"
#include "platform/controls/edits.h"
#include "platform/rtl/scope_guard.h"

TPanelDialogEnd BuildExpressionInto(TEdit& edit) {
  TCustomFolDesignForm* window = FolMainForm != nullptr ? FolMainForm->ActiveForm() : nullptr;
  if (window == nullptr) return TPanelDialogEnd::Cancelled;
  window->OpenDataSets();
  std::string expression = edit.GetText();
  // The builder hands back its final text even on Cancel, so it works on a copy and the edit stays
  // untouched.
  if (!ExecuteExprBuilder(kCreateExpressionCaption, expression, window)) return TPanelDialogEnd::Cancelled;
  const TValueScope filling(ApplyBusy, true);  // the one apply comes after the dialog
  edit.SetText(expression);
  return TPanelDialogEnd::Confirmed;
}
