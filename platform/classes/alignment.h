#pragma once
// Horizontal alignment of a text in its box: controls and data fields share
// it, so it lives below both.
#include "platform/classes/properties.h"

FOLIAN_ENUM(TAlignment, taLeftJustify, taRightJustify, taCenter);
