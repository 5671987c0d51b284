/*
 * Carries out what the controls share: bounds, the parent link, appearance properties, mouse
 * events and dragging. Most appearance setters compare, store the value and send the control a CM_
 * message through Perform; WndProc and Dispatch turn it into a virtual hook such as FontChanged,
 * which a subclass can override. Mouse messages take the same path and end in the On... events,
 * unless a form designer takes them first. Colour, font and ShowHint can follow the parent, each
 * by a flag that setting an own value clears. Repainting and alignment are requests to the parent,
 * so without a parent they do nothing here.
 */
#include "platform/controls/control.h"

#include <algorithm>

#include "platform/controls/design_routing.h"
#include "platform/controls/designer.h"
#include "platform/controls/drag_drop.h"
#include "platform/controls/drag_manager.h"
#include "platform/controls/form.h"
#include "platform/controls/input_state.h"
#include "platform/controls/live_controls.h"
#include "platform/controls/win_control.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/flag_scope.h"

namespace {

// A function-local static is built on first use, so SetPopupMenuHandler works even during another
// file's static initialization. The handler starts empty, and a right click tests for that before
// calling it.
TPopupMenuHandler& PopupHandler() {
  static TPopupMenuHandler handler;
  return handler;
}

// Starts at the class itself and climbs to the root. Comparing names lets this code recognise a
// class without including its header; a null class gives false.
bool ClassIsOrInherits(TClass cls, std::string_view name) {
  for (; cls != nullptr; cls = cls->Parent())
    if (cls->Name() == name) return true;
  return false;
}

bool IsMouseMessage(Cardinal msg) { return msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST; }
bool IsKeyMessage(Cardinal msg) { return msg >= WM_KEYFIRST && msg <= WM_KEYLAST; }

}  // namespace

void SetPopupMenuHandler(TPopupMenuHandler handler) { PopupHandler() = std::move(handler); }

namespace folian::controls {
// One flag for the whole program, handed out by reference. RouteToDesigner only sets it to true,
// so a caller that wants to know about one message has to clear it before sending.
bool& DesignerConsumedMessage() {
  static bool consumed = false;
  return consumed;
}
}  // namespace folian::controls

TControl::TControl(TComponent* owner)
    : TComponent(owner), font_(std::make_unique<TFont>()), instanceId_(folian::controls::RegisterLiveControl(this)) {
  // Edits made inside the font object, not just SetFont-like calls, reach the control this way.
  // The callback holds a bare this, which works because the control owns the font.
  font_->OnChange = [this](TObject*) { FontObjectChanged(); };
}

TControl::~TControl() {
  folian::controls::UnregisterLiveControl(instanceId_);
  // Deleted without Free: the links still have to go.
  if (parent_ != nullptr) parent_->RemoveControl(this);
  // A captured control that is gone would otherwise still be named as the target of mouse input.
  if (GetCaptureControl() == this) SetCaptureControl(nullptr);
}

