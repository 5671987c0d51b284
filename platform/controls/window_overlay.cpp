/*
 * Keeps one overlay per window, created on the first OverlayOf call and held until
 * DropWindowOverlay. OverlayOf also fits the image to the current client area, so it has to be
 * called again after a resize for the overlay to follow.
 */
#include "platform/controls/window_overlay.h"

#include <QPainter>

#include <algorithm>
#include <vector>

#include "platform/controls/win_control.h"
#include "platform/graphics/screen_metrics.h"

namespace folian::controls {
namespace {
// Holding the overlays by pointer keeps their addresses steady when the vector grows, so
// references from OverlayOf last until the overlay is dropped.
std::vector<std::unique_ptr<TWindowOverlay>>& Overlays() {
  static std::vector<std::unique_ptr<TWindowOverlay>> overlays;
  return overlays;
}
}  // namespace

TWindowOverlay* FindOverlay(const TWinControl* window) {
  for (auto& overlay : Overlays())
    if (overlay->window == window) return overlay.get();
  return nullptr;
}

TWindowOverlay* FindOverlayOfDc(HDC dc) {
  for (auto& overlay : Overlays())
    if (overlay->dc.get() == dc) return overlay.get();
  return nullptr;
}

TWindowOverlay& OverlayOf(TWinControl& window) {
  TWindowOverlay* overlay = FindOverlay(&window);
  if (overlay == nullptr) {
    Overlays().push_back(std::make_unique<TWindowOverlay>());
    overlay = Overlays().back().get();
    overlay->window = &window;
  }
  // At least 1 by 1, because an empty QImage cannot be painted on. A new overlay's null image has
  // size 0 by 0, so the branch below runs for it and creates its context.
  const QSize size(std::max<Integer>(1, window.ClientWidth()), std::max<Integer>(1, window.ClientHeight()));
  if (overlay->image.size() != size) {
    // The painter must let go of the old image before that image is replaced.
    if (overlay->dc) overlay->dc->ReleasePainter();
    QImage resized(size, QImage::Format_RGB32);
    resized.fill(Qt::black);
    if (!overlay->image.isNull()) {
      // Existing outlines keep their place from the top left corner; a smaller image cuts off the
      // rest.
      QPainter painter(&resized);
      painter.drawImage(0, 0, overlay->image);
    }
    overlay->image = resized;
    // An existing context is retargeted rather than replaced, so an HDC handed out earlier stays
    // valid across a resize.
    TDeviceCaps caps = ImageDeviceCaps(overlay->image, ScreenPixelsPerInch());
    if (overlay->dc)
      overlay->dc->Retarget(overlay->image, caps);
    else
      overlay->dc = std::make_unique<QtDeviceContext>(overlay->image, caps);
  }
  return *overlay;
}

void DropWindowOverlay(TWinControl* window) {
  auto& overlays = Overlays();
  overlays.erase(std::remove_if(overlays.begin(), overlays.end(),
                                [window](const std::unique_ptr<TWindowOverlay>& o) { return o->window == window; }),
                 overlays.end());
}

}  // namespace folian::controls
