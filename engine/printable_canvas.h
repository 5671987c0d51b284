#pragma once
// Small canvas steps that several printables share.
#include "platform/graphics/canvas.h"

// The canvas's device context with the canvas font selected, for direct
// text calls (ExtTextOut, SetTextAlign) on it.
HDC TextHandle(TCanvas& canvas);
// Fills `rect` with a solid brush of `color` (no outline).
void FillSolid(TCanvas& canvas, TColor color, const TRect& rect);