void TControl::DefineClass(TPropertyBuilder<TControl>& p) {
  p.Property("Left", &TControl::Left, &TControl::SetLeft);
  p.Property("Top", &TControl::Top, &TControl::SetTop);
  p.Property("Width", &TControl::Width, &TControl::SetWidth);
  p.Property("Height", &TControl::Height, &TControl::SetHeight);
  p.Property("Align", &TControl::Align, &TControl::SetAlign).Default(alNone);
  // Color is stored only when it is the control's own. Storing an inherited one would, on reading
  // back, go through SetColor and cut the tie to the parent. Font and ShowHint follow the same
  // rule.
  p.Property("Color", &TControl::Color, &TControl::SetColor).Idents("TColor").Stored([](const TControl& c) {
    return !c.ParentColor();
  });
  p.Property("Cursor", &TControl::Cursor, &TControl::SetCursor).Idents("TCursor").Default(crDefault);
  p.Property("DragCursor", &TControl::DragCursor, &TControl::SetDragCursor).Idents("TCursor").Default(crDrag);
  p.Property("DragMode", &TControl::DragMode, &TControl::SetDragMode).Default(dmManual);
  p.Property("Enabled", &TControl::Enabled, &TControl::SetEnabled).Default(true);
  p.Property("Font", &TControl::Font).Stored([](const TControl& c) { return !c.ParentFont(); });
  p.Property("Hint", &TControl::Hint, &TControl::SetHint);
  p.Property("ParentColor", &TControl::ParentColor, &TControl::SetParentColor).Default(true);
  p.Property("ParentFont", &TControl::ParentFont, &TControl::SetParentFont).Default(true);
  p.Property("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint).Default(true);
  p.Property("PopupMenu", &TControl::PopupMenuComponent, &TControl::SetPopupMenuComponent);
  p.Property("ShowHint", &TControl::ShowHint, &TControl::SetShowHint).Stored([](const TControl& c) {
    return !c.ParentShowHint();
  });
  p.Property("Visible", &TControl::Visible, &TControl::SetVisible).Default(true);
  p.Property("OnClick", &TControl::OnClick);
  p.Property("OnDblClick", &TControl::OnDblClick);
  p.Property("OnDragDrop", &TControl::OnDragDrop);
  p.Property("OnDragOver", &TControl::OnDragOver);
  p.Property("OnEndDrag", &TControl::OnEndDrag);
  p.Property("OnMouseDown", &TControl::OnMouseDown);
  p.Property("OnMouseMove", &TControl::OnMouseMove);
  p.Property("OnMouseUp", &TControl::OnMouseUp);
  p.Property("OnStartDrag", &TControl::OnStartDrag);
}

// Drops the links from the drag, the mouse capture and the parent before destruction starts. The
// destructor repeats the last two for a control deleted directly, but not the drag step.
void TControl::BeforeDestruction() {
  TComponent::BeforeDestruction();
  folian::controls::DragControlGone(this);
  if (GetCaptureControl() == this) SetCaptureControl(nullptr);
  if (parent_ != nullptr) parent_->RemoveControl(this);
}

// ---------------------------------------------------------------------------
// Bounds

void TControl::SetBounds(Integer left, Integer top, Integer width, Integer height) {
  // Clamping comes before the comparison, so a call whose limited values equal the current bounds
  // is a no-op.
  const auto safe = [](Integer value) { return std::clamp(value, -kMaxControlCoordinate, kMaxControlCoordinate); };
  left = safe(left);
  top = safe(top);
  width = safe(width);
  height = safe(height);
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  bool sizeChanged = width != width_ || height != height_;
  // The first Invalidate marks the old rectangle, the second the new one, so both the uncovered
  // and the covered area get painted. Alignment runs in between and may move the control again;
  // the second call uses whatever bounds it leaves.
  Invalidate();
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  RequestAlign();
  Invalidate();
  BoundsChanged(sizeChanged);
}

// While the control is loading, size changes run no Resize, so OnResize does not see a half-read
// control.
void TControl::BoundsChanged(bool sizeChanged) {
  if (sizeChanged && !ComponentState().Contains(csLoading)) Resize();
}

TRect TControl::ClientRect() const { return {0, 0, width_, height_}; }

// Width minus ClientWidth is what the frame takes. With a width of 200 and a client width of 196,
// asking for 100 sets the width to 104.
void TControl::SetClientWidth(Integer value) { SetWidth(width_ - ClientWidth() + value); }
void TControl::SetClientHeight(Integer value) { SetHeight(height_ - ClientHeight() + value); }

// Recurses up the parents, adding each one's position and client offset. With a parent origin of
// (100, 50), Left 10, Top 20 and an offset of (2, 2), the result is (112, 72).
TPoint TControl::ClientOrigin() const {
  TPoint origin = parent_ != nullptr ? parent_->ClientOrigin() : TPoint{};
  TPoint offset = ClientOffset();
  return {origin.X + left_ + offset.X, origin.Y + top_ + offset.Y};
}

TPoint TControl::ClientToScreen(const TPoint& point) const {
  TPoint origin = ClientOrigin();
  return {point.X + origin.X, point.Y + origin.Y};
}

TPoint TControl::ScreenToClient(const TPoint& point) const {
  TPoint origin = ClientOrigin();
  return {point.X - origin.X, point.Y - origin.Y};
}

void TControl::RequestAlign() {
  if (parent_ != nullptr) parent_->AlignControl(this);
}

// ---------------------------------------------------------------------------
// Parent and z-order

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  // Climbs from the new parent to the root. Meeting this control there would close a loop and make
  // walks such as ClientOrigin endless. The check precedes any change, so a throw leaves the old
  // parent in place.
  for (const TControl* p = parent; p != nullptr; p = p->parent_)
    if (p == this) throw EInvalidOperation("A control cannot have itself as its parent");
  if (parent_ != nullptr) parent_->RemoveControl(this);
  if (parent != nullptr) {
    parent->InsertControl(this);
    // These read parent_, so they must follow InsertControl. With a null parent the control keeps
    // the values it last inherited.
    if (parentFont_) ParentFontChanged();
    if (parentColor_) ParentColorChanged();
    if (parentShowHint_) ParentShowHintChanged();
  }
}

TComponent* TControl::GetParentComponent() const { return parent_; }

