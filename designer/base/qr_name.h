#pragma once
// TQRName: the band-name tag, a grey label owned by its band and placed on
// it, that shows the band's name on the design surface.
#include "platform/controls/label.h"

class TQRName : public TLabel {
  FOLIAN_CLASS(TQRName, TLabel)

 public:
  // At (10, 10), Arial 10 in grey ($808080), transparent.
  explicit TQRName(TComponent* owner);
};
