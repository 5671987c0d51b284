/*
 * Ties each windowed control to its Qt widget and turns Qt events into the window messages the
 * control understands. An application-wide event filter finds the host through a property on the
 * widget and passes the event to HandleInput, whose result tells Qt whether to stop there. In the
 * other direction the Sync functions push the control's state onto the widget, with syncing_ set
 * where that could echo back as a move or resize. Handlers may destroy the control in the middle
 * of a delivery, so code after a Perform relies on locals and control references, and
 * deliveryDepth puts off the widget's deletion.
 */
#include "platform/controls/qt_widget_host.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "platform/controls/application.h"
#include "platform/controls/design_routing.h"
#include "platform/controls/drag_manager.h"
#include "platform/controls/form.h"
#include "platform/controls/form_activation.h"
#include "platform/controls/input_state.h"
#include "platform/controls/live_controls.h"
#include "platform/controls/qt_form_menu_bar.h"
#include "platform/controls/qt_input_mapping.h"
#include "platform/controls/window_functions.h"
#include "platform/controls/window_overlay.h"
#include "platform/graphics/qt_application.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/flag_scope.h"
#include "platform/rtl/scope_guard.h"

namespace folian::controls {
namespace {

// Holds the TWidgetHost as a void pointer. The host's constructor sets it and its destructor
// clears it, so a widget waiting for deletion no longer leads to a host that is gone.
constexpr const char* kHostProperty = "folian.host";
constexpr const char* kPassThroughProperty = "folian.passthrough";

// How deep we are inside the delivery of widget events: a window destroyed
// meanwhile is deleted later, when Qt no longer uses it.
int deliveryDepth = 0;

// The control the mouse is over, shared by all hosts so that enter and leave messages pair up
// across windows. It may be a child without a widget of its own.
TControlRef& MouseControl() {
  static TControlRef control;
  return control;
}

void ReportException(TObject* sender) {
  if (Application != nullptr) Application->HandleException(sender);
}

// An event reaches the filter once for each widget it propagates through;
// this recognises the repeats.
struct EventIdentity {
  // The address alone does not identify an event, since a later event can be built at the same
  // place in memory; type, timestamp and detail tell them apart.
  const QEvent* event = nullptr;
  QEvent::Type type = QEvent::None;
  quint64 timestamp = 0;
  int detail = 0;
  friend bool operator==(const EventIdentity&, const EventIdentity&) = default;
};

EventIdentity IdentityOf(const QEvent* event) {
  EventIdentity id{event, event->type(), 0, 0};
  if (auto* input = dynamic_cast<const QInputEvent*>(event)) id.timestamp = input->timestamp();
  if (auto* key = dynamic_cast<const QKeyEvent*>(event)) id.detail = key->key();
  // Packs the screen position into one number: (2, 3) becomes 2 * 65536 + 3 = 131075.
  if (auto* mouse = dynamic_cast<const QMouseEvent*>(event))
    id.detail = static_cast<int>(mouse->globalPosition().x()) * 65536 + static_cast<int>(mouse->globalPosition().y());
  return id;
}

// These events can start at an inner widget, such as a viewport, so the filter looks for their
// control up the parent chain. The other events it handles count for the hosted widget alone.
bool IsInputEvent(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return true;
    default:
      return false;
  }
}

class InputFilter : public QObject {
 public:
  // Returning true ends the event here; false lets Qt deliver it to the widget as usual. Events
  // not listed leave at once, as this runs for every event of the application.
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    const bool input = IsInputEvent(type);
    if (!input && type != QEvent::FocusIn && type != QEvent::FocusOut && type != QEvent::Enter &&
        type != QEvent::Leave && type != QEvent::WindowActivate && type != QEvent::WindowDeactivate &&
        type != QEvent::Close && type != QEvent::Resize && type != QEvent::Move)
      return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) return false;
    TWidgetHost* host = nullptr;
    if (input) {
      TWinControl* control = ControlOfWidget(widget);
      if (control == nullptr) return false;
      // Propagation: the same event again, now at a widget that holds the
      // one that had it.
      EventIdentity id = IdentityOf(event);
      // lastReceiver_ stays at the first widget while the event climbs, so a grandparent is
      // recognised as well as a parent. The repeat still reaches the widget, but its control gets
      // no second message.
      if (id == last_ && lastReceiver_ != nullptr && widget != lastReceiver_ && widget->isAncestorOf(lastReceiver_))
        return false;
      // Stored before the delivery, because a handler may send further events through this filter.
      last_ = id;
      lastReceiver_ = widget;
      host = control->WidgetHost();
    } else {
      // Window and focus events count only for the hosted widget itself.
      QVariant value = widget->property(kHostProperty);
      if (!value.isValid()) return false;
      host = static_cast<TWidgetHost*>(value.value<void*>());
    }
    if (host == nullptr) return false;
    // Has to cover the whole of HandleInput: a host destroyed by a handler then hides its widget
    // and leaves the deletion for later.
    TValueScope delivering(deliveryDepth, deliveryDepth + 1);
    try {
      return host->HandleInput(widget, event);
    } catch (...) {
      ReportException(&host->Control());
      // Input that raised counts as consumed, while a focus or window event still goes on to Qt,
      // which needs it for its own bookkeeping.
      return input;
    }
  }

 private:
  EventIdentity last_;
  QPointer<QWidget> lastReceiver_;
};

