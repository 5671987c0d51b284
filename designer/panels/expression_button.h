#pragma once
// The builder button beside a panel's expression edit.
#include "designer/panels/fol_editors.h"

class TEdit;

// The expression builder ("Create an expression") on `edit`'s text over the
// active design window's datasets, which it opens first; OK puts the built
// expression into the edit without an apply of its own. Cancelled on
// Cancel or without an active design window.
TPanelDialogEnd BuildExpressionInto(TEdit& edit);
