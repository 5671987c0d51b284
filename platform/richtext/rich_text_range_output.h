#pragma once
// The range output of rich text onto a canvas (the rich edit's format-range
// message): lays out the characters that fit a rectangle of the canvas's
// device, at its resolution, draws them or only measures them, and tells
// the first character that did not fit. Drawing goes through the canvas's
// device context text calls, so a metafile canvas records it as text.
#include "platform/richtext/rich_text_layout.h"

class TCanvas;

// With a request: the resolution is the canvas's (LOGPIXELSX, LOGPIXELSY),
// the rectangles are twips in its device pixels (MM_TEXT); returns the first
// character that did not fit, the range's end when everything fitted.
// Without one (null): releases the layout's cached formatting and returns 0;
// the canvas may then be null too.
Integer RichTextFormatRange(TRichTextLayout& layout, TCanvas* canvas, const TRichTextRangeRequest* request,
                            bool render);

// Draws laid-out runs: each with its font, colour and background by
// ExtTextOut at its baseline with its advances. The canvas's device context
// state is restored afterwards.
void DrawRichTextRuns(TCanvas& canvas, const TRichTextRangeLayout& layout);
