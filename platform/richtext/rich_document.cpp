/*
 * Keeps formatted text in a QTextDocument and converts between that and TRichTextContent. Loading
 * turns bytes into content and hands it to TImpl::Replace, which rebuilds the toolkit document
 * without undo; saving walks the blocks back into content for the RTF writer. Edits clamp their
 * positions and work through cursors, grouped in edit blocks where several changes belong
 * together. A handler on the toolkit's change signal advances the revision and forgets the pending
 * typing format, so code that sets that format must do so after its own changes.
 */
#include "platform/richtext/rich_document.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <functional>
#include <optional>

#include "platform/graphics/qt_application.h"
#include "platform/richtext/plain_text_reader.h"
#include "platform/richtext/rich_text_qt_format.h"
#include "platform/richtext/rich_text_unicode.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/rtl/stream.h"

namespace {

constexpr double kMaxFontSize = 1638;  // points; the largest \fs the rich text keeps

// 10.3 doubles to 20.6, rounds to 21 and gives 10.5; 0 is raised to 0.5.
double RoundToHalfPoints(double size) { return std::clamp(std::round(size * 2) / 2, 0.5, kMaxFontSize); }

// Text to insert, as the document stores it: one string per paragraph,
// without anything a run cannot hold.
std::vector<QString> SplitParagraphs(std::string_view text) {
  std::vector<QString> parts;
  for (const auto& line : SplitLines(Utf8ToUtf16(text))) parts.push_back(QString::fromStdU16String(StorableText(line)));
  return parts;
}

QTextListFormat BulletListFormat() {
  QTextListFormat format;
  format.setStyle(QTextListFormat::ListDisc);
  format.setIndent(0);  // the paragraph's own indents place the text
  return format;
}

// A paragraph that follows a list item joins that item's list, so neighbouring bullets share one
// list; otherwise it starts a new one. A paragraph already in a list stays where it is.
void SetBlockNumbering(QTextDocument& document, const QTextBlock& block, TNumberingStyle numbering) {
  QTextList* list = block.textList();
  if (numbering == nsNone) {
    if (list) list->remove(block);
    return;
  }
  if (list) return;
  QTextBlock previous = block.previous();
  if (previous.isValid() && previous.textList()) {
    previous.textList()->add(block);
  } else {
    QTextCursor cursor(block);
    cursor.createList(BulletListFormat());
  }
}

// Makes the present text the unmodified one. The toolkit notes where the
// text is unmodified only when the flag changes, so an already clear flag
// would keep an old place, and undoing back here would count as modified.
void MarkUnmodified(QTextDocument& document) {
  document.setModified(true);
  document.setModified(false);
}

}  // namespace

struct TRichTextDocument::TImpl {
  QTextDocument document;
  TRichTextCharFormat defaults;
  unsigned revision = 0;
  // The format set for text typed at a position (a format change of an
  // empty range); any other change forgets it.
  std::optional<std::pair<int, TRichTextCharFormat>> insertion;

  TImpl() {
    folian::platform::EnsureGuiApplication();  // the toolkit's fonts and formats need it
    document.setUndoRedoEnabled(true);
    // This also fires for changes made straight on the toolkit document, so the revision covers
    // those too.
    QObject::connect(&document, &QTextDocument::contentsChanged, [this] {
      ++revision;
      insertion.reset();
    });
  }

  // The toolkit counts the last paragraph's separator as well: an empty document has a character
  // count of 1 and a length of 0.
  int Length() const { return document.characterCount() - 1; }
  int Clamp(int position) const { return std::clamp(position, 0, Length()); }

  TRichTextCharFormat FormatOf(const QTextCharFormat& format) const { return FromQtCharFormat(format, defaults); }

