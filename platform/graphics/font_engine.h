#pragma once
// Platform-internal: logical fonts resolved to installed font files at a
// pixel size, with GDI-style integer metrics and per-character advances
// (no kerning, no ligatures), cached by size.
#include <QRawFont>

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/graphics/font_substitution.h"
#include "platform/graphics/log_objects.h"

namespace folian::graphics {

enum class GlyphSource : std::uint8_t { Primary, Fallback, Marker };

struct GlyphInfo {
  quint32 index = 0;
  int advance = 0;  // device pixels
  GlyphSource source = GlyphSource::Primary;
  TSymbolMarker marker = TSymbolMarker::None;
};

class ResolvedFont {
 public:
  ResolvedFont(const TLogFont& font, double emPixels);

  const QRawFont& Primary() const { return primary_; }
  const QRawFont& Fallback() const { return fallback_; }
  int Ascent() const { return ascent_; }
  int Descent() const { return descent_; }
  int Height() const { return ascent_ + descent_; }
  int InternalLeading() const { return internalLeading_; }
  int AverageCharWidth() const { return averageCharWidth_; }
  int MaxCharWidth() const { return maxCharWidth_; }
  double EmPixels() const { return emPixels_; }
  double UnderlinePosition() const { return underlinePosition_; }  // below the baseline
  double LineThickness() const { return lineThickness_; }
  const TLogFont& LogFont() const { return font_; }

  // The glyph for one character (a code point).
  const GlyphInfo& Glyph(char32_t ch) const;
  // Its advance in device pixels, what measuring asks for; the first 256
  // code points without a call.
  int Advance(char32_t ch) const {
    if (ch < latinAdvance_.size() && latinAdvance_[ch] != kUnknownAdvance) return latinAdvance_[ch];
    return Glyph(ch).advance;
  }

 private:
  TLogFont font_;
  double emPixels_;
  QRawFont primary_;
  QRawFont fallback_;
  int ascent_ = 0, descent_ = 0, internalLeading_ = 0, averageCharWidth_ = 0, maxCharWidth_ = 0;
  double underlinePosition_ = 1, lineThickness_ = 1;
  static constexpr int kUnknownAdvance = INT_MIN;
  // The first 256 code points in tables of their own, the others in the map;
  // the advances apart, as measuring reads only them.
  mutable std::array<GlyphInfo, 256> latin_{};
  mutable std::array<int, 256> latinAdvance_ = UnknownAdvances();
  static constexpr std::array<int, 256> UnknownAdvances() {
    std::array<int, 256> advances{};
    advances.fill(kUnknownAdvance);
    return advances;
  }
  mutable std::unordered_map<char32_t, GlyphInfo> glyphs_;
};

// The font at `emPixels` device pixels of character height (cached).
std::shared_ptr<const ResolvedFont> ResolveFont(const TLogFont& font, double emPixels);

// The character height in pixels that gives a cell of `cellPixels`
// (ascent + descent) in this font.
double EmPixelsForCellHeight(const TLogFont& font, double cellPixels);

// One character of a text run: the UTF-16 index it starts at and its glyph.
struct RunGlyph {
  std::size_t unit = 0;
  const GlyphInfo* glyph = nullptr;
};
// Fills `run` (kept by the caller from text to text, so its room is reused).
void ShapeText(const ResolvedFont& font, std::u16string_view text, std::vector<RunGlyph>& run);
// The sum of the advances of `text`, device pixels (what ShapeText's glyphs add up to).
long long TextAdvance(const ResolvedFont& font, std::u16string_view text);

// Calls `each(unit, glyph)` for every character of `text` (surrogate pairs
// joined), as ShapeText lists them, without making the list.
template <typename Each>
void ForEachGlyph(const ResolvedFont& font, std::u16string_view text, Each each) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t ch = text[i];
    const std::size_t start = i;
    if (ch >= 0xD800 && ch < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
      ch = 0x10000 + ((ch - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    each(start, font.Glyph(ch));
  }
}

// The installed family used for `faceName` after substitution.
QString InstalledFamily(std::string_view faceName);

}  // namespace folian::graphics
