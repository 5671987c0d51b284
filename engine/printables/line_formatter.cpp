/*
 * Breaks a paragraph into lines by adding words to a current line for as long as the measured
 * width stays within the limit. Line feeds are removed first, then each piece between carriage
 * returns is formatted separately. Words carry their trailing space or hyphen, which counts
 * towards the width. Cuts inside a word go by whole UTF-8 characters, so no sequence is split.
 */
#include "engine/printables/line_formatter.h"

#include <algorithm>

#include "engine/expressions/utf8_text.h"

namespace {

bool IsBreakCharacter(char c) { return c == '\r' || c == ' ' || c == '-'; }

// Byte length of the first character of `text` (0 for an empty text).
std::size_t LeadingCharacterLength(std::string_view text) {
  if (text.empty()) return 0;
  std::size_t end = 1;
  while (end < text.size() && IsUtf8Continuation(text[end])) ++end;
  return end;
}

// Byte length of the last character of `text` (0 for an empty text).
std::size_t LastCharacterLength(std::string_view text) {
  std::size_t start = text.size();
  while (start > 0) {
    --start;
    if (!IsUtf8Continuation(text[start])) break;
  }
  return text.size() - start;
}

class TParagraphFormatter {
 public:
  TParagraphFormatter(const TLineFormatRules& rules, const TTextMeasure& measure, std::vector<std::string>& lines)
      : rules_(rules), measure_(measure), lines_(lines) {}

  void Format(std::string_view paragraph) {
    std::string text;
    text.reserve(paragraph.size());
    for (char c : paragraph)
      if (c != '\n') text += c;
    FormatWithoutLineFeeds(text);
  }

 private:
  void FormatWithoutLineFeeds(std::string_view text) {
    std::size_t cr;
    // "a\r\nb" gives "a" and "b", and a closing carriage return gives a further empty line.
    while ((cr = text.find('\r')) != std::string_view::npos) {
      FormatSingleLine(text.substr(0, cr));
      text.remove_prefix(cr + 1);
    }
    FormatSingleLine(text);
  }

  // A paragraph without carriage returns.
  void FormatSingleLine(std::string_view text) {
    current_.clear();
    finished_ = false;
    if (rules_.AutoSize) {
      lines_.emplace_back(text);
      return;
    }
    for (const std::string& word : SplitIntoWords(text)) {
      AddWord(word);
      if (finished_) return;
    }
    // Also runs for an empty current line, which is how an empty paragraph yields its one line.
    Emit();
  }

  bool Fits(std::string_view text) const { return measure_(text) <= rules_.WidthLimit; }

  // The leading characters of `word` for which the line stays strictly
  // narrower than the limit.
  std::string LeadingPart(std::string_view word) const {
    std::string part;
    while (!word.empty()) {
      std::size_t length = LeadingCharacterLength(word);
      std::string next = part + std::string(word.substr(0, length));
      // Stricter than Fits: with characters 10 wide and a limit of 50 this keeps 4, while the cut
      // at the end of AddWord keeps 5.
      if (measure_(next) >= rules_.WidthLimit) break;
      part = std::move(next);
      word.remove_prefix(length);
    }
    return part;
  }

  // With characters 10 wide and a limit of 60, "one two three" gives "one ", "two " and "three",
  // since "one two " would measure 80.
  void AddWord(const std::string& word) {
    if (Fits(current_ + word)) {
      current_ += word;
      return;
    }
    // The first overflow ends the piece: finished_ stops the remaining words from being looked at.
    if (!rules_.WordWrap) {
      if (current_.empty()) current_ = LeadingPart(word);
      Emit();
      finished_ = true;
      return;
    }
    if (current_.empty()) {
      current_ = LeadingPart(word);
      Emit();
      return;
    }
    Emit();
    if (Fits(word)) {
      current_ = word;
      return;
    }
    // The rest of the word is dropped. current_ stays empty, so the next word starts a new line.
    std::string cut = word;
    while (!cut.empty() && !Fits(cut)) cut.resize(cut.size() - LastCharacterLength(cut));
    lines_.push_back(std::move(cut));
  }

  void Emit() {
    lines_.push_back(current_);
    current_.clear();
  }

  const TLineFormatRules& rules_;
  const TTextMeasure& measure_;
  std::vector<std::string>& lines_;
  std::string current_;
  bool finished_ = false;
};

}  // namespace

std::vector<std::string> SplitIntoWords(std::string_view text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsBreakCharacter(text[i])) continue;
    // "a-b c" gives "a-", "b " and "c".
    words.emplace_back(text.substr(start, i + 1 - start));
    start = i + 1;
  }
  if (start < text.size()) words.emplace_back(text.substr(start));
  return words;
}

bool FormatsAsOneLine(std::string_view paragraph, const TLineFormatRules& rules) {
  // One pass, one comparison for most characters: the paragraphs are mostly
  // short data texts.
  return rules.AutoSize && std::none_of(paragraph.begin(), paragraph.end(), [](char c) {
           // The unsigned cast keeps the bytes of multi-byte characters above '\r'; as negative
           // chars they would pass the first comparison and cost the others too.
           return static_cast<unsigned char>(c) <= '\r' && (c == '\r' || c == '\n');
         });
}

void FormatParagraph(std::string_view paragraph, const TLineFormatRules& rules, const TTextMeasure& measure,
                     std::vector<std::string>& lines) {
  if (FormatsAsOneLine(paragraph, rules)) {
    lines.emplace_back(paragraph);
    return;
  }
  TParagraphFormatter(rules, measure, lines).Format(paragraph);
}
