/*
 * Shows a small modal window of toggle buttons and turns one click into a new set of frame sides.
 * The sides travel as a bit mask: SidesOf packs a frame into it, Pick shows it on the buttons, a
 * click changes mask_, and SetSides unpacks it again. Each button's Tag holds the bits it stands
 * for and drives its click, its visibility and its pressed state. Frames and line flags are
 * written only after OK.
 */
#include "designer/panels/frame_picker.h"

#include "designer/panels/window_texts.h"
#include "designer/texts/language.h"
#include "designer/widgets/window_layout.h"
#include "engine/model/frame.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/panels.h"
#include "platform/controls/screen.h"
#include "platform/controls/speed_button.h"

namespace {

void LoweredPanel(TPanel& panel) {
  panel.SetAlign(alClient);
  panel.SetBevelOuter(bvLowered);
}

// A toggle button of its own group (all may be up) for the mask `Bits`.
template <Word Bits>
void SideButton(TSpeedButton& button) {
  // Using the mask as group index gives every side button a different group, so pressing one does
  // not release another, and AllowAllUp lets a lone button come up again.
  button.SetTag(Bits);
  button.SetGroupIndex(Bits);
  button.SetAllowAllUp(true);
}

const TLayoutRow kLayout[] = {
    {LayoutClass<TLanguage>, "Language1", "", 0, 0, 0, 0, nullptr, nullptr},
    {LayoutClass<TPanel, LoweredPanel>, "Panel1", "", 0, 0, 129, 55, "", ""},
    {LayoutClass<TSpeedButton, SideButton<15>>, "Frame1", "Panel1", 2, 2, 25, 25, nullptr, ""},
    {LayoutClass<TSpeedButton, SideButton<1>>, "Frame2", "Panel1", 27, 2, 25, 25, nullptr, ""},
    {LayoutClass<TSpeedButton, SideButton<2>>, "Frame3", "Panel1", 52, 2, 25, 25, nullptr, ""},
    {LayoutClass<TSpeedButton, SideButton<4>>, "Frame4", "Panel1", 77, 2, 25, 25, nullptr, ""},
    {LayoutClass<TSpeedButton, SideButton<8>>, "Frame5", "Panel1", 102, 2, 25, 25, nullptr, ""},
    {LayoutClass<TSpeedButton, SideButton<63>>, "Frame6", "Panel1", 2, 27, 25, 25, nullptr, ""},
    {LayoutClass<TSpeedButton, SideButton<48>>, "Frame7", "Panel1", 27, 27, 25, 25, nullptr, ""},
    {LayoutClass<TSpeedButton, SideButton<32>>, "Frame8", "Panel1", 52, 27, 25, 25, nullptr, ""},
    {LayoutClass<TSpeedButton, SideButton<16>>, "Frame9", "Panel1", 77, 27, 25, 25, nullptr, ""},
    {LayoutClass<TSpeedButton>, "Frame10", "Panel1", 102, 27, 25, 25, nullptr, ""},
};

// The text ids do not run strictly in button order: Frame4 and Frame5 take 32359 and 32358, so
// they cannot be derived by counting.
const TTextRow kTexts[] = {
    {"", 32354, TTextPart::Caption},    {"Frame1", 32355, TTextPart::Hint},  {"Frame2", 32356, TTextPart::Hint},
    {"Frame3", 32357, TTextPart::Hint}, {"Frame4", 32359, TTextPart::Hint},  {"Frame5", 32358, TTextPart::Hint},
    {"Frame6", 32360, TTextPart::Hint}, {"Frame7", 32361, TTextPart::Hint},  {"Frame8", 32362, TTextPart::Hint},
    {"Frame9", 32363, TTextPart::Hint}, {"Frame10", 32364, TTextPart::Hint},
};

constexpr Word kVerticalLines = 16, kHorizontalLines = 32;

// The mask bit of each side of a frame.
struct SideBit {
  int side;
  Word bit;
};

constexpr SideBit kSideBits[] = {
    {TQRFrame::kTop, 1}, {TQRFrame::kBottom, 2}, {TQRFrame::kLeft, 4}, {TQRFrame::kRight, 8}};

// A frame with top and right drawn gives 1 | 8 = 9; SetSides reverses this.
Word SidesOf(const TQRFrame& frame) {
  Word mask = 0;
  for (const SideBit& side : kSideBits)
    if (frame.GetDraw(side.side)) mask |= side.bit;
  return mask;
}

// Writes all four sides, switching off those whose bit is clear. Higher bits are ignored, so a
// mask that also carries inside lines can be passed as it is.
void SetSides(TQRFrame& frame, Word mask) {
  for (const SideBit& side : kSideBits) frame.SetDraw(side.side, (mask & side.bit) != 0);
}

}  // namespace

