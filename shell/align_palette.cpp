/*
 * Runs a palette of twelve buttons whose number ties everything together: it gives the control's
 * name, its glyph, its hint and, less one, the operation. InitComponents builds the buttons and
 * hooks one shared click handler. A click goes through FolMainForm to its active design window,
 * which does the aligning.
 */
#include "shell/align_palette.h"

#include <string>

#include "designer/base/design_form.h"
#include "designer/base/main_form_base.h"
#include "designer/texts/language.h"
#include "designer/texts/program_texts.h"
#include "designer/widgets/window_layout.h"
#include "platform/controls/speed_button.h"
#include "platform/graphics/bitmap.h"

TFrmAlign* FrmAlign = nullptr;

namespace {

constexpr THelpContext kHelpContext = 1028;
constexpr int kCaptionText = 32262;
constexpr int kFirstHintText = 32263;
constexpr int kButtons = 12;

// Must match the names in kLayout, since the button lookups go through it.
std::string ButtonName(int tag) { return "SB" + std::to_string(tag); }

// The tag is a template argument because the setup is named in the row as a function, with no
// place for a number beside it.
template <Integer Tag>
void AlignButton(TSpeedButton& button) {
  button.SetTag(Tag);
}

// SB1 .. SB5 and SB11 on top, SB6 .. SB10 and SB12 below.
const TLayoutRow kLayout[] = {
    {LayoutClass<TLanguage>, "Language1", "", 0, 0, 0, 0, nullptr, nullptr},
    {LayoutClass<TSpeedButton, AlignButton<1>>, "SB1", "", 0, 0, 28, 28, nullptr, ""},
    {LayoutClass<TSpeedButton, AlignButton<2>>, "SB2", "", 28, 0, 28, 28, nullptr, ""},
    {LayoutClass<TSpeedButton, AlignButton<3>>, "SB3", "", 56, 0, 28, 28, nullptr, ""},
    {LayoutClass<TSpeedButton, AlignButton<4>>, "SB4", "", 84, 0, 28, 28, nullptr, ""},
    {LayoutClass<TSpeedButton, AlignButton<5>>, "SB5", "", 112, 0, 28, 28, nullptr, ""},
    {LayoutClass<TSpeedButton, AlignButton<6>>, "SB6", "", 0, 28, 28, 28, nullptr, ""},
    {LayoutClass<TSpeedButton, AlignButton<7>>, "SB7", "", 28, 28, 28, 28, nullptr, ""},
    {LayoutClass<TSpeedButton, AlignButton<8>>, "SB8", "", 56, 28, 28, 28, nullptr, ""},
    {LayoutClass<TSpeedButton, AlignButton<9>>, "SB9", "", 84, 28, 28, 28, nullptr, ""},
    {LayoutClass<TSpeedButton, AlignButton<10>>, "SB10", "", 112, 28, 28, 28, nullptr, ""},
    {LayoutClass<TSpeedButton, AlignButton<11>>, "SB11", "", 140, 0, 28, 28, nullptr, ""},
    {LayoutClass<TSpeedButton, AlignButton<12>>, "SB12", "", 140, 28, 28, 28, nullptr, ""},
};

}  // namespace

void TFrmAlign::InitComponents() {
  SetBorderStyle(bsDialog);
  SetFormStyle(fsStayOnTop);
  SetHelpContext(kHelpContext);
  SetShowHint(true);
  SetClientWidth(168);
  SetClientHeight(56);
  BuildLayout(*this, kLayout);
  for (int tag = 1; tag <= kButtons; ++tag) {
    auto* button = LayoutControl<TSpeedButton>(*this, ButtonName(tag));
    // The resources are asked for as ALLIGN1 to ALLIGN12, in this spelling.
    button->Glyph()->LoadFromResourceName("ALLIGN" + std::to_string(tag));
    button->OnClick = [this](TObject* sender) { SBClick(sender); };
  }
  LayoutControl<TLanguage>(*this, "Language1")->OnInit = [this](TObject*) { Language1Init(); };
  OnShow = [this](TObject*) { FormShow(); };
}

void TFrmAlign::BeforeDestruction() {
  // The test leaves the global alone when some other instance is destroyed. Once it is null,
  // ShowAlignmentPalette does nothing instead of using a dead window.
  if (FrmAlign == this) FrmAlign = nullptr;
  TForm::BeforeDestruction();
}

void TFrmAlign::Language1Init() {
  SetCaption(GetResText(kCaptionText));
  // Hint numbers run on from the first: SB1 takes 32263, SB12 takes 32274.
  for (int tag = 1; tag <= kButtons; ++tag)
    LayoutControl<TSpeedButton>(*this, ButtonName(tag))->SetHint(GetResText(kFirstHintText + tag - 1));
}

void TFrmAlign::FormShow() {
  if (FolMainForm == nullptr) return;
  // Lines up the right edges: a main window at 100 and 800 wide with a palette 170 wide gives 100
  // + 800 - 170 = 730.
  SetLeft(FolMainForm->Left() + FolMainForm->Width() - Width());
  SetTop(FolMainForm->Top() + 20);
}

void TFrmAlign::SBClick(TObject* sender) {
  auto* button = ObjectAs<TSpeedButton>(sender);
  if (button == nullptr || FolMainForm == nullptr || FolMainForm->ActiveForm() == nullptr) return;
  // Tags start at 1 and operations at 0, so SB12 asks for operation 11.
  FolMainForm->ActiveForm()->AlignSelection(static_cast<Byte>(button->Tag() - 1));
}

void ShowAlignmentPalette() {
  if (FrmAlign != nullptr) FrmAlign->Show();
}
