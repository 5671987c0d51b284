/*
 * Turns a selection into clipboard data and puts such data back over a selection. Formatted text
 * passes through a temporary document both ways: copying inserts the selected fragment into one
 * and saves that as RTF, pasting loads RTF into one and inserts its content at the cursor. Plain
 * text goes straight to and from the document, and a paste uses it only when no rich text is
 * found.
 */
#include "platform/richtext/rich_edit_clipboard.h"

#include <QTextDocumentFragment>

#include <array>

#include "platform/richtext/rich_document.h"
#include "platform/richtext/rich_text_qt_format.h"
#include "platform/richtext/rich_text_unicode.h"

namespace folian::richtext {

namespace {

// Written under the first name; the others are what other programs use.
constexpr std::array<const char*, 3> kRichTextMimeTypes{"text/rtf", "application/rtf", "text/richtext"};

// The first type present decides, even when its data is empty; an empty result sends a paste on to
// the plain text.
QByteArray RichTextOf(const QMimeData& data) {
  for (const char* type : kRichTextMimeTypes)
    if (data.hasFormat(type)) return data.data(type);
  return {};
}

// A document of its own for a piece of formatted text, with the same
// default format, so that the piece reads and writes as rich text.
std::unique_ptr<TRichTextDocument> PieceLike(const TRichTextDocument& document) {
  auto piece = std::make_unique<TRichTextDocument>();
  piece->SetDefaultCharFormat(document.DefaultCharFormat(), cmAll);
  return piece;
}

}  // namespace

std::unique_ptr<QMimeData> RichTextMimeData(const TRichTextDocument& document, const QTextCursor& cursor) {
  const int start = cursor.selectionStart();
  auto data = std::make_unique<QMimeData>();
  data->setText(ToQString(WithCrLf(document.TextRange(start, cursor.selectionEnd() - start))));
  auto piece = PieceLike(document);
  QTextCursor(&TRichTextDocumentAccess::Document(*piece)).insertFragment(cursor.selection());
  const std::string rtf = piece->SaveToRtf();
  for (const char* type : kRichTextMimeTypes) data->setData(type, QByteArray::fromStdString(rtf));
  return data;
}

bool HasRichTextOrText(const QMimeData& data) { return data.hasText() || !RichTextOf(data).isEmpty(); }

void InsertMimeData(TRichTextDocument& document, QTextCursor& cursor, const QMimeData& data) {
  const QByteArray rtf = RichTextOf(data);
  if (!rtf.isEmpty()) {
    auto piece = PieceLike(document);
    piece->LoadFromBytes(std::string_view(rtf.constData(), static_cast<std::size_t>(rtf.size())));
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    cursor.insertFragment(QTextDocumentFragment(&TRichTextDocumentAccess::Document(*piece)));
    cursor.endEditBlock();
    return;
  }
  if (!data.hasText()) return;
  const int start = cursor.selectionStart();
  const int length = cursor.selectionEnd() - start;
  // The length of the text outside the selection, which the replacement leaves alone. With 10
  // units and 3 selected from 2, it is 7; if the text is 11 long afterwards, the caret goes to 2 +
  // 11 - 7 = 6. Measuring the document's growth holds however line breaks in the data are stored.
  const int kept = document.TextLength() - length;
  document.ReplaceText(start, length, FromQString(data.text()));
  cursor.setPosition(start + document.TextLength() - kept);
}

}  // namespace folian::richtext
