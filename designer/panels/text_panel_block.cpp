/*
 * Moves the properties common to all text controls between a control and its panel. Read fills the
 * panel's controls and the editors' work values, and Write stores the one property named by the
 * current change code. Controls are found through the rows of TextPanelRows, so the same code
 * serves panels whose control names differ.
 */
#include "designer/panels/text_panel_block.h"

#include "designer/panels/panel_fonts.h"
#include "designer/panels/text_change_codes.h"
#include "designer/panels/text_panel_rows.h"
#include "designer/widgets/fol_button.h"
#include "engine/printables/label.h"

namespace {

struct TAlignmentCode {
  Byte code;
  TAlignment alignment;
};
constexpr TAlignmentCode kAlignments[] = {
    {kCodeAlignLeft, taLeftJustify}, {kCodeAlignCenter, taCenter}, {kCodeAlignRight, taRightJustify}};

}  // namespace

std::string TTextPanelBlock::Prefix() const { return panel_.substr(2); }

const char* TTextPanelBlock::ControlName(Byte code) const {
  for (const TEditorControlRow& row : TextPanelRows()) {
    // The panel is compared by its text, and the first match wins: for kCodeExpression that is the
    // edit, whose row stands before the Builder button's.
    if (row.panel == panel_ && row.code == code) return row.control;
  }
  return nullptr;
}

bool TTextPanelBlock::Down(Byte code) const {
  const auto* button = Find<TFolButton>(code);
  return button != nullptr && button->Down();
}

void TTextPanelBlock::SetDown(Byte code, bool down) const {
  if (auto* button = Find<TFolButton>(code)) button->SetDown(down);
}

void TTextPanelBlock::Read(const TQRCustomLabel& control) const {
  editors_.TextColorStart = control.Font()->Color();
  editors_.BackColorStart = control.Color();
  editors_.FrameToWork(*control.Frame());
  ReadFontControls(editors_, Prefix(), control);
  SetDown(kCodeAlignToBand, control.AlignToBand());
  for (const TAlignmentCode& alignment : kAlignments) {
    // Only the matching choice is pressed and none is released here; the three share
    // kAlignmentGroup in their rows.
    if (control.Alignment() == alignment.alignment) SetDown(alignment.code, true);
  }
  SetDown(kCodeTransparent, control.Transparent());
  SetDown(kCodeAutoSize, control.AutoSize());
  // The system data panel has no row for this code, so there the call does nothing.
  SetDown(kCodeAutoStretch, control.AutoStretch());
}

bool TTextPanelBlock::Write(TQRCustomLabel& control) const {
  const Byte code = editors_.ChangeCode;
  // True stops the caller from trying the panel's own writer.
  if (WriteFontCode(editors_, Prefix(), code, control)) return true;
  for (const TAlignmentCode& alignment : kAlignments) {
    if (alignment.code != code) continue;
    // The alignment follows from the code itself, so no button state is read.
    control.SetAlignment(alignment.alignment);
    return true;
  }
  switch (code) {
    case kChangeFrame: editors_.WorkToFrame(*control.Frame()); return true;
    case kCodeTransparent: control.SetTransparent(Down(code)); return true;
    case kCodeAutoSize: control.SetAutoSize(Down(code)); return true;
    case kCodeAutoStretch: control.SetAutoStretch(Down(code)); return true;
    case kCodeTextColor: control.Font()->SetColor(editors_.WorkColor); return true;
    case kChangeColor: control.SetColor(editors_.WorkColor); return true;
    case kCodeAlignToBand: control.SetAlignToBand(Down(code)); return true;
    default: return false;
  }
}
