#pragma once
// The string-table ids of the hints that several editor panels share, so
// one text has one id.
enum TPanelHint : int {
  kHintBuilder = 32185,
  kHintParentFont = 32186,
  kHintFontName = 32187,
  kHintFontSize = 32188,
  kHintBold = 32189,
  kHintItalic = 32190,
  kHintUnderline = 32191,
  kHintFrame = 32193,
  kHintMaster = 32196,
  kHintField = 32561,
  kHintWordWrap = 32562,
  kHintTextColor = 32566,
  kHintBackColor = 32567,
  kHintAlignToBand = 32571,
  kHintAlignLeft = 32572,
  kHintAlignCenter = 32573,
  kHintAlignRight = 32574,
  kHintTransparent = 32575,
  kHintAutoSize = 32576,
  kHintAutoStretch = 32577,
};
