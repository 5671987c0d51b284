#pragma once
// Platform-internal: what the standard controls share on the Qt side: text,
// colour and font conversion, a control's widget as its own class, glyph
// images, and running handlers from Qt signals.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>
#include <string_view>

#include "platform/controls/qt_widget_host.h"
#include "platform/graphics/color.h"

class TFont;
class TBitmap;

namespace folian::controls {

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string FromQString(const QString& text) { return text.toStdString(); }
QColor ToQColor(TColor color);

// The font as widgets show it: the installed family that stands in for the
// name, the character height in pixels, the style.
QFont ToQFont(const TFont& font);
// Takes a font the font dialog chose (family, point size, style).
void AssignQFont(const QFont& qfont, TFont& font);

// The control's font (and its colour as the text colour) onto the widget.
void ApplyFont(TControl& control, QWidget& widget);
// The control's colour as the widget's background (edits, lists).
void ApplyBaseColor(TControl& control, QWidget& widget);

// The widget of a control as the class it was made with; null while the
// control has no window.
template <typename W>
W* WidgetAs(const TWinControl& control) {
  TWidgetHost* host = control.WidgetHost();
  return host == nullptr ? nullptr : dynamic_cast<W*>(host->Widget());
}

// Runs a handler on behalf of `sender` from a Qt signal: an exception goes
// to the application's handler and never crosses Qt.
void RunGuarded(TObject* sender, const std::function<void()>& handler);

// One image of a glyph strip of `count` equal images (the class library's
// NumGlyphs), with its transparent colour (the bottom-left pixel) cleared.
QImage GlyphImage(TBitmap& glyph, int index, int count);

// The window a dialog belongs to: the active form's, when it has one.
QWidget* DialogParent();

}  // namespace folian::controls