// A component that is no TWinControl is ignored, and so is null: this call cannot detach a
// control, while SetParent(nullptr) can.
void TControl::SetParentComponent(TComponent* parent) {
  if (auto* windowed = dynamic_cast<TWinControl*>(parent)) SetParent(windowed);
}

// The highest child index is the front of the z-order and 0 the back.
void TControl::BringToFront() {
  if (parent_ != nullptr) parent_->SetChildOrder(this, parent_->ControlCount() - 1);
}

void TControl::SendToBack() {
  if (parent_ != nullptr) parent_->SetChildOrder(this, 0);
}

// ---------------------------------------------------------------------------
// Appearance

void TControl::SetAlign(TAlign value) {
  if (value == align_) return;
  align_ = value;
  RequestAlign();
}

void TControl::SetVisible(bool value) {
  if (value == visible_) return;
  // Must come before visible_ changes: Invalidate skips hidden controls, so after hiding the old
  // area would not be marked.
  Invalidate();
  visible_ = value;
  Perform(CM_VISIBLECHANGED, value ? 1 : 0);
}

// At design time a hidden control still shows, so that it can be selected, unless its style has
// csNoDesignVisible.
bool TControl::IsShownAsChild() const {
  return visible_ || (ComponentState().Contains(csDesigning) && !controlStyle_.Contains(csNoDesignVisible));
}

void TControl::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  Perform(CM_ENABLEDCHANGED);
}

void TControl::SetColor(TColor value) {
  // Cleared before the equality test: setting the very colour the control now inherits still pins
  // it, and later changes of the parent's colour pass it by.
  parentColor_ = false;
  if (value == color_) return;
  color_ = value;
  Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool value) {
  if (value == parentColor_) return;
  parentColor_ = value;
  if (value) ParentColorChanged();
}

// Writes color_ directly because SetColor would clear parentColor_. The equality test also stops
// needless change messages.
void TControl::ParentColorChanged() {
  if (!parentColor_ || parent_ == nullptr || parent_->Color() == color_) return;
  color_ = parent_->Color();
  Perform(CM_COLORCHANGED);
}

void TControl::SetParentFont(bool value) {
  if (value == parentFont_) return;
  parentFont_ = value;
  if (value) ParentFontChanged();
}

// Runs on each change of the font object. A change made while the parent's font is being copied
// keeps ParentFont; any other makes the font the control's own.
void TControl::FontObjectChanged() {
  if (!takingParentFont_) parentFont_ = false;
  Perform(CM_FONTCHANGED);
}

void TControl::ParentFontChanged() {
  if (!parentFont_ || parent_ == nullptr) return;
  // Keeps takingParentFont_ set during Assign, whose change callback lands in FontObjectChanged.
  // Without it, taking the parent's font would at once turn ParentFont off.
  TFlagScope taking(takingParentFont_);
  font_->Assign(parent_->Font());
}

void TControl::SetText(const std::string& value) {
  if (value == text_) return;
  text_ = value;
  Perform(CM_TEXTCHANGED);
}

