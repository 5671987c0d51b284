/*
 * Keeps a tree of controls in step with the Qt widgets that show it, and passes window messages
 * through that tree. The child list and the properties are the lasting state; a widget is made
 * from them when the control shows or its handle is needed, and it can be destroyed and made
 * again. Mouse messages reach WndProc, which offers them to graphic children first. Dispatch
 * handles size, paint, key and focus messages itself; for property changes it lets the base class
 * act first, then updates the widget or tells the children. A parent's widget must exist before
 * its children's are made.
 */
#include "platform/controls/win_control.h"

#include <algorithm>

#include "platform/controls/drag_manager.h"
#include "platform/controls/form.h"
#include "platform/controls/input_state.h"
#include "platform/controls/qt_widget_host.h"
#include "platform/controls/window_overlay.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/flag_scope.h"

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  // Children go with their parent, whoever owns them; nothing realigns now.
  ++alignLevel_;
  // Freeing a child may already take it off the list, so the last entry is read afresh each round.
  // The pop covers a child that is still listed, and so each round shortens the list.
  while (!controls_.empty()) {
    TControl* child = controls_.back();
    child->Free();
    if (!controls_.empty() && controls_.back() == child) controls_.pop_back();
  }
  // In a destructor the DestroyWnd called from here is this class's empty one, since the subclass
  // part is already gone. A subclass whose DestroyWnd must run has to call DestroyHandle in its
  // own destructor.
  DestroyHandle();
  folian::controls::DropWindowOverlay(this);
}

void TWinControl::DefineClass(TPropertyBuilder<TWinControl>& p) {
  p.Property("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder).Default(-1);
  p.Property("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop).Default(false);
  p.Property("OnEnter", &TWinControl::OnEnter);
  p.Property("OnExit", &TWinControl::OnExit);
  p.Property("OnKeyDown", &TWinControl::OnKeyDown);
  p.Property("OnKeyPress", &TWinControl::OnKeyPress);
  p.Property("OnKeyUp", &TWinControl::OnKeyUp);
}

// ---------------------------------------------------------------------------
// Children

TControl* TWinControl::Controls(Integer index) const {
  if (index < 0 || index >= ControlCount())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return controls_[static_cast<std::size_t>(index)];
}

// Climbs from the control to the root, so a control contains itself, and null is contained
// nowhere.
bool TWinControl::ContainsControl(const TControl* control) const {
  for (const TControl* c = control; c != nullptr; c = c->Parent())
    if (c == this) return true;
  return false;
}

void TWinControl::InsertControl(TControl* control) {
  // The end of the list is the front of the z-order, so a new child starts on top of its siblings.
  controls_.push_back(control);
  control->parent_ = this;
  if (auto* windowed = dynamic_cast<TWinControl*>(control)) tabList_.push_back(windowed);
  AlignControl(control);
  control->Invalidate();
}

void TWinControl::RemoveControl(TControl* control) {
  auto it = std::find(controls_.begin(), controls_.end(), control);
  if (it == controls_.end()) return;
  // Must come while parent_ is still set: a graphic child has no window and its place is repainted
  // through the parent.
  control->Invalidate();
  if (TForm* form = GetParentForm(this)) form->ControlRemoved(control);
  // The capture is also dropped when a descendant of the removed control holds it; otherwise mouse
  // input would stay tied to a control that has left this tree.
  TControl* capture = GetCaptureControl();
  if (capture != nullptr && (capture == control || (dynamic_cast<TWinControl*>(control) != nullptr &&
                                                    static_cast<TWinControl*>(control)->ContainsControl(capture))))
    SetCaptureControl(nullptr);
  controls_.erase(it);
  tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), control), tabList_.end());
  control->parent_ = nullptr;
  if (!ComponentState().Contains(csDestroying)) Realign();
}

