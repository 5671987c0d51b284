#pragma once
// Whether Shift or Ctrl is held now, from the key state.

bool IsShiftDown();
bool IsCtrlDown();