void TControl::SetHint(const std::string& value) {
  if (value == hint_) return;
  hint_ = value;
  // Hint and ShowHint share this message, so HintChanged has to cope with a change of either.
  Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetShowHint(bool value) {
  parentShowHint_ = false;
  if (value == showHint_) return;
  showHint_ = value;
  Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetParentShowHint(bool value) {
  if (value == parentShowHint_) return;
  parentShowHint_ = value;
  if (value) ParentShowHintChanged();
}

void TControl::ParentShowHintChanged() {
  if (!parentShowHint_ || parent_ == nullptr || parent_->ShowHint() == showHint_) return;
  showHint_ = parent_->ShowHint();
  Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetCursor(TCursor value) {
  if (value == cursor_) return;
  cursor_ = value;
  Perform(CM_CURSORCHANGED);
}

void TControl::SetPopupMenuComponent(TComponent* menu) {
  if (menu == popupMenu_) return;
  // Checked before anything is stored, so a wrong component leaves the old menu in place. Classes
  // derived from TPopupMenu pass too.
  if (menu != nullptr && !ClassIsOrInherits(menu->ClassType(), "TPopupMenu"))
    throw EInvalidOperation(menu->Name() + " is not a popup menu");
  popupMenu_ = menu;
  // Asks the menu to announce its end, upon which Notification clears popupMenu_. A notice from a
  // menu replaced earlier does no harm, as Notification compares it with the current one.
  if (menu != nullptr) menu->FreeNotification(this);
}

void TControl::FontChanged() { Invalidate(); }
void TControl::ColorChanged() { Invalidate(); }
void TControl::TextChanged() { Invalidate(); }
void TControl::VisibleChanged() { RequestAlign(); }
void TControl::EnabledChanged() { Invalidate(); }
void TControl::CursorChanged() {}
void TControl::HintChanged() {}

// Transparency has no field set here: it is the absence of csOpaque from the style.
void TControl::SetTransparentStyle(bool value) {
  if (value == TransparentStyle()) return;
  if (value)
    controlStyle_.Exclude(csOpaque);
  else
    controlStyle_.Include(csOpaque);
  Invalidate();
}

void TControl::Invalidate() {
  if (parent_ != nullptr && IsShownAsChild()) parent_->InvalidateRect(BoundsRect());
}

void TControl::Update() {
  if (parent_ != nullptr) parent_->Update();
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

// ---------------------------------------------------------------------------
// Component hooks

void TControl::SetName(const std::string& name) {
  // Decided before the rename, since it compares the old name with the text. Renaming Button1 to
  // SaveButton changes a text of "Button1" but leaves "Store" alone. During loading, of the
  // control or its owner, the text is not touched.
  bool captionFollows = controlStyle_.Contains(csSetCaption) && !ComponentState().Contains(csLoading) &&
                        Name() == GetText() &&
                        (Owner() == nullptr || !Owner()->ComponentState().Contains(csLoading));
  TComponent::SetName(name);
  if (captionFollows) SetText(name);
}

void TControl::Loaded() {
  TComponent::Loaded();
  if (parent_ != nullptr) {
    // Inherited values are taken again here, because the parent may have received its own after
    // this control was put into it.
    if (parentFont_) ParentFontChanged();
    if (parentColor_) ParentColorChanged();
    if (parentShowHint_) ParentShowHintChanged();
  }
}

void TControl::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == opRemove && component == popupMenu_) popupMenu_ = nullptr;
}

// ---------------------------------------------------------------------------
// Messages

LRESULT TControl::Perform(Cardinal msg, WPARAM wParam, LPARAM lParam) {
  // The message is handled synchronously, and Result is 0 unless a handler sets it.
  TMessage message{msg, wParam, lParam, 0};
  WndProc(message);
  return message.Result;
}

// Only mouse and key messages at design time are offered to the designer; CM_ messages go on to
// Dispatch, so property changes still take effect. True means the message is used up and WndProc
// must stop.
bool TControl::RouteToDesigner(TMessage& message) {
  if (!ComponentState().Contains(csDesigning)) return false;
  if (!IsMouseMessage(message.Msg) && !IsKeyMessage(message.Msg)) return false;
  TForm* form = GetParentForm(this);
  if (form == nullptr || form->Designer() == nullptr) return false;
  if (!form->Designer()->IsDesignMsg(this, message)) return false;
  folian::controls::DesignerConsumedMessage() = true;
  return true;
}

void TControl::WndProc(TMessage& message) {
  if (RouteToDesigner(message)) return;
  Dispatch(message);
}

void TControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_FONTCHANGED:
      FontChanged();
      return;
    case CM_PARENTFONTCHANGED:
      ParentFontChanged();
      return;
    case CM_COLORCHANGED:
      ColorChanged();
      return;
    case CM_PARENTCOLORCHANGED:
      ParentColorChanged();
      return;
    case CM_TEXTCHANGED:
      TextChanged();
      return;
    case CM_VISIBLECHANGED:
      VisibleChanged();
      return;
    case CM_ENABLEDCHANGED:
      EnabledChanged();
      return;
    case CM_CURSORCHANGED:
      CursorChanged();
      return;
    case CM_SHOWHINTCHANGED:
      HintChanged();
      return;
    case CM_PARENTSHOWHINTCHANGED:
      ParentShowHintChanged();
      return;
    case CM_DRAG:
      HandleDragMessage(message);
      return;
    default:
      break;
  }
  // The wheel message is kept out because its position is in screen coordinates, while
  // HandleMouseMessage reads client coordinates. It goes to DefaultHandler.
  if (IsMouseMessage(message.Msg) && message.Msg != WM_MOUSEWHEEL) {
    HandleMouseMessage(message);
    return;
  }
  DefaultHandler(message);
}

