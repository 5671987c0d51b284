#pragma once
// Breaks the text of a text printable into output lines that fit a width.
// Pure: all measuring goes through the callback, so the rules can be checked
// without fonts. Lines keep their trailing spaces and hyphens; a word wider
// than the limit is cut, never continued on the next line.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/types.h"

// The width of a piece of text, in the same unit as the limit.
using TTextMeasure = std::function<Integer(std::string_view text)>;

struct TLineFormatRules {
  // One line per paragraph, however wide.
  bool AutoSize = false;
  // Break paragraphs into several lines; off, a paragraph ends at its first
  // overflow with exactly one line.
  bool WordWrap = true;
  // A text fits when its measure is not above this.
  Integer WidthLimit = 0;
};

// Whether the paragraph is its own one output line: AutoSize, and no line
// breaks in it (the common case of a data value).
bool FormatsAsOneLine(std::string_view paragraph, const TLineFormatRules& rules);

// Appends the output lines of one paragraph: line feeds are dropped, each
// carriage return ends a line, and an empty paragraph gives one empty line.
void FormatParagraph(std::string_view paragraph, const TLineFormatRules& rules, const TTextMeasure& measure,
                     std::vector<std::string>& lines);

// The words of a text: each runs up to and including a carriage return,
// space or hyphen, or to the end.
std::vector<std::string> SplitIntoWords(std::string_view text);
