#include "designer/panels/text_panel_block.h"

#include "designer/panels/text_change_codes.h"
#include "designer/panels/text_panel_rows.h"
#include "designer/widgets/drop_down.h"
#include "designer/widgets/fol_button.h"
#include "designer/widgets/font_sizes.h"
#include "engine/printables/label.h"
#include "platform/controls/window_functions.h"
#include "platform/rtl/convert.h"
#include "platform/rtl/exceptions.h"

namespace {

struct TStyleCode {
  Byte code;
  TFontStyle style;
};
constexpr TStyleCode kStyles[] = {{kCodeItalic, fsItalic}, {kCodeBold, fsBold}, {kCodeUnderline, fsUnderline}};

struct TAlignmentCode {
  Byte code;
  TAlignment alignment;
};
constexpr TAlignmentCode kAlignments[] = {
    {kCodeAlignLeft, taLeftJustify}, {kCodeAlignCenter, taCenter}, {kCodeAlignRight, taRightJustify}};

void SetFontSize(TFont& font, const std::string& text) {
  try {
    font.SetSize(LeadingFontSize(text));
  } catch (const Exception&) {
    MessageBeep(0);
  }
}

}  // namespace

const char* TTextPanelBlock::ControlName(Byte code) const {
  for (const TEditorControlRow& row : TextPanelRows()) {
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
  TFont& font = *control.Font();
  editors_.TextColorStart = font.Color();
  editors_.BackColorStart = control.Color();
  editors_.FrameToWork(*control.Frame());
  SetDown(kCodeParentFont, control.ParentFont());
  Control<TDropDown>(kCodeFontName).SetText(font.Name());
  Control<TDropDown>(kCodeFontSize).SetText(IntToStr(font.Size()));
  for (const TStyleCode& style : kStyles) SetDown(style.code, font.Style().Contains(style.style));
  SetDown(kCodeAlignToBand, control.AlignToBand());
  for (const TAlignmentCode& alignment : kAlignments) {
    if (control.Alignment() == alignment.alignment) SetDown(alignment.code, true);
  }
  SetDown(kCodeTransparent, control.Transparent());
  SetDown(kCodeAutoSize, control.AutoSize());
  SetDown(kCodeAutoStretch, control.AutoStretch());
}

bool TTextPanelBlock::Write(TQRCustomLabel& control) const {
  const Byte code = editors_.ChangeCode;
  for (const TStyleCode& style : kStyles) {
    if (style.code != code) continue;
    TFontStyles styles = control.Font()->Style();
    if (Down(code))
      styles.Include(style.style);
    else
      styles.Exclude(style.style);
    control.Font()->SetStyle(styles);
    return true;
  }
  for (const TAlignmentCode& alignment : kAlignments) {
    if (alignment.code != code) continue;
    control.SetAlignment(alignment.alignment);
    return true;
  }
  switch (code) {
    case kChangeFrame: editors_.WorkToFrame(*control.Frame()); return true;
    case kCodeParentFont: control.SetParentFont(Down(code)); return true;
    case kCodeTransparent: control.SetTransparent(Down(code)); return true;
    case kCodeAutoSize: control.SetAutoSize(Down(code)); return true;
    case kCodeAutoStretch: control.SetAutoStretch(Down(code)); return true;
    case kCodeFontName: control.Font()->SetName(Control<TDropDown>(code).GetText()); return true;
    case kCodeFontSize: SetFontSize(*control.Font(), Control<TDropDown>(code).GetText()); return true;
    case kCodeTextColor: control.Font()->SetColor(editors_.WorkColor); return true;
    case kChangeColor: control.SetColor(editors_.WorkColor); return true;
    case kCodeAlignToBand: control.SetAlignToBand(Down(code)); return true;
    default: return false;
  }
}
