/*
 * Builds the about box from a layout table and fills in its texts at run time. InitComponents
 * creates the controls from kLayout and only then hooks the handlers, because the controls are
 * found by name. The language component's OnInit sets the captions and clears the memo, and OnShow
 * places the memo.
 */
#include "shell/about_window.h"

#include "designer/texts/language.h"
#include "designer/texts/program_texts.h"
#include "designer/widgets/window_layout.h"
#include "platform/controls/edits.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/panels.h"
#include "platform/graphics/icon.h"
#include "platform/graphics/picture.h"
#include "shell/dialog_buttons.h"

namespace {

// Text numbers looked up through GetResText; the engine's version below is a literal that no text
// lookup touches.
constexpr int kCaptionText = 32003;
constexpr int kNameText = 32000;
constexpr int kVersionText = 32001;
constexpr const char* kEngineVersion = "Report engine 2.0";

void FillingPanel(TPanel& panel) {
  panel.SetAlign(alClient);
  panel.SetBevelOuter(bvLowered);
}

void ProgramName(TLabel& label) {
  label.Font()->SetHeight(-21);
  label.Font()->SetStyle({fsBold});
}

// With AutoSize off the label keeps the 313 pixels of its row, so the centring has a width to work
// in.
void EngineVersion(TLabel& label) {
  label.SetAutoSize(false);
  label.SetAlignment(taCenter);
  label.Font()->SetStyle({fsBold});
}

void ProgramIcon(TImage& image) { image.Picture()->Icon()->LoadFromResourceName("MAINICON"); }

void ReadOnlyMemo(TMemo& memo) {
  memo.SetReadOnly(true);
  memo.SetScrollBars(ssBoth);
}

// A row gives class and setup, name, parent, left, top, width and height first. The names are the
// keys LayoutControl uses below, so both must change together.
const TLayoutRow kLayout[] = {
    {LayoutClass<TLanguage>, "Language1", "", 0, 0, 0, 0, nullptr, nullptr},
    {LayoutClass<TPanel, FillingPanel>, "Panel1", "", 0, 0, 329, 249, "", ""},
    {LayoutClass<TImage, ProgramIcon>, "Image1", "Panel1", 16, 14, 32, 32, nullptr, ""},
    {LayoutClass<TLabel, ProgramName>, "lbName", "Panel1", 64, 10, 100, 25, "", ""},
    {LayoutClass<TLabel>, "lbVersion", "Panel1", 64, 36, 100, 13, "", ""},
    {LayoutClass<TLabel, EngineVersion>, "lbQrVersion", "Panel1", 8, 60, 313, 16, "", ""},
    {LayoutClass<TMemo, ReadOnlyMemo>, "Memo1", "Panel1", 8, 84, 313, 153, nullptr, ""},
};

}  // namespace

void TfrmSplash::InitComponents() {
  SetBorderStyle(bsNone);
  SetPosition(poScreenCenter);
  SetClientWidth(329);
  SetClientHeight(249);
  BuildLayout(*this, kLayout);
  LayoutControl<TLanguage>(*this, "Language1")->OnInit = [this](TObject*) { Language1Init(); };
  OnShow = [this](TObject*) { FormShow(); };
}

void TfrmSplash::Language1Init() {
  SetCaption(GetResText(kCaptionText));
  LayoutControl<TLabel>(*this, "lbName")->SetCaption(GetResText(kNameText));
  LayoutControl<TLabel>(*this, "lbVersion")->SetCaption(GetResText(kVersionText));
  LayoutControl<TLabel>(*this, "lbQrVersion")->SetCaption(kEngineVersion);
  LayoutControl<TMemo>(*this, "Memo1")->Lines()->Clear();
}

void TfrmSplash::FormShow() {
  auto* memo = LayoutControl<TMemo>(*this, "Memo1");
  // At the designed width this gives (329 - 313) / 2 = 8, the same left as in the row; it matters
  // when the client width differs.
  memo->SetLeft((ClientWidth() - memo->Width()) / 2);
}

void ShowAbout() {
  ShowModalOnce<TfrmSplash>([](TfrmSplash& box) {
    box.SetHeight(box.Height() + 25);
    box.SetBorderStyle(bsDialog);
  });
}
