/*
 * Runs a drag as a state machine held in a single TDragManager, to which the free functions
 * forward. Start makes the drag pending, BeginDragging obtains the drag object once the mouse has
 * moved far enough, MoveTo tracks the target and its answer, and Finish reports the outcome and
 * returns to idle. Targets are asked through CM_DRAG messages, and the last answer, kept in
 * accepted_, decides both the cursor and whether a release drops.
 */
#include "platform/controls/drag_drop.h"

#include <cstdlib>
#include <memory>

#include "platform/controls/control.h"
#include "platform/controls/drag_manager.h"
#include "platform/controls/input_state.h"
#include "platform/controls/live_controls.h"
#include "platform/controls/screen.h"
#include "platform/controls/win_control.h"

TCursor TDragObject::GetDragCursor(bool accepted, Integer, Integer) { return accepted ? crDrag : crNoDrop; }

TCursor TDragControlObject::GetDragCursor(bool accepted, Integer x, Integer y) {
  if (!accepted) return crNoDrop;
  // An accepting target chooses the cursor; with no target the base class gives crDrag.
  TControl* target = DragTarget();
  return target != nullptr ? target->DragCursor() : TDragObject::GetDragCursor(accepted, x, y);
}

TObject* TDragControlObject::Source() { return control_; }

// The one drag of the program.
class TDragManager {
 public:
  static TDragManager& Instance() {
    static TDragManager manager;
    return manager;
  }

  // Ignored while another drag is pending or running. A negative threshold means 5 pixels; 0 lets
  // the first mouse move start the drag.
  void Start(TControl* source, bool immediate, Integer threshold) {
    if (state_ != kIdle || source == nullptr) return;
    source_.Reset(source);
    start_ = GetCursorPos();
    threshold_ = threshold < 0 ? 5 : threshold;
    state_ = kPending;
    if (immediate) BeginDragging();
  }

  // Returns true when the drag takes the message. The threshold counts per axis: from 100,100 with
  // 5, a move to 104,104 stays pending and 105,100 starts the drag.
  bool MouseMessage(Cardinal msg, const TPoint& screen) {
    if (state_ == kPending) {
      if (msg == WM_MOUSEMOVE &&
          (std::abs(screen.X - start_.X) >= threshold_ || std::abs(screen.Y - start_.Y) >= threshold_)) {
        BeginDragging();
        // BeginDragging falls back to idle when the source is gone.
        if (state_ == kDragging) MoveTo(screen);
        return true;
      }
      if (msg == WM_LBUTTONUP) state_ = kIdle;
      return false;
    }
    if (state_ != kDragging) return false;
    if (msg == WM_MOUSEMOVE)
      MoveTo(screen);
    else if (msg == WM_LBUTTONUP)
      Finish(true);
    else if (msg == WM_RBUTTONDOWN)
      Finish(false);
    return true;
  }

  // A new target gets enter and then move for the same point, after the old one got leave; the
  // answer to the move is the one that counts.
  void MoveTo(const TPoint& screen) {
    if (state_ != kDragging) return;
    object_->pos_ = screen;
    TControl* target = FindDragTarget(screen, false);
    TControl* previous = target_.Get();
    if (target != previous) {
      if (previous != nullptr) Send(previous, folian::controls::dmDragLeave, screen);
      target_.Reset(target);
      object_->target_ = target;
      accepted_ = target != nullptr && Send(target, folian::controls::dmDragEnter, screen);
    }
    if (TControl* current = target_.Get()) {
      accepted_ = Send(current, folian::controls::dmDragMove, screen);
    } else {
      object_->target_ = nullptr;
      accepted_ = false;
    }
    ShowCursor();
  }

  void Finish(bool drop) {
    if (state_ == kPending) {
      state_ = kIdle;
      return;
    }
    if (state_ != kDragging) return;
    // Going idle first makes a nested DragFinish from one of the handlers below return at once.
    state_ = kIdle;
    const TPoint screen = object_->pos_;
    TControl* target = target_.Get();
    object_->cancelling_ = !drop;
    bool dropped = drop && target != nullptr && accepted_;
    if (target != nullptr) {
      if (dropped)
        Send(target, folian::controls::dmDragDrop, screen);
      else
        Send(target, folian::controls::dmDragLeave, screen);
    }
    // Read again because the handler just called may have changed what target_ yields.
    target = target_.Get();
    TPoint local = target != nullptr ? target->ScreenToClient(screen) : screen;
    if (TControl* source = source_.Get()) source->DoEndDrag(dropped ? target : nullptr, local.X, local.Y);
    TDragObject* object = object_;
    // The object is detached before Finished runs, and ownObject_ is reset only afterwards, since
    // it may be that very object. An object supplied by OnStartDrag is not deleted here.
    object_ = nullptr;
    object->Finished(dropped ? target : nullptr, local.X, local.Y, dropped);
    ownObject_.reset();
    target_.Reset();
    RestoreCursor();
  }

