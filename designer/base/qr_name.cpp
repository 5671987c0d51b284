#include "designer/base/qr_name.h"

TQRName::TQRName(TComponent* owner) : TLabel(owner) {
  SetLeft(10);
  SetTop(10);
  Font()->SetName("Arial");
  Font()->SetSize(10);
  Font()->SetColor(clGray);
  SetTransparent(true);
}
