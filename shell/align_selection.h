#pragma once
// The alignment palette's one call into a design window: alignment
// operation `op` (0 to 11) on the window's selection. It reaches the
// design window's AlignSelection through AlignSelectionCall until that
// operation is part of the design window here; then this becomes
// form.AlignSelection(op) and the hook goes.
#include <functional>

#include "platform/rtl/types.h"

class TCustomFolDesignForm;

using TAlignSelectionCall = std::function<void(TCustomFolDesignForm& form, Byte op)>;
extern TAlignSelectionCall AlignSelectionCall;

// Nothing while no call is set.
void AlignSelectionOf(TCustomFolDesignForm& form, Byte op);
