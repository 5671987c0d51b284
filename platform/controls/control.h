#pragma once
// TControl: a visual component with its own state (bounds, parent,
// visibility, font, colour, caption) and a message handler.
//
// Messages: Perform(msg, wParam, lParam) runs WndProc, the one entry for
// every message. WndProc hands the mouse and key messages of a control in
// design state to its form's designer first (TDesigner::IsDesignMsg); what
// the designer does not take goes to Dispatch, which runs the standard
// handlers (mouse, CM_*) and DefaultHandler for the rest. A subclass that
// answers a message of its own overrides WndProc and calls the inherited one
// for everything else.
//
// Painting: a control paints when its parent paints (TGraphicControl) or
// when its own window paints (TWinControl); WM_PAINT carries the device
// context in wParam. Nothing here needs a window: a tree of controls can be
// painted into any device context with TWinControl::PaintTo.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/classes/component.h"
#include "platform/controls/control_types.h"
#include "platform/graphics/color.h"
#include "platform/graphics/font.h"
#include "platform/graphics/geometry.h"

class TWinControl;
class TForm;
class TPopupMenu;  // platform/controls menus
class TDragObject;

// Positions and sizes of a control stay within this magnitude, so that the
// sum of any two of them still fits an Integer, whatever a file stored.
inline constexpr Integer kMaxControlCoordinate = (Integer{1} << 30) - 1;

class TControl : public TComponent {
  FOLIAN_CLASS(TControl, TComponent)

 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;
  // Publishes the properties common to the visual controls: Left, Top,
  // Width, Height, Align, Color, Cursor, DragCursor, DragMode, Enabled, Font,
  // Hint, ParentColor, ParentFont, ParentShowHint, PopupMenu, ShowHint,
  // Visible and the mouse and drag events. Caption or Text are published by
  // the classes that have them.
  static void DefineClass(TPropertyBuilder<TControl>& p);
  // Leaves the parent (and the mouse capture, a drag under way).
  void BeforeDestruction() override;

