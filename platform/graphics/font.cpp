/*
 * Implements the font as a holder of one shared, immutable value plus a resolution. An edit that
 * alters a field builds a changed copy of the value, and Become swaps in the shared instance and
 * calls Changed only when it is another one. Size is computed from Height and the resolution, so
 * only the height is kept. The charset functions translate between numbers and identifiers through
 * one table, which also feeds the identifier map that the Charset property refers to by name.
 */
#include "platform/graphics/font.h"

#include <array>

#include "platform/graphics/screen_metrics.h"
#include "platform/rtl/float_math.h"
#include "platform/rtl/string_utils.h"

namespace {

struct CharsetName {
  Integer value;
  const char* name;
};

constexpr std::array<CharsetName, 17> kCharsets{{
    {ANSI_CHARSET, "ANSI_CHARSET"},
    {DEFAULT_CHARSET, "DEFAULT_CHARSET"},
    {SYMBOL_CHARSET, "SYMBOL_CHARSET"},
    {SHIFTJIS_CHARSET, "SHIFTJIS_CHARSET"},
    {HANGEUL_CHARSET, "HANGEUL_CHARSET"},
    {JOHAB_CHARSET, "JOHAB_CHARSET"},
    {GB2312_CHARSET, "GB2312_CHARSET"},
    {CHINESEBIG5_CHARSET, "CHINESEBIG5_CHARSET"},
    {GREEK_CHARSET, "GREEK_CHARSET"},
    {TURKISH_CHARSET, "TURKISH_CHARSET"},
    {HEBREW_CHARSET, "HEBREW_CHARSET"},
    {ARABIC_CHARSET, "ARABIC_CHARSET"},
    {BALTIC_CHARSET, "BALTIC_CHARSET"},
    {RUSSIAN_CHARSET, "RUSSIAN_CHARSET"},
    {THAI_CHARSET, "THAI_CHARSET"},
    {EASTEUROPE_CHARSET, "EASTEUROPE_CHARSET"},
    {OEM_CHARSET, "OEM_CHARSET"},
}};

constexpr Integer kDefaultSize = 8;

}  // namespace

bool CharsetToIdent(Integer charset, std::string& ident) {
  for (const CharsetName& entry : kCharsets)
    if (entry.value == charset) {
      ident = entry.name;
      return true;
    }
  // On failure `ident` keeps whatever the caller had in it.
  return false;
}

bool IdentToCharset(std::string_view ident, Integer& charset) {
  for (const CharsetName& entry : kCharsets)
    if (SameText(ident, entry.name)) {
      charset = entry.value;
      return true;
    }
  return false;
}

std::vector<std::string> GetCharsetValues() {
  std::vector<std::string> names;
  for (const CharsetName& entry : kCharsets) names.emplace_back(entry.name);
  return names;
}

void RegisterCharsetIdents() {
  std::vector<TIdentMapEntry> entries;
  for (const CharsetName& entry : kCharsets) entries.push_back({entry.value, entry.name});
  RegisterIntegerIdents("TFontCharset", std::move(entries));
}

TFont::TFont() : pixelsPerInch_(ScreenPixelsPerInch()) {
  // Set in the body because identity_ is declared before pixelsPerInch_: in the initialiser list
  // it would be built first, from an unset resolution. At 96 pixels per inch, 8 points give 8 * 96
  // / 72 = 10.67, so the height is -11.
  identity_ = ShareFontValue({"MS Sans Serif", -MulDiv(kDefaultSize, pixelsPerInch_, 72), {}, clWindowText,
                              DEFAULT_CHARSET, fpDefault});
}

void TFont::DefineClass(TPropertyBuilder<TFont>& p) {
  p.Property("Charset", &TFont::Charset, &TFont::SetCharset).Idents("TFontCharset");
  p.Property("Color", &TFont::Color, &TFont::SetColor).Idents("TColor");
  p.Property("Height", &TFont::Height, &TFont::SetHeight);
  p.Property("Name", &TFont::Name, &TFont::SetName);
  p.Property("Pitch", &TFont::Pitch, &TFont::SetPitch).Default(fpDefault);
  p.Property("Size", &TFont::Size, &TFont::SetSize).NotStored();
  p.Property("Style", &TFont::Style, &TFont::SetStyle);
}

void TFont::Assign(TPersistent* source) {
  if (auto* font = ObjectAs<TFont>(source))
    AssignFont(*font);
  else
    TGraphicsObject::Assign(source);
}

void TFont::AssignFont(const TFont& font) {
  if (font.pixelsPerInch_ == pixelsPerInch_) {
    // Like every setter, a copy of what the font already is changes nothing.
    if (identity_ == font.identity_) return;
    identity_ = font.identity_;
    Changed();
    return;
  }
  TFontValue value = font.Value();
  // Goes through whole points: a source of height -11 at 96 has size 8, which at 120 becomes -13.
  value.height = -MulDiv(font.Size(), pixelsPerInch_, 72);
  Become(value);
}

void TFont::Become(const TFontValue& value) {
  TFontIdentity shared = ShareFontValue(value);
  // Equal values share one instance while it is held, so comparing pointers is enough.
  if (shared == identity_) return;
  identity_ = std::move(shared);
  Changed();
}

void TFont::SetName(const std::string& value) {
  // An empty name is ignored and the old one stays.
  if (!value.empty()) Change(&TFontValue::name, value);
}

Integer TFont::Size() const { return -MulDiv(Height(), 72, pixelsPerInch_); }
void TFont::SetSize(Integer value) { SetHeight(-MulDiv(value, pixelsPerInch_, 72)); }

void TFont::SetPixelsPerInch(Integer value) {
  // Zero and negative values are ignored, as Size divides by this.
  if (value > 0) pixelsPerInch_ = value;
}
