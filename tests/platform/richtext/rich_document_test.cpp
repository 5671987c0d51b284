// The rich-text document as the rich-edit control will use it: loading and
// saving, counting characters, formats of ranges, paragraphs and undo.
#include <gtest/gtest.h>

#include "platform/richtext/rich_document.h"
#include "platform/rtl/stream.h"
#include "tests/platform/richtext/rich_text_test_support.h"

namespace {

// GoogleTest builds a new fixture object for each test, so doc starts out empty every time.
class RichDocument : public ::testing::Test {
 protected:
  void SetUp() override { EnsureGuiApplication(); }
  TRichTextDocument doc;
};

const char* kSample =
    R"({\rtf1\ansi{\fonttbl{\f0 Arial;}{\f1 Times New Roman;}}{\colortbl;\red255\green0\blue0;})"
    R"(\pard\qc\f0\fs24 Title\par\pard\li720\fi-360{\pntext\'95\tab}{\*\pn\pnlvlblt{\pntxtb\'95}}\f1\fs20 item )"
    R"(\b bold\b0  \cf1 red\cf0\par\pard plain \u1046?\par})";

TEST_F(RichDocument, SavedRtfLoadsIntoAnEqualDocument) {
  doc.LoadFromBytes(kSample);
  // Two spaces follow \b0: the first ends the control word and the second is text, hence the run
  // with a single blank. \pard resets only the paragraph, so the last one keeps its font. The
  // final \par adds no empty paragraph.
  EXPECT_EQ(DumpContent(doc.Content()),
            "P(c) \"Title\"<Arial,12>\n"
            "P(l fi=-360 li=720 bullet) \"item \"<Times New Roman,10> \"bold\"<Times New Roman,10,b> \" \"<Times New Roman,10> "
            "\"red\"<Times New Roman,10,fg=FF0000>\n"
            "P(l) \"plain \xD0\x96\"<Times New Roman,10>");
  TMemoryStream stream;
  doc.SaveToStream(stream);
  // Saving leaves the stream at its end, so loading needs it back at the start.
  stream.SetPosition(0);
  TRichTextDocument copy;
  copy.LoadFromStream(stream);
  EXPECT_TRUE(copy.Content() == doc.Content());
  EXPECT_FALSE(copy.Modified());
  EXPECT_FALSE(copy.CanUndo());
}

TEST_F(RichDocument, PlainTextLoadsInTheDefaultFormat) {
  TRichTextCharFormat format;
  format.Name = "Courier New";
  format.Size = 9;
  doc.SetDefaultCharFormat(format, cmName | cmSize);
  // The braces stand in the middle of a line, so they are kept as text.
  doc.LoadFromBytes("first line\r\nsecond {\\rtf} line\r\n");
  EXPECT_EQ(DumpContent(doc.Content()),
            "P(l) \"first line\"<Courier New,9>\nP(l) \"second {\\rtf} line\"<Courier New,9>");
}

TEST_F(RichDocument, PositionsCountUtf16UnitsAndOneCharacterPerBreak) {
  doc.LoadFromBytes(R"({\rtf1 ab\par c\u-10179?\u-8704?d\line e\par})");
  EXPECT_EQ(doc.PlainText(), "ab\nc\xF0\x9F\x98\x80" "d\ne");
  EXPECT_EQ(doc.TextLength(), 2 + 1 + 1 + 2 + 1 + 1 + 1);
  // Position 3 is "c", and the pair takes 4 and 5, so four units reach up to "d".
  EXPECT_EQ(doc.TextRange(3, 4), "c\xF0\x9F\x98\x80" "d");
  // \line breaks the line within a paragraph, so only \par counts here.
  EXPECT_EQ(doc.ParagraphCount(), 2);
  EXPECT_EQ(doc.ParagraphStart(1), 3);
  EXPECT_EQ(doc.ParagraphStart(2), -1);
  // The break at position 2 still belongs to the paragraph it ends.
  EXPECT_EQ(doc.ParagraphAt(2), 0);
  EXPECT_EQ(doc.ParagraphAt(3), 1);
}

TEST_F(RichDocument, BoldOnASelectionKeepsItsItalic) {
  doc.LoadFromBytes(R"({\rtf1{\fonttbl{\f0 Arial;}}\f0\fs20 ab\i cd\i0 ef\par})");
  TRichTextCharFormat bold;
  bold.Bold = true;
  // Start 1 and length 4 cover "bcde". The mask limits the change to bold, so the Italic of false
  // in the format passed is not applied.
  doc.SetCharFormat(1, 4, bold, cmBold);
  EXPECT_EQ(DumpContent(doc.Content()),
            "P(l) \"a\"<Arial,10> \"b\"<Arial,10,b> \"cd\"<Arial,10,b,i> \"e\"<Arial,10,b> \"f\"<Arial,10>");
  EXPECT_TRUE(doc.CharFormat(2, 2).Italic);
  EXPECT_TRUE(doc.CharFormat(2, 2).Bold);
  EXPECT_TRUE(doc.Modified());

  TRichTextCharFormat noName;  // what a font list with nothing selected gives
  noName.Name.clear();
  // An empty name changes nothing, even though the mask asks for the name.
  doc.SetCharFormat(0, 6, noName, cmName);
  EXPECT_EQ(doc.CharFormat(0, 6).Name, "Arial");
}

TEST_F(RichDocument, FormatChangesAndEditsUndoOneStepAtATime) {
  doc.LoadFromBytes(R"({\rtf1{\fonttbl{\f0 Arial;}}\f0\fs20 hello world\par})");
  const TRichTextContent loaded = doc.Content();
  EXPECT_FALSE(doc.CanUndo());

  TRichTextCharFormat red;
  red.Color = 0x0000FF;
  // 15.3 pt is 30.6 half points, which round to 31, or 15.5 pt.
  red.Size = 15.3;  // rounds to half points
  // Colour and size set in one call make one undo step.
  doc.SetCharFormat(0, 5, red, cmColor | cmSize);
  const TRichTextContent coloured = doc.Content();
  EXPECT_EQ(coloured[0].Runs[0].Format.Size, 15.5);
  doc.ReplaceText(6, 5, "there\nnew paragraph");
  EXPECT_EQ(doc.PlainText(), "hello there\nnew paragraph");
  EXPECT_EQ(doc.ParagraphCount(), 2);

  ASSERT_TRUE(doc.CanUndo());
  doc.Undo();
  EXPECT_TRUE(doc.Content() == coloured);
  doc.Undo();
  EXPECT_TRUE(doc.Content() == loaded);
  EXPECT_FALSE(doc.CanUndo());
}

TEST_F(RichDocument, ParagraphFormatsApplyToEveryTouchedParagraph) {
  doc.SetPlainText("one\ntwo\nthree");
  TRichTextParaFormat format;
  format.Alignment = raRight;
  format.LeftIndent = 1440;
  format.FirstIndent = -360;
  format.Numbering = nsBullet;
  doc.SetParaFormat(2, 3, format, pmAll);  // "e" of one to "t" of two
  EXPECT_EQ(doc.ParaFormat(0), format);
  // Position 5 lies in "two" and position 9 in "three", which the range did not touch.
  EXPECT_EQ(doc.ParaFormat(5), format);
  EXPECT_EQ(doc.ParaFormat(9).Numbering, nsNone);

  TRichTextParaFormat none;
  // An empty range still formats the paragraph it stands in. The mask leaves the indents as they
  // were.
  doc.SetParaFormat(0, 0, none, pmNumbering | pmAlignment);
  EXPECT_EQ(doc.ParaFormat(0).Numbering, nsNone);
  EXPECT_EQ(doc.ParaFormat(0).Alignment, raLeft);
  EXPECT_EQ(doc.ParaFormat(0).LeftIndent, 1440);
  EXPECT_EQ(doc.ParaFormat(5).Numbering, nsBullet);

  TRichTextDocument reread;
  reread.LoadFromBytes(doc.SaveToRtf());
  EXPECT_TRUE(reread.Content() == doc.Content()) << doc.SaveToRtf();
  doc.Undo();
  EXPECT_EQ(doc.ParaFormat(0).Numbering, nsBullet);
}

TEST_F(RichDocument, TextTypedAtAPositionTakesTheFormatSetThere) {
  doc.SetPlainText("ab");
  TRichTextCharFormat bold;
  bold.Bold = true;
  // With length 0 there is no text to change, so the format is kept for text inserted at this
  // position.
  doc.SetCharFormat(1, 0, bold, cmBold);
  EXPECT_TRUE(doc.CharFormat(1, 0).Bold);
  doc.ReplaceText(1, 0, "X");
  EXPECT_EQ(DumpContent(doc.Content()), "P(l) \"a\"<Arial,10> \"X\"<Arial,10,b> \"b\"<Arial,10>");
  doc.ReplaceText(3, 0, "c");  // elsewhere: the format of the text before
  EXPECT_EQ(doc.PlainText(), "aXbc");
  EXPECT_FALSE(doc.CharFormat(3, 1).Bold);
}

TEST_F(RichDocument, TextWithoutFormatOfItsOwnFollowsTheDefault) {
  doc.LoadFromBytes(R"({\rtf1{\fonttbl{\f0 Arial;}{\f1 Courier New;}}\f0\fs20 plain \f1 mono\par})");
  TRichTextCharFormat times;
  times.Name = "Times New Roman";
  times.Size = 14;
  // Only the name is in the mask, so size 14 is ignored. The Arial run matched the old default and
  // follows the new one, while the Courier New run keeps its font. Changing the default does not
  // count as an edit.
  doc.SetDefaultCharFormat(times, cmName);
  EXPECT_EQ(DumpContent(doc.Content()), "P(l) \"plain \"<Times New Roman,10> \"mono\"<Courier New,10>");
  EXPECT_EQ(doc.DefaultCharFormat().Size, 10);
  EXPECT_FALSE(doc.Modified());
}

TEST_F(RichDocument, ClearAssignAndRevision) {
  doc.LoadFromBytes(kSample);
  TRichTextDocument copy;
  copy.Assign(doc);
  EXPECT_TRUE(copy.Content() == doc.Content());
  unsigned before = doc.Revision();
  doc.ReplaceText(0, 1, "t");
  EXPECT_NE(doc.Revision(), before);
  doc.Clear();
  EXPECT_EQ(doc.TextLength(), 0);
  EXPECT_EQ(doc.PlainText(), "");
  EXPECT_FALSE(doc.Modified());
  // Clearing also drops the undo step left by the replacement above.
  EXPECT_FALSE(doc.CanUndo());
}

TEST_F(RichDocument, PositionsOutsideTheTextAreClamped) {
  doc.SetPlainText("abc");
  // The start moves to 0 but the length stays 2, so "ab" is replaced and "Xc" remains. The next
  // call lands at the end.
  doc.ReplaceText(-5, 2, "X");
  doc.ReplaceText(100, 100, "Y");
  EXPECT_EQ(doc.PlainText(), "XcY");
  EXPECT_EQ(doc.TextRange(2, 1000), "Y");
  EXPECT_EQ(doc.TextRange(-1, -1), "");
}

}  // namespace
