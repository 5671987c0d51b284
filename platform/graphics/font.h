#pragma once
// TFont: name, size in points (negative: the cell height), height in pixels
// at the font's resolution, style, colour, character set and pitch. Streams
// as Font.Charset (an identifier of the class library's table, or a number),
// Font.Color, Font.Height, Font.Name, Font.Pitch and Font.Style.
#include <string>
#include <string_view>
#include <vector>

#include "platform/classes/properties.h"
#include "platform/classes/set.h"
#include "platform/graphics/color.h"
#include "platform/graphics/graphics_object.h"
#include "platform/graphics/log_objects.h"

FOLIAN_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut);
using TFontStyles = TSet<TFontStyle>;
FOLIAN_ENUM(TFontPitch, fpDefault, fpVariable, fpFixed);
using TFontCharset = Byte;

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

  const std::string& Name() const { return name_; }
  void SetName(const std::string& value);
  Integer Size() const;
  void SetSize(Integer value);
  Integer Height() const { return height_; }
  void SetHeight(Integer value);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles value);
  TColor Color() const { return color_; }
  void SetColor(TColor value);
  TFontCharset Charset() const { return charset_; }
  void SetCharset(TFontCharset value);
  TFontPitch Pitch() const { return pitch_; }
  void SetPitch(TFontPitch value);
  // The resolution Height is measured in; changing it keeps the height.
  Integer PixelsPerInch() const { return pixelsPerInch_; }
  void SetPixelsPerInch(Integer value);

  // The font as a device context selects it (kept until the font changes).
  const TLogFont& Handle() const;

 protected:
  void Changed() override;

 private:
  std::string name_ = "MS Sans Serif";
  Integer height_;
  Integer pixelsPerInch_;
  TFontStyles style_;
  TColor color_ = clWindowText;
  TFontCharset charset_ = DEFAULT_CHARSET;
  TFontPitch pitch_ = fpDefault;
  mutable TLogFont handle_;
  mutable bool handleStale_ = true;
};

bool CharsetToIdent(Integer charset, std::string& ident);
bool IdentToCharset(std::string_view ident, Integer& charset);
// The identifiers of the class library's character sets, in its table order.
std::vector<std::string> GetCharsetValues();
// Registers the "TFontCharset" identifier map (start-up).
void RegisterCharsetIdents();
