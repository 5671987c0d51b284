/*
 * Keeps the scroll bars of a widget and the TControlScrollBar objects of its control in step, in
 * both directions. SyncScrollBars pushes range, position and place to Qt, and a change made by the
 * user comes back through valueChanged to SetPosition. The Qt bars are created on first use and
 * found again by object name.
 */
#include "platform/controls/qt_scroll_bars.h"

#include <QScrollBar>

#include "platform/controls/qt_widget_host.h"
#include "platform/controls/scrolling_control.h"

namespace folian::controls {
namespace {

// The handler keeps a reference to `bar`, so that object must live as long as the Qt scroll bar.
QScrollBar* BarOf(QWidget& widget, TControlScrollBar& bar) {
  const char* name = bar.Kind() == sbHorizontal ? "folian.hscroll" : "folian.vscroll";
  if (auto* existing = widget.findChild<QScrollBar*>(name, Qt::FindDirectChildrenOnly)) return existing;
  auto* scrollBar = new QScrollBar(bar.Kind() == sbHorizontal ? Qt::Horizontal : Qt::Vertical, &widget);
  scrollBar->setObjectName(name);
  QObject::connect(scrollBar, &QScrollBar::valueChanged, scrollBar, [&bar](int value) {
    // Equal values are dropped, so a position that came from the control is not sent back to it.
    if (value != bar.Position()) bar.SetPosition(value);
  });
  return scrollBar;
}

}  // namespace

void SyncScrollBars(TScrollingWinControl& control) {
  TWidgetHost* host = control.WidgetHost();
  if (host == nullptr || host->Widget() == nullptr) return;
  QWidget& widget = *host->Widget();
  const QPoint offset = host->ClientOffsetInWidget();
  const TRect client = control.ClientRect();
  for (TControlScrollBar* bar : {control.HorzScrollBar(), control.VertScrollBar()}) {
    QScrollBar* scrollBar = BarOf(widget, *bar);
    const bool shown = bar->IsScrollBarVisible();
    scrollBar->setVisible(shown);
    if (!shown) continue;
    const bool horizontal = bar->Kind() == sbHorizontal;
    const Integer clientSize = horizontal ? client.Width() : client.Height();
    // A new range can clamp the old value and signal it, which would overwrite the control's
    // position before it is set below.
    QSignalBlocker block(scrollBar);
    scrollBar->setTracking(bar->Tracking());
    scrollBar->setRange(0, bar->MaxPosition());
    scrollBar->setPageStep(std::max<Integer>(1, clientSize));
    scrollBar->setSingleStep(std::max<Integer>(1, bar->Increment()));
    scrollBar->setValue(bar->Position());
    // The bars lie just outside the client area. For a 200 by 100 client at offset (0, 20), the
    // horizontal bar starts at y = 120 and is 200 wide.
    if (horizontal)
      scrollBar->setGeometry(offset.x(), offset.y() + client.Bottom, client.Width(),
                             TScrollingWinControl::kScrollBarSize);
    else
      scrollBar->setGeometry(offset.x() + client.Right, offset.y(), TScrollingWinControl::kScrollBarSize,
                             client.Height());
    scrollBar->raise();
  }
}

}  // namespace folian::controls
