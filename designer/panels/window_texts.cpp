/*
 * Applies a table of string ids to a window and its controls, in row order. A row naming no
 * control raises at that row, when the texts of the rows before it are already set.
 */
#include "designer/panels/window_texts.h"

#include "designer/texts/control_texts.h"
#include "designer/widgets/window_layout.h"

void ApplyWindowTexts(TControl& window, std::span<const TTextRow> rows) {
  for (const TTextRow& row : rows) {
    TControl* control = *row.control == '\0' ? &window : LayoutControl<TControl>(window, row.control);
    switch (row.part) {
      case TTextPart::Caption:
        SetControlCaption(control, row.id);
        break;
      case TTextPart::Hint:
        SetControlHint(control, row.id);
        break;
      case TTextPart::CaptionAndHint:
        SetControlCaptionHint(control, row.id);
        break;
    }
  }
}