  // Losing the source cancels the drag; losing the target only clears it, and the next move looks
  // for another.
  void ControlGone(TControl* control) {
    if (state_ == kIdle) return;
    if (source_.Get() == control) {
      // The source cannot hear the end of its own drag any more.
      source_.Reset();
      Finish(false);
    } else if (target_.Get() == control) {
      target_.Reset();
      if (object_ != nullptr) object_->target_ = nullptr;
      accepted_ = false;
    }
  }

  bool Active() const { return state_ == kDragging; }
  // Also answers while the drag is pending, unlike Active and Object.
  TControl* Source() const { return state_ == kIdle ? nullptr : source_.Get(); }
  TDragObject* Object() const { return state_ == kDragging ? object_ : nullptr; }

 private:
  enum State { kIdle, kPending, kDragging };

  void BeginDragging() {
    TControl* source = source_.Get();
    if (source == nullptr) {
      state_ = kIdle;
      return;
    }
    TDragObject* object = nullptr;
    // The handler may supply an object; if it leaves null, the manager makes and owns a
    // TDragControlObject.
    source->DoStartDrag(object);
    if (object == nullptr) {
      ownObject_ = std::make_unique<TDragControlObject>(source);
      object = ownObject_.get();
    }
    object_ = object;
    object_->target_ = nullptr;
    object_->cancelling_ = false;
    object_->pos_ = GetCursorPos();
    accepted_ = false;
    target_.Reset();
    state_ = kDragging;
  }

  bool Send(TControl* target, folian::controls::TDragMessage message, const TPoint& screen) {
    // The record lives on the stack, so a target may use it only during the call.
    folian::controls::TDragRec rec{screen, object_->Source()};
    return target->Perform(CM_DRAG, message, reinterpret_cast<LPARAM>(&rec)) != 0;
  }

  void ShowCursor() {
    TPoint local = target_.Get() != nullptr ? target_.Get()->ScreenToClient(object_->pos_) : object_->pos_;
    TCursor cursor = object_->GetDragCursor(accepted_, local.X, local.Y);
    if (Screen != nullptr) Screen->SetCursor(cursor);
  }

  void RestoreCursor() {
    if (Screen != nullptr) Screen->SetCursor(crDefault);
  }

  State state_ = kIdle;
  folian::controls::TControlRef source_;
  folian::controls::TControlRef target_;
  TDragObject* object_ = nullptr;
  std::unique_ptr<TDragControlObject> ownObject_;
  TPoint start_;
  Integer threshold_ = 5;
  bool accepted_ = false;
};

bool DragActive() { return TDragManager::Instance().Active(); }
TControl* DragSourceControl() { return TDragManager::Instance().Source(); }
TDragObject* CurrentDragObject() { return TDragManager::Instance().Object(); }
void DragMoveTo(const TPoint& screenPoint) { TDragManager::Instance().MoveTo(screenPoint); }
void DragFinish(bool drop) { TDragManager::Instance().Finish(drop); }
TControl* FindDragTarget(const TPoint& screenPoint, bool allowDisabled) {
  return FindControlAt(screenPoint, allowDisabled);
}

namespace folian::controls {

void StartDrag(TControl* source, bool immediate, Integer threshold) {
  TDragManager::Instance().Start(source, immediate, threshold);
}

bool DragMouseMessage(Cardinal msg, const TPoint& screenPos) {
  return TDragManager::Instance().MouseMessage(msg, screenPos);
}

bool DragKeyMessage(Word key) {
  // Escape is taken only once dragging has begun; while the drag is pending the key passes on.
  if (key != VK_ESCAPE || !TDragManager::Instance().Active()) return false;
  TDragManager::Instance().Finish(false);
  return true;
}

void DragControlGone(TControl* control) { TDragManager::Instance().ControlGone(control); }

}  // namespace folian::controls
