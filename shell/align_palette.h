#pragma once
// TFrmAlign: the alignment palette, one long-lived stay-on-top window made
// at start and shown without waiting. Twelve speed buttons SB1 .. SB12
// (Tag 1 .. 12) in two rows; a click runs alignment operation Tag - 1 on
// the selection of the main window's active design window, and nothing
// without one. On every show the palette moves to the right end of the
// main window, 20 pixels below its top edge.
#include "platform/controls/form.h"

class TFrmAlign : public TForm {
  FOLIAN_CLASS(TFrmAlign, TForm)

 public:
  explicit TFrmAlign(TComponent* owner) : TForm(owner) {}
  // Clears FrmAlign when it names this palette.
  void BeforeDestruction() override;

 protected:
  void InitComponents() override;

 private:
  void Language1Init();
  void FormShow();
  void SBClick(TObject* sender);
};

// The palette the main block makes; null before and after it.
extern TFrmAlign* FrmAlign;

// The Alignment palette command: shows the palette without waiting.
void ShowAlignmentPalette();
