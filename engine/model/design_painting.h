#pragma once
// The design view's look of a report: the sheet of paper with its ruler in
// the report's unit, margins, report frame and column marks; each band's
// outline and type caption; each printable's background, corner marks and
// frame. Screen only: printing goes through the Print operations.
//
// Each routine draws on the canvas it is given, in the control's own client
// pixels; the controls' Paint overrides call them with their own canvas.
#include "engine/model/units.h"
#include "platform/rtl/types.h"

class TCanvas;
class TQRBasePanel;
class TQRCustomBand;
class TQRPrintable;
class TQRReport;

// The panel's colour over its client area, then a clear brush, so that what
// is drawn after has no background.
void PaintPanelBackground(TQRBasePanel& panel, TCanvas& canvas);
// Ruler lines in `units` from the panel's top-left corner; numbers only
// when `numbered` (the report itself). Pixels and Native draw nothing.
void PaintPanelRuler(TQRBasePanel& panel, TCanvas& canvas, TQRUnit units, bool numbered);

// The whole report sheet: background, ruler when the page has one, margins,
// frame and column marks.
void PaintReportDesign(TQRReport& report, TCanvas& canvas);
void PaintReportMargins(TQRReport& report, TCanvas& canvas);
// Always one pixel wide on screen, whatever the frame's width.
void PaintReportFrame(TQRReport& report, TCanvas& canvas);
// Strokes in the top margin at each column boundary (Columns > 1 only).
void PaintReportColumns(TQRReport& report, TCanvas& canvas);

// Background, ruler (on a report whose page has one), outline, frame and the
// band type's caption in the bottom-left corner.
void PaintBandDesign(TQRCustomBand& band, TCanvas& canvas);

// A printable's base look: white unless transparent, corner marks, frame
// at the printable's zoom.
void PaintPrintableDesign(TQRPrintable& printable, TCanvas& canvas);
// Four L-shaped marks with 5-pixel arms at the corners of a control of that
// size.
void PaintPrintableCorners(TCanvas& canvas, Integer width, Integer height);
