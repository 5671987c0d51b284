/*
 * Translates the spelling of an RTF control word into the code the reader switches on. The table
 * is built on the first lookup and only read after that. Spellings with the same effect share one
 * code, so the reader needs a single case for them.
 */
#include "platform/richtext/rtf_control_words.h"

#include <unordered_map>

namespace folian::richtext {

// The word comes without its backslash and parameter, and case matters. The result refers to
// static storage, so callers may keep the reference.
const TWordInfo& LookUpRtfWord(std::string_view word) {
  static const std::unordered_map<std::string_view, TWordInfo> words = [] {
    // Table structure is flattened here: a cell end reads as a tab and a row end as a paragraph
    // end, so a row becomes one tab-separated paragraph. The word "bin" has no entry because the
    // reader compares its spelling directly.
    std::unordered_map<std::string_view, TWordInfo> w = {
        {"ansi", {wAnsi}}, {"mac", {wMac}}, {"pc", {wPc}}, {"pca", {wPca}},
        {"ansicpg", {wAnsiCpg}}, {"deff", {wDeff}}, {"uc", {wUc}}, {"u", {wU}},
        {"fonttbl", {wFontTable}}, {"colortbl", {wColorTable}}, {"listtable", {wListTable}},
        {"listoverridetable", {wListOverrideTable}}, {"f", {wFont}}, {"fcharset", {wFontCharset}},
        {"red", {wRed}}, {"green", {wGreen}}, {"blue", {wBlue}}, {"list", {wList}},
        {"listlevel", {wListLevel}}, {"levelnfc", {wLevelNfc}}, {"levelnfcn", {wLevelNfc}},
        {"listid", {wListId}}, {"listoverride", {wListOverride}}, {"ls", {wLs}}, {"pn", {wPn}},
        {"pntext", {wPnText}}, {"listtext", {wPnText}}, {"pnlvlblt", {wPnLevelBullet}},
        {"plain", {wPlain}}, {"b", {wBold}}, {"i", {wItalic}}, {"ul", {wUnderline}},
        {"ulnone", {wUnderlineNone}}, {"strike", {wStrike}}, {"striked", {wStrike}},
        {"fs", {wFontSize}}, {"cf", {wColor}}, {"cb", {wBackColor}}, {"highlight", {wBackColor}},
        {"chcbpat", {wBackColor}}, {"par", {wPar}}, {"sect", {wPar}}, {"page", {wPar}}, {"row", {wPar}},
        {"line", {wLine}}, {"tab", {wTab}}, {"cell", {wTab}}, {"pard", {wPard}}, {"ql", {wLeft}},
        {"qc", {wCenter}}, {"qr", {wRight}}, {"qj", {wJustify}}, {"li", {wLeftIndent}},
        {"lin", {wLeftIndent}}, {"ri", {wRightIndent}}, {"rin", {wRightIndent}}, {"fi", {wFirstIndent}},
        {"emdash", {wCharacter, 0x2014}}, {"endash", {wCharacter, 0x2013}}, {"bullet", {wCharacter, 0x2022}},
        {"lquote", {wCharacter, 0x2018}}, {"rquote", {wCharacter, 0x2019}},
        {"ldblquote", {wCharacter, 0x201C}}, {"rdblquote", {wCharacter, 0x201D}},
        {"emspace", {wCharacter, 0x2003}}, {"enspace", {wCharacter, 0x2002}},
        {"qmspace", {wCharacter, 0x2005}},
    };
    // Underline kinds all read as underline.
    for (std::string_view kind : {"uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth",
                                  "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave",
                                  "ulw", "ulwave"})
      w.emplace(kind, TWordInfo{wUnderline});
    // Destinations whose text is not document text.
    for (std::string_view skip :
         {"stylesheet", "info", "pict", "object", "header", "headerl", "headerr", "headerf", "footer", "footerl",
          "footerr", "footerf", "footnote", "annotation", "atnid", "atnauthor", "xe", "tc", "txe", "rxe",
          "themedata", "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "rsidtbl", "generator",
          "mmathPr", "fldinst", "bkmkstart", "bkmkend", "revtbl", "nonshppict", "shp", "shpinst", "sp",
          "filetbl", "pgdsctbl", "listpicture", "pntxta", "pntxtb"})
      w.emplace(skip, TWordInfo{wSkipDestination});
    // The keys are views of string literals, so they stay valid after the map leaves the lambda.
    // Since emplace keeps an existing entry, a word in the first table wins over the same word in
    // the two lists.
    return w;
  }();
  // Static because a reference to it is returned.
  static const TWordInfo unknown{wNone};
  auto found = words.find(word);
  return found == words.end() ? unknown : found->second;
}

}  // namespace folian::richtext