void TWinControl::SetChildOrder(TComponent* child, int order) {
  auto* control = dynamic_cast<TControl*>(child);
  auto it = std::find(controls_.begin(), controls_.end(), control);
  if (it == controls_.end()) return;
  controls_.erase(it);
  // Clamped after the erase, so the count is without the moved child. Of three children, order 5
  // becomes 2, which puts the child at the end, in front.
  order = std::clamp(order, 0, ControlCount());
  controls_.insert(controls_.begin() + order, control);
  if (auto* windowed = dynamic_cast<TWinControl*>(control); windowed != nullptr && windowed->HandleAllocated()) {
    // Widgets keep the same stacking among themselves.
    for (TControl* c : controls_)
      if (auto* w = dynamic_cast<TWinControl*>(c); w != nullptr && w->HandleAllocated()) w->host_->Widget()->raise();
  }
  control->Invalidate();
}

// Windowed children are searched before graphic ones because their widgets cover what is painted
// on the parent. Both searches run from the end of the list, where the front child is.
TControl* TWinControl::ControlAtPos(const TPoint& pos, bool allowDisabled, bool allowWinControls) const {
  auto hit = [&](TControl* c) {
    return c->IsShownAsChild() && (allowDisabled || c->Enabled()) && PtInRect(c->BoundsRect(), pos);
  };
  if (allowWinControls)
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
      if (dynamic_cast<TWinControl*>(*it) != nullptr && hit(*it)) return *it;
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
    if (dynamic_cast<TWinControl*>(*it) == nullptr && hit(*it)) return *it;
  return nullptr;
}

void TWinControl::Broadcast(TMessage& message) {
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    controls_[i]->WndProc(message);
    if (message.Result != 0) return;
  }
}

void TWinControl::NotifyControls(Cardinal msg) {
  TMessage message{msg, 0, 0, 0};
  // A handler may add or remove children: index, don't iterate.
  for (std::size_t i = 0; i < controls_.size(); ++i) controls_[i]->WndProc(message);
}

void TWinControl::GetChildren(const TGetChildProc& proc, TComponent* root) {
  // Works on a copy, so proc may change the child list. Children that root does not own are left
  // out.
  for (TControl* control : std::vector<TControl*>(controls_))
    if (control->Owner() == root) proc(control);
}

void TWinControl::ScrollBy(Integer dx, Integer dy) {
  if (dx == 0 && dy == 0) return;
  // Alignment is held off while the children move, and the pending flag is cleared before
  // EnableAlign, so that the move is not undone by a new layout.
  DisableAlign();
  for (TControl* control : std::vector<TControl*>(controls_))
    control->SetBounds(control->Left() + dx, control->Top() + dy, control->Width(), control->Height());
  // Scrolling moves the view, not the layout.
  alignPending_ = false;
  EnableAlign();
  Invalidate();
}

// ---------------------------------------------------------------------------
// Window

HWND TWinControl::Handle() {
  HandleNeeded();
  // The handle is the control's own pointer, so it stays the same when the widget is destroyed and
  // remade. A non-null handle therefore does not prove that a widget exists; HandleAllocated tells
  // that.
  return this;
}

// A host whose widget is gone counts as no window, so HandleNeeded makes a new one.
bool TWinControl::HandleAllocated() const { return host_ != nullptr && host_->Widget() != nullptr; }

void TWinControl::HandleNeeded() {
  if (!HandleAllocated()) CreateHandle();
}

void TWinControl::CreateParams(TCreateParams& params) {
  params.Caption = GetText();
  params.X = Left();
  params.Y = Top();
  params.Width = Width();
  params.Height = Height();
  params.WndParent = Parent();
  params.Style = WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  if (Parent() != nullptr) params.Style |= WS_CHILD;
  if (IsShownAsChild()) params.Style |= WS_VISIBLE;
  if (!Enabled()) params.Style |= WS_DISABLED;
  if (tabStop_) params.Style |= WS_TABSTOP;
}

QWidget* TWinControl::CreateWidget(QWidget* parentWidget, const TCreateParams&) {
  return new folian::controls::TControlSurface(*this, parentWidget);
}

