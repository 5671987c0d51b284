#pragma once
// TWinControl: a control that has a window of its own and holds child
// controls.
//
// - Children are kept in z-order, back to front (Controls). A parent frees
//   its child controls when it goes, whoever owns them.
// - The window (a Qt widget) is made only when it is needed: when the control
//   is showing (it and all its parents visible, up to a shown form) or when
//   Handle is asked for. A tree of controls that is never shown has no widget
//   and is painted with PaintTo.
// - A subclass that wraps a widget of its own (an edit line, a list)
//   overrides CreateWidget; see qt_widget_host.h for how widget events turn
//   into messages.
#include <string>
#include <vector>

#include "platform/controls/control.h"
#include "platform/graphics/device_context.h"

class QWidget;
namespace folian::controls {
class TWidgetHost;
}

// What a window is created with; subclasses adjust it in CreateParams.
struct TCreateParams {
  std::string Caption;
  Cardinal Style = 0;
  Cardinal ExStyle = 0;
  Integer X = 0;
  Integer Y = 0;
  Integer Width = 0;
  Integer Height = 0;
  HWND WndParent = nullptr;
  std::string WinClassName;
};

class TWinControl : public TControl {
  FOLIAN_CLASS(TWinControl, TControl)

 public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;
  // TabOrder, TabStop and the key and focus events.
  static void DefineClass(TPropertyBuilder<TWinControl>& p);

  // Child controls, back to front.
  Integer ControlCount() const { return static_cast<Integer>(controls_.size()); }
  // Raises EListError for a bad index.
  TControl* Controls(Integer index) const;
  bool ContainsControl(const TControl* control) const;
  // The topmost child at `pos` (client coordinates) that is shown and, unless
  // `allowDisabled`, enabled; windowed children only with `allowWinControls`.
  TControl* ControlAtPos(const TPoint& pos, bool allowDisabled, bool allowWinControls = false) const;
  // Sends the message to each child until one sets a non-zero result.
  void Broadcast(TMessage& message);
  // Sends a message with no parameters to every child.
  void NotifyControls(Cardinal msg);

  // Alignment of the children (Align). Realign runs AlignControls over the
  // client rectangle less AdjustClientRect; DisableAlign/EnableAlign nest.
  void DisableAlign();
  void EnableAlign();
  void Realign();
  bool AlignDisabled() const { return alignLevel_ > 0; }
  // Places the aligned children inside `rect`, which each placed child
  // reduces. `control` is the child whose change asked for the alignment (it
  // keeps its place among equals), or null.
  virtual void AlignControls(TControl* control, TRect& rect);
  // The area the children are aligned in, from the client rectangle.
  virtual void AdjustClientRect(TRect& rect) const {}
  // Moves every child by (dx, dy): the visible part scrolls.
  void ScrollBy(Integer dx, Integer dy);

  // The window; made (with the parents' windows) when first asked for.
  // Raises EInvalidOperation when there is no widget application.
  HWND Handle();
  bool HandleAllocated() const;
  void HandleNeeded();
  // Destroys the window (children's too); it comes back when needed.
  void DestroyHandle();
  // Shown on the screen: visible, and every parent up to a shown form too.
  bool Showing() const;
  // A top-level window (forms): shows without a parent.
  virtual bool IsTopLevel() const { return false; }

  // Focus and tab order.
  Integer TabOrder() const;
  void SetTabOrder(Integer value);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool value);
  bool CanFocus() const;
  bool Focused() const;
  // Makes this the active control of its form; the widget takes the focus
  // when it exists.
  virtual void SetFocus();
  // The next (or previous) control in tab order after `current` among this
  // control's descendants.
  TWinControl* FindNextControl(TWinControl* current, bool goForward, bool checkTabStop, bool checkParent) const;
  void SelectNext(TWinControl* current, bool goForward, bool checkTabStop);

  // Paints the control with all its children into `dc` with its top-left
  // corner at (x, y), with or without windows.
  void PaintTo(HDC dc, Integer x, Integer y);

  void SetParent(TWinControl* parent) override;
  void Invalidate() override;
  void Update() override;
  // Invalidates a part of the client area (a graphic child's place).
  void InvalidateRect(const TRect& rect);

  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  void SetChildOrder(TComponent* child, int order) override;
  void Loaded() override;
  void WndProc(TMessage& message) override;
  void Dispatch(TMessage& message) override;

  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyUp;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;

  // The widget host (qt_widget_host.h); null while there is no window.
  folian::controls::TWidgetHost* WidgetHost() const { return host_.get(); }

 protected:
  // The parameters the window is made with; the base fills the caption,
  // bounds, parent and child/visible/tab-stop styles.
  virtual void CreateParams(TCreateParams& params);
  // Makes the widget for this control as a child of `parentWidget` (null for
  // a top-level window). The base makes the plain widget that paints the
  // control through WM_PAINT. Overrides return any QWidget (they own nothing
  // of it: the host deletes it with the window).
  virtual QWidget* CreateWidget(QWidget* parentWidget, const TCreateParams& params);
  // After the widget was made and placed; before it is shown.
  virtual void CreateWnd();
  virtual void DestroyWnd();

  // Keys: KeyDown/KeyPress/KeyUp run the events; a key set to 0 is
  // consumed. DoKeyDown first lets a form with KeyPreview see the key.
  virtual void KeyDown(Word& key, TShiftState shift);
  virtual void KeyUp(Word& key, TShiftState shift);
  virtual void KeyPress(char& key);
  bool DoKeyDown(TMessage& message);
  bool DoKeyUp(TMessage& message);
  bool DoKeyPress(TMessage& message);
  virtual void DoEnter();
  virtual void DoExit();

  // Paints the control's own surface (not its children), in client
  // coordinates; the base fills the client area with Color when the control
  // is opaque.
  virtual void PaintWindow(HDC dc);
  // Paints what lies outside the client area (a border), in the control's
  // bounds coordinates; the base paints nothing.
  virtual void PaintNonClient(HDC dc) {}
  // Paints the graphic children into `dc` (the control's client space).
  void PaintControls(HDC dc);
  // Background, own surface and graphic children: what the window shows.
  void PaintHandler(HDC dc);

  void BoundsChanged(bool sizeChanged) override;
  // Sent when the client size changed: realigns and runs Resize.
  void WMSize(TMessage& message);

 private:
  friend class TControl;
  friend class folian::controls::TWidgetHost;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  void AlignControl(TControl* control);
  void CreateHandle();
  void UpdateShowing();
  void UpdateWidgetBounds();
  bool RoutesToChild(TMessage& message);
  void ListTabOrder(std::vector<TWinControl*>& list) const;
  Integer TabIndexIn(const std::vector<TWinControl*>& list) const;

  std::vector<TControl*> controls_;
  std::vector<TWinControl*> tabList_;
  std::unique_ptr<folian::controls::TWidgetHost> host_;
  Integer alignLevel_ = 0;
  bool aligning_ = false;
  bool alignPending_ = false;
  bool tabStop_ = false;
  bool creatingHandle_ = false;
};

// The window under a screen point among the application's shown forms, or null.
TWinControl* FindWinControlAt(const TPoint& screenPoint);
// The control under a screen point: the deepest windowed control, then its
// topmost graphic child there; null when nothing is there.
TControl* FindControlAt(const TPoint& screenPoint, bool allowDisabled);
