/*
 * Draws bevelled frames and multi-line text on a canvas, and reads the "&" marks of captions.
 * DrawText hands the text to LayOut, which resolves the marks and breaks it into lines measured on
 * the canvas; DrawText then either stores the extent in the rectangle or places the lines one
 * below the other. GetHotkey and StripHotkey parse marks on their own, so a change to the "&"
 * rules has to be made in LayOut as well.
 */
#include "platform/controls/control_drawing.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

struct Line {
  std::string text;    // without accelerator marks
  Integer hotkey = -1;  // byte index of the underlined character
};

// Splits at hard breaks; with `wrap` also between words that do not fit.
std::vector<Line> LayOut(TCanvas& canvas, std::string_view text, Integer width, bool wrap, bool prefix) {
  std::vector<Line> lines;
  Line current;
  auto push = [&] {
    lines.push_back(current);
    current = Line{};
  };
  std::string word;  // pending word with its marks resolved
  Integer wordHotkey = -1;
  // Moves the pending word to the current line. A word carries the blanks before it, so "ab cd"
  // arrives as "ab" and " cd"; if "ab cd" is too wide, "ab" is pushed and " cd" loses its blank. A
  // word too wide on its own stays whole, since an empty line is not broken.
  auto flushWord = [&] {
    if (word.empty()) return;
    std::string candidate = current.text + word;
    if (wrap && !current.text.empty() && canvas.TextWidth(candidate) > width) {
      // Break before the word; trailing blanks of the line go.
      while (!current.text.empty() && current.text.back() == ' ') current.text.pop_back();
      push();
      std::size_t start = word.find_first_not_of(' ');
      if (start == std::string::npos) start = word.size();
      // The index follows the erased blanks: for " &cd" it goes from 1 to 0.
      if (wordHotkey >= 0) wordHotkey -= static_cast<Integer>(start);
      word.erase(0, start);
    }
    if (wordHotkey >= 0) current.hotkey = static_cast<Integer>(current.text.size()) + wordHotkey;
    current.text += word;
    word.clear();
    wordHotkey = -1;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      flushWord();
      push();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      continue;
    }
    // A lone "&" at the very end has nothing to mark and stays as text.
    if (prefix && c == '&' && i + 1 < text.size()) {
      ++i;
      if (text[i] != '&') wordHotkey = static_cast<Integer>(word.size());
      c = text[i];
    }
    if (c == ' ' && !word.empty() && word.back() != ' ') flushWord();
    word += c;
  }
  flushWord();
  // Pushed even when empty, so "" gives one line and "a\n" gives two.
  push();
  return lines;
}

}  // namespace

void Frame3D(TCanvas& canvas, TRect& rect, TColor topColor, TColor bottomColor, Integer width) {
  TColor oldColor = canvas.Pen()->Color();
  Integer oldWidth = canvas.Pen()->Width();
  canvas.Pen()->SetWidth(1);
  // Right and Bottom are exclusive, so they step in to the last pixel and back out after the loop:
  // 0,0,10,10 with width 1 ends as 1,1,9,9.
  --rect.Bottom;
  --rect.Right;
  for (Integer i = 0; i < width; ++i) {
    canvas.Pen()->SetColor(topColor);
    canvas.Polyline({{rect.Left, rect.Bottom}, {rect.Left, rect.Top}, {rect.Right, rect.Top}});
    canvas.Pen()->SetColor(bottomColor);
    canvas.Polyline({{rect.Right, rect.Top}, {rect.Right, rect.Bottom}, {rect.Left - 1, rect.Bottom}});
    ++rect.Left;
    ++rect.Top;
    --rect.Right;
    --rect.Bottom;
  }
  ++rect.Bottom;
  ++rect.Right;
  canvas.Pen()->SetColor(oldColor);
  canvas.Pen()->SetWidth(oldWidth);
}

Integer DrawText(TCanvas& canvas, std::string_view text, TRect& rect, Cardinal format) {
  const bool prefix = (format & DT_NOPREFIX) == 0;
  const bool singleLine = (format & DT_SINGLELINE) != 0;
  const bool wrap = !singleLine && (format & DT_WORDBREAK) != 0;
  std::string flat;
  if (singleLine) {
    for (char c : text) flat += (c == '\r' || c == '\n') ? ' ' : c;
    // `text` now views `flat`, which has to live until the lines are laid out.
    text = flat;
  }
  std::vector<Line> lines = LayOut(canvas, text, rect.Width(), wrap, prefix);
  const Integer lineHeight = canvas.TextHeight("Wg");
  const Integer height = lineHeight * static_cast<Integer>(lines.size());
  if (format & DT_CALCRECT) {
    Integer width = 0;
    for (const Line& line : lines) width = std::max(width, canvas.TextWidth(line.text));
    rect.Right = rect.Left + width;
    rect.Bottom = rect.Top + height;
    return height;
  }
  Integer y = rect.Top;
  // A 16 high line in a 30 high rectangle starts 7 down when centred.
  if (singleLine && (format & DT_VCENTER))
    y = rect.Top + (rect.Height() - lineHeight) / 2;
  else if (singleLine && (format & DT_BOTTOM))
    y = rect.Bottom - lineHeight;
  for (const Line& line : lines) {
    const Integer width = canvas.TextWidth(line.text);
    Integer x = rect.Left;
    if (format & DT_CENTER)
      x = rect.Left + (rect.Width() - width) / 2;
    else if (format & DT_RIGHT)
      x = rect.Right - width;
    if (format & DT_NOCLIP)
      canvas.TextOut(x, y, line.text);
    else
      canvas.TextRect(rect, x, y, line.text);
    if (line.hotkey >= 0 && line.hotkey < static_cast<Integer>(line.text.size())) {
      // The accelerator is underlined.
      const Integer start = x + canvas.TextWidth(std::string_view(line.text).substr(0, line.hotkey));
      // For "E&xit" the index is 1, so the underline runs from the width of "E" to the width of
      // "Ex".
      const Integer end = x + canvas.TextWidth(std::string_view(line.text).substr(0, line.hotkey + 1));
      const Integer underline = y + lineHeight - 1;
      canvas.Pen()->SetColor(canvas.Font()->Color());
      canvas.MoveTo(start, underline);
      canvas.LineTo(end, underline);
    }
    y += lineHeight;
  }
  return height;
}

std::string StripHotkey(std::string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    result += text[i];
  }
  return result;
}

// Skips "&&" as a pair, so "R&&D &Go" gives 'g', not 'd'.
char GetHotkey(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
    ++i;
  }
  return 0;
}

bool IsAccel(char key, std::string_view caption) {
  char hotkey = GetHotkey(caption);
  // The zero test keeps key 0 from matching a caption without an accelerator.
  return hotkey != 0 && hotkey == static_cast<char>(std::tolower(static_cast<unsigned char>(key)));
}
