// The text export filter: where a text lands on the character grid, how a
// page is written, the file's safety, and the filter library's save-dialog
// text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/engine_startup.h"
#include "engine/output/ascii_export_filter.h"
#include "engine/output/export_filter_library.h"
#include "engine/printables/font_size_list.h"
#include "platform/controls/combo_box.h"
#include "platform/graphics/font.h"
#include "platform/rtl/string_list.h"
#include "tests/support/test_environment.h"

namespace folian::test {
namespace {

// Lengths are in tenths of a millimetre, the unit the filter takes for page sizes and positions,
// so this page is 210 by 297 mm.
constexpr Integer kA4Width = 2100;
constexpr Integer kA4Length = 2970;

// Binary mode hands back the CR and LF bytes as stored; a text-mode read could fold them on some
// platforms and spoil the line-ending checks.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Each test begins with a started filter and an empty page under a 10-point font, so it can call
// TextOut at once. Finish is left to the test that wants the output on disk.
class TextExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    font.SetSize(10);
    filter.Start(kA4Width, kA4Length, &font);
    filter.NewPage();
  }

  // X of the left edge of 1-based column `column` on a 10-point grid.
  Extended ColumnX(Integer column) const { return column * filter.CharWidth() / 1.7L; }

  // Declaration order matters: `file` is built from `dir` and `filter` from `file`. Destruction
  // runs in reverse, so the filter goes before the folder it writes to.
  TempDir dir{"folian-text-export"};
  std::filesystem::path file = dir / "out.txt";
  TFont font;
  TQRAsciiExportFilter filter{file.string()};
};

TEST_F(TextExportTest, StartTakesTheRowHeightFromTheReportFont) {
  // 10 points are 10 * 254 / 72 = 35.2777 tenths of a millimetre. CharWidth holds the same number;
  // the narrower column step comes from the 1.7 in ColumnX, 35.2777 / 1.7 = 20.75.
  EXPECT_NEAR(static_cast<double>(filter.CharHeight()), 35.2777, 1e-3);
  EXPECT_EQ(filter.CharWidth(), filter.CharHeight());
  EXPECT_EQ(filter.LineCount(), 84);  // Round(2970 / 35.28)
}

TEST_F(TextExportTest, PlacesTextsByPositionAlignmentAndOverwrite) {
  struct Case {
    const char* what;
    Extended x;
    Extended y;
    TAlignment alignment;
    const char* text;
    Integer row;
    const char* line;
  };
  // Rows count from 0 and round Y / CharHeight: 300 gives 8.504, row 9, and 1000 gives 28.35, row
  // 28. Columns count from 1 and round X * 1.7 / CharWidth: 100 gives 4.82, column 5, so four
  // spaces lead. Right-justified text starts its own length before X's column: 20 - 3 = 17, so 16
  // spaces. The two-character text starts at 4 - 2 = 2; counting its four bytes would give 0 and
  // lose the space.
  const Case cases[] = {
      {"row and column from X and Y", 100, 300, taLeftJustify, "abc", 9, "    abc"},
      {"right-justified ends at X", ColumnX(20), 0, taRightJustify, "abc", 0, "                abc"},
      {"centred starts at X", 100, 1000, taCenter, "mid", 28, "    mid"},
      {"below column 1 inserts at the start", 0, 2000, taRightJustify, "abc", 57, "abc"},
      {"a multi-byte text counts characters", ColumnX(4), 1500, taRightJustify, "\xC3\xA4\xC3\xB6", 43,
       " \xC3\xA4\xC3\xB6"},
  };
  for (const Case& c : cases) {
    filter.NewPage();
    filter.TextOut(c.x, c.y, &font, clWhite, c.alignment, c.text);
    EXPECT_EQ(filter.Line(c.row), c.line) << c.what;
  }
}

