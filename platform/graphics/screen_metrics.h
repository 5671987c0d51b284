#pragma once
// The screen as the drawing code sees it: its resolution, its colour count
// and its fonts. Tests pin the resolution (96) and the colour count.
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/device_context.h"

// The screen's pixels per inch: the override when one is set, else the real
// screen's logical resolution (96 without a screen).
int ScreenPixelsPerInch();
// 0 removes the override.
void SetScreenPixelsPerInch(int pixelsPerInch);

// NUMCOLORS of the screen: the override when set, else -1 (more than 256).
int ScreenNumColors();
void SetScreenNumColors(int numColors);
void ClearScreenNumColorsOverride();

// The families installed, sorted, without duplicates.
std::vector<std::string> ScreenFontNames();

// A memory device context compatible with the screen (its resolution and
// colour count), for measuring text.
std::unique_ptr<TDeviceContext> CreateScreenCompatibleDC();
TDeviceCaps ScreenDeviceCaps();
