// Rich text read, written and read again: the first read must give the
// expected document, and the second read exactly the first.
#include <gtest/gtest.h>

#include "platform/richtext/plain_text_reader.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"
#include "tests/platform/richtext/rich_text_test_support.h"
#include "tests/support/param_names.h"

namespace {

// Runs snippets through ReadRichText, WriteRichText and ReadRichText again. The first read is
// compared with a dump written by hand, which pins down the reader; the second is compared with
// the first, which shows that the writer loses nothing the reader understands. Separate tests then
// look at the writer's output and at what it keeps, and the last one covers plain text and how
// rich text is recognised. Adding a row to kCases is enough to test another construct in both
// directions.
struct TRoundTripCase {
  const char* Name;
  const char* Rtf;
  const char* Expected;  // DumpContent of the first read
};

const TRoundTripCase kCases[] = {
    {"Fonts",
     R"({\rtf1\ansi\deff0{\fonttbl{\f0\froman\fcharset0 Times New Roman;}{\f1\fswiss Arial;}{\f2 Courier New;}}
\f0 Roman \f1 Sans \f2 Mono\par})",
     R"(P(l) "Roman "<Times New Roman,10> "Sans "<Arial,10> "Mono"<Courier New,10>)"},
    {"FontTableWithoutGroups", R"({\rtf1{\fonttbl\f0\fnil Tahoma;\f1\fnil Verdana;}\f1 v\f0 t\par})",
     R"(P(l) "v"<Verdana,10> "t"<Tahoma,10>)"},
    {"Sizes", R"({\rtf1{\fonttbl{\f0 Arial;}}\fs20 ten \fs48 big \fs21 half\par})",
     R"(P(l) "ten "<Arial,10> "big "<Arial,24> "half"<Arial,10.5>)"},
    {"Styles",
     R"({\rtf1{\fonttbl{\f0 Arial;}}\b bold\b0  \i it\i0  \ul un\ulnone  \ulw w\ul0  \strike st\strike0  \b\i\ul\strike all\plain  plain\par})",
     R"(P(l) "bold"<Arial,10,b> " "<Arial,10> "it"<Arial,10,i> " "<Arial,10> "un"<Arial,10,u> " "<Arial,10> "w"<Arial,10,u> " "<Arial,10> "st"<Arial,10,s> " "<Arial,10> "all"<Arial,10,b,i,u,s> " plain"<Arial,10>)"},
    {"Colours",
     R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red255\green0\blue0;\red0\green0\blue255;}\cf1 red \cf2\highlight1 blue on red\cf0\highlight0  auto \cb2 back\par})",
     R"(P(l) "red "<Arial,10,fg=FF0000> "blue on red"<Arial,10,fg=0000FF,bg=FF0000> " auto "<Arial,10> "back"<Arial,10,bg=0000FF>)"},
    {"Alignment", R"({\rtf1\qc centre\par\pard\qr right\par\pard\qj justified\par\pard left\par})",
     "P(c) \"centre\"<Arial,10>\nP(r) \"right\"<Arial,10>\nP(j) \"justified\"<Arial,10>\nP(l) \"left\"<Arial,10>"},
    {"Indents", R"({\rtf1\li720\ri360\fi-360 hanging\par\pard\fi500 first\par})",
     "P(l fi=-360 li=720 ri=360) \"hanging\"<Arial,10>\nP(l fi=500) \"first\"<Arial,10>"},
    {"BulletsInPnForm",
     R"({\rtf1{\fonttbl{\f0 Arial;}{\f1\fcharset2 Symbol;}}\pard{\pntext\f1\'B7\tab}{\*\pn\pnlvlblt\pnf1\pnindent0{\pntxtb\'B7}}\fi-360\li720\f0 one\par{\pntext\f1\'B7\tab}two\par\pard after\par})",
     "P(l fi=-360 li=720 bullet) \"one\"<Arial,10>\nP(l fi=-360 li=720 bullet) \"two\"<Arial,10>\nP(l) \"after\"<Arial,10>"},
    {"BulletsInListForm",
     R"({\rtf1{\*\listtable{\list\listtemplateid1{\listlevel\levelnfc23{\leveltext\'01\u8226 ?;}{\levelnumbers;}}\listid7}}
{\*\listoverridetable{\listoverride\listid7\listoverridecount0\ls1}}
{\listtext\'95\tab}\ls1\li720\fi-360 item\par\pard plain\par})",
     "P(l fi=-360 li=720 bullet) \"item\"<Arial,10>\nP(l) \"plain\"<Arial,10>"},
    {"NumberedListKeepsItsNumberAsText",
     R"({\rtf1{\*\listtable{\list{\listlevel\levelnfc0{\leveltext\'02\'00.;}}\listid3}}
{\*\listoverridetable{\listoverride\listid3\ls2}}{\listtext 1.\tab}\ls2 first\par})",
     "P(l) \"1.\tfirst\"<Arial,10>"},
    {"Unicode", R"({\rtf1\uc1\u1055?\u1088?\u1080? \u-10179?\u-8704? \uc2\u20320??x\uc0\u8364 y\par})",
     "P(l) \"\xD0\x9F\xD1\x80\xD0\xB8 \xF0\x9F\x98\x80 \xE4\xBD\xA0x\xE2\x82\xAC" "y\"<Arial,10>"},
    {"CodePage1252", R"({\rtf1\ansi\ansicpg1252 caf\'e9 \'80 \'93q\'94 \'a0\par})",
     "P(l) \"caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D \xC2\xA0\"<Arial,10>"},
    {"CodePage1251", R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8\par})", "P(l) \"\xD0\x9F\xD1\x80\xD0\xB8\"<Arial,10>"},
    {"FontCharsetCodePage", R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0\fcharset238 Arial CE;}}\f0 \'b9\'e8\par})",
     "P(l) \"\xC4\x85\xC4\x8D\"<Arial CE,10>"},
    {"DoubleByteCodePage", R"({\rtf1\ansi\ansicpg932 \'82\'a0\'82\'a2\par})",
     "P(l) \"\xE3\x81\x82\xE3\x81\x84\"<Arial,10>"},
    {"TabsAndLineBreaks", R"({\rtf1 a\tab b\line c\par})", "P(l) \"a\tb\xE2\x80\xA8" "c\"<Arial,10>"},
    {"Escapes", R"({\rtf1 \\ \{ \} a\~b\_c\-d\emdash\bullet\par})",
     "P(l) \"\\ { } a\xC2\xA0" "b\xE2\x80\x91" "cd\xE2\x80\x94\xE2\x80\xA2\"<Arial,10>"},
    {"SkippedDestinations",
     R"({\rtf1{\*\unknown zzz}{\info{\title T}}{\stylesheet{\s0 Normal;}}{\pict\bin3 {{{}{\*\fldinst x}shown\par})",
     "P(l) \"shown\"<Arial,10>"},
    {"FieldResultIsText", R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}} done\par})",
     "P(l) \"link done\"<Arial,10>"},
    {"UnknownWordsKeepTheirText", R"({\rtf1{\lang1033\noproof kept}\par})", "P(l) \"kept\"<Arial,10>"},
    {"EmptyParagraphsAndLastWithoutPar", R"({\rtf1 a\par\par\par b})",
     "P(l) \"a\"<Arial,10>\nP(l)\nP(l)\nP(l) \"b\"<Arial,10>"},
    {"Empty", R"({\rtf1})", "P(l)"},
};