void TControl::HandleMouseMessage(TMessage& message) {
  const Integer x = MessageX(message.LParam), y = MessageY(message.LParam);
  TShiftState shift = KeysToShiftState(message.WParam);
  auto press = [&](TMouseButton button, bool doubleClick) {
    if (doubleClick) shift.Include(ssDouble);
    MouseDown(button, shift, x, y);
  };
  switch (message.Msg) {
    case WM_MOUSEMOVE:
      MouseMove(shift, x, y);
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      bool doubleClick = message.Msg == WM_LBUTTONDBLCLK;
      // With automatic dragging the press starts a drag and nothing else: no capture, no pending
      // click, no OnMouseDown. The second press of a double click goes on below.
      if (!doubleClick && dragMode_ == dmAutomatic && !ComponentState().Contains(csDesigning)) {
        BeginDrag(true);
        return;
      }
      // Capture brings the release here even when the mouse has left the control, and csClicked
      // remembers that the press began here. A double click sets it too, so the full run is Click,
      // DblClick, Click.
      if (controlStyle_.Contains(csCaptureMouse)) SetCaptureControl(this);
      if (controlStyle_.Contains(csClickEvents)) controlState_.Include(csClicked);
      if (doubleClick && controlStyle_.Contains(csDoubleClicks)) DblClick();
      press(mbLeft, doubleClick);
      break;
    }
    case WM_LBUTTONUP: {
      // Capture and csClicked are both cleared before Click, so a handler that shows a window or
      // causes further mouse messages does not start from a stale press.
      if (GetCaptureControl() == this) SetCaptureControl(nullptr);
      bool clicked = controlState_.Contains(csClicked);
      controlState_.Exclude(csClicked);
      // Releasing outside cancels the click but not MouseUp: on a control 75 wide, a release at x
      // = 80 runs OnMouseUp alone.
      if (clicked && PtInRect(ClientRect(), {x, y})) Click();
      MouseUp(mbLeft, shift, x, y);
      break;
    }
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      press(mbRight, message.Msg == WM_RBUTTONDBLCLK);
      break;
    case WM_RBUTTONUP:
      MouseUp(mbRight, shift, x, y);
      // The menu comes after OnMouseUp and needs both a menu and an installed handler. The handler
      // gets the position in screen coordinates.
      if (popupMenu_ != nullptr && PopupHandler()) PopupHandler()(popupMenu_, this, ClientToScreen({x, y}));
      break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      press(mbMiddle, message.Msg == WM_MBUTTONDBLCLK);
      break;
    case WM_MBUTTONUP:
      MouseUp(mbMiddle, shift, x, y);
      break;
    default:
      DefaultHandler(message);
      break;
  }
}

void TControl::HandleDragMessage(TMessage& message) {
  using namespace folian::controls;
  // LParam carries a pointer to the sender's record, which is used only during this call. Its
  // position is on the screen and is converted for the events.
  auto* rec = reinterpret_cast<TDragRec*>(message.LParam);
  if (rec == nullptr) return;
  TPoint p = ScreenToClient(rec->screenPos);
  switch (message.WParam) {
    case dmDragEnter:
    case dmDragLeave:
    case dmDragMove: {
      TDragState state = message.WParam == dmDragEnter ? dsDragEnter
                         : message.WParam == dmDragLeave ? dsDragLeave
                                                         : dsDragMove;
      bool accept = false;
      DragOver(rec->source, p.X, p.Y, state, accept);
      // The sender learns through Result whether a drop would be accepted here.
      message.Result = accept ? 1 : 0;
      break;
    }
    case dmDragDrop:
      DragDrop(rec->source, p.X, p.Y);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------------------
// Events

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, Integer x, Integer y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::Resize() {
  if (OnResize) OnResize(this);
}

void TControl::DragOver(TObject* source, Integer x, Integer y, TDragState state, bool& accept) {
  // Without a handler the control refuses. With one, accept starts as true, so a handler that does
  // nothing accepts and one that refuses must set it to false.
  accept = false;
  if (!OnDragOver) return;
  accept = true;
  OnDragOver(this, source, x, y, state, accept);
}

void TControl::DragDrop(TObject* source, Integer x, Integer y) {
  if (OnDragDrop) OnDragDrop(this, source, x, y);
}

// The object is passed by reference so that the OnStartDrag handler can put its own in place.
void TControl::DoStartDrag(TDragObject*& dragObject) {
  if (OnStartDrag) OnStartDrag(this, dragObject);
}

void TControl::DoEndDrag(TObject* target, Integer x, Integer y) {
  if (OnEndDrag) OnEndDrag(this, target, x, y);
}

void TControl::BeginDrag(bool immediate, Integer threshold) {
  folian::controls::StartDrag(this, immediate, threshold);
}

// Ignored unless this control is the source, so one control cannot end another's drag.
void TControl::EndDrag(bool drop) {
  if (DragSourceControl() == this) DragFinish(drop);
}

bool TControl::Dragging() const { return DragActive() && DragSourceControl() == this; }
