/*
 * Builds a centred window with a memo under a strip of buttons and runs it modally. InitComponents
 * creates the controls from a layout table, then adds texts, glyphs and click handlers by control
 * name, so the names in the tables must agree. The two handlers only set the modal result, which
 * Execute returns; moving the lines in and out is left to the caller.
 */
#include "designer/panels/memo_editor.h"

#include "designer/panels/window_texts.h"
#include "designer/widgets/fol_button.h"
#include "designer/widgets/fol_panel.h"
#include "designer/widgets/window_layout.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/edits.h"

namespace {

// The button strip: a plain editor-panel strip until the tool-panel strip
// takes its place.
void ButtonStrip(TFolPanel& strip) {
  strip.SetAlign(alTop);
  strip.SetBevelOuter(bvNone);
}

void FillingMemo(TMemo& memo) { memo.SetAlign(alClient); }

// The strip's 31 and the memo's 242 pixels add up to the client height of 273 set in
// InitComponents.
const TLayoutRow kLayout[] = {
    {LayoutClass<TFolPanel, ButtonStrip>, "ToolStrip", "", 0, 0, 392, 31, "", ""},
    {LayoutClass<TFolButton>, "sbOpen", "ToolStrip", 4, 3, 25, 25, nullptr, ""},
    {LayoutClass<TFolButton>, "sbOk", "ToolStrip", 33, 3, 25, 25, nullptr, ""},
    {LayoutClass<TFolButton>, "sbCancel", "ToolStrip", 58, 3, 25, 25, nullptr, ""},
    {LayoutClass<TMemo, FillingMemo>, "Memo", "", 0, 31, 392, 242, "", ""},
};

const TTextRow kTexts[] = {
    {"", 32141, TTextPart::Caption},
    {"sbOpen", 32143, TTextPart::Hint},
    {"sbOk", 32145, TTextPart::Hint},
    {"sbCancel", 32147, TTextPart::Hint},
};

struct ButtonGlyph {
  const char* button;
  const char* resource;
};

constexpr ButtonGlyph kGlyphs[] = {{"sbOpen", "BOPEN"}, {"sbOk", "BBOK"}, {"sbCancel", "BBABORT"}};

}  // namespace

void TfrmFolMemo::InitComponents() {
  SetPosition(poScreenCenter);
  SetClientWidth(392);
  SetClientHeight(273);
  BuildLayout(*this, kLayout);
  // Texts and glyphs are looked up by control name, so they can follow only after BuildLayout has
  // created the controls.
  ApplyWindowTexts(*this, kTexts);
  for (const ButtonGlyph& glyph : kGlyphs) LayoutControl<TFolButton>(*this, glyph.button)->LoadGlyph(glyph.resource);
  LayoutControl<TFolButton>(*this, "sbOk")->OnClick = [this](TObject*) { SetModalResult(mrOk); };
  LayoutControl<TFolButton>(*this, "sbCancel")->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
  // Memo() returns null until this assignment.
  memo_ = LayoutControl<TMemo>(*this, "Memo");
  SetActiveControl(memo_);
}

TModalResult TfrmFolMemo::Execute() {
  return RunDialog(*this, [this] { return ShowModal(); });
}
