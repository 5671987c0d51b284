/*
 * Turns the content into one RTF string in two passes. TTables first collects the fonts and
 * colours of all runs and paragraph marks, because the header with their tables must come before
 * the text that refers to them by index. TWriter then writes the paragraphs, and current_
 * remembers the character format in force so that only changes are written, also across
 * paragraphs. Write moves the result out, so a writer serves for one call.
 */
#include "platform/richtext/rtf_writer.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "platform/rtl/codepage.h"

namespace {

// Adds no delimiter: the caller must follow the word with a space or another character that ends
// its number.
std::string Word(const char* name, long value) { return "\\" + std::string(name) + std::to_string(value); }

std::optional<unsigned char> WesternByte(char16_t unit) {
  std::optional<std::string> byte = Utf8ToCp1252(Utf16ToUtf8(std::u16string_view(&unit, 1)));
  if (!byte || byte->size() != 1) return std::nullopt;
  return static_cast<unsigned char>((*byte)[0]);
}

std::string EscapeText(std::string_view utf8) {
  std::string out;
  for (char16_t unit : Utf8ToUtf16(utf8)) {
    if (unit == '\\' || unit == '{' || unit == '}') {
      out += '\\';
      out += static_cast<char>(unit);
    } else if (unit == '\t') {
      out += "\\tab ";
    } else if (unit == 0x2028) {
      out += "\\line ";
    } else if (unit >= 0x20 && unit < 0x7F) {
      out += static_cast<char>(unit);
    } else if (auto western = WesternByte(unit)) {
      char hex[16];
      std::snprintf(hex, sizeof hex, "\\'%02x", *western);
      out += hex;
    } else {
      out += Word("u", static_cast<std::int16_t>(unit)) + "?";
    }
  }
  return out;
}

// Fonts and colours in order of first use; colour 0 is "automatic".
class TTables {
 public:
  explicit TTables(const TRichTextContent& content) {
    for (const auto& paragraph : content) {
      for (const auto& run : paragraph.Runs) Add(run.Format);
      // The mark needs its entries too, since \par is written in its format, even in a paragraph
      // without runs.
      Add(paragraph.MarkFormat);
    }
  }

  int FontIndex(const std::string& name) const { return IndexOf(fonts_, name).value_or(0); }
  // Colours are written as RGB; 0 stands for "automatic" or "none".
  int ColorIndex(std::int32_t color) const { return IndexOf(colors_, color & 0xFFFFFF).value_or(-1) + 1; }

  std::string Header() const {
    std::string out = "{\\fonttbl";
    for (std::size_t i = 0; i < fonts_.size(); ++i)
      out += "{" + Word("f", static_cast<long>(i)) + "\\fnil\\fcharset0 " + EscapeText(fonts_[i]) + ";}";
    out += "}\r\n";
    if (!colors_.empty()) {
      // The lone semicolon is the empty entry 0, which shifts the stored colours up by one, as
      // ColorIndex expects.
      out += "{\\colortbl ;";
      // Red is in the low byte: 0x0000FF becomes \red255\green0\blue0.
      for (std::int32_t color : colors_)
        out += Word("red", color & 0xFF) + Word("green", (color >> 8) & 0xFF) + Word("blue", (color >> 16) & 0xFF) + ";";
      out += "}\r\n";
    }
    return out;
  }

 private:
  template <typename T>
  static std::optional<int> IndexOf(const std::vector<T>& items, const T& item) {
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i] == item) return static_cast<int>(i);
    return std::nullopt;
  }
  void Add(const TRichTextCharFormat& format) {
    if (!IndexOf(fonts_, format.Name)) fonts_.push_back(format.Name);
    AddColor(format.Color, kRichTextAutoColor);
    AddColor(format.BackColor, kRichTextNoBackground);
  }
  void AddColor(std::int32_t color, std::int32_t none) {
    // The sentinel is compared before masking; after it, colours that differ only above the low 24
    // bits share an entry.
    if (color != none && !IndexOf(colors_, color & 0xFFFFFF)) colors_.push_back(color & 0xFFFFFF);
  }

  std::vector<std::string> fonts_;
  std::vector<std::int32_t> colors_;
};

class TWriter {
 public:
  explicit TWriter(const TRichTextContent& content) : content_(content), tables_(content) {}

