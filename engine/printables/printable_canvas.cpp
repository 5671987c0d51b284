/*
 * Fills through the canvas's own brush, which keeps the new colour and style afterwards, and clips
 * on the raw HDC, taken once and needed until the scope ends.
 */
#include "engine/printables/printable_canvas.h"

#include "platform/graphics/gdi.h"

void FillSolid(TCanvas& canvas, TColor color, const TRect& rect) {
  canvas.Brush()->SetColor(color);
  canvas.Brush()->SetStyle(bsSolid);
  canvas.FillRect(rect);
}

TClipScope::TClipScope(TCanvas& canvas, const TRect& rect) : dc_(canvas.Handle()) {
  IntersectClipRect(dc_, rect.Left, rect.Top, rect.Right, rect.Bottom);
  saved_ = SaveDC(dc_);
}

TClipScope::~TClipScope() {
  RestoreDC(dc_, saved_);
  SelectClipRgn(dc_, nullptr);
}