// Installs the filter once; a second filter would deliver each message twice.
void InstallInputFilter() {
  static InputFilter* filter = nullptr;
  if (filter != nullptr) return;
  filter = new InputFilter;
  qApp->installEventFilter(filter);
}

}  // namespace

// ---------------------------------------------------------------------------

void EnsureWidgetApplication() {
  InitializeApplication();
  folian::platform::EnsureGuiApplication();
  // A QGuiApplication made earlier by drawing code cannot become a QApplication, and widgets need
  // the latter, so this fails early with a clear message.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
    throw EInvalidOperation("Windows need the widget application: InitializeApplication must run before any drawing");
  InstallInputFilter();
}

void MarkPassThrough(QWidget* widget) { widget->setProperty(kPassThroughProperty, true); }

// Climbs from the object to the nearest hosted widget. A pass-through widget on the way ends the
// search with null, which leaves menu bars and their input to Qt.
TWinControl* ControlOfWidget(const QObject* object) {
  for (const QObject* o = object; o != nullptr; o = o->parent()) {
    auto* widget = qobject_cast<const QWidget*>(o);
    if (widget == nullptr) continue;
    if (widget->property(kPassThroughProperty).toBool()) return nullptr;
    QVariant value = widget->property(kHostProperty);
    if (value.isValid()) return &static_cast<TWidgetHost*>(value.value<void*>())->Control();
    // Tested after the host property, so a hosted top-level widget still finds itself, while a
    // popup or dialog does not hand its input to the control that owns it.
    if (widget->isWindow()) return nullptr;
  }
  return nullptr;
}

// Creates the window if need be, so unlike WidgetHost() this call can have the effect of making
// one.
QWidget* WidgetOf(TWinControl& control) {
  control.HandleNeeded();
  return control.WidgetHost()->Widget();
}

// ---------------------------------------------------------------------------
// The overlay of outlines

class TWidgetHost::OverlaySurface : public QWidget {
 public:
  // Mouse events fall through to the widget below, so the outlines do not get in the way of the
  // drag that draws them.
  OverlaySurface(TWinControl& control, QWidget* parent) : QWidget(parent), control_(control) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    MarkPassThrough(this);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    TWindowOverlay* overlay = FindOverlay(&control_);
    if (overlay == nullptr) return;
    overlay->dc->ReleasePainter();
    QPainter painter(this);
    // The exclusive-or leaves black pixels of the image without effect and keeps outlines visible
    // on most colours: 0xFF over 0x30 shows as 0xCF.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.drawImage(0, 0, overlay->image);
  }

 private:
  TWinControl& control_;
};

