/*
 * Answers questions about the screen from two process-wide overrides, falling back to Qt when they
 * are not set. The resolution and the colour count feed the device capabilities, which in turn set
 * up the memory context used for measuring. Paths that ask Qt for screens or fonts first make sure
 * that the application object exists.
 */
#include "platform/graphics/screen_metrics.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <algorithm>
#include <optional>

#include "platform/graphics/qt_application.h"
#include "platform/graphics/qt_device.h"

namespace {
// Zero means that no override is set.
int& PixelsPerInchOverride() {
  static int value = 0;
  return value;
}
// Optional rather than a marker number, because -1 is itself a valid answer.
std::optional<int>& NumColorsOverride() {
  static std::optional<int> value;
  return value;
}

// A memory context that owns its one-pixel image.
class ScreenCompatibleDC : public QtDeviceContext {
 public:
  // The base is built before image_, so it binds to the image while the parameter still owns it;
  // the move keeps the same address.
  explicit ScreenCompatibleDC(std::unique_ptr<QImage> image)
      : QtDeviceContext(*image, ScreenDeviceCaps()), image_(std::move(image)) {}
  // Members die before the base, so the painter has to end here, while its image still exists.
  ~ScreenCompatibleDC() override { ReleasePainter(); }

 private:
  std::unique_ptr<QImage> image_;
};
}  // namespace

int ScreenPixelsPerInch() {
  if (PixelsPerInchOverride() > 0) return PixelsPerInchOverride();
  folian::platform::EnsureGuiApplication();
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 96;
  int dpi = static_cast<int>(std::lround(screen->logicalDotsPerInch()));
  return dpi > 0 ? dpi : 96;
}

void SetScreenPixelsPerInch(int pixelsPerInch) { PixelsPerInchOverride() = std::max(0, pixelsPerInch); }

int ScreenNumColors() { return NumColorsOverride().value_or(-1); }
void SetScreenNumColors(int numColors) { NumColorsOverride() = numColors; }
void ClearScreenNumColorsOverride() { NumColorsOverride().reset(); }

std::vector<std::string> ScreenFontNames() {
  folian::platform::EnsureGuiApplication();
  std::vector<std::string> names;
  for (const QString& family : QFontDatabase::families()) names.push_back(family.toStdString());
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

TDeviceCaps ScreenDeviceCaps() {
  TDeviceCaps caps;
  caps.technology = DT_RASDISPLAY;
  caps.logPixelsX = caps.logPixelsY = ScreenPixelsPerInch();
  caps.horzRes = 1024;
  caps.vertRes = 768;
  // With a pinned resolution the size stays 1024 by 768, so results do not depend on the real
  // screen.
  if (!PixelsPerInchOverride()) {
    folian::platform::EnsureGuiApplication();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      caps.horzRes = screen->size().width();
      caps.vertRes = screen->size().height();
    }
  }
  caps.bitsPixel = 32;
  caps.numColors = ScreenNumColors();
  return caps;
}

std::unique_ptr<TDeviceContext> CreateScreenCompatibleDC() {
  folian::platform::EnsureGuiApplication();
  auto image = std::make_unique<QImage>(1, 1, QImage::Format_RGB32);
  image->fill(Qt::white);
  return std::make_unique<ScreenCompatibleDC>(std::move(image));
}
