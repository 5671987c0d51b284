#pragma once
// Setups the data manager's dialogs give the rows of their layout tables
// (see designer/widgets/window_layout.h). They have internal linkage: a
// layout row tests its setup against null at compile time.
#include <functional>

#include "platform/controls/buttons.h"
#include "platform/controls/form.h"
#include "platform/controls/panels.h"

namespace folian_data {

// A button that closes its modal form with `Result`; the Cancel button
// answers Escape, the OK button Enter.
template <TModalResult Result>
static void ModalButton(TButton& button) {
  button.SetModalResult(Result);
  button.SetCancel(Result == mrCancel);
  button.SetDefault(Result == mrOk);
}

// A bar for the dialog's buttons, along the bottom without a caption.
[[maybe_unused]] static void ButtonBar(TPanel& panel) {
  panel.SetAlign(alBottom);
  panel.SetBevelOuter(bvNone);
}

// A panel without a bevel, aligned by `Align`.
template <TAlign Align>
static void AlignedPanel(TPanel& panel) {
  panel.SetAlign(Align);
  panel.SetBevelOuter(bvNone);
}

// Gives the form its TLanguage "Language1", whose OnInit sets the form's
// texts from the string table.
void AddLanguage(TForm& form, std::function<void()> setTexts);

}  // namespace folian_data
