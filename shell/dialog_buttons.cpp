/*
 * Sets up the OK, Cancel and Help buttons that dialogs share, found by their fixed names in the
 * window's layout.
 */
#include "shell/dialog_buttons.h"

#include "designer/panels/window_texts.h"
#include "designer/widgets/layout_setups.h"

namespace {

const TTextRow kButtonTexts[] = {
    {"btnOk", 32237, TTextPart::CaptionAndHint},
    {"btnCancel", 32239, TTextPart::CaptionAndHint},
    {"btnHelp", 32241, TTextPart::CaptionAndHint},
};

// SetCancel makes Escape press the button, so both ways out give mrCancel.
void CancelButton(TButton& button) {
  button.SetModalResult(mrCancel);
  button.SetCancel(true);
}

}  // namespace

TComponent* LayoutOkButton(TWinControl& root, const TLayoutRow& row) {
  return LayoutClass<TButton, OkButton>(root, row);
}

TComponent* LayoutCancelButton(TWinControl& root, const TLayoutRow& row) {
  return LayoutClass<TButton, CancelButton>(root, row);
}

void SetDialogButtonTexts(TForm& window) { ApplyWindowTexts(window, kButtonTexts); }

void ConnectHelpButton(TForm& window) {
  // The help context is read at the click, so a value set after connecting still counts.
  LayoutControl<TButton>(window, "btnHelp")->OnClick = [&window](TObject*) {
    Application->HelpContext(window.HelpContext());
  };
}
