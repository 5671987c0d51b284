#pragma once
// A rich-text document: paragraphs of formatted text, read from and written
// to RTF, edited by position with undo. The rich-edit control shows one, the
// report engine prints one.
//
// Positions count UTF-16 units, and a paragraph break counts as one
// character, exactly as PlainText() and the range output count them.
#include <memory>
#include <string>
#include <string_view>

#include "platform/richtext/rich_text_format.h"

class TStream;
class TRichTextDocumentAccess;

class TRichTextDocument {
 public:
  TRichTextDocument();
  ~TRichTextDocument();
  TRichTextDocument(const TRichTextDocument&) = delete;
  TRichTextDocument& operator=(const TRichTextDocument&) = delete;

  // Copies the formatted text and the default format; clears undo.
  void Assign(const TRichTextDocument& source);

  // Replacing the whole text (loading, SetContent, SetPlainText, Clear)
  // clears the undo history and the modified state.
  void Clear();
  // RTF when the bytes start with "{\rtf", otherwise plain text.
  void LoadFromBytes(std::string_view bytes);
  void LoadFromStream(TStream& stream);  // from the stream's position to its end
  std::string SaveToRtf() const;
  void SaveToStream(TStream& stream) const;

  TRichTextContent Content() const;
  void SetContent(const TRichTextContent& content);

  // Paragraphs separated by "\n"; a line break within a paragraph is "\n" too.
  std::string PlainText() const;
  // Lines (ended by CR LF, LF or CR) become paragraphs in the default format.
  void SetPlainText(std::string_view text);
  int TextLength() const;
  std::string TextRange(int start, int length) const;

  // Editing; each call is one undo step and marks the document modified.
  // Positions are clamped to the text. A "\n" (or CR LF) in `text` breaks
  // the paragraph. Inserted text takes the format at `start` (see
  // SetCharFormat with length 0).
  void ReplaceText(int start, int length, std::string_view text);
  // The format of the first character of the range; for an empty range the
  // format that text typed at `start` gets.
  TRichTextCharFormat CharFormat(int start, int length) const;
  // With length 0 the format applies to the next text inserted at `start`
  // (and to the mark of an empty paragraph). Sizes round to half points; an
  // empty name leaves the names as they are.
  void SetCharFormat(int start, int length, const TRichTextCharFormat& format, unsigned mask);
  TRichTextParaFormat ParaFormat(int position) const;
  // Applies to every paragraph the range touches.
  void SetParaFormat(int start, int length, const TRichTextParaFormat& format, unsigned mask);

  // The format of plain text and of an empty document. Changing it also
  // changes the attributes of text that still has the old default value of
  // them, so text without formatting of its own follows the default.
  const TRichTextCharFormat& DefaultCharFormat() const;
  void SetDefaultCharFormat(const TRichTextCharFormat& format, unsigned mask);

  int ParagraphCount() const;
  int ParagraphStart(int index) const;
  int ParagraphAt(int position) const;

  bool Modified() const;
  void SetModified(bool modified);
  bool CanUndo() const;
  void Undo();
  // Keeps the modified state.
  void ClearUndo();

  // Changes with every change of text or format, whoever makes it; caches of
  // layout compare it.
  unsigned Revision() const;

 private:
  friend class TRichTextDocumentAccess;
  struct TImpl;
  std::unique_ptr<TImpl> impl_;
};
