#pragma once
// Button glyphs: a bitmap strip of up to four equal images (up, disabled,
// clicked, held down) whose bottom-left pixel colour is transparent.
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

FOLIAN_ENUM(TButtonState, bsUp, bsDisabled, bsDown, bsExclusive);

// The number of images a strip holds when it is made of square images
// side by side (at most 4); otherwise 1.
Integer GlyphCountOf(const TBitmap& strip);

// The size of one image.
TSize GlyphSize(const TBitmap& strip, Integer count);

// Draws the image of `state` at (x, y), transparently. A state without an
// image of its own draws the up image; a missing disabled image is made
// from the up image as an embossed grey picture.
void DrawGlyph(TCanvas& canvas, const TBitmap& strip, Integer count, TButtonState state, Integer x, Integer y);
