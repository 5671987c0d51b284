/*
 * Measures characters in whole target pixels, building each font once and remembering each
 * character's advance in it. Metrics and Advance both go through FontFor, so a line's height and
 * its widths come from the same font.
 */
#include "platform/richtext/rich_text_measure.h"

#include <QString>

#include <algorithm>
#include <cmath>

#include "platform/graphics/font_substitution.h"
#include "platform/richtext/rich_text_qt_format.h"

struct TRichTextMeasurer::TFont {
  QFont Font;
  QFontMetricsF FontMetrics;
  TRichTextFontMetrics Metrics;
  std::unordered_map<char32_t, int> Advances;

  explicit TFont(const QFont& font) : Font(font), FontMetrics(font) {}
};

TRichTextMeasurer::TRichTextMeasurer(int dpiX, int dpiY) : dpiX_(std::max(dpiX, 1)), dpiY_(std::max(dpiY, 1)) {}
TRichTextMeasurer::~TRichTextMeasurer() = default;

TRichTextMeasurer::TFont& TRichTextMeasurer::FontFor(const TRichTextCharFormat& format) {
  // Underline, strike-out and colours are not in the key, as they do not affect the measurements;
  // formats that differ only in those share a font.
  auto& slot = fonts_[std::make_tuple(format.Name, format.Size, format.Bold, format.Italic)];
  if (slot) return *slot;
  // The height a GDI font of this point size gets on the target.
  int height = std::max(1, static_cast<int>(std::lround(format.Size * dpiY_ / 72.0)));
  QFont font(ToQString(SubstituteFontName(format.Name)));
  // 10 points at 600 dpi are 83.3, so 83 pixels.
  font.setPixelSize(height);
  font.setBold(format.Bold);
  font.setItalic(format.Italic);
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferNoHinting);  // the same advances at every resolution
  // Created only after all the settings above, because TFont takes its metrics from the font as it
  // is at that moment.
  slot = std::make_unique<TFont>(font);
  slot->Metrics.FontHeight = height;
  slot->Metrics.Ascent = static_cast<int>(std::ceil(slot->FontMetrics.ascent()));
  slot->Metrics.Descent = static_cast<int>(std::ceil(slot->FontMetrics.descent()));
  return *slot;
}

const TRichTextFontMetrics& TRichTextMeasurer::Metrics(const TRichTextCharFormat& format) {
  return FontFor(format).Metrics;
}

int TRichTextMeasurer::Advance(const TRichTextCharFormat& format, char32_t character) {
  TFont& font = FontFor(format);
  auto found = font.Advances.find(character);
  if (found != font.Advances.end()) return found->second;
  // The font is sized for the vertical resolution, so widths are scaled to the horizontal one: 40
  // pixels at 300 by 600 dpi become 20.
  double advance = font.FontMetrics.horizontalAdvance(QString::fromUcs4(&character, 1)) * dpiX_ / dpiY_;
  int pixels = std::max(0, static_cast<int>(std::lround(advance)));
  font.Advances.emplace(character, pixels);
  return pixels;
}
