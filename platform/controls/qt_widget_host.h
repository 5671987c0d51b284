#pragma once
// Platform-internal: the widget behind a windowed control, and how the
// widget's events become messages.
//
// A windowed control makes its widget in TWinControl::CreateWidget when its
// window is first needed; the control's TWidgetHost then owns the widget
// (and deletes it with the window) and keeps it in step with the control:
// geometry, visibility, enabled state, a form's caption, cursor and tooltip.
// The base CreateWidget makes a TControlSurface, which paints the control
// through WM_PAINT; a subclass that wraps a Qt widget of its own (a line
// edit, a list) returns that widget instead:
//
//   QWidget* TEdit::CreateWidget(QWidget* parent, const TCreateParams&) {
//     auto* edit = new QLineEdit(parent);
//     QObject::connect(edit, &QLineEdit::textEdited, ...);   // → Change()
//     return edit;
//   }
//
// Input: one application-wide event filter turns the input events of every
// hosted widget, and of the widgets inside it that no other control hosts
// (a combo box's line edit), into messages for the control:
//   mouse press / release / double-click / move / wheel → WM_LBUTTONDOWN ...
//     WM_MOUSEMOVE, WM_MOUSEWHEEL; lParam = client x, y; wParam = MK_* flags.
//     The mouse capture, a drag under way and the graphic child under the
//     mouse decide which control gets it (DeliverMouseMessage).
//   key press / release → WM_KEYDOWN (WM_SYSKEYDOWN with Alt), WM_CHAR for
//     the text typed, WM_KEYUP; the key state (GetKeyState) follows.
//   focus in / out → WM_SETFOCUS / WM_KILLFOCUS; enter / leave →
//     CM_MOUSEENTER / CM_MOUSELEAVE; a top-level window's activation →
//     WM_ACTIVATE; its close button → the form's Close.
// The event is then left to the widget's own handling (typing into a line
// edit) unless it was consumed: taken by the designer, answered with a
// non-zero Result (a key set to 0 by OnKeyDown or OnKeyPress), or aimed at a
// TControlSurface, which never handles raw input itself. Exceptions from
// handlers go to Application->HandleException; they never cross Qt.
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/controls/win_control.h"

namespace folian::controls {

class TWidgetHost : public QObject {
 public:
  // Takes ownership of `widget`.
  TWidgetHost(TWinControl& control, QWidget* widget);
  ~TWidgetHost() override;
  TWidgetHost(const TWidgetHost&) = delete;
  TWidgetHost& operator=(const TWidgetHost&) = delete;

  TWinControl& Control() const { return control_; }
  // Null once Qt deleted the widget behind our back (a parent widget went).
  QWidget* Widget() const { return widget_.data(); }
  // True for a TControlSurface: all input is ours.
  bool OwnSurface() const { return ownSurface_; }

  // Bring the widget in step with the control.
  void SyncGeometry();
  void SyncVisible();
  void SyncEnabled();
  void SyncText();
  void SyncCursor();
  void SyncToolTip();
  void SyncUpdatesEnabled();
  // Repaints the overlay of outlines (window_functions.h) above the children.
  void OverlayChanged();

  // Where the client area starts in widget coordinates (a child widget
  // covers the control's bounds; a top-level widget only its client area).
  QPoint ClientOffsetInWidget() const;

  // An input event of the widget or of a widget inside it; true when it
  // was consumed (see the head of this file).
  bool HandleInput(QWidget* source, QEvent* event);

 private:
  class OverlaySurface;
  bool HandleMouse(QWidget* source, QEvent* event);
  bool HandleWheel(QWidget* source, QEvent* event);
  bool HandleKey(QEvent* event);
  void FollowTopLevelGeometry();

  TWinControl& control_;
  QPointer<QWidget> widget_;
  bool ownSurface_;
  QPointer<QWidget> overlay_;
  bool syncing_ = false;
};

// The plain widget of controls that paint themselves: each paint renders the
// control (RenderControl) into an image and shows it.
class TControlSurface : public QWidget {
 public:
  TControlSurface(TWinControl& control, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TWinControl& control_;
};

// A widget the platform places inside a hosted widget that handles its own
// input (a scroll bar): its events are not turned into messages.
void MarkPassThrough(QWidget* widget);
// Makes sure the Qt application is a widget application. Raises
// EInvalidOperation when a plain GUI application was made before.
void EnsureWidgetApplication();
// The widget of a control, making its window when needed.
QWidget* WidgetOf(TWinControl& control);
// The control that hosts `object` or the nearest widget above it; null when
// none does, or when a widget on the way up keeps its own input (see
// MarkPassThrough).
TWinControl* ControlOfWidget(const QObject* object);
// What `control`'s widget shows, into `image` (the size of the widget): the
// parents beneath unless the control is opaque, then the control with its
// graphic children.
void RenderControl(TWinControl& control, QImage& image);

// Delivers a mouse message that arrived at `window` (client coordinates):
// a drag under way takes it; the capturing control gets it in its own
// coordinates; otherwise the window, whose graphic child under the mouse
// may take it. Tracks CM_MOUSEENTER / CM_MOUSELEAVE. Returns the result.
LRESULT DeliverMouseMessage(TWinControl& window, Cardinal msg, WPARAM keys, TPoint clientPos);
// The mouse left `window`: CM_MOUSELEAVE for the control under the mouse.
void MouseLeftWindow(TWinControl& window);

}  // namespace folian::controls
