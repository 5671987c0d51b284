/*
 * Moves font settings between a control and the buttons and lists of an editor panel, which it
 * finds by prefix and name. ReadFontControls fills them all at once, while WriteFontCode carries
 * back the one setting its code stands for and reports whether the code was a font code, so a
 * caller can go on to its other codes. The style table serves both directions.
 */
#include "designer/panels/panel_fonts.h"

#include "designer/widgets/drop_down.h"
#include "designer/widgets/fol_button.h"
#include "designer/widgets/font_sizes.h"
#include "designer/widgets/window_layout.h"
#include "platform/controls/control.h"
#include "platform/controls/window_functions.h"
#include "platform/graphics/font.h"
#include "platform/rtl/convert.h"
#include "platform/rtl/exceptions.h"

namespace {

struct TStyleSwitch {
  Byte code;
  const char* control;
  TFontStyle style;
};

constexpr TStyleSwitch kStyleSwitches[] = {
    {12, "FontItalic", fsItalic},
    {13, "FontBold", fsBold},
    {14, "FontUnderline", fsUnderline},
};

TFolButton& Switch(const TComponent& window, const std::string& name) {
  return *LayoutControl<TFolButton>(window, name);
}

TDropDown& List(const TComponent& window, const std::string& name) { return *LayoutControl<TDropDown>(window, name); }

// The text is turned into a number inside the try as well, so text that gives no size ends in the
// same beep as a refused size.
void SetFontSize(TFont& font, const std::string& text) {
  try {
    font.SetSize(LeadingFontSize(text));
  } catch (const Exception&) {
    MessageBeep(0);
  }
}

}  // namespace

void ReadFontControls(const TComponent& window, const std::string& prefix, const TControl& control) {
  const TFont& font = *control.Font();
  Switch(window, prefix + "ParentFont").SetDown(control.ParentFont());
  List(window, prefix + "FontName").SetText(font.Name());
  List(window, prefix + "FontSize").SetText(IntToStr(font.Size()));
  for (const TStyleSwitch& style : kStyleSwitches)
    Switch(window, prefix + style.control).SetDown(font.Style().Contains(style.style));
}

bool WriteFontCode(const TComponent& window, const std::string& prefix, Byte code, TControl& control) {
  TFont& font = *control.Font();
  switch (code) {
    case 11: control.SetParentFont(Switch(window, prefix + "ParentFont").Down()); return true;
    case 21: font.SetName(List(window, prefix + "FontName").GetText()); return true;
    case 22: SetFontSize(font, List(window, prefix + "FontSize").GetText()); return true;
    default: break;
  }
  for (const TStyleSwitch& style : kStyleSwitches) {
    if (style.code != code) continue;
    // The style is a set that is written as a whole. Changing one member of a copy keeps the
    // others: bold and underline with code 12 and the button down become bold, italic and
    // underline. Without SetStyle the change would stay in the copy.
    TFontStyles styles = font.Style();
    if (Switch(window, prefix + style.control).Down())
      styles.Include(style.style);
    else
      styles.Exclude(style.style);
    font.SetStyle(styles);
    return true;
  }
  return false;
}
