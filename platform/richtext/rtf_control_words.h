#pragma once
// The control words the RTF reader acts on, and what each stands for.
#include <string_view>

namespace folian::richtext {

enum TWord {
  wNone, wAnsi, wMac, wPc, wPca, wAnsiCpg, wDeff, wUc, wU,
  wFontTable, wColorTable, wListTable, wListOverrideTable, wSkipDestination,
  wFont, wFontCharset, wRed, wGreen, wBlue,
  wList, wListLevel, wLevelNfc, wListId, wListOverride, wLs,
  wPn, wPnText, wPnLevelBullet,
  wPlain, wBold, wItalic, wUnderline, wUnderlineNone, wStrike, wFontSize, wColor, wBackColor,
  wPar, wLine, wTab, wPard, wLeft, wCenter, wRight, wJustify, wLeftIndent, wRightIndent, wFirstIndent,
  wCharacter,  // a word that stands for one character (\emdash, \bullet...)
};

struct TWordInfo {
  TWord Word;
  char16_t Character = 0;
};

// wNone for a word the reader has no use for.
const TWordInfo& LookUpRtfWord(std::string_view word);

}  // namespace folian::richtext