  // Rewrites the character formats in [start, end), including the marks of
  // the paragraphs whose breaks lie in the range; a range that reaches the
  // end takes in the last paragraph's mark too.
  void TransformCharFormats(int start, int end, const std::function<TRichTextCharFormat(TRichTextCharFormat)>& change) {
    struct TPiece {
      int Start, Length;
      QTextCharFormat Format;
    };
    // Everything is collected before anything is changed, because setting a format can split or
    // join the fragments being walked. Formats do not move text, so the collected positions stay
    // valid.
    std::vector<TPiece> pieces;
    std::vector<QTextBlock> marks;
    for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() <= end;
         block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        QTextFragment fragment = it.fragment();
        // The fragment is cut to the range: for the range 3 to 8, a fragment at 5 of length 10
        // gives the piece 5 to 8.
        int from = std::max(start, fragment.position());
        int to = std::min(end, fragment.position() + fragment.length());
        if (from < to) pieces.push_back({from, to - from, fragment.charFormat()});
      }
      // The separator is the block's last character: "abc" at 0 has block length 4 and its mark at
      // 3. In the last block the mark sits at Length(), which a clamped `end` cannot pass, so that
      // block needs the second test.
      int mark = block.position() + block.length() - 1;
      if ((mark >= start && mark < end) || (end >= Length() && !block.next().isValid())) marks.push_back(block);
    }
    QTextCursor cursor(&document);
    for (const auto& piece : pieces) {
      cursor.setPosition(piece.Start);
      cursor.setPosition(piece.Start + piece.Length, QTextCursor::KeepAnchor);
      cursor.setCharFormat(ToQtCharFormat(change(FormatOf(piece.Format))));
    }
    for (const auto& block : marks) {
      QTextCursor at(block);
      at.setBlockCharFormat(ToQtCharFormat(change(FormatOf(block.charFormat()))));
    }
  }

  void Replace(const TRichTextContent& content) {
    // Undo stays off until the content is in place, so that loading cannot be undone.
    document.setUndoRedoEnabled(false);  // also empties the undo history
    document.clear();
    QTextCursor cursor(&document);
    bool first = true;
    for (const auto& paragraph : content) {
      QTextBlockFormat blockFormat = ToQtBlockFormat(paragraph.Format);
      QTextCharFormat markFormat = ToQtCharFormat(paragraph.MarkFormat);
      // A cleared document still has one block. The first paragraph fills it; inserting a block
      // for it would leave an empty paragraph at the top.
      if (first) {
        cursor.setBlockFormat(blockFormat);
        cursor.setBlockCharFormat(markFormat);
      } else {
        cursor.insertBlock(blockFormat, markFormat);
      }
      first = false;
      for (const auto& run : paragraph.Runs)
        cursor.insertText(QString::fromStdU16String(StorableText(Utf8ToUtf16(run.Text))), ToQtCharFormat(run.Format));
      // Paragraphs are numbered in order, so the one before already has its list when this one
      // looks for a list to join.
      SetBlockNumbering(document, cursor.block(), paragraph.Format.Numbering);
    }
    document.setUndoRedoEnabled(true);
    MarkUnmodified(document);
    insertion.reset();
  }
};

TRichTextDocument::TRichTextDocument() : impl_(std::make_unique<TImpl>()) { Clear(); }
TRichTextDocument::~TRichTextDocument() = default;

void TRichTextDocument::Assign(const TRichTextDocument& source) {
  if (&source == this) return;
  // Stored formats are read against the defaults, so this document needs the source's defaults to
  // read the copied text as the source does.
  impl_->defaults = source.impl_->defaults;
  SetContent(source.Content());
}

// An empty document is one paragraph without runs, whose mark carries the default format.
void TRichTextDocument::Clear() { SetContent({TRichTextParagraph{{}, {}, impl_->defaults}}); }

void TRichTextDocument::LoadFromBytes(std::string_view bytes) {
  SetContent(IsRichText(bytes) ? ReadRichText(bytes, impl_->defaults) : ReadPlainText(bytes, impl_->defaults));
}

void TRichTextDocument::LoadFromStream(TStream& stream) {
  std::string bytes;
  // The whole stream is gathered first, because the choice between RTF and plain text is made on
  // the complete bytes.
  char buffer[65536];
  while (Int64 count = stream.Read(buffer, sizeof buffer)) bytes.append(buffer, static_cast<std::size_t>(count));
  LoadFromBytes(bytes);
}

std::string TRichTextDocument::SaveToRtf() const { return WriteRichText(Content()); }

void TRichTextDocument::SaveToStream(TStream& stream) const { stream.WriteString(SaveToRtf()); }

// Each toolkit fragment becomes a run, and the block's own character format becomes that of the
// paragraph mark, which is all the formatting an empty paragraph has.
TRichTextContent TRichTextDocument::Content() const {
  TRichTextContent content;
  for (QTextBlock block = impl_->document.begin(); block.isValid(); block = block.next()) {
    TRichTextParagraph paragraph;
    paragraph.Format = FromQtBlock(block);
    paragraph.MarkFormat = impl_->FormatOf(block.charFormat());
    for (auto it = block.begin(); !it.atEnd(); ++it)
      paragraph.Runs.push_back(
          TRichTextRun{FromQString(it.fragment().text()), impl_->FormatOf(it.fragment().charFormat())});
    content.push_back(std::move(paragraph));
  }
  NormaliseRichTextContent(content);
  return content;
}

