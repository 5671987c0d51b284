#pragma once
// In-process drag and drop, the class library's way.
//
// A drag starts with TControl::BeginDrag (or, with DragMode dmAutomatic, a
// left button press). The source's OnStartDrag may hand over a drag object
// of its own (the caller keeps owning it); otherwise the source control is
// what targets see. While the mouse moves, the control under it gets
// DragOver(source, x, y, state, accept) with dsDragEnter, dsDragMove and
// dsDragLeave; the cursor shows the target's DragCursor when it accepts, else
// crNoDrop. Releasing the button over an accepting target drops (DragDrop);
// then the source gets OnEndDrag with the target (null when nothing took it).
// Escape cancels. Targets in design state take part too: drag messages do
// not go to the designer.
#include "platform/classes/object.h"
#include "platform/controls/control_types.h"
#include "platform/graphics/geometry.h"

class TControl;

class TDragObject : public TObject {
  FOLIAN_CLASS(TDragObject, TObject)

 public:
  TDragObject() = default;
  // The cursor over a target that does (not) accept the drop.
  virtual TCursor GetDragCursor(bool accepted, Integer x, Integer y);
  // Called when the drag ends; `target` is null when nothing took it.
  virtual void Finished(TObject* target, Integer x, Integer y, bool accepted) {}
  // What targets see as the source: the object itself.
  virtual TObject* Source() { return this; }

  TControl* DragTarget() const { return target_; }
  TPoint DragPos() const { return pos_; }
  bool Cancelling() const { return cancelling_; }

 private:
  friend class TDragManager;
  TControl* target_ = nullptr;
  TPoint pos_;
  bool cancelling_ = false;
};

// The drag object of a control dragged without an object of its own.
class TDragControlObject : public TDragObject {
  FOLIAN_CLASS(TDragControlObject, TDragObject)

 public:
  explicit TDragControlObject(TControl* control) : control_(control) {}
  TControl* Control() const { return control_; }
  TCursor GetDragCursor(bool accepted, Integer x, Integer y) override;
  TObject* Source() override;

 private:
  TControl* control_;
};

// The drag under way, if any.
bool DragActive();
TControl* DragSourceControl();
TDragObject* CurrentDragObject();
// Moves the drag to a screen point: finds the target and asks it.
void DragMoveTo(const TPoint& screenPoint);
// Ends the drag: drops on the current target when `drop` and it accepts.
void DragFinish(bool drop);
// The control that would be the target at a screen point.
TControl* FindDragTarget(const TPoint& screenPoint, bool allowDisabled);
