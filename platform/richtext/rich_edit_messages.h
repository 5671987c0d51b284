#pragma once
// The messages a rich-edit control answers through Perform, with their Win32
// numbers, and the records they point at.
//
//   EM_GETRECT       lParam: TRect* that receives the formatting rectangle
//   EM_SETRECT       lParam: const TRect* in client coordinates; null: the
//                    whole client area again
//   EM_LINEINDEX     wParam: a line (-1: the caret's); returns its first
//                    character, -1 past the last line
//   EM_CANUNDO       returns 1 when there is something to undo
//   EM_UNDO          undoes the last change; returns 1 when it did
//   EM_EXLINEFROMCHAR lParam: a character position (-1: the selection
//                    start); returns its line
//   EM_FORMATRANGE   wParam: non-zero to draw, 0 to measure only; lParam:
//                    TFormatRange*, or 0 to release the cached formatting;
//                    returns the first character that did not fit
//
// Lines are the lines the control shows: paragraphs broken where the text
// wraps while the control has a window, and at hard breaks only without one.
#include "platform/controls/messages.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/geometry.h"

constexpr Cardinal EM_GETRECT = 0x00B2, EM_SETRECT = 0x00B3, EM_LINEINDEX = 0x00BB, EM_CANUNDO = 0x00C6,
                   EM_UNDO = 0x00C7, EM_EXLINEFROMCHAR = WM_USER + 54, EM_FORMATRANGE = WM_USER + 57;

// Characters [cpMin, cpMax); cpMax -1 runs to the end of the text.
struct TCharRange {
  Integer cpMin = 0;
  Integer cpMax = -1;
};

// What EM_FORMATRANGE lays out: the characters of `chrg` into `rc` (twips,
// in the device's MM_TEXT coordinates) on `hdc`, at that device's
// resolution. `rcPage` is the whole page; `hdcTarget` is taken as the same
// device as `hdc` (the program always passes the same one).
struct TFormatRange {
  HDC hdc = nullptr;
  HDC hdcTarget = nullptr;
  TRect rc;
  TRect rcPage;
  TCharRange chrg;
};
