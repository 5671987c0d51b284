// Focus and tab order of windowed controls, and finding windows on the screen.
#include <algorithm>

#include "platform/controls/form.h"
#include "platform/controls/qt_widget_host.h"
#include "platform/controls/screen.h"
#include "platform/rtl/exceptions.h"

// The order is not stored but is the place in the parent's tab list, so moving one control
// renumbers others.
Integer TWinControl::TabOrder() const {
  if (Parent() == nullptr) return -1;
  return TabIndexIn(Parent()->tabList_);
}

Integer TWinControl::TabIndexIn(const std::vector<TWinControl*>& list) const {
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<Integer>(it - list.begin());
}

void TWinControl::SetTabOrder(Integer value) {
  if (Parent() == nullptr) return;
  auto& list = Parent()->tabList_;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // Clamped after the removal: among three controls, 9 becomes 2, the last place.
  value = std::clamp<Integer>(value, 0, static_cast<Integer>(list.size()));
  list.insert(list.begin() + value, this);
}

void TWinControl::SetTabStop(bool value) {
  if (value == tabStop_) return;
  tabStop_ = value;
  Perform(CM_TABSTOPCHANGED);
}

bool TWinControl::CanFocus() const {
  TForm* form = GetParentForm(this);
  if (form == nullptr) return false;
  // Stops before the form, so the form's own visibility doesn't count and a control can be chosen
  // before its form is shown.
  for (const TControl* c = this; c != nullptr && c != form; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

bool TWinControl::Focused() const {
  TForm* form = GetParentForm(this);
  // Asks for the form's active control, not for Qt's focus, so it can be true while another form
  // is active.
  return form != nullptr && form->ActiveControl() == this;
}

void TWinControl::SetFocus() {
  TForm* form = GetParentForm(this);
  if (form == nullptr) return;
  if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  // The form records the control even when there is no widget yet to take the focus.
  form->SetFocusedControl(this);
  if (!form->Active()) form->SetFocus();
  if (HandleAllocated()) host_->Widget()->setFocus(Qt::OtherFocusReason);
}

// Each child is followed at once by its own descendants, so tabbing goes through a container
// before moving on.
void TWinControl::ListTabOrder(std::vector<TWinControl*>& list) const {
  for (TWinControl* child : tabList_) {
    list.push_back(child);
    child->ListTabOrder(list);
  }
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward, bool checkTabStop,
                                          bool checkParent) const {
  std::vector<TWinControl*> list;
  ListTabOrder(list);
  if (list.empty()) return nullptr;
  const auto count = static_cast<Integer>(list.size());
  Integer start = current == nullptr ? -1 : current->TabIndexIn(list);
  // Chosen so that the first step lands on an end of the list: with four controls, forward starts
  // at 3 and goes to 0, backward starts at 0 and goes to 3.
  if (start < 0) start = goForward ? count - 1 : 0;
  Integer i = start;
  for (Integer step = 0; step < count; ++step) {
    i = goForward ? (i + 1) % count : (i + count - 1) % count;
    TWinControl* candidate = list[static_cast<std::size_t>(i)];
    // A full round has led back to the start, so the result is null, not the current control.
    if (candidate == current) break;
    if (candidate->CanFocus() && (!checkTabStop || candidate->TabStop()) &&
        (!checkParent || candidate->Parent() == this))
      return candidate;
  }
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop) {
  if (TWinControl* next = FindNextControl(current, goForward, checkTabStop, false)) next->SetFocus();
}

TWinControl* FindWinControlAt(const TPoint& screenPoint) {
  if (Screen == nullptr) return nullptr;
  // The first showing form in Screen's order whose client area holds the point is searched; later
  // ones are not.
  for (Integer i = 0; i < Screen->FormCount(); ++i) {
    TForm* form = Screen->Forms(i);
    if (!form->Showing()) continue;
    TPoint p = form->ScreenToClient(screenPoint);
    if (!PtInRect(form->ClientRect(), p)) continue;
    TWinControl* current = form;
    for (;;) {
      // Disabled children count too. A graphic child fails the cast, which ends the descent at its
      // parent.
      auto* child = dynamic_cast<TWinControl*>(current->ControlAtPos(p, true, true));
      if (child == nullptr) return current;
      TPoint offset = child->ClientOffset();
      // Turns the point into the child's client coordinates: (50, 40) in a child at (10, 10) with
      // a client offset of (2, 2) becomes (38, 28).
      p = {p.X - child->Left() - offset.X, p.Y - child->Top() - offset.Y};
      current = child;
    }
  }
  return nullptr;
}

TControl* FindControlAt(const TPoint& screenPoint, bool allowDisabled) {
  TWinControl* window = FindWinControlAt(screenPoint);
  if (window == nullptr) return nullptr;
  // allowDisabled applies to the graphic child alone; the window is returned even when it is
  // disabled.
  if (TControl* child = window->ControlAtPos(window->ScreenToClient(screenPoint), allowDisabled)) return child;
  return window;
}