// ---------------------------------------------------------------------------
// TWidgetHost

TWidgetHost::TWidgetHost(TWinControl& control, QWidget* widget)
    : control_(control), widget_(widget), ownSurface_(dynamic_cast<TControlSurface*>(widget) != nullptr) {
  // ownSurface_ is true for a widget whose painting and input belong to the control, and false for
  // a standard Qt widget that keeps its own behaviour.
  if (widget == nullptr) throw EInvalidOperation("Error creating window");
  widget->setProperty(kHostProperty, QVariant::fromValue<void*>(this));
  // Without this an ignored mouse event would climb to the parent's widget. Mouse tracking brings
  // moves with no button down, which WM_MOUSEMOVE needs.
  widget->setAttribute(Qt::WA_NoMousePropagation);
  widget->setMouseTracking(true);
  // Standard Qt widgets keep the focus policy they came with.
  if (ownSurface_) widget->setFocusPolicy(control.IsTopLevel() || control.TabStop() ? Qt::StrongFocus : Qt::NoFocus);
}

TWidgetHost::~TWidgetHost() {
  // Null when the widget is already gone.
  QWidget* widget = widget_.data();
  if (widget == nullptr) return;
  widget->setProperty(kHostProperty, QVariant());
  // Qt may still be using the widget further up the call stack, so it disappears now and is
  // deleted from the event loop.
  if (deliveryDepth > 0) {
    widget->hide();
    widget->deleteLater();
  } else {
    delete widget;
  }
}

// A top-level widget has no frame inside it, just the menu bar above the client area. A child's
// widget covers the whole control, so its offset is that of the control's own border.
QPoint TWidgetHost::ClientOffsetInWidget() const {
  if (control_.IsTopLevel()) {
    auto* form = dynamic_cast<const TForm*>(&control_);
    return {0, form != nullptr ? form->MenuHeight() : 0};
  }
  TPoint offset = control_.ClientOffset();
  return {offset.X, offset.Y};
}

void TWidgetHost::SyncGeometry() {
  QWidget* widget = Widget();
  if (widget == nullptr) return;
  TFlagScope syncing(syncing_);
  if (control_.IsTopLevel() || control_.Parent() == nullptr) {
    // A top-level widget covers the client area and a menu bar above it.
    const TPoint origin = control_.ClientOrigin();
    const TRect client = control_.ClientRect();
    const QPoint inWidget = control_.IsTopLevel() ? ClientOffsetInWidget() : QPoint();
    // With the client area at (100, 80), 400 by 300, and a menu of 20, the widget goes to (100,
    // 60) and measures 400 by 320. An empty client area still gets one pixel.
    widget->setGeometry(origin.X - inWidget.x(), origin.Y - inWidget.y(),
                        std::max<Integer>(1, client.Width() + inWidget.x()),
                        std::max<Integer>(1, client.Height() + inWidget.y()));
    if (auto* form = dynamic_cast<TForm*>(&control_)) PlaceMenuBar(*form);
  } else {
    QPoint parentOffset;
    // Left and Top count from the parent's client area, but Qt places a child from the corner of
    // the parent's widget.
    if (TWidgetHost* parentHost = control_.Parent()->WidgetHost()) parentOffset = parentHost->ClientOffsetInWidget();
    widget->setGeometry(parentOffset.x() + control_.Left(), parentOffset.y() + control_.Top(), control_.Width(),
                        control_.Height());
  }
  if (overlay_ != nullptr) {
    QPoint offset = ClientOffsetInWidget();
    overlay_->setGeometry(offset.x(), offset.y(), control_.ClientWidth(), control_.ClientHeight());
  }
}