void TRichTextDocument::SetContent(const TRichTextContent& content) {
  // Without a paragraph Replace would set no format on the block that remains, so the default one
  // is supplied.
  if (content.empty())
    impl_->Replace({TRichTextParagraph{{}, {}, impl_->defaults}});
  else
    impl_->Replace(content);
}

std::string TRichTextDocument::PlainText() const { return TextRange(0, TextLength()); }

void TRichTextDocument::SetPlainText(std::string_view text) { SetContent(ReadPlainText(text, impl_->defaults)); }

int TRichTextDocument::TextLength() const { return impl_->Length(); }

std::string TRichTextDocument::TextRange(int start, int length) const {
  int from = impl_->Clamp(start);
  // The length is counted from the clamped start: in a text of 10, start 8 with length 5 gives 8
  // to 10, and start -3 with length 5 gives 0 to 5.
  int to = impl_->Clamp(from + std::max(length, 0));
  // The toolkit's cursor takes a non-const document; here it only selects and reads.
  QTextCursor cursor(const_cast<QTextDocument*>(&impl_->document));
  cursor.setPosition(from);
  cursor.setPosition(to, QTextCursor::KeepAnchor);
  QString text = cursor.selectedText();
  // The toolkit returns breaks as Unicode separators. Each is one UTF-16 unit, as "\n" is, so
  // offsets in the result still match document positions.
  text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
  return FromQString(text);
}

void TRichTextDocument::ReplaceText(int start, int length, std::string_view text) {
  int from = impl_->Clamp(start);
  int to = impl_->Clamp(from + std::max(length, 0));
  // The format is read before the edit, because the edit makes the document forget one set for
  // typing at this position.
  QTextCharFormat format = ToQtCharFormat(CharFormat(from, 0));
  QTextCursor cursor(&impl_->document);
  cursor.setPosition(from);
  cursor.setPosition(to, QTextCursor::KeepAnchor);
  cursor.beginEditBlock();
  cursor.removeSelectedText();
  bool first = true;
  for (const QString& part : SplitParagraphs(text)) {
    // The first part continues the paragraph at `from` and each later part opens a new one: "a\nb"
    // inserts "a", a break, then "b".
    if (!first) {
      cursor.insertBlock();
      // The mark gets the format too, so that a new paragraph left empty keeps it.
      cursor.setBlockCharFormat(format);
    }
    first = false;
    cursor.insertText(part, format);
  }
  cursor.endEditBlock();
}

TRichTextCharFormat TRichTextDocument::CharFormat(int start, int length) const {
  int from = impl_->Clamp(start);
  // A format set for typing holds only at the exact position it was set for.
  if (length <= 0 && impl_->insertion && impl_->insertion->first == from) return impl_->insertion->second;
  QTextCursor cursor(const_cast<QTextDocument*>(&impl_->document));
  // A cursor reports the format of the character before it, so the first character of a range is
  // read from one position further: for start 4 the cursor goes to 5.
  cursor.setPosition(length > 0 ? impl_->Clamp(from + 1) : from);
  return impl_->FormatOf(cursor.charFormat());
}

void TRichTextDocument::SetCharFormat(int start, int length, const TRichTextCharFormat& format, unsigned mask) {
  if (format.Name.empty()) mask &= ~cmName;  // a font list with nothing selected gives no name
  TRichTextCharFormat wanted = format;
  wanted.Size = RoundToHalfPoints(format.Size);
  // Starts from the format each piece already has, so attributes outside the mask keep their
  // differing values across the range.
  auto change = [&](TRichTextCharFormat current) {
    ApplyCharFormat(current, wanted, mask);
    return current;
  };
  int from = impl_->Clamp(start);
  if (length > 0) {
    QTextCursor edit(&impl_->document);
    edit.beginEditBlock();
    impl_->TransformCharFormats(from, impl_->Clamp(from + length), change);
    edit.endEditBlock();
    return;
  }
  // CharFormat returns a format already pending here, so setting bold and then italic at the same
  // caret gives both.
  TRichTextCharFormat typed = change(CharFormat(from, 0));
  QTextBlock block = impl_->document.findBlock(from);
  // A block of length 1 holds nothing but its separator. This change fires the handler that clears
  // `insertion`, so the pending format must be stored after it.
  if (block.length() == 1) QTextCursor(block).setBlockCharFormat(ToQtCharFormat(typed));
  impl_->insertion = std::make_pair(from, typed);
}

