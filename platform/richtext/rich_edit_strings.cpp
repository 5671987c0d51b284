/*
 * Presents the paragraphs of the rich edit's document as a list of strings, keeping no copy of the
 * text. Changes to single lines check the index, then run through the control's Edit between
 * Changing and Changed. Operations on the whole text use the control's Replace, Clear or SetText
 * between the same two calls.
 */
#include "platform/richtext/rich_edit_strings.h"

#include "platform/richtext/rich_edit.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/rtl/stream.h"

namespace {

// Paragraphs that are lines: all but a final empty one.
int LineCount(const TRichTextDocument& document) {
  // "a\nb" has two lines; "a\n" has two paragraphs but one line, since the last starts at 2, the
  // text length. An empty document has one paragraph and no lines.
  const int paragraphs = document.ParagraphCount();
  const int last = document.ParagraphStart(paragraphs - 1);
  return last == document.TextLength() ? paragraphs - 1 : paragraphs;
}

// Where paragraph `index` ends, before its break.
int ParagraphEnd(const TRichTextDocument& document, int index) {
  return index + 1 < document.ParagraphCount() ? document.ParagraphStart(index + 1) - 1 : document.TextLength();
}

std::string ReadToEnd(TStream& stream) {
  std::string bytes;
  char buffer[65536];
  while (Int64 count = stream.Read(buffer, sizeof buffer)) bytes.append(buffer, static_cast<std::size_t>(count));
  return bytes;
}

}  // namespace

int TRichEditStrings::Count() const { return LineCount(richEdit_.Document()); }

// Inserting also accepts an index equal to the count, which appends.
void TRichEditStrings::CheckIndex(int index, bool insert) const {
  const int count = Count();
  if (index < 0 || index > count || (!insert && index == count)) IndexError(index);
}

std::string TRichEditStrings::Get(int index) const {
  CheckIndex(index, false);
  const TRichTextDocument& document = richEdit_.Document();
  const int start = document.ParagraphStart(index);
  return document.TextRange(start, ParagraphEnd(document, index) - start);
}

void TRichEditStrings::Put(int index, const std::string& s) {
  CheckIndex(index, false);
  Changing();
  richEdit_.Edit([&] {
    TRichTextDocument& document = richEdit_.Document();
    const int start = document.ParagraphStart(index);
    document.ReplaceText(start, ParagraphEnd(document, index) - start, s);
  });
  Changed();
}

void TRichEditStrings::Insert(int index, const std::string& s) {
  CheckIndex(index, true);
  Changing();
  richEdit_.Edit([&] {
    TRichTextDocument& document = richEdit_.Document();
    // Appending "b" to "a\n" finds the final empty paragraph at index 1 and puts "b\n" there.
    // Appending to "a" finds no such paragraph, so the break has to come first, giving "a\nb".
    if (index < document.ParagraphCount())
      document.ReplaceText(document.ParagraphStart(index), 0, s + "\n");
    else
      document.ReplaceText(document.TextLength(), 0, "\n" + s);  // after a last line that has text
  });
  Changed();
}

void TRichEditStrings::Delete(int index) {
  CheckIndex(index, false);
  Changing();
  richEdit_.Edit([&] {
    TRichTextDocument& document = richEdit_.Document();
    const int start = document.ParagraphStart(index);
    // Removing up to the next paragraph's start takes the line's own break too. The last line has
    // none, so the break before it goes instead: for "a\nb", two units from position 1 are
    // removed, leaving "a" rather than "a\n".
    if (index + 1 < document.ParagraphCount())
      document.ReplaceText(start, document.ParagraphStart(index + 1) - start, "");
    else if (index > 0)
      document.ReplaceText(start - 1, document.TextLength() - start + 1, "");  // with the break before it
    else
      document.ReplaceText(0, document.TextLength(), "");
  });
  Changed();
}

void TRichEditStrings::Clear() {
  Changing();
  richEdit_.Clear();
  Changed();
}

void TRichEditStrings::SetText(const std::string& text) {
  Changing();
  richEdit_.SetText(text);
  Changed();
}

void TRichEditStrings::Assign(const TStrings& source) {
  if (&source == this) return;
  auto* rich = dynamic_cast<const TRichEditStrings*>(&source);
  if (rich == nullptr) {
    SetText(source.Text());  // one replacement, not a change per line
    return;
  }
  Changing();
  // Passing false keeps the alignment of the copied paragraphs instead of applying this control's.
  richEdit_.Replace([&] { richEdit_.Document().Assign(rich->richEdit_.Document()); }, false);
  Changed();
}

void TRichEditStrings::LoadFromStream(TStream& stream) {
  // The stream is read to its end before anything changes, so a read that throws leaves the text
  // as it was.
  const std::string bytes = ReadToEnd(stream);
  Changing();
  // With PlainText on, even RTF input is taken as literal text. Otherwise the bytes themselves
  // decide whether the control's alignment is applied.
  if (richEdit_.PlainText())
    richEdit_.Replace([&] { richEdit_.Document().SetPlainText(bytes); }, true);
  else
    richEdit_.Replace([&] { richEdit_.Document().LoadFromBytes(bytes); }, !IsRichText(bytes));
  Changed();
}

// PlainText counts as it stands when saving, not as it was when loading, so turning it on drops
// the formatting from the output.
std::string TRichEditStrings::Bytes() const {
  return richEdit_.PlainText() ? richEdit_.GetText() : richEdit_.Document().SaveToRtf();
}

void TRichEditStrings::SaveToStream(TStream& stream) const { stream.WriteString(Bytes()); }

