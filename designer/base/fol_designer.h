#pragma once
// TFolDesigner: the designer hook that every design window shares, made by
// the main window. It receives the mouse and key messages of the report's
// controls in design state. Until the design surface takes them it lets
// every message through, as its base does.
#include "designer/base/fol_designer_base.h"

class TFolDesigner : public TCustomFolDesigner {
 public:
  TFolDesigner() = default;
};
