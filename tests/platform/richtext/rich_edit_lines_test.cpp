// The rich edit's Lines: lines as paragraphs, rich text and plain text in
// files and streams, and copying between rich edits.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/classes/component_streams.h"
#include "platform/classes/object_text.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/stream.h"
#include "platform/rtl/string_list.h"
#include "tests/platform/richtext/rich_edit_fixture.h"
#include "tests/platform/richtext/rich_text_test_support.h"
#include "tests/support/test_environment.h"

namespace folian::test {
namespace {

// Binary, so that line ends are compared as stored. A file that cannot be opened reads as empty.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file
// before the next line loads it.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST_F(RichEditTest, LinesAreParagraphsAndKeepTheirFormat) {
  TStrings& lines = *edit_->Lines();
  EXPECT_EQ(lines.Count(), 0);
  lines.Add("alpha");
  lines.Add("gamma");
  lines.Insert(1, "beta");
  EXPECT_EQ(lines.Count(), 3);
  EXPECT_EQ(lines.Text(), "alpha\r\nbeta\r\ngamma\r\n");

  // Centres "beta" through the selection, so that the replacement below has a format to keep.
  edit_->SetSelStart(edit_->Document().ParagraphStart(1));
  edit_->Paragraph()->SetAlignment(taCenter);
  lines.Put(1, "BETA");
  EXPECT_EQ(lines[1], "BETA");
  EXPECT_EQ(ParagraphOf(edit_->Document().ParagraphStart(1)).Alignment, raCenter) << "the paragraph keeps its format";

  lines.Delete(2);
  lines.Delete(0);
  EXPECT_EQ(lines.Count(), 1);
  EXPECT_EQ(lines[0], "BETA");
  EXPECT_THROW(lines.Get(1), EStringListError);
  // One line is left, so index 3 lies beyond the end and is refused instead of filling the gap
  // with empty lines.
  EXPECT_THROW(lines.Insert(3, "x"), EStringListError);