  std::string Write() {
    out_ = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1" + tables_.Header();
    for (const auto& paragraph : content_) WriteParagraph(paragraph);
    out_ += "}\r\n";
    return std::move(out_);
  }

 private:
  void WriteParagraph(const TRichTextParagraph& paragraph) {
    const TRichTextParaFormat& format = paragraph.Format;
    // \pard resets the paragraph format, so left alignment and zero indents need no word. It
    // leaves the character format alone, which is why current_ stays valid.
    out_ += "\\pard";
    if (format.Alignment == raCenter) out_ += "\\qc";
    if (format.Alignment == raRight) out_ += "\\qr";
    if (format.Alignment == raJustify) out_ += "\\qj";
    if (format.FirstIndent) out_ += Word("fi", format.FirstIndent);
    if (format.LeftIndent) out_ += Word("li", format.LeftIndent);
    if (format.RightIndent) out_ += Word("ri", format.RightIndent);
    out_ += ' ';
    if (format.Numbering == nsBullet) {
      const auto& first = paragraph.Runs.empty() ? paragraph.MarkFormat : paragraph.Runs.front().Format;
      int font = tables_.FontIndex(first.Name);
      // The bullet is written twice: as plain text in \pntext for readers that do not know \pn,
      // and as the numbering itself in the \* group. The \f here ends with its group, so current_
      // need not change.
      out_ += "{\\pntext" + Word("f", font) + "\\'95\\tab}{\\*\\pn\\pnlvlblt" + Word("pnf", font) +
              "\\pnindent0{\\pntxtb\\'95}}";
    }
    for (const auto& run : paragraph.Runs) WriteInFormat(run.Format, EscapeText(run.Text));
    WriteInFormat(paragraph.MarkFormat, "\\par");
    out_ += "\r\n";
  }

  // A background goes into a group of its own: closing the group ends it,
  // which every reader understands (a "no highlight" word is not read alike).
  void WriteInFormat(const TRichTextCharFormat& format, const std::string& rtf) {
    if (format.BackColor == kRichTextNoBackground) {
      SwitchFormat(format);
      out_ += rtf;
      return;
    }
    // The closing brace gives the reader back the format from before the group, so current_ must
    // go back as well. If the very first run has a background, current_ becomes empty again and
    // the next run writes every word.
    std::optional<TRichTextCharFormat> outside = current_;
    out_ += "{";
    SwitchFormat(format);
    out_ += rtf + "}";
    current_ = outside;
  }

  // Writes the words that turn the current format into `format`; the first
  // run writes every word, so no reader's defaults matter. The current
  // format never has a background (see WriteInFormat).
  void SwitchFormat(const TRichTextCharFormat& format) {
    std::string words;
    const bool all = !current_.has_value();
    // With no current format this refers to the new one, so the empty optional is not read.
    const TRichTextCharFormat& was = all ? format : *current_;
    if (all || was.Name != format.Name) words += Word("f", tables_.FontIndex(format.Name));
    // \fs counts half points: 10.5 becomes \fs21.
    if (all || was.Size != format.Size) words += Word("fs", std::lround(format.Size * 2));
    auto toggle = [&](bool before, bool now, const char* on, const char* off) {
      if (all || before != now) words += now ? on : off;
    };
    toggle(was.Bold, format.Bold, "\\b", "\\b0");
    toggle(was.Italic, format.Italic, "\\i", "\\i0");
    toggle(was.Underline, format.Underline, "\\ul", "\\ulnone");
    toggle(was.StrikeOut, format.StrikeOut, "\\strike", "\\strike0");
    if (all || was.Color != format.Color)
      words += Word("cf", format.Color == kRichTextAutoColor ? 0 : tables_.ColorIndex(format.Color));
    if (format.BackColor != kRichTextNoBackground) words += Word("highlight", tables_.ColorIndex(format.BackColor));
    // The one space ends the last word and is not text; without it a following digit would join
    // the number.
    if (!words.empty()) out_ += words + " ";
    current_ = format;
  }

  const TRichTextContent& content_;
  TTables tables_;
  std::optional<TRichTextCharFormat> current_;
  std::string out_;
};

}  // namespace

std::string WriteRichText(const TRichTextContent& content) { return TWriter(content).Write(); }