class RtfRoundTrip : public ::testing::TestWithParam<TRoundTripCase> {};

TEST_P(RtfRoundTrip, ReadWriteReadGivesTheSameDocument) {
  // Both reads get the same defaults, so a difference between them comes from the written text and
  // not from the starting format.
  const TRichTextCharFormat plain;
  TRichTextContent first = ReadRichText(GetParam().Rtf, plain);
  EXPECT_EQ(DumpContent(first), GetParam().Expected);
  std::string written = WriteRichText(first);
  TRichTextContent second = ReadRichText(written, plain);
  EXPECT_EQ(DumpContent(second), DumpContent(first)) << written;
  // The dumps are compared first because they read well on failure. This comparison also covers
  // what a dump does not show, such as the formats of the paragraph marks.
  EXPECT_TRUE(second == first) << "marks or formats differ\n" << written;
}

INSTANTIATE_TEST_SUITE_P(Snippets, RtfRoundTrip, ::testing::ValuesIn(kCases),
                         folian::test::RowNamedBy<&TRoundTripCase::Name>());

TEST(RtfWriter, WritesEveryRunFormatExplicitly) {
  // A reader with other defaults must still see the same formats.
  TRichTextCharFormat odd;
  odd.Name = "Courier New";
  odd.Size = 30;
  odd.Bold = true;
  TRichTextContent content = ReadRichText(R"({\rtf1{\fonttbl{\f0 Arial;}}\f0\fs20 x\par})", TRichTextCharFormat{});
  TRichTextContent again = ReadRichText(WriteRichText(content), odd);
  EXPECT_EQ(DumpContent(again), "P(l) \"x\"<Arial,10>");
}

