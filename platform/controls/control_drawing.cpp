/*
 * Lays out and draws text by the DT_* flags, draws 3D frames and reads the "&" marks of captions.
 * DrawText has LayOut cut the text into lines with the marks resolved, then measures and draws
 * them through ForEachTabRun, so both passes share the same tab stops. What outlasts a call is the
 * state of the canvas and the caller's rectangle. StripHotkey and GetHotkey scan the marks
 * themselves and need no canvas.
 */
#include "platform/controls/control_drawing.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/graphics/device_context.h"

namespace {

struct Line {
  std::string text;     // without accelerator marks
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
  // Blanks lead the word after them: "one two" is held as "one" and " two". When the two do not
  // fit together, "one" is pushed and the blank erased, so the next line starts with "two".
  std::string word;  // pending word with its marks resolved
  Integer wordHotkey = -1;
  auto flushWord = [&] {
    if (word.empty()) return;
    std::string candidate = current.text + word;
    // An empty line takes its word whatever the width, so a word wider than `width` is not split
    // and runs over.
    if (wrap && !current.text.empty() && canvas.TextWidth(candidate) > width) {
      // Break before the word; trailing blanks of the line go.
      while (!current.text.empty() && current.text.back() == ' ') current.text.pop_back();
      push();
      std::size_t start = word.find_first_not_of(' ');
      if (start == std::string::npos) start = word.size();
      if (wordHotkey >= 0) wordHotkey -= static_cast<Integer>(start);
      word.erase(0, start);
    }
    // Turns the offset in the word into one in the line: in "a &b" the word " b" has its mark at
    // 1, which after "a" gives index 2. If the word wrapped, the erased blank has already made it
    // 0.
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
    if (prefix && c == '&' && i + 1 < text.size()) {
      ++i;
      if (text[i] != '&') wordHotkey = static_cast<Integer>(word.size());
      c = text[i];
    }
    if (c == ' ' && !word.empty() && word.back() != ' ') flushWord();
    word += c;
  }
  // Runs even for empty text, which gives one empty line; a text ending in a break gets an empty
  // last line.
  flushWord();
  push();
  return lines;
}

// Tab stops every 8 average character widths, as the window system sets
// them for DT_EXPANDTABS; 0 leaves tabs to the font.
Integer TabWidth(TCanvas& canvas, Cardinal format) {
  if ((format & DT_EXPANDTABS) == 0) return 0;
  return 8 * std::max<Integer>(1, canvas.TextHandle()->GetTextMetrics().tmAveCharWidth);
}

// Calls `segment` for each run of `text` between tabs with its x offset;
// returns the width of the whole text, each tab reaching the next stop.
template <typename F>
Integer ForEachTabRun(TCanvas& canvas, std::string_view text, Integer tabWidth, F segment) {
  Integer x = 0;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = tabWidth > 0 ? text.find('\t', start) : std::string_view::npos;
    const std::string_view run = text.substr(start, tab == std::string_view::npos ? tab : tab - start);
    segment(run, x);
    x += canvas.TextWidth(run);
    if (tab == std::string_view::npos) return x;
    // A run that ends exactly on a stop still moves on: with stops every 48, x = 48 gives 96, as
    // does x = 50. A width of 0 returns above, before this division.
    x = (x / tabWidth + 1) * tabWidth;
    start = tab + 1;
  }
}

Integer ExpandedWidth(TCanvas& canvas, std::string_view text, Integer tabWidth) {
  return ForEachTabRun(canvas, text, tabWidth, [](std::string_view, Integer) {});
}

}  // namespace

void Frame3D(TCanvas& canvas, TRect& rect, TColor topColor, TColor bottomColor, Integer width) {
  TColor oldColor = canvas.Pen()->Color();
  Integer oldWidth = canvas.Pen()->Width();
  canvas.Pen()->SetWidth(1);
  // Right and Bottom become the last pixel inside while drawing and are moved back after the loop:
  // (0, 0, 10, 10) with width 1 draws at 0 and 9 and leaves (1, 1, 9, 9).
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
    // `text` now views `flat`, which must therefore live as long as the function uses `text`.
    text = flat;
  }
  std::vector<Line> lines = LayOut(canvas, text, rect.Width(), wrap, prefix);
  const Integer tabWidth = TabWidth(canvas, format);
  const Integer lineHeight = canvas.TextHeight("Wg");
  const Integer height = lineHeight * static_cast<Integer>(lines.size());
  // Left and Top stay; the old width of `rect` has already served as the wrapping limit.
  if (format & DT_CALCRECT) {
    Integer width = 0;
    for (const Line& line : lines) width = std::max(width, ExpandedWidth(canvas, line.text, tabWidth));
    rect.Right = rect.Left + width;
    rect.Bottom = rect.Top + height;
    return height;
  }
  Integer y = rect.Top;
  if (singleLine && (format & DT_VCENTER))
    y = rect.Top + (rect.Height() - lineHeight) / 2;
  else if (singleLine && (format & DT_BOTTOM))
    y = rect.Bottom - lineHeight;
  for (const Line& line : lines) {
    const Integer width = ExpandedWidth(canvas, line.text, tabWidth);
    Integer x = rect.Left;
    if (format & DT_CENTER)
      x = rect.Left + (rect.Width() - width) / 2;
    else if (format & DT_RIGHT)
      x = rect.Right - width;
    ForEachTabRun(canvas, line.text, tabWidth, [&](std::string_view run, Integer offset) {
      if (format & DT_NOCLIP)
        canvas.TextOut(x + offset, y, run);
      else
        canvas.TextRect(rect, x + offset, y, run);
    });
    if (line.hotkey >= 0 && line.hotkey < static_cast<Integer>(line.text.size())) {
      // The accelerator is underlined.
      const Integer start = x + ExpandedWidth(canvas, std::string_view(line.text).substr(0, line.hotkey), tabWidth);
      const Integer end = x + ExpandedWidth(canvas, std::string_view(line.text).substr(0, line.hotkey + 1), tabWidth);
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

char GetHotkey(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
    // Skips the second "&" of a pair; otherwise "&&x" would report "x" as its accelerator.
    ++i;
  }
  return 0;
}

bool IsAccel(char key, std::string_view caption) {
  char hotkey = GetHotkey(caption);
  // Without the test for 0, a `key` of 0 would match any caption that has no mark.
  return hotkey != 0 && hotkey == static_cast<char>(std::tolower(static_cast<unsigned char>(key)));
}
