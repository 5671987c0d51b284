#pragma once
// TQRGauge: the progress bar of the preview's status line and of the
// progress window.
#include "platform/controls/progress_bar.h"

class TQRGauge : public TProgressBar {
  FOLIAN_CLASS(TQRGauge, TProgressBar)

 public:
  // 100 x 40, 0 to 100.
  explicit TQRGauge(TComponent* owner);
};
