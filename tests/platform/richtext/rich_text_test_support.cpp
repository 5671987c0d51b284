/*
 * Turns formatted content into one line of text per paragraph, so tests can compare whole
 * documents as strings and print them on failure. DumpContent writes the paragraph's format and
 * leaves each run's attributes to DumpFormat.
 */
#include "tests/platform/richtext/rich_text_test_support.h"

#include <cstdio>

#include "platform/graphics/qt_application.h"

namespace {

// Red is the low byte, so 0x0000FF prints as FF0000, the usual RGB order.
std::string Hex(std::int32_t color) {
  char text[16];
  std::snprintf(text, sizeof text, "%02X%02X%02X", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
  return text;
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string DumpFormat(const TRichTextCharFormat& format) {
  std::string out = "<" + format.Name + "," + Number(format.Size);
  if (format.Bold) out += ",b";
  if (format.Italic) out += ",i";
  if (format.Underline) out += ",u";
  if (format.StrikeOut) out += ",s";
  if (format.Color != kRichTextAutoColor) out += ",fg=" + Hex(format.Color);
  if (format.BackColor != kRichTextNoBackground) out += ",bg=" + Hex(format.BackColor);
  return out + ">";
}

}  // namespace

std::string DumpContent(const TRichTextContent& content) {
  std::string out;
  for (const auto& paragraph : content) {
    if (!out.empty()) out += "\n";
    const auto& f = paragraph.Format;
    // The alignment value indexes the letters, so it must be 0 to 3: left, right, centred,
    // justified.
    out += std::string("P(") + "lrcj"[f.Alignment];
    if (f.FirstIndent) out += " fi=" + std::to_string(f.FirstIndent);
    if (f.LeftIndent) out += " li=" + std::to_string(f.LeftIndent);
    if (f.RightIndent) out += " ri=" + std::to_string(f.RightIndent);
    if (f.Numbering == nsBullet) out += " bullet";
    out += ")";
    for (const auto& run : paragraph.Runs) out += " \"" + run.Text + "\"" + DumpFormat(run.Format);
  }
  return out;
}

// The qualified name reaches the platform's function; unqualified, this would call itself.
void EnsureGuiApplication() { folian::platform::EnsureGuiApplication(); }