  // Place and size in the parent's client coordinates.
  Integer Left() const { return left_; }
  Integer Top() const { return top_; }
  Integer Width() const { return width_; }
  Integer Height() const { return height_; }
  void SetLeft(Integer value) { SetBounds(value, top_, width_, height_); }
  void SetTop(Integer value) { SetBounds(left_, value, width_, height_); }
  void SetWidth(Integer value) { SetBounds(left_, top_, value, height_); }
  void SetHeight(Integer value) { SetBounds(left_, top_, width_, value); }
  // Moves and sizes in one step; the parent realigns its children and the
  // control gets WM_SIZE (windowed) or Resize (graphic) when its size changed.
  virtual void SetBounds(Integer left, Integer top, Integer width, Integer height);
  TRect BoundsRect() const { return Bounds(left_, top_, width_, height_); }
  void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }

  // The client area: (0, 0, ClientWidth, ClientHeight). Forms leave out their
  // frame; scroll boxes their border and scroll bars.
  virtual TRect ClientRect() const;
  Integer ClientWidth() const { return ClientRect().Width(); }
  Integer ClientHeight() const { return ClientRect().Height(); }
  void SetClientWidth(Integer value);
  void SetClientHeight(Integer value);
  // Where the client area starts inside the bounds (a form's frame, a
  // border drawn outside the client area); (0, 0) for most controls.
  virtual TPoint ClientOffset() const { return {}; }
  // Screen position of the client area's top-left corner. A control without
  // parent stands at (Left, Top) of the screen.
  TPoint ClientOrigin() const;
  TPoint ClientToScreen(const TPoint& point) const;
  TPoint ScreenToClient(const TPoint& point) const;

  TWinControl* Parent() const { return parent_; }
  // Takes the control out of its old parent's children and appends it to
  // the new parent's (on top). Raises EInvalidOperation for a parent that is
  // this control or one of its children.
  virtual void SetParent(TWinControl* parent);

  TAlign Align() const { return align_; }
  void SetAlign(TAlign value);
  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible, or in design state (where hidden controls are still shown).
  bool IsShownAsChild() const;
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool value);

  TColor Color() const { return color_; }
  void SetColor(TColor value);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool value);
  TFont* Font() const { return font_.get(); }
  void SetFont(TFont* value) { font_->Assign(value); }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool value);

  // Caption and Text are the same value; controls whose text lives in a
  // native widget override GetText/SetText.
  std::string Caption() const { return GetText(); }
  void SetCaption(const std::string& value) { SetText(value); }
  std::string Text() const { return GetText(); }
  virtual std::string GetText() const { return text_; }
  // Stores the text and sends CM_TEXTCHANGED when it changed.
  virtual void SetText(const std::string& value);

  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& value);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool value);
  bool ParentShowHint() const { return parentShowHint_; }
  void SetParentShowHint(bool value);
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor value);

  // The control's popup menu (TPopupMenu of the menu unit); the reference is
  // cleared when the menu goes.
  template <typename Menu = TPopupMenu>
  Menu* PopupMenu() const {
    return static_cast<Menu*>(popupMenu_);
  }
  template <typename Menu = TPopupMenu>
  void SetPopupMenu(Menu* menu) {
    SetPopupMenuComponent(menu);
  }
  TComponent* PopupMenuComponent() const { return popupMenu_; }
  // Raises EInvalidOperation for a component that is not a TPopupMenu.
  void SetPopupMenuComponent(TComponent* menu);

  TControlStyle ControlStyle() const { return controlStyle_; }
  void SetControlStyle(TControlStyle value) { controlStyle_ = value; }
  TControlState ControlState() const { return controlState_; }
  void SetControlState(TControlState value) { controlState_ = value; }

  // Drag and drop (see drag_drop.h).
  TDragMode DragMode() const { return dragMode_; }
  void SetDragMode(TDragMode value) { dragMode_ = value; }
  TCursor DragCursor() const { return dragCursor_; }
  void SetDragCursor(TCursor value) { dragCursor_ = value; }
  // Starts dragging this control: at once, or when the mouse has moved
  // `threshold` pixels (-1: the default of 5) with the left button held.
  void BeginDrag(bool immediate, Integer threshold = -1);
  // Ends the drag of this control, dropping on the current target when `drop`.
  void EndDrag(bool drop);
  bool Dragging() const;

  // Z-order among the parent's children.
  void BringToFront();
  void SendToBack();

  // Marks the control for painting; Update paints what is marked at once;
  // Repaint does both. Without a window there is nothing to paint on.
  virtual void Invalidate();
  virtual void Update();
  void Repaint();
  void Refresh() { Repaint(); }

  // Sends a message to this control now and returns its result.
  LRESULT Perform(Cardinal msg, WPARAM wParam = 0, LPARAM lParam = 0);
  // The message entry; see the head of this file.
  virtual void WndProc(TMessage& message);
  // The standard message handlers.
  virtual void Dispatch(TMessage& message);
  // Messages nobody handled; the base does nothing.
  virtual void DefaultHandler(TMessage& message) {}

  // A number that no other control of this run has; messages posted to a
  // control are delivered only while a control with that number lives.
  std::uint64_t InstanceId() const { return instanceId_; }

  // Streaming: controls are written as children of their parent.
  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  // A parent that is not a windowed control is ignored.
  void SetParentComponent(TComponent* parent) override;
  void SetName(const std::string& name) override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;
  TStartDragEvent OnStartDrag;
  TEndDragEvent OnEndDrag;
  TNotifyEvent OnResize;

  // Runs OnClick (a button also sets its form's ModalResult here).
  virtual void Click();
  virtual void DblClick();

 protected:
  // For the controls that publish Transparent: transparent is the style
  // without csOpaque; a change repaints.
  bool TransparentStyle() const { return !controlStyle_.Contains(csOpaque); }
  void SetTransparentStyle(bool value);

  virtual void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y);
  virtual void MouseMove(TShiftState shift, Integer x, Integer y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y);
  // After the size changed: OnResize.
  virtual void Resize();
  // Drag and drop as the target: DragOver decides whether a drop is
  // accepted (OnDragOver; false without a handler), DragDrop runs OnDragDrop.
  virtual void DragOver(TObject* source, Integer x, Integer y, TDragState state, bool& accept);
  virtual void DragDrop(TObject* source, Integer x, Integer y);
  // As the source: OnStartDrag may supply a drag object; OnEndDrag at the end.
  virtual void DoStartDrag(TDragObject*& dragObject);
  virtual void DoEndDrag(TObject* target, Integer x, Integer y);

  // Reacts to a change of the named aspect; windowed controls also update
  // their widget.
  virtual void FontChanged();
  virtual void ColorChanged();
  virtual void TextChanged();
  virtual void VisibleChanged();
  virtual void EnabledChanged();
  virtual void CursorChanged();
  virtual void HintChanged();
  // The text as SetText stored it, without a copy; for controls whose text
  // does not live in a native widget.
  const std::string& StoredText() const { return text_; }
  // Stores the text without CM_TEXTCHANGED, for a control whose text is a
  // field of its own that it reacts to itself.
  void StoreText(const std::string& value) { text_ = value; }
  // Whether the parent must realign when this control changes.
  void RequestAlign();
  // After SetBounds changed the bounds: the base runs Resize when the size
  // changed; windowed controls move their widget and send WM_SIZE.
  virtual void BoundsChanged(bool sizeChanged);
  // Handles the mouse messages for this control (clicks, capture, events).
  void HandleMouseMessage(TMessage& message);
  // Whether a mouse or key message goes to the designer instead.
  bool RouteToDesigner(TMessage& message);

 private:
  friend class TWinControl;
  friend class TDragManager;
  void ParentFontChanged();
  void ParentColorChanged();
  void ParentShowHintChanged();
  void FontObjectChanged();
  void HandleDragMessage(TMessage& message);

  Integer left_ = 0;
  Integer top_ = 0;
  Integer width_ = 0;
  Integer height_ = 0;
  TWinControl* parent_ = nullptr;
  TAlign align_ = alNone;
  bool visible_ = true;
  bool enabled_ = true;
  TColor color_ = clWindow;
  bool parentColor_ = true;
  std::unique_ptr<TFont> font_;
  bool parentFont_ = true;
  bool takingParentFont_ = false;
  std::string text_;
  std::string hint_;
  bool showHint_ = false;
  bool parentShowHint_ = true;
  TCursor cursor_ = crDefault;
  TComponent* popupMenu_ = nullptr;
  TControlStyle controlStyle_{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  TControlState controlState_;
  TDragMode dragMode_ = dmManual;
  TCursor dragCursor_ = crDrag;
  std::uint64_t instanceId_;
};

// Shows a control's popup menu at a screen point after a right click; the
// menu unit installs it.
using TPopupMenuHandler = std::function<void(TComponent* menu, TControl* control, TPoint screenPoint)>;
void SetPopupMenuHandler(TPopupMenuHandler handler);

// The form the control sits on (the topmost parent when it is a form), or null.
TForm* GetParentForm(const TControl* control);
