/*
 * Converts character and paragraph formats between the toolkit-free model and Qt's. Character
 * attributes missing from a Qt format are filled from the defaults the caller passes, so reading a
 * format back gives the same result only with suitable defaults. Paragraph numbering goes one way
 * here: it is read from the block's list but not written to the block format.
 */
#include "platform/richtext/rich_text_qt_format.h"

#include <QBrush>
#include <QColor>
#include <QTextList>

#include <cmath>

namespace {

// 1440 twips per inch divided by 96 pixels per inch.
constexpr double kTwipsPerPixel = 15;  // the document's pixels are those of a 96 dpi screen

// Red is in the lowest byte: 0x0000FF becomes QColor(255, 0, 0), and FromQColor puts the bytes
// back in the same order.
QColor ToQColor(std::int32_t color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }
std::int32_t FromQColor(const QColor& color) { return color.red() | (color.green() << 8) | (color.blue() << 16); }

}  // namespace

QTextCharFormat ToQtCharFormat(const TRichTextCharFormat& format) {
  QTextCharFormat result;
  result.setProperty(QTextFormat::FontFamilies, QStringList{ToQString(format.Name)});
  result.setFontPointSize(format.Size);
  result.setFontWeight(format.Bold ? QFont::Bold : QFont::Normal);
  result.setFontItalic(format.Italic);
  result.setFontUnderline(format.Underline);
  result.setFontStrikeOut(format.StrikeOut);
  // The two special colour values are expressed by leaving the brush unset. Converting them like
  // ordinary colours would turn them into real ones, as ToQColor keeps only the low three bytes.
  if (format.Color != kRichTextAutoColor) result.setForeground(ToQColor(format.Color));
  if (format.BackColor != kRichTextNoBackground) result.setBackground(ToQColor(format.BackColor));
  return result;
}

TRichTextCharFormat FromQtCharFormat(const QTextCharFormat& format, const TRichTextCharFormat& defaults) {
  // Starts from the defaults and replaces only what the Qt format states. Hence the hasProperty
  // tests: the getters return a value even for an unset property, which would hide the default.
  TRichTextCharFormat result = defaults;
  QStringList families = format.property(QTextFormat::FontFamilies).toStringList();
  if (!families.isEmpty() && !families.front().isEmpty()) result.Name = FromQString(families.front());
  if (format.hasProperty(QTextFormat::FontPointSize)) result.Size = format.fontPointSize();
  // Qt has a scale of weights and the model only a flag, so anything from DemiBold up reads as
  // bold.
  if (format.hasProperty(QTextFormat::FontWeight)) result.Bold = format.fontWeight() >= QFont::DemiBold;
  if (format.hasProperty(QTextFormat::FontItalic)) result.Italic = format.fontItalic();
  if (format.hasProperty(QTextFormat::TextUnderlineStyle) || format.hasProperty(QTextFormat::FontUnderline))
    result.Underline = format.fontUnderline();
  if (format.hasProperty(QTextFormat::FontStrikeOut)) result.StrikeOut = format.fontStrikeOut();
  if (format.hasProperty(QTextFormat::ForegroundBrush)) result.Color = FromQColor(format.foreground().color());
  if (format.hasProperty(QTextFormat::BackgroundBrush)) result.BackColor = FromQColor(format.background().color());
  return result;
}

// Numbering is not carried over, since in Qt a bullet comes from the block belonging to a
// QTextList; a caller that wants one has to set that up on the block itself.
QTextBlockFormat ToQtBlockFormat(const TRichTextParaFormat& format) {
  QTextBlockFormat result;
  switch (format.Alignment) {
    case raLeft: result.setAlignment(Qt::AlignLeft); break;
    case raRight: result.setAlignment(Qt::AlignRight); break;
    case raCenter: result.setAlignment(Qt::AlignHCenter); break;
    case raJustify: result.setAlignment(Qt::AlignJustify); break;
  }
  // The divisor is a double, so fractions of a pixel survive: 100 twips are stored as 6.67 pixels
  // and read back as 100. A hanging indent of -360 becomes -24.
  result.setTextIndent(format.FirstIndent / kTwipsPerPixel);
  result.setLeftMargin(format.LeftIndent / kTwipsPerPixel);
  result.setRightMargin(format.RightIndent / kTwipsPerPixel);
  return result;
}

// Takes the block rather than just its format because list membership is needed for Numbering. An
// alignment that matches none of the tests stays raLeft.
TRichTextParaFormat FromQtBlock(const QTextBlock& block) {
  QTextBlockFormat format = block.blockFormat();
  TRichTextParaFormat result;
  Qt::Alignment alignment = format.alignment();
  if (alignment & Qt::AlignHCenter)
    result.Alignment = raCenter;
  else if (alignment & Qt::AlignRight)
    result.Alignment = raRight;
  else if ((alignment & Qt::AlignJustify) == Qt::AlignJustify)
    result.Alignment = raJustify;
  // Rounded rather than truncated, so a tiny floating-point error in the stored pixels does not
  // lose a twip.
  result.FirstIndent = static_cast<int>(std::lround(format.textIndent() * kTwipsPerPixel));
  result.LeftIndent = static_cast<int>(std::lround(format.leftMargin() * kTwipsPerPixel));
  result.RightIndent = static_cast<int>(std::lround(format.rightMargin() * kTwipsPerPixel));
  result.Numbering = block.textList() ? nsBullet : nsNone;
  return result;
}

QString ToQString(const std::string& utf8) { return QString::fromStdString(utf8); }
std::string FromQString(const QString& text) { return text.toStdString(); }