TEST_F(TextExportTest, LaterTextsOverwriteWhatTheyCoverOnly) {
  filter.TextOut(ColumnX(1), 0, &font, clWhite, taLeftJustify, "abcdefgh");
  // Column 3 is string index 2, so "XY" replaces c and d, and the tail from e onwards stays.
  filter.TextOut(ColumnX(3), 0, &font, clWhite, taLeftJustify, "XY");
  EXPECT_EQ(filter.Line(0), "abXYefgh");
  // Past the end the line grows; below column 1 the text goes in front.
  filter.TextOut(ColumnX(12), 0, &font, clWhite, taLeftJustify, "Z");
  EXPECT_EQ(filter.Line(0), "abXYefgh   Z");
  // Right-justified at X 0, two characters would start at column -2. They are inserted instead,
  // which shifts the existing text right by two rather than overwriting it.
  filter.TextOut(0, 0, &font, clWhite, taRightJustify, "<<");
  EXPECT_EQ(filter.Line(0), "<<abXYefgh   Z");
  // An empty text only pads.
  filter.TextOut(ColumnX(4), 35.28L, &font, clWhite, taLeftJustify, "");
  // The padding is as long as the column number, four spaces, while a visible text in column 4
  // would have three before it.
  EXPECT_EQ(filter.Line(1), "    ");
}

TEST_F(TextExportTest, WritesNonEmptyRowsWithCrLfAndPagesBackToBack) {
  filter.EndPage();  // before the first page: nothing yet
  // No NewPage follows the EndPage above, yet these texts still reach the next EndPage.
  filter.TextOut(ColumnX(1), 0, &font, clWhite, taLeftJustify, "first");
  filter.TextOut(ColumnX(3), 5 * filter.CharHeight(), &font, clWhite, taLeftJustify, "row5");
  filter.EndPage();
  filter.NewPage();
  filter.TextOut(ColumnX(1), 2 * filter.CharHeight(), &font, clWhite, taLeftJustify, "second");
  filter.EndPage();
  EXPECT_FALSE(std::filesystem::exists(file)) << "the file appears only when complete";
  filter.Finish();
  // The empty rows 1 to 4 leave no blank lines and no form feed parts the pages, so vertical gaps
  // are lost in the file. "first" is not repeated because NewPage clears the grid.
  EXPECT_EQ(ReadFile(file), "first\r\n  row5\r\nsecond\r\n");
}

TEST_F(TextExportTest, RowsOutsideTheGridAreDropped) {
  const Extended row = filter.CharHeight();
  // The grid has rows 0 to 200 and it, not the 84 lines of the A4 page, sets the limit. The huge
  // and NaN values have no valid integer row, so they must be caught before any conversion.
  const Extended ys[] = {-row, 201 * row, 1e30L, std::numeric_limits<Extended>::quiet_NaN()};
  for (Extended y : ys) filter.TextOut(0, y, &font, clWhite, taLeftJustify, "lost");
  filter.TextOut(std::numeric_limits<Extended>::infinity(), 0, &font, clWhite, taLeftJustify, "lost");
  filter.TextOut(1e30L, 0, &font, clWhite, taLeftJustify, "lost");
  filter.TextOut(0, 200 * row, &font, clWhite, taLeftJustify, "last row");
  EXPECT_EQ(filter.Line(200), "last row");
  // The texts with an unusable X were aimed at row 0, so this loop covers them as well as the
  // rejected rows.
  for (Integer r = 0; r < 200; ++r) EXPECT_EQ(filter.Line(r), "") << r;
}

TEST(TextExportPage, APageTallerThanTheGridWritesTheGridOnly) {
  TempDir dir{"folian-text-export"};
  const auto file = dir / "tall.txt";
  TFont font;
  font.SetSize(1);
  TQRAsciiExportFilter filter(file.string());
  // At 1 point a row is 3.53 high, so this length makes about 28,346 lines. EndPage must stop at
  // the grid's end, not at LineCount.
  filter.Start(kA4Width, 100000, &font);
  EXPECT_GT(filter.LineCount(), TQRAsciiExportFilter::kGridRows);
  filter.NewPage();
  filter.TextOut(0, 200 * filter.CharHeight(), &font, clWhite, taLeftJustify, "bottom");
  filter.EndPage();
  filter.Finish();
  EXPECT_EQ(ReadFile(file), "bottom\r\n");
}

