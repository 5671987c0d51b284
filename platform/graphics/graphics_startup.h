#pragma once
// The graphics layer's start-up step: registers the identifier maps that
// component streams use for colours ("TColor": clBlack...) and character
// sets ("TFontCharset": ANSI_CHARSET...).
void RegisterGraphicsIdents();