void TWinControl::CreateHandle() {
  // The flag turns away a nested call, such as a CreateWidget override that asks for the handle
  // before host_ is set. A control being destroyed gets no new window.
  if (creatingHandle_ || ComponentState().Contains(csDestroying)) return;
  folian::controls::EnsureWidgetApplication();
  QWidget* parentWidget = nullptr;
  if (Parent() != nullptr) {
    Parent()->HandleNeeded();
    parentWidget = Parent()->host_ != nullptr ? Parent()->host_->Widget() : nullptr;
  }
  TCreateParams params;
  CreateParams(params);
  try {
    TFlagScope creating(creatingHandle_);
    host_.reset();
    host_ = std::make_unique<folian::controls::TWidgetHost>(*this, CreateWidget(parentWidget, params));
    // Property changes reach only a widget that exists, so everything set before now is carried
    // over here. CreateWnd follows, and its overrides find the widget already placed and filled
    // in.
    host_->SyncGeometry();
    host_->SyncEnabled();
    host_->SyncText();
    host_->SyncCursor();
    host_->SyncToolTip();
    host_->SyncUpdatesEnabled();
    CreateWnd();
  } catch (...) {
    // A failure leaves no half-made window behind, and the flag is released on leaving the scope,
    // so a later call can try again.
    host_.reset();
    throw;
  }
  // The children get their widgets before this one is made visible, so the window appears with its
  // contents in place.
  for (std::size_t i = 0; i < controls_.size(); ++i)
    if (auto* windowed = dynamic_cast<TWinControl*>(controls_[i])) windowed->UpdateShowing();
  host_->SyncVisible();
}

void TWinControl::CreateWnd() {}
void TWinControl::DestroyWnd() {}

// Goes through the children first, so each child's DestroyWnd runs while the parent's widget still
// lives; Qt deletes child widgets together with their parent.
void TWinControl::DestroyHandle() {
  for (TControl* control : controls_)
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) windowed->DestroyHandle();
  if (host_ == nullptr) return;
  if (host_->Widget() != nullptr) DestroyWnd();
  host_.reset();
}

// The climb ends at a control without a parent, which must be a visible top-level one. A plain
// control without a parent is therefore not showing, even when Visible is true.
bool TWinControl::Showing() const {
  if (Parent() != nullptr) return IsShownAsChild() && Parent()->Showing();
  return IsTopLevel() && Visible();
}

void TWinControl::UpdateShowing() {
  // CreateHandle updates the children itself, hence the return. A control that stops showing keeps
  // its widget and only has its visibility synced, so showing it again is cheap.
  if (Showing() && !HandleAllocated()) {
    CreateHandle();
    return;
  }
  if (!HandleAllocated()) return;
  host_->SyncVisible();
  for (std::size_t i = 0; i < controls_.size(); ++i)
    if (auto* windowed = dynamic_cast<TWinControl*>(controls_[i])) windowed->UpdateShowing();
}

void TWinControl::UpdateWidgetBounds() {
  if (HandleAllocated()) host_->SyncGeometry();
}

void TWinControl::BoundsChanged(bool sizeChanged) {
  UpdateWidgetBounds();
  // A mere move sends no WM_SIZE, so it neither realigns the children nor runs Resize.
  if (sizeChanged) Perform(WM_SIZE, SIZE_RESTORED, MakeLParam(ClientWidth(), ClientHeight()));
}

void TWinControl::SetParent(TWinControl* parent) {
  TControl::SetParent(parent);
  if (HandleAllocated()) {
    if (Parent() != nullptr && Parent()->HandleAllocated()) {
      // Qt hides a widget when its parent changes; the UpdateShowing call at the end brings it
      // back. When the new parent has no widget, or there is no parent, this one is destroyed, and
      // UpdateShowing makes a new one if the control is showing.
      host_->Widget()->setParent(Parent()->host_->Widget());
      host_->SyncGeometry();
    } else {
      DestroyHandle();
    }
  }
  UpdateShowing();
}

void TWinControl::Invalidate() {
  if (HandleAllocated()) host_->Widget()->update();
}

