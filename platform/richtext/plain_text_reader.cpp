/*
 * Turns bytes of unknown encoding into UTF-16, splits them into lines and builds one paragraph
 * with one run per line.
 */
#include "platform/richtext/plain_text_reader.h"

#include "platform/richtext/rich_text_unicode.h"

namespace {

std::u16string DecodePlainBytes(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  // Bytes that fail the UTF-8 check are read as Windows-1252 as a whole, so one bad sequence
  // changes how the entire text is decoded.
  if (IsValidUtf8(bytes)) return Utf8ToUtf16(bytes);
  return Utf8ToUtf16(Cp1252ToUtf8(bytes));
}

}  // namespace

TRichTextContent ReadPlainText(std::string_view bytes, const TRichTextCharFormat& format) {
  std::vector<std::u16string> lines = SplitLines(DecodePlainBytes(bytes));
  if (lines.size() > 1 && lines.back().empty()) lines.pop_back();  // a last line end ends a line, it starts none
  TRichTextContent content;
  for (const auto& line : lines) {
    TRichTextParagraph paragraph;
    paragraph.MarkFormat = format;
    paragraph.Runs.push_back(TRichTextRun{Utf16ToUtf8(StorableText(line)), format});
    content.push_back(std::move(paragraph));
  }
  NormaliseRichTextContent(content);
  return content;
}
