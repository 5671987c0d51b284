/*
 * Checks the numbered program texts at three levels: the embedded strings.txt as a whole, single
 * texts through LoadStr, and small hand-made tables through ParseStringTable. A table line holds
 * an id, a tab and the text, with backslash escapes. Bad tables raise EParserError, while LoadStr
 * answers an unknown id with empty text.
 */
#include "platform/rtl/string_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/rtl/exceptions.h"
#include "resources/resources.h"

namespace {

std::map<int, std::string> ProgramTable() {
  const auto bytes = resources::Find("strings.txt");
  // ASSERT_TRUE returns without a value and would not compile in this function, so value_or keeps
  // the next line from reading an empty optional.
  EXPECT_TRUE(bytes.has_value());
  return ParseStringTable(bytes.value_or(""));
}

TEST(StringTable, ProgramTableLoadsStrictlyAndInOrder) {
  const auto bytes = resources::Find("strings.txt");
  ASSERT_TRUE(bytes.has_value());
  std::map<int, std::string> table;
  ASSERT_NO_THROW(table = ParseStringTable(*bytes));
  EXPECT_GT(table.size(), 400u);

  // Sorted file: each id line follows a smaller id.
  int previous = 0;
  // The map is ordered by id and holds each id once, so the order and repeats of the file can be
  // seen only by walking its text again.
  std::string_view rest = *bytes;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    // On a last line without a newline, end is npos and end + 1 would wrap to 0, removing nothing
    // and looping forever.
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (line.empty() || line.front() == '#') continue;
    const int id = std::stoi(std::string(line.substr(0, line.find('\t'))));
    EXPECT_GT(id, previous) << "out of order or repeated: " << id;
    previous = id;
  }
}

TEST(StringTable, PinnedTexts) {
  // Blanks are part of the texts: one entry ends with a space, one starts with one and one has two
  // in the middle. Tidying them here would break the comparison.
  const struct {
    int id;
    const char* text;
  } cases[] = {
      {36096, "Default size"},
      {36105, "A4 210 x 297 mm"},
      {36118, "Envelope #12 4 \u00be x 11"},
      {36123, "Custom Size"},
      {36124, "Title"},
      {36129, "Group Header"},
      {36134, "Child"},
      {36135, "TitleBand"},
      {36145, "ChildBand"},
      {31006, "rbGroupHeader|Group header "},
      {32027, "Report has changed ! <>Save report now ?"},
      {32042, "&File"},
      {32140, "Control  editors"},
      {32336, "Datamodule %S has changed.|Save ?"},
      {36247, " Completed"},
      {36264, "Circular linking not allowed"},
  };
  for (const auto& c : cases) EXPECT_EQ(LoadStr(c.id), c.text) << c.id;
}

TEST(StringTable, UnknownIdGivesEmptyText) {
  EXPECT_EQ(LoadStr(32121), "");  // a menu hint that has no text
  EXPECT_EQ(LoadStr(0), "");
  EXPECT_EQ(LoadStr(-1), "");
  EXPECT_EQ(LoadStr(99999), "");
}

// The report setup finds a paper size by its name, and new bands are named
// after their stem: both need every entry present and distinct.
TEST(StringTable, PaperNamesAndBandStemsAreCompleteAndDistinct) {
  const auto table = ProgramTable();
  std::set<std::string> papers;
  // Both ends are included, which makes 28 ids. The set drops repeats, so a size of 28 proves the
  // names distinct.
  for (int id = 36096; id <= 36123; ++id) {
    ASSERT_TRUE(table.count(id)) << id;
    papers.insert(table.at(id));
  }
  EXPECT_EQ(papers.size(), 28u);
  std::set<std::string> stems;
  for (int id = 36135; id <= 36145; ++id) {
    ASSERT_TRUE(table.count(id)) << id;
    const std::string& stem = table.at(id);
    EXPECT_EQ(stem.find(' '), std::string::npos) << stem;
    stems.insert(stem);
  }
  EXPECT_EQ(stems.size(), 11u);
}

TEST(StringTableParser, DecodesEscapesAndSkipsComments) {
  // "<>" and '&' pass through unchanged, and the CR before a line feed is dropped. Each pair of
  // backslashes in the table gives one, so the 'n' after such a pair stays a letter and does not
  // become a line break.
  const auto table = ParseStringTable(
      "# comment\n"
      "\n"
      "31000\tTwo<>lines & more\r\n"
      "31001\tline\\nbreak\n"
      "31002\tback\\\\slash\\\\n\n"
      "31001\tline\\nbreak\n"  // the same text again is harmless
      "36999\tlast");
  EXPECT_EQ(table.size(), 4u);
  EXPECT_EQ(table.at(31000), "Two<>lines & more");
  EXPECT_EQ(table.at(31001), "line\nbreak");
  EXPECT_EQ(table.at(31002), "back\\slash\\n");
  EXPECT_EQ(table.at(36999), "last");
}

TEST(StringTableParser, RefusesBadTables) {
  // The second field is a fragment of the expected message, so a row passes only if it is refused
  // for its own reason. The ids 30999 and 37000 lie just beyond 31000 and 36999, which the test
  // above accepts.
  const struct {
    const char* table;
    const char* why;
  } cases[] = {
      {"31000\tOne\n31000\tTwo\n", "two different texts"},
      {"31000 No tab\n", "number and a tab"},
      {"31x00\tText\n", "number and a tab"},
      {"\tText\n", "number and a tab"},
      {"30999\tText\n", "outside"},
      {"37000\tText\n", "outside"},
      {"31000\t\n", "no text"},
      {"31000\tA\tB\n", "tab"},
      {"31000\tbad \\t escape\n", "backslash"},
      {"31000\ttrailing \\", "backslash"},
  };
  for (const auto& c : cases) {
    try {
      ParseStringTable(c.table);
      ADD_FAILURE() << "accepted: " << c.table;
    } catch (const EParserError& e) {
      EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
    }
  }
}

TEST(StringTableParser, ErrorNamesTheLine) {
  try {
    ParseStringTable("# c\n31000\tA\n31000\tB\n");
    FAIL();
  } catch (const EParserError& e) {
    EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos) << e.what();
  }
}

}  // namespace