void TWinControl::InvalidateRect(const TRect& rect) {
  if (!HandleAllocated()) return;
  // The rectangle is in client coordinates but Qt wants widget coordinates. With an offset of (2,
  // 2), a rectangle at (10, 5) is updated at (12, 7).
  QPoint offset = host_->ClientOffsetInWidget();
  host_->Widget()->update(rect.Left + offset.x(), rect.Top + offset.y(), rect.Width(), rect.Height());
}

void TWinControl::Update() {
  // repaint draws at once, while the update call in Invalidate only queues a paint.
  if (HandleAllocated() && host_->Widget()->isVisible()) host_->Widget()->repaint();
}

void TWinControl::Loaded() {
  TControl::Loaded();
  Realign();
}

void TWinControl::WMSize(TMessage&) {
  // Realigning first lets a Resize handler see the children in their new places. While loading,
  // Resize is held back but the alignment still runs.
  Realign();
  if (!ComponentState().Contains(csLoading)) Resize();
}

// ---------------------------------------------------------------------------
// Messages

bool TWinControl::RoutesToChild(TMessage& message) {
  const TPoint pos{MessageX(message.LParam), MessageY(message.LParam)};
  TControl* target = nullptr;
  TControl* capture = GetCaptureControl();
  // A graphic child that holds the capture gets the message even when the pointer is outside it.
  // If this control holds the capture itself, no child is asked. Windowed children are not looked
  // for, since they receive input through their own widgets.
  if (capture != nullptr && capture->Parent() == this && dynamic_cast<TWinControl*>(capture) == nullptr)
    target = capture;
  else if (capture != this)
    target = ControlAtPos(pos, false);
  if (target == nullptr) return false;
  // The point is shifted into the child's coordinates: (60, 25) for a child at (50, 20) becomes
  // (10, 5). Under capture it can be negative.
  message.Result =
      target->Perform(message.Msg, message.WParam, MakeLParam(pos.X - target->Left(), pos.Y - target->Top()));
  return true;
}

void TWinControl::WndProc(TMessage& message) {
  // The wheel message is kept from the children because its position is in screen coordinates,
  // unlike the other mouse messages, and could not be matched against their bounds.
  if (message.Msg >= WM_MOUSEFIRST && message.Msg <= WM_MOUSELAST && message.Msg != WM_MOUSEWHEEL &&
      RoutesToChild(message))
    return;
  TControl::WndProc(message);
}

void TWinControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_SIZE:
      WMSize(message);
      return;
    case WM_PAINT:
      PaintHandler(reinterpret_cast<HDC>(message.WParam));
      return;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      // The order decides who gets a key: the form's shortcuts, then the key events, then the
      // dialog keys, then the default handling. Shortcuts are skipped at design time.
      Word key = static_cast<Word>(message.WParam);
      TShiftState shift = KeyDataToShiftState(message.LParam);
      TForm* form = GetParentForm(this);
      if (!ComponentState().Contains(csDesigning) && form != nullptr && form->IsShortCut(key, shift)) {
        message.Result = 1;
        return;
      }
      if (DoKeyDown(message)) {
        message.Result = 1;
        return;
      }
      // key still holds the key as it was pressed. A handler that swapped it for another changed
      // message.WParam, which is what DefaultHandler sees.
      if (form != nullptr && (key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE) &&
          form->Perform(CM_DIALOGKEY, key, message.LParam) != 0) {
        message.Result = 1;
        return;
      }
      DefaultHandler(message);
      return;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP:
      if (DoKeyUp(message))
        message.Result = 1;
      else
        DefaultHandler(message);
      return;
    case WM_CHAR:
    case WM_SYSCHAR:
      if (DoKeyPress(message)) {
        message.Result = 1;
        return;
      }
      // Alt with a letter: the accelerators of the form's captions.
      if (message.Msg == WM_SYSCHAR) {
        if (TForm* form = GetParentForm(this);
            form != nullptr && form->Perform(CM_DIALOGCHAR, message.WParam, message.LParam) != 0) {
          message.Result = 1;
          return;
        }
      }
      DefaultHandler(message);
      return;
    case WM_SETFOCUS:
      // A form that gets the focus itself is not recorded as its own focused control.
      if (TForm* form = GetParentForm(this); form != nullptr && form != this) form->SetFocusedControl(this);
      return;
    case CM_ENTER:
      DoEnter();
      return;
    case CM_EXIT:
      DoExit();
      return;
    case CM_DIALOGKEY:
    case CM_DIALOGCHAR:
      // Each windowed child broadcasts in turn, so the message goes down the tree depth first
      // until some control answers with a non-zero result.
      Broadcast(message);
      return;
    default:
      break;
  }
  // The base class acts first; the widget and the children are brought up to date after it.
  TControl::Dispatch(message);
  switch (message.Msg) {
    case CM_FONTCHANGED:
      NotifyControls(CM_PARENTFONTCHANGED);
      break;
    case CM_COLORCHANGED:
      NotifyControls(CM_PARENTCOLORCHANGED);
      Invalidate();
      break;
    case CM_SHOWHINTCHANGED:
      if (HandleAllocated()) host_->SyncToolTip();
      NotifyControls(CM_PARENTSHOWHINTCHANGED);
      break;
    case CM_VISIBLECHANGED:
      UpdateShowing();
      break;
    case CM_ENABLEDCHANGED:
      if (HandleAllocated()) host_->SyncEnabled();
      break;
    case CM_TEXTCHANGED:
      if (HandleAllocated()) host_->SyncText();
      break;
    case CM_CURSORCHANGED:
      if (HandleAllocated()) host_->SyncCursor();
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------------------
// Keys

bool TWinControl::DoKeyDown(TMessage& message) {
  Word key = static_cast<Word>(message.WParam);
  // Drag handling comes before everything else, so a key it takes reaches neither the form nor the
  // events.
  if (folian::controls::DragKeyMessage(key)) return true;
  TShiftState shift = KeyDataToShiftState(message.LParam);
  TForm* form = GetParentForm(this);
  if (form != nullptr && form != this && form->KeyPreview() &&
      static_cast<TWinControl*>(form)->DoKeyDown(message))
    return true;
  // Read again because the form works on the same message and may have replaced the key. The test
  // against this in the preview step keeps a form from calling itself without end.
  key = static_cast<Word>(message.WParam);
  KeyDown(key, shift);
  message.WParam = key;
  return key == 0;
}

// Takes the same path as DoKeyDown, form preview first, but without the drag step.
bool TWinControl::DoKeyUp(TMessage& message) {
  Word key = static_cast<Word>(message.WParam);
  TShiftState shift = KeyDataToShiftState(message.LParam);
  TForm* form = GetParentForm(this);
  if (form != nullptr && form != this && form->KeyPreview() && static_cast<TWinControl*>(form)->DoKeyUp(message))
    return true;
  key = static_cast<Word>(message.WParam);
  KeyUp(key, shift);
  message.WParam = key;
  return key == 0;
}

bool TWinControl::DoKeyPress(TMessage& message) {
  TForm* form = GetParentForm(this);
  if (form != nullptr && form != this && form->KeyPreview() &&
      static_cast<TWinControl*>(form)->DoKeyPress(message))
    return true;
  char key = static_cast<char>(message.WParam & 0xFF);
  KeyPress(key);
  // Going through Byte keeps the value within 0 to 255. Where char is signed, 0xE9 is -23 and
  // would otherwise widen to a huge WParam; this way it stays 233.
  message.WParam = static_cast<Byte>(key);
  return key == 0;
}

void TWinControl::KeyDown(Word& key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TWinControl::KeyUp(Word& key, TShiftState shift) {
  if (OnKeyUp) OnKeyUp(this, key, shift);
}

void TWinControl::KeyPress(char& key) {
  // With no handler assigned the key stays as it is, so DoKeyPress reports it as not consumed and
  // Dispatch goes on.
  if (OnKeyPress) OnKeyPress(this, key);
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}

