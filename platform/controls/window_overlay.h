#pragma once
// Platform-internal: the overlay of outlines above a window (GetDC). The
// overlay is an image in the window's client coordinates, black where
// nothing is drawn; the window shows it by exclusive-or over everything
// beneath, so drawing a focus rectangle twice leaves no trace.
#include <QImage>

#include <memory>

#include "platform/graphics/qt_device.h"

class TWinControl;

namespace folian::controls {

struct TWindowOverlay {
  TWinControl* window = nullptr;
  QImage image;
  std::unique_ptr<QtDeviceContext> dc;
};

// The overlay of `window`, made or resized to its client area.
TWindowOverlay& OverlayOf(TWinControl& window);
// The overlay of `window` if it has one.
TWindowOverlay* FindOverlay(const TWinControl* window);
// The overlay whose context `dc` is.
TWindowOverlay* FindOverlayOfDc(HDC dc);
void DropWindowOverlay(TWinControl* window);

}  // namespace folian::controls