void TWidgetHost::SyncVisible() {
  QWidget* widget = Widget();
  if (widget == nullptr) return;
  bool visible = control_.Parent() == nullptr ? control_.Showing() : control_.IsShownAsChild();
  // isHidden() is the widget's own setting. isVisible() would also be false under a hidden parent
  // and make an unchanged child look out of date.
  if (widget->isHidden() == !visible) return;
  TFlagScope syncing(syncing_);
  widget->setVisible(visible);
}

void TWidgetHost::SyncEnabled() {
  if (QWidget* widget = Widget()) widget->setEnabled(control_.Enabled());
}

void TWidgetHost::SyncText() {
  QWidget* widget = Widget();
  if (widget != nullptr && widget->isWindow()) widget->setWindowTitle(QString::fromStdString(control_.GetText()));
}

void TWidgetHost::SyncCursor() {
  QWidget* widget = Widget();
  if (widget == nullptr) return;
  // Unsetting lets the widget take over its parent's cursor, which setting an arrow would prevent.
  if (control_.Cursor() == crDefault)
    widget->unsetCursor();
  else
    widget->setCursor(CursorShapeOf(control_.Cursor()));
}

void TWidgetHost::SyncToolTip() {
  QWidget* widget = Widget();
  if (widget == nullptr) return;
  // The control and the application both have to allow hints; with no Application the control
  // decides alone. An empty text removes the tip.
  bool show = control_.ShowHint() && (Application == nullptr || Application->ShowHint());
  widget->setToolTip(show ? QString::fromStdString(control_.Hint()) : QString());
}

void TWidgetHost::SyncUpdatesEnabled() {
  QWidget* widget = Widget();
  if (widget == nullptr) return;
  bool enabled = LockedWindow() != &control_;
  if (widget->updatesEnabled() == enabled) return;
  widget->setUpdatesEnabled(enabled);
  if (enabled) widget->update();
}

void TWidgetHost::OverlayChanged() {
  QWidget* widget = Widget();
  if (widget == nullptr) return;
  // Made at the first outline. Qt deletes it with its parent widget, and a child added to a
  // visible widget stays hidden until shown.
  if (overlay_ == nullptr) {
    overlay_ = new OverlaySurface(control_, widget);
    SyncGeometry();
    overlay_->show();
  }
  // Widgets created since the last change lie on top of the overlay, so it is raised each time.
  overlay_->raise();
  overlay_->update();
}

// ---------------------------------------------------------------------------
// Input

bool TWidgetHost::HandleInput(QWidget* source, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      return HandleMouse(source, event);
    case QEvent::Wheel:
      return HandleWheel(source, event);
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return HandleKey(event);
    case QEvent::FocusIn:
      control_.Perform(WM_SETFOCUS);
      // Focus, enter and leave events go on to Qt after the message, so the widget does its own
      // part too.
      return false;
    case QEvent::FocusOut:
      control_.Perform(WM_KILLFOCUS);
      return false;
    case QEvent::Enter:
      MouseControl().Reset(&control_);
      control_.Perform(CM_MOUSEENTER);
      return false;
    case QEvent::Leave:
      MouseLeftWindow(control_);
      return false;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate: {
      // The form may know already (it activates itself when shown).
      const bool active = event->type() == QEvent::WindowActivate;
      auto* form = dynamic_cast<TForm*>(&control_);
      if (!source->isWindow() || (form != nullptr && IsStaleActivation(form, active))) return false;
      // A form whose Active already matches gets no second WM_ACTIVATE.
      if (form == nullptr || form->Active() != active) control_.Perform(WM_ACTIVATE, active ? WA_ACTIVE : WA_INACTIVE);
      return false;
    }
    case QEvent::Close:
      if (!source->isWindow()) return false;
      // The ignored event keeps Qt from closing the widget by itself; the form's Close decides
      // what happens. A window that is no form stays open.
      event->ignore();
      if (auto* form = dynamic_cast<TForm*>(&control_)) form->Close();
      return true;
    case QEvent::Resize:
    case QEvent::Move:
      if (source->isWindow() && !syncing_) FollowTopLevelGeometry();
      return false;
    default:
      return false;
  }
}

