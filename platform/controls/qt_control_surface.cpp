// The widget of self-painting controls, and rendering a control as its
// window shows it.
#include <QPaintEvent>
#include <QPainter>

#include <vector>

#include "platform/controls/application.h"
#include "platform/controls/dc_scope.h"
#include "platform/controls/qt_widget_host.h"
#include "platform/graphics/qt_device.h"
#include "platform/graphics/screen_metrics.h"

namespace folian::controls {

// Rendering covers the whole widget, starting with a white fill, so Qt need not erase the
// background first.
TControlSurface::TControlSurface(TWinControl& control, QWidget* parent) : QWidget(parent), control_(control) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// Paints the whole surface off screen and copies it in one go, whatever region Qt asked for.
// Exceptions from paint handlers stop here, because they must not pass through Qt's event loop.
void TControlSurface::paintEvent(QPaintEvent*) {
  try {
    QImage image(size(), QImage::Format_RGB32);
    RenderControl(control_, image);
    QPainter painter(this);
    painter.drawImage(0, 0, image);
  } catch (...) {
    if (Application != nullptr) Application->HandleException(&control_);
  }
}

// Builds the picture in layers: white, then the parents that show through, then the control, each
// painted by its own WM_PAINT into the same device context.
void RenderControl(TWinControl& control, QImage& image) {
  image.fill(Qt::white);
  QtDeviceContext dc(image, ImageDeviceCaps(image, ScreenPixelsPerInch()));
  // The widget's origin in the control's bounds coordinates.
  TPoint origin{};
  // With a client offset of (4, 50) and a menu 20 high, origin becomes (4, 30), so the client area
  // lands at (0, 20), just below the menu bar.
  if (control.IsTopLevel() || control.Parent() == nullptr) origin = control.ClientOffset();
  if (control.IsTopLevel() && control.WidgetHost() != nullptr) {
    const QPoint inWidget = control.WidgetHost()->ClientOffsetInWidget();
    origin.X -= inWidget.x();
    origin.Y -= inWidget.y();
  }
  if (!control.ControlStyle().Contains(csOpaque) && control.Parent() != nullptr) {
    // What lies beneath: the parents, outermost first, up to an opaque one.
    std::vector<TWinControl*> chain;
    for (TWinControl* p = control.Parent(); p != nullptr; p = p->Parent()) {
      chain.push_back(p);
      if (p->ControlStyle().Contains(csOpaque)) break;
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      TWinControl* parent = *it;
      // The control's top-left corner in the parent's bounds coordinates.
      TPoint offset{0, 0};
      // Sums the steps up to the parent. At Left 10 in a panel with client offset 2, itself at
      // Left 30 in a form with offset 4, X is 12 + 34 = 46.
      for (const TControl* c = &control; c != parent; c = c->Parent()) {
        TPoint clientOffset = c->Parent()->ClientOffset();
        offset.X += c->Left() + clientOffset.X;
        offset.Y += c->Top() + clientOffset.Y;
      }
      TDcScope scope(&dc, {-offset.X - origin.X, -offset.Y - origin.Y}, {parent->Width(), parent->Height()});
      parent->Perform(WM_PAINT, reinterpret_cast<WPARAM>(static_cast<HDC>(&dc)));
    }
  }
  TDcScope scope(&dc, {-origin.X, -origin.Y}, {control.Width(), control.Height()});
  control.Perform(WM_PAINT, reinterpret_cast<WPARAM>(static_cast<HDC>(&dc)));
}

}  // namespace folian::controls
