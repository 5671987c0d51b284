#include "engine/printable_canvas.h"

HDC TextHandle(TCanvas& canvas) {
  // Measuring selects the font into the context.
  canvas.TextExtent("");
  return canvas.Handle();
}

void FillSolid(TCanvas& canvas, TColor color, const TRect& rect) {
  canvas.Brush()->SetColor(color);
  canvas.Brush()->SetStyle(bsSolid);
  canvas.FillRect(rect);
}