// The reverse of SyncGeometry, for a window moved or sized from outside. With widget (100, 60, 400
// x 320), a menu of 20, a client offset of (4, 43) and frame sums of 8 and 47, the bounds become
// (96, 37, 408 x 347).
void TWidgetHost::FollowTopLevelGeometry() {
  QWidget* widget = Widget();
  if (widget == nullptr || !widget->isVisible()) return;
  const QRect geometry = widget->geometry();
  const TPoint offset = control_.ClientOffset();
  const QPoint inWidget = ClientOffsetInWidget();
  const Integer frameWidth = control_.Width() - control_.ClientWidth();
  const Integer frameHeight = control_.Height() - control_.ClientHeight();
  // Keeps a move or resize caused by SetBounds from coming back here through HandleInput.
  TFlagScope syncing(syncing_);
  control_.SetBounds(geometry.x() + inWidget.x() - offset.X, geometry.y() + inWidget.y() - offset.Y,
                     geometry.width() - inWidget.x() + frameWidth, geometry.height() - inWidget.y() + frameHeight);
}

bool TWidgetHost::HandleMouse(QWidget* source, QEvent* event) {
  auto* mouse = static_cast<QMouseEvent*>(event);
  // Only input from the window system is spontaneous; events sent by the program leave the
  // expected activation alone.
  if (event->type() == QEvent::MouseButtonPress && mouse->spontaneous()) ClearExpectedActivation();
  QWidget* widget = Widget();
  if (widget == nullptr) return false;
  QPoint pos = mouse->position().toPoint();
  // The event may come from a viewport or another inner widget, so its position is first brought
  // to the hosted widget and then to the client area.
  if (source != widget) pos = source->mapTo(widget, pos);
  pos -= ClientOffsetInWidget();
  FollowModifiers(mouse->modifiers());
  Cardinal msg = WM_MOUSEMOVE;
  const Qt::MouseButton button = mouse->button();
  auto pick = [button](Cardinal left, Cardinal right, Cardinal middle) {
    return button == Qt::RightButton ? right : button == Qt::MiddleButton ? middle : left;
  };
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      msg = pick(WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN);
      break;
    case QEvent::MouseButtonRelease:
      msg = pick(WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP);
      break;
    case QEvent::MouseButtonDblClick:
      msg = pick(WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK);
      break;
    default:
      break;
  }
  DesignerConsumedMessage() = false;
  // Copied before the delivery, because a handler may destroy the control and this host with it.
  // On an own surface the event stops here; a standard widget still gets it unless the designer
  // took it.
  const bool own = ownSurface_;
  DeliverMouseMessage(control_, msg, MouseKeysOf(mouse->buttons(), mouse->modifiers()), {pos.x(), pos.y()});
  return own || DesignerConsumedMessage();
}

bool TWidgetHost::HandleWheel(QWidget*, QEvent* event) {
  auto* wheel = static_cast<QWheelEvent*>(event);
  const QPoint global = wheel->globalPosition().toPoint();
  const WPARAM keys = MouseKeysOf(wheel->buttons(), wheel->modifiers());
  const Integer delta = wheel->angleDelta().y();
  const bool own = ownSurface_;
  DesignerConsumedMessage() = false;
  // WM_MOUSEWHEEL carries a screen position, unlike the other mouse messages. One notch is 120 in
  // Qt's angle units as in Windows', so the delta passes unscaled.
  LRESULT result = control_.Perform(WM_MOUSEWHEEL, MakeWParam(static_cast<Integer>(keys), delta),
                                    MakeLParam(global.x(), global.y()));
  return own || result != 0 || DesignerConsumedMessage();
}

