#pragma once
// Platform-internal: the drag manager's side of the message path (see
// drag_drop.h for the public view).
#include "platform/controls/control_types.h"
#include "platform/graphics/geometry.h"

class TControl;
class TObject;

namespace folian::controls {

// CM_DRAG: wParam is one of these, lParam points at a TDragRec.
enum TDragMessage : WPARAM { dmDragEnter, dmDragLeave, dmDragMove, dmDragDrop };
struct TDragRec {
  TPoint screenPos;
  TObject* source = nullptr;
};

// Starts dragging `source` (TControl::BeginDrag).
void StartDrag(TControl* source, bool immediate, Integer threshold);
// A mouse message while a drag is pending or under way; true when the drag
// took it.
bool DragMouseMessage(Cardinal msg, const TPoint& screenPos);
// Escape cancels a drag; true when a drag took the key.
bool DragKeyMessage(Word key);
// A control is going: a drag from or over it ends.
void DragControlGone(TControl* control);

}  // namespace folian::controls
