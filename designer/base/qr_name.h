#pragma once
// TQRName: the band-name tag, a grey label owned by its band and placed on
// it, that shows the band's name on the design surface.
#include "platform/controls/label.h"

class TQRName : public TLabel {
  FOLIAN_CLASS(TQRName, TLabel)

 public:
  // At (10, 10), Arial 10 in grey ($808080), transparent.
  explicit TQRName(TComponent* owner);

 protected:
  // At (4, 4) with its band's name, in white, silver or black after how
  // light the band is under it.
  void Paint() override;
};

// The tag's font colour over a background pixel: white when none of its
// red, green and blue is 150 or more, silver for one, black for more.
TColor BandNameColor(COLORREF background);
