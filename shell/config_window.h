#pragma once
// TfrmConfig: the configuration dialog for the designer settings
// (designer/texts/designer_settings.h). It opens with the settings; OK
// writes the four boxes and the grid sizes back (a grid size below 1 is
// stored as 1, so snapping never divides by zero); choosing a character
// set sets DefCharSet at once, so the choice holds even when the dialog is
// then cancelled. The settings reach the registry when the program ends.
//
// Controls by name: cbAutoHide, cbKeepInParent, cbGridOn, cbShowNames,
// aGridX, aGridY, cbCharSet, btnOk, btnCancel, btnHelp.
#include "platform/controls/form.h"

class TfrmConfig : public TForm {
  FOLIAN_CLASS(TfrmConfig, TForm)

 public:
  explicit TfrmConfig(TComponent* owner) : TForm(owner) {}

 protected:
  void InitComponents() override;

 private:
  void Language1Init();
  void FormCreate();
  void btnOkClick();
  void cbCharSetChange();
};

// The Configuration command: makes the dialog, shows it modally, frees it.
void ShowConfiguration();