TRichTextParaFormat TRichTextDocument::ParaFormat(int position) const {
  return FromQtBlock(impl_->document.findBlock(impl_->Clamp(position)));
}

void TRichTextDocument::SetParaFormat(int start, int length, const TRichTextParaFormat& format, unsigned mask) {
  int from = impl_->Clamp(start);
  int to = impl_->Clamp(from + std::max(length, 0));
  QTextCursor edit(&impl_->document);
  edit.beginEditBlock();
  // A paragraph that starts exactly at the end of the range is included. In "ab\ncd" the
  // paragraphs start at 0 and 3, so a range from 0 of length 2 changes one and a range of length 3
  // both.
  for (QTextBlock block = impl_->document.findBlock(from); block.isValid() && block.position() <= to;
       block = block.next()) {
    TRichTextParaFormat current = FromQtBlock(block);
    ApplyParaFormat(current, format, mask);
    // Merging leaves alone block properties that the converted format does not set.
    QTextCursor(block).mergeBlockFormat(ToQtBlockFormat(current));
    SetBlockNumbering(impl_->document, block, current.Numbering);
  }
  edit.endEditBlock();
}

const TRichTextCharFormat& TRichTextDocument::DefaultCharFormat() const { return impl_->defaults; }

void TRichTextDocument::SetDefaultCharFormat(const TRichTextCharFormat& format, unsigned mask) {
  if (format.Name.empty()) mask &= ~cmName;
  TRichTextCharFormat old = impl_->defaults;
  TRichTextCharFormat wanted = old;
  ApplyCharFormat(wanted, format, mask);
  wanted.Size = RoundToHalfPoints(wanted.Size);
  impl_->defaults = wanted;
  // A changed default is not an edit of the text, so the modified state is noted here and put back
  // after the formats are rewritten.
  bool modified = Modified();
  QTextCursor edit(&impl_->document);
  edit.beginEditBlock();
  impl_->TransformCharFormats(0, TextLength(), [&](TRichTextCharFormat current) {
    // Only attributes still equal to the old default follow. When the default size goes from 8 to
    // 10, text of size 8 becomes 10 and text of size 12 stays.
    ApplyCharFormat(current, wanted, mask & EqualCharAttributes(current, old));
    return current;
  });
  edit.endEditBlock();
  SetModified(modified);
}

int TRichTextDocument::ParagraphCount() const { return impl_->document.blockCount(); }

int TRichTextDocument::ParagraphStart(int index) const {
  QTextBlock block = impl_->document.findBlockByNumber(index);
  // An index without a paragraph gives -1.
  return block.isValid() ? block.position() : -1;
}

int TRichTextDocument::ParagraphAt(int position) const {
  return impl_->document.findBlock(impl_->Clamp(position)).blockNumber();
}

bool TRichTextDocument::Modified() const { return impl_->document.isModified(); }
// Clearing goes through MarkUnmodified even when the flag is already clear, so that undoing back
// to this text counts as unmodified.
void TRichTextDocument::SetModified(bool modified) {
  if (modified)
    impl_->document.setModified(true);
  else
    MarkUnmodified(impl_->document);
}
bool TRichTextDocument::CanUndo() const { return impl_->document.isUndoAvailable(); }
void TRichTextDocument::Undo() { impl_->document.undo(); }
void TRichTextDocument::ClearUndo() {
  const bool modified = Modified();
  impl_->document.clearUndoRedoStacks();
  if (!modified) MarkUnmodified(impl_->document);  // the place it was clean at has gone
}
unsigned TRichTextDocument::Revision() const { return impl_->revision; }

// Gives the toolkit's own document to code that needs cursors or signals; changes made through it
// still reach the handler that TImpl connects.
QTextDocument& TRichTextDocumentAccess::Document(TRichTextDocument& document) { return document.impl_->document; }
const QTextDocument& TRichTextDocumentAccess::Document(const TRichTextDocument& document) {
  return document.impl_->document;
}
