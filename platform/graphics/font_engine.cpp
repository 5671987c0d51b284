/*
 * Turns a logical font and a pixel size into loaded font data with whole-pixel metrics, then
 * supplies the glyphs and advances used to measure and draw text. ResolveFont looks in a shared
 * cache and builds a ResolvedFont on a miss; its constructor loads a primary and a fallback font
 * through the installed-family lookup. Glyph fills per-font tables on demand, and both ShapeText
 * and TextAdvance go through it, so measured widths agree with the shaped run.
 */
#include "platform/graphics/font_engine.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/graphics/qt_application.h"

namespace folian::graphics {
namespace {

constexpr double kMinEmPixels = 1.0;
constexpr double kMaxEmPixels = 4096.0;
constexpr const char* kDefaultFamily = "Liberation Sans";
constexpr const char* kFallbackFamily = "DejaVu Sans";
// Markers are about as wide as the symbol font's arrows.
constexpr double kMarkerAdvanceEm = 0.9;

// Built once, on first use, so families installed later are not seen. The application object has
// to exist before QFontDatabase is asked.
const QHash<QString, QString>& InstalledFamilies() {
  static const QHash<QString, QString> families = [] {
    folian::platform::EnsureGuiApplication();
    QHash<QString, QString> byLowerName;
    for (const QString& family : QFontDatabase::families()) byLowerName.insert(family.toLower(), family);
    return byLowerName;
  }();
  return families;
}

QRawFont LoadRawFont(const QString& family, const TLogFont& font, double emPixels) {
  QFont qfont(family);
  qfont.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight == 0 ? FW_NORMAL : font.weight, 100, 900)));
  qfont.setItalic(font.italic);
  // QFont takes whole pixels only, so 10.4 loads as 10 here and the raw font is then set to the
  // exact 10.4.
  qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(emPixels))));
  // Without merging, a character the family lacks is reported as missing, which lets Glyph choose
  // the fallback itself.
  qfont.setStyleStrategy(QFont::NoFontMerging);
  QRawFont raw = QRawFont::fromFont(qfont);
  if (raw.isValid()) raw.setPixelSize(emPixels);
  return raw;
}

// The small allowance keeps floating-point noise from adding a pixel: 12.0000001 gives 12, while
// 12.01 gives 13.
int CeilMetric(double value) { return static_cast<int>(std::ceil(value - 1e-6)); }

struct CacheKey {
  TLogFont font;
  long long emSixtyFourths;
  bool operator==(const CacheKey&) const = default;
};

struct CacheEntry {
  CacheKey key;
  std::shared_ptr<const ResolvedFont> font;
  unsigned long long lastUse;
};

}  // namespace

// Tries the substituted name, then the two default families. When none is installed the wanted
// name comes back unchanged, so the result need not be an installed family.
QString InstalledFamily(std::string_view faceName) {
  const auto& families = InstalledFamilies();
  QString wanted = QString::fromStdString(SubstituteFontName(faceName));
  auto it = families.find(wanted.toLower());
  if (it != families.end()) return *it;
  for (const char* name : {kDefaultFamily, kFallbackFamily}) {
    it = families.find(QString(name).toLower());
    if (it != families.end()) return *it;
  }
  return wanted;
}

ResolvedFont::ResolvedFont(const TLogFont& font, double emPixels)
    : font_(font), emPixels_(std::clamp(std::isfinite(emPixels) ? emPixels : kMinEmPixels, kMinEmPixels, kMaxEmPixels)) {
  primary_ = LoadRawFont(InstalledFamily(font.faceName), font, emPixels_);
  fallback_ = LoadRawFont(InstalledFamily(kFallbackFamily), font, emPixels_);
  if (!primary_.isValid()) primary_ = fallback_;
  if (primary_.isValid()) {
    ascent_ = CeilMetric(primary_.ascent());
    descent_ = CeilMetric(primary_.descent());
    averageCharWidth_ = static_cast<int>(std::lround(primary_.averageCharWidth()));
    maxCharWidth_ = static_cast<int>(std::lround(primary_.maxCharWidth()));
    underlinePosition_ = std::max(1.0, primary_.underlinePosition());
    lineThickness_ = std::max(1.0, primary_.lineThickness());
  } else {
    ascent_ = CeilMetric(emPixels_ * 0.9);
    descent_ = CeilMetric(emPixels_ * 0.25);
    averageCharWidth_ = static_cast<int>(std::lround(emPixels_ * 0.5));
    maxCharWidth_ = static_cast<int>(std::lround(emPixels_));
  }
  // The part of the cell beyond the character height: ascent 91 and descent 22 at 100 pixels leave
  // 13.
  internalLeading_ = std::max(0, ascent_ + descent_ - static_cast<int>(std::lround(emPixels_)));
}