TEST(TextExportFile, AFontSizeOfZeroIsRefusedAndNoFileIsMade) {
  TempDir dir{"folian-text-export"};
  const auto file = dir / "none.txt";
  TFont font;
  font.SetSize(0);
  TQRAsciiExportFilter filter(file.string());
  // Rows come from dividing by the character height, which would be zero here. TextOut after the
  // refused Start must be harmless and place nothing.
  EXPECT_THROW(filter.Start(kA4Width, kA4Length, &font), EQRExportError);
  filter.TextOut(0, 0, &font, clWhite, taLeftJustify, "x");
  EXPECT_EQ(filter.Line(0), "");
  EXPECT_THROW(filter.Start(kA4Width, kA4Length, nullptr), EQRExportError);
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(TextExportFile, AnExportThatStopsEarlyKeepsThePreviousFile) {
  TempDir dir{"folian-text-export"};
  const auto file = dir / "kept.txt";
  std::ofstream(file, std::ios::binary) << "previous";
  TFont font;
  font.SetSize(10);
  {
    // The inner scope destroys the filter without Finish, so its clean-up has run before the
    // folder is inspected.
    TQRAsciiExportFilter filter(file.string());
    filter.Start(kA4Width, kA4Length, &font);
    filter.NewPage();
    filter.TextOut(0, 0, &font, clWhite, taLeftJustify, "partial");
    filter.EndPage();
  }
  EXPECT_EQ(ReadFile(file), "previous");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file left";
}

TEST(TextExportFile, AFolderThatCannotTakeTheFileRaisesFromStart) {
  TFont font;
  font.SetSize(10);
  TQRAsciiExportFilter filter("/nonexistent-folder/out.txt");
  // The constructor accepts the path; the error has to come from Start, before a report is laid
  // out for nothing.
  EXPECT_THROW(filter.Start(kA4Width, kA4Length, &font), Exception);
}

class ExportFilterLibraryTest : public ::testing::Test {
 protected:
  // Start-up runs before each test, possibly several times in one process, so the count of one
  // filter below also requires that a repeated StartEngine registers nothing twice.
  void SetUp() override { StartEngine(); }
};

TEST_F(ExportFilterLibraryTest, StartUpRegistersTheTextFilterForTheSaveDialog) {
  ASSERT_EQ(ExportFilterLibrary->Filters().size(), 1u);
  EXPECT_EQ(ExportFilterLibrary->Filters()[0].Name, "Text file");
  EXPECT_EQ(ExportFilterLibrary->Filters()[0].FileExtension, "TXT");
  EXPECT_EQ(ExportFilterLibrary->SaveDialogFilter(), "Prepared report file(*.QRP)|*.QRP|Text file (*.TXT)|*.TXT");
  // Dialog indexes count from 1 and entry 1 is the prepared report itself, which has no filter.
  // The first registered filter is therefore index 2, and 3 lies past the end.
  EXPECT_EQ(ExportFilterLibrary->CreateForDialogIndex(1, "a.qrp"), nullptr);
  EXPECT_EQ(ExportFilterLibrary->CreateForDialogIndex(3, "a.txt"), nullptr);
  const auto filter = ExportFilterLibrary->CreateForDialogIndex(2, "a.txt");
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(filter->FileName(), "a.txt");
  EXPECT_EQ(filter->Description(), "Text export (ASCII) filter");
}

TEST_F(ExportFilterLibraryTest, TheBaseFilterDoesNothingAndNamesItselfAbstract) {
  TQRExportFilter filter("x");
  EXPECT_EQ(filter.Description(), "Abstract non-working export filter");
  EXPECT_EQ(filter.Name(), "Abstract filter");
  EXPECT_EQ(filter.FileExtension(), "");
  EXPECT_EQ(filter.Vendor(), "Folian");
  // A library of its own: the start-up's keeps the one filter it registers.
  TQRExportFilterLibrary library;
  library.AddFilter(NewFilterOf<TQRAsciiExportFilter>);
  library.AddFilter(NewFilterOf<TQRExportFilter>);
  EXPECT_EQ(library.SaveDialogFilter(),
            "Prepared report file(*.QRP)|*.QRP|Text file (*.TXT)|*.TXT|Abstract filter (*.)|*.");
}

TEST(FontSizeList, FillsSixteenSizesFromEightToSeventyTwo) {
  StartEngine();
  TObjectPtr<TComboBox> box = CreateUnique<TComboBox>(nullptr);
  // This entry must be gone afterwards; if the list were only appended to, the count would be 17
  // and the first string "old".
  box->Items()->Add("old");
  FillFontSizeList(box.get());
  ASSERT_EQ(box->Items()->Count(), 16);
  EXPECT_EQ(box->Items()->Strings(0), "8");
  EXPECT_EQ(box->Items()->Strings(15), "72");
}

}  // namespace
}  // namespace folian::test
