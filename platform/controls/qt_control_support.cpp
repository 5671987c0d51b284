#include "platform/controls/qt_control_support.h"

#include <QPalette>

#include <cmath>

#include "platform/controls/application.h"
#include "platform/controls/form.h"
#include "platform/controls/screen.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/font.h"
#include "platform/graphics/font_engine.h"
#include "platform/graphics/qt_pixel_image.h"

namespace folian::controls {

QColor ToQColor(TColor color) {
  const TColor rgb = ColorToRGB(color);
  // Red is in the low byte: 0x0000FF is pure red and 0xFF0000 pure blue.
  return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                static_cast<int>((rgb >> 16) & 0xFF));
}

QFont ToQFont(const TFont& font) {
  QFont result(folian::graphics::InstalledFamily(font.Name()));
  // A negative height is the character height; a positive one the cell,
  // of which the character is most.
  const int height = font.Height();
  // A height of -13 gives 13 pixels, 16 gives 14 (13.6 rounded) and 0 gives 1, since Qt needs a
  // pixel size above zero.
  result.setPixelSize(std::max(1, height < 0 ? -height : static_cast<int>(std::lround(height * 0.85))));
  const TFontStyles style = font.Style();
  result.setBold(style.Contains(fsBold));
  result.setItalic(style.Contains(fsItalic));
  result.setUnderline(style.Contains(fsUnderline));
  result.setStrikeOut(style.Contains(fsStrikeOut));
  if (font.Pitch() == fpFixed) result.setFixedPitch(true);
  return result;
}

void AssignQFont(const QFont& qfont, TFont& font) {
  font.SetName(FromQString(qfont.family()));
  // Qt reports -1 for the point size of a font set in pixels. The pixel size is then negated to
  // store it as a character height.
  if (qfont.pointSize() > 0)
    font.SetSize(qfont.pointSize());
  else if (qfont.pixelSize() > 0)
    font.SetHeight(-qfont.pixelSize());
  TFontStyles style;
  if (qfont.bold()) style.Include(fsBold);
  if (qfont.italic()) style.Include(fsItalic);
  if (qfont.underline()) style.Include(fsUnderline);
  if (qfont.strikeOut()) style.Include(fsStrikeOut);
  font.SetStyle(style);
}

void ApplyFont(TControl& control, QWidget& widget) {
  widget.setFont(ToQFont(*control.Font()));
  QPalette palette = widget.palette();
  const QColor text = ToQColor(control.Font()->Color());
  // A disabled control keeps the style's grey text.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::WindowText, text);
    palette.setColor(group, QPalette::Text, text);
    palette.setColor(group, QPalette::ButtonText, text);
  }
  widget.setPalette(palette);
}

void ApplyBaseColor(TControl& control, QWidget& widget) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Base, ToQColor(control.Color()));
  widget.setPalette(palette);
}

void RunGuarded(TObject* sender, const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    // Called inside the catch because only the sender is passed on; the exception must still be
    // the current one.
    InitializeApplication()->HandleException(sender);
  }
}

QImage GlyphImage(TBitmap& glyph, int index, int count) {
  if (glyph.Empty() || count < 1) return {};
  const QImage& strip = QImageOf(glyph.Image());
  // Integer division drops leftover columns: a 33-pixel strip of 2 images gives 16 each.
  const int width = strip.width() / count;
  QImage image = strip.copy(width * std::clamp(index, 0, count - 1), 0, width, strip.height())
                     .convertToFormat(QImage::Format_ARGB32);
  // The key comes from the first image of the strip, whichever one is asked for. Alpha is forced
  // to full on both sides so that only the colour is compared.
  const QRgb key = strip.pixel(0, strip.height() - 1) | 0xFF000000u;
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((line[x] | 0xFF000000u) == key) line[x] = 0;
  }
  return image;
}

QWidget* DialogParent() {
  TForm* form = Screen != nullptr ? Screen->ActiveForm() : nullptr;
  // A form whose window is not yet made counts as none, and the dialog then gets no parent.
  return form != nullptr && form->HandleAllocated() ? form->WidgetHost()->Widget() : nullptr;
}

}  // namespace folian::controls