  edit_->SetText("one\r\ntwo");
  lines.Add("three");
  EXPECT_EQ(edit_->Text(), "one\r\ntwo\r\nthree") << "added after a last line that has text";
  lines.Delete(2);
  // Lines.Text ends each line with a break, the last one too, while the editor's own text has just
  // the breaks it contains.
  EXPECT_EQ(lines.Text(), "one\r\ntwo\r\n");
  // Everything above worked on the document alone, without creating a window.
  EXPECT_FALSE(edit_->HandleAllocated());
}

TEST_F(RichEditTest, FilesHoldRichTextThatReadsBackTheSame) {
  TempDir dir("rich-edit");
  edit_->SetText("Title\r\nbody text");
  edit_->SetSelStart(0);
  edit_->SetSelLength(5);
  edit_->SelAttributes()->SetStyle({fsBold});
  edit_->SelAttributes()->SetColor(clRed);
  edit_->Paragraph()->SetAlignment(taCenter);
  // Position 8 is in the second paragraph, so the two paragraphs carry different formats to the
  // file.
  edit_->SetSelStart(8);
  edit_->Paragraph()->SetNumbering(nsBullet);
  // A dump of text and formats, so that a single comparison covers both.
  const std::string expected = DumpContent(edit_->Document().Content());

  const std::string file = (dir / "text.rtf").string();
  edit_->Lines()->SaveToFile(file);
  EXPECT_TRUE(ReadFile(file).starts_with("{\\rtf1"));
  EXPECT_TRUE(edit_->Modified()) << "saving the lines is not the editor's save";

  auto other = CreateUnique<TRichEdit>(nullptr);
  int changes = 0;
  other->OnChange = [&](TObject*) { ++changes; };
  other->Lines()->LoadFromFile(file);
  EXPECT_EQ(DumpContent(other->Document().Content()), expected);
  // Loading counts as one change however many paragraphs arrive, and it becomes the new starting
  // point: unmodified, with nothing to undo.
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(other->Modified());
  EXPECT_FALSE(other->CanUndo());

  // A stream from its position on; a file that is not rich text is plain text.
  TMemoryStream stream;
  // Four bytes in front of the rich text. Loading from the start of the stream would meet "junk"
  // first and not recognise what follows.
  stream.WriteString("junk");
  edit_->Lines()->SaveToStream(stream);
  stream.SetPosition(4);
  other->Lines()->LoadFromStream(stream);
  EXPECT_EQ(DumpContent(other->Document().Content()), expected);
  WriteFile(dir / "plain.txt", "line 1\r\n{\\b line 2}\r\n");
  other->Lines()->LoadFromFile((dir / "plain.txt").string());
  EXPECT_EQ(other->Lines()->Count(), 2);
  // A rich text code inside a line does not make the file rich text, so its braces and backslash
  // stay as characters.
  EXPECT_EQ(other->Lines()->Get(1), "{\\b line 2}");

  EXPECT_THROW(other->Lines()->LoadFromFile((dir / "missing.rtf").string()), Exception);
  EXPECT_EQ(other->Lines()->Count(), 2) << "a failed load keeps the text";
  // Saving does not create missing folders; it raises.
  EXPECT_THROW(edit_->Lines()->SaveToFile((dir / "no-folder" / "x.rtf").string()), Exception);
}

TEST_F(RichEditTest, PlainTextLinesLoadAndSaveTextAsItIs) {
  TempDir dir("rich-edit");
  // In this mode the editor neither interprets rich text on loading nor writes it on saving.
  edit_->SetPlainText(true);
  WriteFile(dir / "in.rtf", "{\\rtf1 {\\b bold}}");
  edit_->Lines()->LoadFromFile((dir / "in.rtf").string());
  EXPECT_EQ(edit_->Text(), "{\\rtf1 {\\b bold}}") << "rich text read as plain text";

  edit_->SetText("a\r\nb");
  edit_->SetSelStart(0);
  edit_->SetSelLength(1);
  edit_->SelAttributes()->SetStyle({fsBold});
  edit_->Lines()->SaveToFile((dir / "out.txt").string());
  // The bold is dropped, and no break is added after the last line.
  EXPECT_EQ(ReadFile(dir / "out.txt"), "a\r\nb");
}

TEST_F(RichEditTest, AssignBetweenRichEditsCopiesTheFormattedText) {
  auto source = CreateUnique<TRichEdit>(nullptr);
  source->SetText("plain and bold");
  // "plain and " is ten characters, so the selection is exactly "bold".
  source->SetSelStart(10);
  source->SetSelLength(4);
  source->SelAttributes()->SetStyle({fsBold});
  // A paragraph format besides the character format, so the copy is checked for both kinds.
  source->Paragraph()->SetRightIndent(12);
  const std::string expected = DumpContent(source->Document().Content());

  edit_->SetLines(source->Lines());
  EXPECT_EQ(DumpContent(edit_->Document().Content()), expected);
  EXPECT_FALSE(edit_->Modified());

  edit_->Clear();
  edit_->Assign(source.get());
  EXPECT_EQ(DumpContent(edit_->Document().Content()), expected);
  // One change each for SetLines, Clear and Assign.
  EXPECT_EQ(changes_, 3);

  // Any other list of strings is plain text.
  TStringList list;
  list.Add("x");
  list.Add("y");
  edit_->Lines()->Assign(list);
  EXPECT_EQ(edit_->Text(), "x\r\ny");
  EXPECT_EQ(edit_->Lines()->Count(), 2);
  // The text replaced here had formatting, and none of it may pass to the new lines.
  EXPECT_FALSE(FormatAt(0).Bold);
}

TEST_F(RichEditTest, AStreamedRichEditReadsBackItsLinesAndOptions) {
  edit_->SetName("Editor");
  edit_->Lines()->Add("first");
  edit_->Lines()->Add("second");
  edit_->SetAlignment(taCenter);
  edit_->SetScrollBars(ssBoth);
  edit_->SetPlainText(true);

  TMemoryStream binary;
  WriteComponentStream(binary, edit_.get());
  // Writing left the position at the end, and the conversion reads from the current position.
  binary.SetPosition(0);
  TMemoryStream text;
  ObjectBinaryToText(binary, text);
  const std::string written = text.ToString();
  for (const char* expected : {"object Editor: TRichEdit", "Alignment = taCenter", "ScrollBars = ssBoth",
                               "PlainText = True", "'first'", "'second'"})
    EXPECT_NE(written.find(expected), std::string::npos) << expected << "\n" << written;

  // The conversion has read the stream to its end, so it is rewound again for the component
  // reader.
  binary.SetPosition(0);
  TObjectPtr<TComponent> copy(ReadComponentStream(binary, nullptr));
  // The reader returns a general component. The cast confirms that the stream produced the right
  // class, and the check after it guards the uses below.
  auto* read = dynamic_cast<TRichEdit*>(copy.get());
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Text(), "first\r\nsecond\r\n") << "not the name";
  EXPECT_EQ(read->Alignment(), taCenter);
  // The alignment must reach the paragraphs of the document, not just the property.
  EXPECT_EQ(read->Document().ParaFormat(0).Alignment, raCenter);
  EXPECT_EQ(read->ScrollBars(), ssBoth);
  EXPECT_TRUE(read->PlainText());
  EXPECT_FALSE(read->Modified()) << "what was read is where the editor starts";
  EXPECT_FALSE(read->CanUndo());
}

}  // namespace
}  // namespace folian::test
