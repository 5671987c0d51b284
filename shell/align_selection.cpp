/*
 * Forwards to AlignSelectionCall, tested first because calling an empty std::function throws.
 */
#include "shell/align_selection.h"

TAlignSelectionCall AlignSelectionCall;

void AlignSelectionOf(TCustomFolDesignForm& form, Byte op) {
  if (AlignSelectionCall) AlignSelectionCall(form, op);
}
