#pragma once
// A picture as the bytes of a PNG file, for files that other programs show
// (the desktop's icons).
#include <string>

#include "platform/graphics/pixel_image.h"

// Raises EInvalidGraphicOperation for an empty picture or when it cannot
// be encoded.
std::string EncodePng(const TPixelImage& image);
