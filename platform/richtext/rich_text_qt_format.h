#pragma once
// Inside platform only: the toolkit's text document under a
// TRichTextDocument, and the conversions between the toolkit's formats and
// the formatting model. The rich-edit control and the layout use these.
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QString>

#include "platform/richtext/rich_document.h"
#include "platform/richtext/rich_text_format.h"

class TRichTextDocumentAccess {
 public:
  static QTextDocument& Document(TRichTextDocument& document);
  static const QTextDocument& Document(const TRichTextDocument& document);
};

// Every attribute is set explicitly; automatic colours leave the brush unset.
QTextCharFormat ToQtCharFormat(const TRichTextCharFormat& format);
// Attributes the toolkit format leaves unset come from `defaults`.
TRichTextCharFormat FromQtCharFormat(const QTextCharFormat& format, const TRichTextCharFormat& defaults);

// Alignment and indents (indents as pixels of 15 twips); numbering is the
// block's list membership and is not part of the block format.
QTextBlockFormat ToQtBlockFormat(const TRichTextParaFormat& format);
TRichTextParaFormat FromQtBlock(const QTextBlock& block);

QString ToQString(const std::string& utf8);
std::string FromQString(const QString& text);
