#pragma once
// The graphics layer's start-up: registers the identifier maps that
// component streams use for colours ("TColor": clBlack...) and character
// sets ("TFontCharset": ANSI_CHARSET...). Runs once; later calls return.
void StartGraphics();