const GlyphInfo& ResolvedFont::Glyph(char32_t ch) const {
  const bool latin = ch < latin_.size();
  // The advance doubles as the filled mark for the Latin table, so it must be stored together with
  // the glyph, as the end of this method does.
  if (latin && latinAdvance_[ch] != kUnknownAdvance) return latin_[ch];
  if (!latin)
    if (auto found = glyphs_.find(ch); found != glyphs_.end()) return found->second;
  GlyphInfo info;
  info.marker = SymbolFontMarker(font_.faceName, ch);
  if (info.marker != TSymbolMarker::None) {
    info.source = GlyphSource::Marker;
    info.advance = static_cast<int>(std::lround(emPixels_ * kMarkerAdvanceEm));
  } else {
    QString text = QString::fromUcs4(&ch, 1);
    auto lookup = [&](const QRawFont& raw, GlyphSource source) {
      if (!raw.isValid()) return false;
      QList<quint32> indexes = raw.glyphIndexesForString(text);
      // Index 0 is the font's missing-glyph entry, so it counts as not found.
      if (indexes.size() != 1 || indexes[0] == 0) return false;
      QList<QPointF> advances = raw.advancesForGlyphIndexes(indexes);
      info.index = indexes[0];
      info.advance = advances.isEmpty() ? 0 : static_cast<int>(std::lround(advances[0].x()));
      info.source = source;
      return true;
    };
    if (!lookup(primary_, GlyphSource::Primary) && !lookup(fallback_, GlyphSource::Fallback)) {
      // Not in either font: the primary font's missing-glyph box.
      info.index = 0;
      info.source = GlyphSource::Primary;
      QList<QPointF> advances = primary_.isValid() ? primary_.advancesForGlyphIndexes({0}) : QList<QPointF>{};
      info.advance = advances.isEmpty() ? averageCharWidth_ : static_cast<int>(std::lround(advances[0].x()));
    }
  }
  if (!latin) return glyphs_.emplace(ch, info).first->second;
  latinAdvance_[ch] = info.advance;
  return latin_[ch] = info;
}

std::shared_ptr<const ResolvedFont> ResolveFont(const TLogFont& font, double emPixels) {
  static std::vector<CacheEntry> cache;
  static unsigned long long clock = 0;
  constexpr std::size_t kCapacity = 128;
  if (!std::isfinite(emPixels)) emPixels = kMinEmPixels;
  emPixels = std::clamp(emPixels, kMinEmPixels, kMaxEmPixels);
  TLogFont face = font;  // the size is in emPixels; the direction is the caller's
  // Cleared so that fonts differing only in size or direction share one entry.
  face.height = face.width = face.escapement = face.orientation = 0;
  CacheKey key{face, std::llround(emPixels * 64)};
  ++clock;
  for (CacheEntry& entry : cache) {
    if (entry.key == key) {
      entry.lastUse = clock;
      return entry.font;
    }
  }
  // Built at the key's rounded size, not the requested one, so the result does not depend on who
  // asked first: 10.004 becomes 640 sixty-fourths, exactly 10.
  auto resolved = std::make_shared<const ResolvedFont>(face, key.emSixtyFourths / 64.0);
  if (cache.size() >= kCapacity) {
    // Replaces the least recently used entry; callers still holding that font keep it alive
    // through their shared pointer.
    auto oldest = std::min_element(cache.begin(), cache.end(),
                                   [](const CacheEntry& a, const CacheEntry& b) { return a.lastUse < b.lastUse; });
    *oldest = CacheEntry{key, resolved, clock};
  } else {
    cache.push_back(CacheEntry{key, resolved, clock});
  }
  return resolved;
}

// Measures the cell at 100 pixels and scales: a cell of 113 there makes a 20-pixel cell need about
// 17.7.
double EmPixelsForCellHeight(const TLogFont& font, double cellPixels) {
  auto reference = ResolveFont(font, 100.0);
  const QRawFont& raw = reference->Primary();
  double cell = raw.isValid() ? raw.ascent() + raw.descent() : 115.0;
  if (cell <= 0) cell = 115.0;
  return cellPixels * 100.0 / cell;
}

// The run points into the font's own glyph tables, whose elements stay in place as more are added,
// so it is valid only while `font` lives.
void ShapeText(const ResolvedFont& font, std::u16string_view text, std::vector<RunGlyph>& run) {
  run.clear();
  run.reserve(text.size());
  ForEachGlyph(font, text, [&](std::size_t unit, const GlyphInfo& glyph) { run.push_back({unit, &glyph}); });
}

long long TextAdvance(const ResolvedFont& font, std::u16string_view text) {
  long long width = 0;
  ForEachGlyph(font, text, [&](std::size_t, const GlyphInfo& glyph) { width += glyph.advance; });
  return width;
}

}  // namespace folian::graphics
