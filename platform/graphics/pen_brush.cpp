/*
 * Keeps the pen and brush settings and turns them into the logical pen and brush that a device
 * context selects. A setter given the current value returns early, so OnChange reports real
 * changes. The lookup tables and the hatch arithmetic depend on the order of the enumerators in
 * the header.
 */
#include "platform/graphics/pen_brush.h"

#include <array>

Integer PenModeToRop2(TPenMode mode) {
  static constexpr std::array<Integer, 16> kRop2{
      R2_BLACK,       R2_WHITE,       R2_NOP,      R2_NOT,         R2_COPYPEN, R2_NOTCOPYPEN,
      R2_MERGEPENNOT, R2_MASKPENNOT,  R2_MERGENOTPEN, R2_MASKNOTPEN, R2_MERGEPEN, R2_NOTMERGEPEN,
      R2_MASKPEN,     R2_NOTMASKPEN,  R2_XORPEN,   R2_NOTXORPEN};
  // The table follows TPenMode's order: pmXor is 14 and gives R2_XORPEN. A number outside the 16
  // modes becomes R2_COPYPEN instead of reading past the table.
  auto index = static_cast<std::size_t>(mode);
  return index < kRop2.size() ? kRop2[index] : R2_COPYPEN;
}

void TPen::DefineClass(TPropertyBuilder<TPen>& p) {
  p.Property("Color", &TPen::Color, &TPen::SetColor).Default(clBlack).Idents("TColor");
  p.Property("Mode", &TPen::Mode, &TPen::SetMode).Default(pmCopy);
  p.Property("Style", &TPen::Style, &TPen::SetStyle).Default(psSolid);
  p.Property("Width", &TPen::Width, &TPen::SetWidth).Default(1);
}

void TPen::Assign(TPersistent* source) {
  if (auto* pen = dynamic_cast<TPen*>(source)) {
    // Copies the fields directly instead of calling the setters, so the whole assignment sends one
    // notice.
    color_ = pen->color_;
    mode_ = pen->mode_;
    style_ = pen->style_;
    width_ = pen->width_;
    Changed();
    return;
  }
  TGraphicsObject::Assign(source);
}

void TPen::SetColor(TColor value) {
  if (color_ == value) return;
  color_ = value;
  Changed();
}
void TPen::SetMode(TPenMode value) {
  if (mode_ == value) return;
  mode_ = value;
  Changed();
}
void TPen::SetStyle(TPenStyle value) {
  if (style_ == value) return;
  style_ = value;
  Changed();
}
void TPen::SetWidth(Integer value) {
  // A negative width is dropped without an error and the old one stays; 0 is accepted.
  if (value < 0 || width_ == value) return;
  width_ = value;
  Changed();
}

TLogPen TPen::Handle() const {
  // Indexed by TPenStyle: psClear is 5 and gives PS_NULL.
  static constexpr std::array<Cardinal, 7> kStyles{PS_SOLID, PS_DASH,  PS_DOT,        PS_DASHDOT,
                                                   PS_DASHDOTDOT, PS_NULL, PS_INSIDEFRAME};
  return TLogPen{kStyles[static_cast<std::size_t>(style_)], width_, ColorToColorRef(color_)};
}

void TBrush::DefineClass(TPropertyBuilder<TBrush>& p) {
  p.Property("Color", &TBrush::Color, &TBrush::SetColor).Default(clWhite).Idents("TColor");
  p.Property("Style", &TBrush::Style, &TBrush::SetStyle).Default(bsSolid);
}

void TBrush::Assign(TPersistent* source) {
  if (auto* brush = dynamic_cast<TBrush*>(source)) {
    color_ = brush->color_;
    style_ = brush->style_;
    Changed();
    return;
  }
  TGraphicsObject::Assign(source);
}

void TBrush::SetColor(TColor value) {
  if (color_ == value) return;
  color_ = value;
  // A colour makes a cleared brush solid again, as the class library does.
  if (style_ == bsClear) style_ = bsSolid;
  Changed();
}
void TBrush::SetStyle(TBrushStyle value) {
  if (style_ == value) return;
  style_ = value;
  Changed();
}

TLogBrush TBrush::Handle() const {
  TLogBrush brush;
  brush.color = ColorToColorRef(color_);
  switch (style_) {
    case bsSolid: brush.style = BS_SOLID; break;
    case bsClear: brush.style = BS_NULL; break;
    default:
      brush.style = BS_HATCHED;
      // Hatches count from bsHorizontal: bsCross is 6 and bsHorizontal 2, so the hatch is 4,
      // HS_CROSS.
      brush.hatch = static_cast<Cardinal>(style_) - static_cast<Cardinal>(bsHorizontal);
      break;
  }
  return brush;
}
