// The desktop file texts: the Exec value that survives any program path,
// and the merge into mimeapps.list that keeps every other entry.
#include "shell/desktop_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/exceptions.h"

namespace folian::test {
namespace {

// Tables of input and expected text check three functions that build or read desktop file
// contents. The rows go through DesktopExecValue and MergeDefaultApplications as plain strings, so
// a new case needs just another row. Two plain tests cover what the tables leave out: paths that
// are refused, and reading the MIME type list.
struct ExecCase {
  const char* name;
  const char* program;
  const char* exec;
};

class DesktopExecTest : public ::testing::TestWithParam<ExecCase> {};

TEST_P(DesktopExecTest, QuotesTheProgramThenEscapesTheValue) {
  // Quoting comes first and escaping second, so a single backslash in the path ends as four:
  // quoting makes it two, and escaping doubles both. A percent sign is doubled as well, which
  // keeps the path's own %f apart from the %f field code at the end.
  EXPECT_EQ(DesktopExecValue(GetParam().program), GetParam().exec);
}

// In the file a backslash the quoting adds is doubled again by the string
// escaping, as the standard writes a literal `$` ("\\$").
const ExecCase kExecCases[] = {
    {"Plain", "/usr/bin/folian", R"("/usr/bin/folian" %f)"},
    {"Blank", "/opt/my tools/folian", R"("/opt/my tools/folian" %f)"},
    {"Dollar", "/opt/$HOME/folian", R"("/opt/\\$HOME/folian" %f)"},
    {"DoubleQuote", "/opt/a\"b", R"("/opt/a\\"b" %f)"},
    {"Backtick", "/opt/a`id`", R"("/opt/a\\`id\\`" %f)"},
    {"Backslash", "/opt/a\\b", R"("/opt/a\\\\b" %f)"},
    {"Percent", "/opt/100%f", R"("/opt/100%%f" %f)"},
    {"ShellSigns", "/opt/a;b|c&d'e", R"("/opt/a;b|c&d'e" %f)"},
};

// The row's name becomes part of the test name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Paths, DesktopExecTest, ::testing::ValuesIn(kExecCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DesktopExecTest, APathWithControlCharactersIsRefused) {
  // The \x7f has to end its literal, because a hex escape also takes in hex digits that follow it.
  for (const char* program : {"/opt/a\nb", "/opt/a\tb", "/opt/a\x7f"})
    EXPECT_THROW(DesktopExecValue(program), EConvertError) << program;
}

struct MergeCase {
  const char* name;
  const char* before;
  const char* after;
};

class MergeDefaultsTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeDefaultsTest, SetsTheTypesAndKeepsEverythingElse) {
  EXPECT_EQ(MergeDefaultApplications(GetParam().before, {{"application/x-a", "folian.desktop"},
                                                         {"application/x-b", "folian.desktop"}}),
            GetParam().after);
}

// In the third row the x-a line is replaced where it stands and loses the blanks around its equals
// sign. The x-b line is new and goes before the empty line that closes the section, while the x-b
// entry under Removed Associations stays as it was.
const MergeCase kMergeCases[] = {
    {"NoFile", "", "[Default Applications]\napplication/x-a=folian.desktop\napplication/x-b=folian.desktop\n"},
    {"OtherSectionsOnly", "[Added Associations]\ntext/plain=edit.desktop;\n",
     "[Added Associations]\ntext/plain=edit.desktop;\n[Default Applications]\napplication/x-a=folian.desktop\n"
     "application/x-b=folian.desktop\n"},
    {"ReplacedInPlaceAndAddedAtTheSectionsEnd",
     "# mine\n[Default Applications]\ntext/plain=edit.desktop\napplication/x-a = old.desktop\n\n"
     "[Removed Associations]\napplication/x-b=other.desktop\n",
     "# mine\n[Default Applications]\ntext/plain=edit.desktop\napplication/x-a=folian.desktop\n"
     "application/x-b=folian.desktop\n\n[Removed Associations]\napplication/x-b=other.desktop\n"},
    {"AnEntryOfAnotherSectionIsNotTaken", "[Default Applications]\n[Added Associations]\napplication/x-a=x.desktop\n",
     "[Default Applications]\napplication/x-a=folian.desktop\napplication/x-b=folian.desktop\n"
     "[Added Associations]\napplication/x-a=x.desktop\n"},
};

INSTANTIATE_TEST_SUITE_P(Files, MergeDefaultsTest, ::testing::ValuesIn(kMergeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DesktopMimeTypesTest, ReadsTheMimeTypeList) {
  // The semicolon after the last type adds no empty entry. The parentheses keep the commas of the
  // braced list from splitting the macro's arguments.
  EXPECT_EQ(DesktopMimeTypes("[Desktop Entry]\nName=F\nMimeType=a/b;c/d;\n"), (std::vector<std::string>{"a/b", "c/d"}));
  EXPECT_TRUE(DesktopMimeTypes("[Desktop Entry]\nName=F\n").empty());
}

}  // namespace
}  // namespace folian::test
