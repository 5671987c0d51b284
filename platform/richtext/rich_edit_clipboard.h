#pragma once
// Platform-internal: formatted text on the clipboard (and in drag and drop):
// plain text with CR LF line ends beside rich text (RTF) of the same range.
#include <QMimeData>
#include <QTextCursor>

#include <memory>

class TRichTextDocument;

namespace folian::richtext {

// The selection of `cursor` (a cursor on `document`'s text).
std::unique_ptr<QMimeData> RichTextMimeData(const TRichTextDocument& document, const QTextCursor& cursor);
// Rich text or plain text.
bool HasRichTextOrText(const QMimeData& data);
// Replaces the selection of `cursor` with the data (rich text when there is
// some, else the plain text) as one undo step; the cursor ends after it.
void InsertMimeData(TRichTextDocument& document, QTextCursor& cursor, const QMimeData& data);

}  // namespace folian::richtext
