/*
 * Gives a progress bar its starting size and percent range.
 */
#include "engine/output/qr_gauge.h"

TQRGauge::TQRGauge(TComponent* owner) : TProgressBar(owner) {
  SetWidth(100);
  SetHeight(40);
  SetMax(100);
  SetMin(0);
}
