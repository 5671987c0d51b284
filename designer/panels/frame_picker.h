#pragma once
// TfrmFrame: the small tool window of side buttons that drops down below
// the button that opened it and edits which sides of a frame are drawn,
// and for the table header also its inside lines. The caller makes one
// picker per use, calls EditSides or EditSidesAndLines, and frees it.
//
// Mask bits: 1 top, 2 bottom, 4 left, 8 right, 16 vertical inside lines,
// 32 horizontal inside lines. The speed buttons Frame1 ... Frame10 (on
// Panel1) carry their mask in Tag; Frame1 to Frame9 toggle their bits and
// close the picker with OK at once, Frame10 clears the mask and closes with
// OK. Closing the window otherwise cancels. The modal show goes through the
// dialog hook (dialog_hook.h), so tests answer it as the user would.
#include "platform/controls/form.h"

class TQRFrame;

class TfrmFrame : public TForm {
  FOLIAN_CLASS(TfrmFrame, TForm)

 public:
  static constexpr Word kSides = 15;
  static constexpr Word kSidesAndLines = 63;

  // Mask 0; 135 x 76 pixels.
  explicit TfrmFrame(TComponent* owner);

  // Shows the picker below `control` with the frame's sides; on OK writes
  // the four sides into the frame and returns true, else leaves it.
  bool EditSides(TControl& control, TQRFrame& frame);
  // The same with the two inside-line flags (bits 16 and 32) too.
  bool EditSidesAndLines(TControl& control, TQRFrame& frame, bool& verticalLines, bool& horizontalLines);
  // Top-left corner 2 pixels below the control's left edge, moved left so
  // that the window stays on the screen.
  void PlaceBelow(const TControl& control);
  // Loads each button's glyph (the bitmap resource named like the button),
  // shows the buttons whose mask lies within `allowed` and puts down those
  // whose bits are all in Mask.
  void UpdateButtons(Word allowed);

  Word Mask() const { return mask_; }
  void SetMask(Word mask) { mask_ = mask; }

 protected:
  void InitComponents() override;

 private:
  // Places the picker, shows `mask` among the `allowed` buttons modally;
  // true on OK, with the chosen mask in Mask.
  bool Pick(const TControl& control, Word mask, Word allowed);

  Word mask_ = 0;
};
