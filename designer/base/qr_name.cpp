/*
 * Draws a band's name tag, bringing its place, caption and font colour into line with the band at
 * each paint.
 */
#include "designer/base/qr_name.h"

TQRName::TQRName(TComponent* owner) : TLabel(owner) {
  SetLeft(10);
  SetTop(10);
  Font()->SetName("Arial");
  Font()->SetSize(10);
  Font()->SetColor(clGray);
  SetTransparent(true);
}

TColor BandNameColor(COLORREF background) {
  constexpr unsigned kLight = 150;
  int light = 0;
  // Counts the channels that reach 150: pure red gives 1 and so silver, yellow gives 2 and so
  // black.
  for (int shift : {0, 8, 16}) light += ((background >> shift) & 0xFF) >= kLight;
  if (light == 0) return clWhite;
  return light == 1 ? clSilver : clBlack;
}

void TQRName::Paint() {
  if (Left() != 4 || Top() != 4) SetBounds(4, 4, Width(), Height());
  if (Parent() != nullptr && Caption() != Parent()->Name()) SetCaption(Parent()->Name());
  // Sampled before the label draws its text over the background.
  Font()->SetColor(BandNameColor(Canvas()->Handle()->GetPixel(4, 4)));
  TLabel::Paint();
}
