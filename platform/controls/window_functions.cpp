/*
 * Gives out drawing contexts over windows, inverts dotted frames on them, holds the one
 * window-update lock and routes beeps. GetDC makes or resizes the window's overlay, and drawing
 * lands in that overlay's image. ReleaseDC and DrawFocusRect find the overlay again by its
 * context, release its painter and tell the widget host that the overlay changed. The lock and the
 * beep hook are single statics shared by all callers.
 */
#include "platform/controls/window_functions.h"

#include <QApplication>

#include <set>
#include <utility>

#include "platform/controls/live_controls.h"
#include "platform/controls/qt_widget_host.h"
#include "platform/controls/window_overlay.h"
#include "platform/graphics/qt_application.h"

namespace {

folian::controls::TControlRef& Locked() {
  static folian::controls::TControlRef locked;
  return locked;
}

TMessageBeepHook& BeepHook() {
  static TMessageBeepHook hook;
  return hook;
}

void ShowOverlayChange(folian::controls::TWindowOverlay& overlay) {
  if (folian::controls::TWidgetHost* host = overlay.window->WidgetHost()) host->OverlayChanged();
}

}  // namespace

HDC GetDC(HWND window) {
  if (window == nullptr) return nullptr;
  return folian::controls::OverlayOf(*window).dc.get();
}

HDC GetDCEx(HWND window, const void*, Cardinal) { return GetDC(window); }

// The window argument is not used: the context alone identifies the overlay. A context that
// belongs to no overlay gives 0. The overlay and its image stay, so outlines not yet erased
// remain.
Integer ReleaseDC(HWND, HDC dc) {
  folian::controls::TWindowOverlay* overlay = folian::controls::FindOverlayOfDc(dc);
  if (overlay == nullptr) return 0;
  overlay->dc->ReleasePainter();
  ShowOverlayChange(*overlay);
  return 1;
}

void DrawFocusRect(HDC dc, const TRect& rect) {
  if (dc == nullptr) return;
  const TRect r = NormalizedRect(rect);
  if (r.IsEmpty()) return;
  // Every other pixel of the one-pixel frame, each inverted once.
  std::set<std::pair<Integer, Integer>> pixels;
  // Parity comes from the absolute coordinates, so the same rectangle picks the same pixels again.
  // For (0, 0, 4, 3) they are (0,0), (2,0), (0,2), (2,2) and (3,1); the set merges (0,0) and
  // (0,2), which both loops reach and which would otherwise be inverted twice and vanish.
  auto add = [&pixels](Integer x, Integer y) {
    if (((x + y) & 1) == 0) pixels.insert({x, y});
  };
  for (Integer x = r.Left; x < r.Right; ++x) {
    add(x, r.Top);
    add(x, r.Bottom - 1);
  }
  for (Integer y = r.Top; y < r.Bottom; ++y) {
    add(r.Left, y);
    add(r.Right - 1, y);
  }
  for (const auto& [x, y] : pixels) {
    COLORREF color = dc->GetPixel(x, y);
    // Flipping all 24 colour bits turns black 0x000000 into white 0xFFFFFF, and a second call
    // turns it back.
    if (color != CLR_INVALID) dc->SetPixel(x, y, color ^ 0x00FFFFFF);
  }
  if (folian::controls::TWindowOverlay* overlay = folian::controls::FindOverlayOfDc(dc)) {
    overlay->dc->ReleasePainter();
    ShowOverlayChange(*overlay);
  }
}

bool LockWindowUpdate(HWND window) {
  TControl* current = Locked().Get();
  // Locking the window that already holds the lock succeeds, and null releases whichever window
  // holds it.
  if (window != nullptr && current != nullptr && current != window) return false;
  Locked().Reset(window);
  auto sync = [](TControl* control) {
    if (auto* windowed = dynamic_cast<TWinControl*>(control); windowed != nullptr && windowed->WidgetHost() != nullptr)
      windowed->WidgetHost()->SyncUpdatesEnabled();
  };
  // Both hosts are synchronised after the reset, so the former window and the new one each see the
  // lock as it now stands.
  sync(current);
  sync(window);
  return true;
}

HWND LockedWindow() { return dynamic_cast<TWinControl*>(Locked().Get()); }

void MessageBeep(Cardinal type) {
  if (BeepHook()) {
    BeepHook()(type);
    return;
  }
  // The cast also fails when there is no application object or only a non-widget one, and then no
  // beep is made.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) QApplication::beep();
}

TMessageBeepHook SetMessageBeepHook(TMessageBeepHook hook) {
  TMessageBeepHook previous = BeepHook();
  BeepHook() = std::move(hook);
  return previous;
}