TEST(RtfWriter, KeepsTheFormatOfEmptyParagraphMarks) {
  TRichTextContent content = ReadRichText(R"({\rtf1 a\par\fs48\b\par\fs20\b0 c\par})", TRichTextCharFormat{});
  // Three \par words make three paragraphs; the last one ends the third and does not open a
  // fourth. The check has to stop the test here because content[1] is used next.
  ASSERT_EQ(content.size(), 3u);
  // The second paragraph has no runs, so its mark is the only place that can hold the format in
  // force at its \par: \fs48 is 24 points, and bold is on.
  EXPECT_EQ(content[1].MarkFormat.Size, 24);
  EXPECT_TRUE(content[1].MarkFormat.Bold);
  EXPECT_TRUE(ReadRichText(WriteRichText(content), TRichTextCharFormat{}) == content);
}

TEST(RtfWriter, EncodesTextOutsideWindows1252AsUnicode) {
  TRichTextContent content(1);
  // In order: an accented letter and the euro sign, which Windows-1252 has, then a Cyrillic letter
  // and an emoji, which it does not, and the three characters that rich text itself uses.
  content[0].Runs.push_back({"\xC3\xA9\xE2\x82\xAC\xD0\x96\xF0\x9F\x98\x80{\\}", TRichTextCharFormat{}});
  std::string rtf = WriteRichText(content);
  EXPECT_NE(rtf.find("\\'e9\\'80\\u1046?\\u-10179?\\u-8704?\\{\\\\\\}"), std::string::npos) << rtf;
  EXPECT_EQ(rtf.find_first_of("\x80\xFF"), std::string::npos) << "rich text is 7-bit";
}

TEST(PlainText, LinesBecomeParagraphsInEitherEncoding) {
  TRichTextCharFormat format;
  // The three kinds of line ending each start a new paragraph, and \r\n counts once. The break at
  // the very end adds no empty fifth paragraph.
  EXPECT_EQ(DumpContent(ReadPlainText("one\r\ntwo\nthree\rfour\n", format)),
            "P(l) \"one\"<Arial,10>\nP(l) \"two\"<Arial,10>\nP(l) \"three\"<Arial,10>\nP(l) \"four\"<Arial,10>");
  // A lone E9 byte is not valid UTF-8, so it is read as a single-byte character. In the next check
  // the byte order mark selects UTF-8 and does not itself become text.
  EXPECT_EQ(DumpContent(ReadPlainText("caf\xE9", format)), "P(l) \"caf\xC3\xA9\"<Arial,10>");
  EXPECT_EQ(DumpContent(ReadPlainText("\xEF\xBB\xBF" "caf\xC3\xA9", format)), "P(l) \"caf\xC3\xA9\"<Arial,10>");
  // Even empty input gives one paragraph without runs, the same as an empty rich text document.
  EXPECT_EQ(DumpContent(ReadPlainText("", format)), "P(l)");
  // The signature must be complete to count, but blanks and line breaks may come before it.
  EXPECT_FALSE(IsRichText("{\\rt"));
  EXPECT_TRUE(IsRichText("\r\n {\\rtf1}"));
}

}  // namespace
