#pragma once
// The hooks through which the data manager takes a field dragged from its
// Fields page onto the design surface: installed while the manager is the
// active window, empty otherwise (a drag is then not accepted).
#include <functional>

#include "platform/controls/control_types.h"

class TObject;

// Sender: the control under the pointer; Source: where the drag began; X, Y
// in Sender's client coordinates.
using TFieldsDragOverHook =
    std::function<void(TObject* sender, TObject* source, Integer x, Integer y, TDragState state, bool& accept)>;
using TFieldsDragDropHook = std::function<void(TObject* sender, TObject* source, Integer x, Integer y)>;

extern TFieldsDragOverHook FieldsDragOverHook;
extern TFieldsDragDropHook FieldsDragDropHook;