TfrmFrame::TfrmFrame(TComponent* owner) : TForm(owner) {}

void TfrmFrame::InitComponents() {
  SetBorderStyle(bsToolWindow);
  SetShowHint(true);
  SetBounds(Left(), Top(), 135, 76);
  BuildLayout(*this, kLayout);
  LayoutControl<TLanguage>(*this, "Language1")->OnInit = [this](TObject*) { ApplyWindowTexts(*this, kTexts); };
  auto* panel = LayoutControl<TPanel>(*this, "Panel1");
  for (int i = 0; i < panel->ControlCount(); ++i) {
    auto* button = ObjectAs<TSpeedButton>(panel->Controls(i));
    // The panel's children are walked generically, so anything that is not a speed button is
    // skipped.
    if (button == nullptr) continue;
    const Word bits = static_cast<Word>(button->Tag());
    button->OnClick = [this, bits](TObject*) {
      // Each bit is flipped separately: with mask 5 (top and left), the button for 15 gives 10
      // (bottom and right). Frame10 has no bits to flip, so 0 is taken as the order to clear
      // everything.
      mask_ = bits == 0 ? 0 : mask_ ^ bits;
      SetModalResult(mrOk);
    };
  }
}

void TfrmFrame::PlaceBelow(const TControl& control) {
  const TPoint corner = control.ClientToScreen({0, control.Height() + 2});
  Integer left = corner.X;
  // On a screen 1920 wide, a 135 wide picker starting at 1850 would end at 1985, so it moves to
  // 1785.
  if (Screen != nullptr && left + Width() > Screen->Width()) left = Screen->Width() - Width();
  SetBounds(left, corner.Y, Width(), Height());
}

void TfrmFrame::UpdateButtons(Word allowed) {
  auto* panel = LayoutControl<TPanel>(*this, "Panel1");
  for (int i = 0; i < panel->ControlCount(); ++i) {
    auto* button = ObjectAs<TSpeedButton>(panel->Controls(i));
    if (button == nullptr) continue;
    const Word bits = static_cast<Word>(button->Tag());
    button->Glyph()->LoadFromResourceName(button->Name());
    // Visible only if the button adds no bit beyond allowed. With 15, the button for 48 gives 63
    // and is hidden; mask 0 always passes.
    button->SetVisible((bits | allowed) == allowed);
    // A combined button is down only when all its bits are set: mask 7 presses the buttons for 1,
    // 2 and 4 but not the one for 15.
    button->SetDown((bits & mask_) == bits);
  }
}

bool TfrmFrame::Pick(const TControl& control, Word mask, Word allowed) {
  PlaceBelow(control);
  // Must be set before UpdateButtons, which reads mask_ for the pressed state.
  mask_ = mask;
  UpdateButtons(allowed);
  return RunDialog(*this, [this] { return ShowModal(); }) == mrOk;
}

bool TfrmFrame::EditSides(TControl& control, TQRFrame& frame) {
  // With kSides the inside-line buttons stay hidden, so a click can change only the four side
  // bits.
  if (!Pick(control, SidesOf(frame), kSides)) return false;
  SetSides(frame, mask_);
  return true;
}

bool TfrmFrame::EditSidesAndLines(TControl& control, TQRFrame& frame, bool& verticalLines, bool& horizontalLines) {
  // The flags join the side bits in one mask; vertical lines alone on a frame with only its top
  // side give 16 + 1 = 17.
  const Word lines = (verticalLines ? kVerticalLines : 0) | (horizontalLines ? kHorizontalLines : 0);
  if (!Pick(control, SidesOf(frame) | lines, kSidesAndLines)) return false;
  SetSides(frame, mask_);
  verticalLines = (mask_ & kVerticalLines) != 0;
  horizontalLines = (mask_ & kHorizontalLines) != 0;
  return true;
}
