#pragma once
// TFont: name, size in points (negative: the cell height), height in pixels
// at the font's resolution, style, colour, character set and pitch. Streams
// as Font.Charset (an identifier of the class library's table, or a number),
// Font.Color, Font.Height, Font.Name, Font.Pitch and Font.Style.
#include <string>
#include <string_view>
#include <vector>

#include "platform/classes/properties.h"
#include "platform/graphics/font_value.h"
#include "platform/graphics/graphics_object.h"

class TFont : public TGraphicsObject {
  FOLIAN_CLASS(TFont, TGraphicsObject)

 public:
  // "MS Sans Serif", 8 points, clWindowText, at the screen's resolution.
  TFont();
  static void DefineClass(TPropertyBuilder<TFont>& p);
  // Copies another font; between different resolutions the point size is
  // kept, not the pixel height.
  void Assign(TPersistent* source) override;
  // Assign from a font, without asking its class.
  void AssignFont(const TFont& font);

  const std::string& Name() const { return Value().name; }
  void SetName(const std::string& value);
  Integer Size() const;
  void SetSize(Integer value);
  Integer Height() const { return Value().height; }
  void SetHeight(Integer value) { Change(&TFontValue::height, value); }
  TFontStyles Style() const { return Value().style; }
  void SetStyle(TFontStyles value) { Change(&TFontValue::style, value); }
  TColor Color() const { return Value().color; }
  void SetColor(TColor value) { Change(&TFontValue::color, value); }
  TFontCharset Charset() const { return Value().charset; }
  void SetCharset(TFontCharset value) { Change(&TFontValue::charset, value); }
  TFontPitch Pitch() const { return Value().pitch; }
  void SetPitch(TFontPitch value) { Change(&TFontValue::pitch, value); }
  // The resolution Height is measured in; changing it keeps the height.
  Integer PixelsPerInch() const { return pixelsPerInch_; }
  void SetPixelsPerInch(Integer value);

  // The font as a device context selects it.
  const TLogFont& Handle() const { return identity_->logFont; }
  // Shared by every font of the same values (not the resolution).
  const TFontIdentity& Identity() const { return identity_; }

 private:
  const TFontValue& Value() const { return identity_->value; }
  template <typename Field>
  void Change(Field TFontValue::*field, Field value) {
    if (Value().*field == value) return;
    TFontValue changed = Value();
    changed.*field = value;
    Become(changed);
  }
  // Takes the shared value equal to `value`; Changed when it is another.
  void Become(const TFontValue& value);

  TFontIdentity identity_;
  Integer pixelsPerInch_;
};

bool CharsetToIdent(Integer charset, std::string& ident);
bool IdentToCharset(std::string_view ident, Integer& charset);
// The identifiers of the class library's character sets, in its table order.
std::vector<std::string> GetCharsetValues();
// Registers the "TFontCharset" identifier map (start-up).
void RegisterCharsetIdents();