bool TWidgetHost::HandleKey(QEvent* event) {
  auto* key = static_cast<QKeyEvent*>(event);
  if (event->spontaneous()) ClearExpectedActivation();
  const bool press = event->type() == QEvent::KeyPress;
  const Word vk = VirtualKeyOf(*key);
  FollowModifiers(key->modifiers());
  // FollowModifiers has already set Shift, Ctrl and Alt from the event's modifiers.
  if (vk != 0 && vk != VK_SHIFT && vk != VK_CONTROL && vk != VK_MENU) SetKeyDown(vk, press);
  const bool alt = (key->modifiers() & Qt::AltModifier) != 0;
  // The key data follows the Windows layout: a repeat count of 1 in the low bits, bit 30 for a key
  // that was down before, and bit 31 for a release, which sets both.
  LPARAM keyData = 1;
  if (alt) keyData |= KF_ALTDOWN_LPARAM;
  if (key->isAutoRepeat()) keyData |= 0x40000000;
  if (!press) keyData |= static_cast<LPARAM>(0xC0000000u);
  const bool own = ownSurface_;
  TControlRef self(&control_);
  DesignerConsumedMessage() = false;
  bool consumed = false;
  if (vk != 0) {
    Cardinal msg = press ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
    consumed = control_.Perform(msg, vk, keyData) != 0;
  }
  // Characters follow the key-down message, as they do in Windows, but not if its handler
  // destroyed the control. A key without a virtual code sends its characters alone.
  if (press && self.Get() != nullptr) {
    const QString text = key->text();
    for (QChar ch : text) {
      const char16_t code = ch.unicode();
      // Checked for each character, since the handler of the one before may have destroyed the
      // control.
      if (code == 0 || self.Get() == nullptr) break;
      if (control_.Perform(alt ? WM_SYSCHAR : WM_CHAR, code, keyData) != 0) consumed = true;
    }
  }
  return own || consumed || DesignerConsumedMessage();
}

// ---------------------------------------------------------------------------
// Mouse delivery

namespace {
void TrackMouseControl(TWinControl& window, const TPoint& pos) {
  TControl* now = window.ControlAtPos(pos, false);
  if (now == nullptr) now = &window;
  TControl* before = MouseControl().Get();
  if (now == before) return;
  // Set before the leave message so that its handler sees the new state. The test afterwards skips
  // the enter message if that handler moved the mouse control on or destroyed it.
  MouseControl().Reset(now);
  if (before != nullptr) before->Perform(CM_MOUSELEAVE);
  if (MouseControl().Get() == now) now->Perform(CM_MOUSEENTER);
}
}  // namespace

// The order decides who gets the message: a running drag first, then the control holding the
// capture, then the window itself. The cursor position is stored ahead of them all, so handlers
// read the current one.
LRESULT DeliverMouseMessage(TWinControl& window, Cardinal msg, WPARAM keys, TPoint clientPos) {
  const TPoint screen = window.ClientToScreen(clientPos);
  SetCursorPos(screen);
  if (DragMouseMessage(msg, screen)) return 0;
  TControl* capture = GetCaptureControl();
  if (capture != nullptr && capture != &window) {
    // The capturing control expects its own client coordinates: screen (130, 110) is (10, 10) to a
    // control whose client area starts at (120, 100). Enter and leave tracking rests meanwhile.
    TPoint p = capture->ScreenToClient(screen);
    return capture->Perform(msg, keys, MakeLParam(p.X, p.Y));
  }
  if (msg == WM_MOUSEMOVE) {
    TControlRef ref(&window);
    TrackMouseControl(window, clientPos);
    // An enter or leave handler may have destroyed the window.
    if (ref.Get() == nullptr) return 0;
  }
  return window.Perform(msg, keys, MakeLParam(clientPos.X, clientPos.Y));
}

void MouseLeftWindow(TWinControl& window) {
  TControl* current = MouseControl().Get();
  // Acts when the mouse control is this window or a direct child of it; otherwise the mouse has
  // already been noted over another control, which must not lose it.
  if (current == nullptr || (current != &window && current->Parent() != &window)) return;
  MouseControl().Reset();
  current->Perform(CM_MOUSELEAVE);
}

}  // namespace folian::controls
