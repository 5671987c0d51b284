/*
 * Checks how rich text printables hold, save, lay out and print their text. The first tests work
 * on single controls placed on the fixture's form: text goes in through the editor, a parent
 * editor, streamed lines or a database field, and is read back from the editor's document. The
 * later tests print a one-record report to the "PDF file" printer and read the line numbers back
 * out of the pages. Those runs share a record counter that has to be zero before each run, or the
 * report gets no data.
 */
#include "engine/printables/rich_text.h"

#include <gtest/gtest.h>

#include "engine/model/printable_size.h"
#include "engine/output/report_printer_settings.h"
#include "engine/run/band_engine.h"
#include "platform/controls/form.h"
#include "platform/db/query.h"
#include "platform/printing/printer.h"
#include "platform/rtl/string_list.h"
#include "tests/engine/printables_support.h"
#include "tests/engine/report_page_support.h"

namespace folian::test {
namespace {

class RichTextTest : public PrintablesTest {
 protected:
  // Adds a new control under the given name on each call, so keep the returned reference instead
  // of calling it again to look one up.
  TQRRichText& RichText(const std::string& name = "Rich1") {
    TQRRichText& rich = Add<TQRRichText>(name);
    return rich;
  }
};

TEST_F(RichTextTest, FormattingSurvivesSaveAndLoadBecauseLinesHoldRtf) {
  TQRRichText& rich = RichText();
  rich.RichEdit()->SetText("Bold and plain");
  TRichTextCharFormat bold;
  bold.Bold = true;
  // Bold covers offsets 0 to 3, the word "Bold". The checks after loading probe offset 1, inside
  // that range, and offset 6, the "n" of "and", outside it.
  rich.RichEdit()->Document().SetCharFormat(0, 4, bold, cmBold);
  const std::string text = WriteForm(&Form());
  EXPECT_NE(text.find("Lines.Strings"), std::string::npos) << text;
  EXPECT_NE(text.find("'{\\rtf1"), std::string::npos) << text;
  TObjectPtr<TForm> form = ReadForm(text);
  auto* loaded = dynamic_cast<TQRRichText*>(form->FindComponent("Rich1"));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->RichEdit()->Document().PlainText(), "Bold and plain");
  EXPECT_TRUE(loaded->RichEdit()->Document().CharFormat(1, 1).Bold);
  EXPECT_FALSE(loaded->RichEdit()->Document().CharFormat(6, 1).Bold);
  // Written again, the same text.
  const std::string again = WriteForm(form.get());
  // Compared only from "object Rich1" on, so differences earlier in the form's text do not count.
  EXPECT_EQ(again.substr(again.find("object Rich1")), text.substr(text.find("object Rich1")));
}

TEST_F(RichTextTest, LinesThatAreNotRtfLoadAsPlainText) {
  TObjectPtr<TForm> form = ReadForm(
      "object ReportForm: TForm\r\n"
      "  object QRReport: TQRReport\r\n"
      "    object DetailBand1: TQRBand\r\n"
      "      BandType = rbDetail\r\n"
      "      object Rich1: TQRRichText\r\n"
      "        Lines.Strings = (\r\n"
      "          'first line'\r\n"
      "          'second line')\r\n"
      "      end\r\n"
      "    end\r\n"
      "  end\r\n"
      "end\r\n");
  auto* loaded = dynamic_cast<TQRRichText*>(form->FindComponent("Rich1"));
  ASSERT_NE(loaded, nullptr);
  // Stops the test on a wrong count, so that Get(0) and Get(1) below stay within range.
  ASSERT_EQ(loaded->Lines()->Count(), 2);
  EXPECT_EQ(loaded->Lines()->Get(0), "first line");
  EXPECT_EQ(loaded->Lines()->Get(1), "second line");
}

TEST_F(RichTextTest, AParentRichEditGivesAndTakesTheText) {
  TQRRichText& rich = RichText();
  auto* parent = Create<TRichEdit>(&Form());
  parent->SetText("From the parent");
  rich.SetParentRichEdit(parent);
  EXPECT_EQ(rich.RichEdit()->Document().PlainText(), "From the parent");
  EXPECT_EQ(rich.PrintedEditor(), parent);
  TStringList lines;
  lines.Add("Both");
  // With a parent set, assigned lines go through to the parent's document, not just to the
  // control's own editor.
  rich.SetLines(&lines);
  EXPECT_EQ(parent->Document().PlainText(), "Both");
  // Deleting the parent has to clear the link. A stale pointer would otherwise be handed out by
  // PrintedEditor, which falls back to the control's own editor here.
  delete parent;
  EXPECT_EQ(rich.ParentRichEdit(), nullptr);
  EXPECT_EQ(rich.PrintedEditor(), rich.RichEdit());
}

TEST_F(RichTextTest, TheRichEditKeepsInsideTheControl) {
  TQRRichText& rich = RichText();
  EXPECT_EQ(rich.Width(), 100);
  rich.SetBounds(10, 5, 80, 60);
  // The editor is inset by one pixel on each side and uses the control's own coordinates: 80 x 60
  // gives right 80 - 1 = 79 and bottom 60 - 1 = 59, whatever the control's Left and Top are.
  EXPECT_EQ(rich.RichEdit()->BoundsRect(), (TRect{1, 1, 79, 59}));
  rich.SetAlignment(taCenter);
  EXPECT_EQ(rich.RichEdit()->Alignment(), taCenter);
}

TEST_F(RichTextTest, ADatabaseRichTextTakesRichOrPlainTextFromItsField) {
  ScriptDatabase database("RichTextTest",
                          "CREATE TABLE notes (id INTEGER PRIMARY KEY, body MEMO);\n"
                          "INSERT INTO notes VALUES (1, '{\\rtf1\\ansi {\\b Strong} words}'), (2, 'plain words');\n");
  TQuery& notes = database.Open(&Form(), "Notes", "SELECT * FROM notes ORDER BY id");
  TQRDBRichText& rich = Add<TQRDBRichText>("DbRich1");
  rich.SetDataSet(&notes);
  rich.SetDataField("body");
  ManualRun run(Report(), false);
  // Prepared once for both records: each Print takes the text of the record the query stands on,
  // so moving the query is enough. Unprepare then drops the field.
  rich.Prepare();
  notes.First();
  rich.Print(0, 0);
  EXPECT_EQ(rich.RichEdit()->Document().PlainText(), "Strong words");
  EXPECT_TRUE(rich.RichEdit()->Document().CharFormat(0, 1).Bold);
  notes.Next();
  rich.Print(0, 0);
  EXPECT_EQ(rich.RichEdit()->Document().PlainText(), "plain words");
  rich.Unprepare();
  EXPECT_EQ(rich.Field(), nullptr);
}

// Runs over three pages: "Line 001" ... "Line 150", one paragraph each.
class RichTextPagesTest : public PrintablesTest {
 protected:
  void SetUp() override {
    PrintablesTest::SetUp();
    // Answers true on the first call only, so the report has exactly one detail record and all
    // page breaks come from the text itself.
    Report().OnNeedData = [this](TObject*, bool& more) { more = records_++ == 0; };
    rich_ = &Add<TQRRichText>("Rich1");
    // Only 30 high, room for fewer than four lines. Growing past that depends on AutoStretch,
    // which the tests choose themselves.
    rich_->SetBounds(0, 0, 600, 30);
    std::string text;
    for (int i = 1; i <= kLines; ++i) {
      char line[32];
      std::snprintf(line, sizeof line, "Line %03d\r\n", i);
      text += line;
    }
    rich_->RichEdit()->SetText(text);
    const auto& names = ::Printer().Printers();
    // The printer is chosen by its position in the printer list, looked up by name because the
    // order may differ between machines.
    Report().PrinterSettings()->SetPrinterIndex(
        static_cast<Integer>(std::find(names.begin(), names.end(), "PDF file") - names.begin()));
    Report().SetShowProgress(false);
  }
  // The printed pages' text.
  std::vector<std::string> PrintedPages() {
    records_ = 0;
    PdfOutputFolder pdfs;
    PrintReport(Report());
    EXPECT_EQ(pdfs.Files().size(), 1u);
    std::vector<std::string> pages;
    // EXPECT_EQ does not stop the function, and ASSERT cannot be used in one that returns a value,
    // so this check guards Files()[0] below.
    if (pdfs.Files().empty()) return pages;
    const int count = PdfPageCount(pdfs.Files()[0]);
    for (int page = 1; page <= count; ++page) pages.push_back(PdfPageText(pdfs.Files()[0], page));
    return pages;
  }
  static std::vector<int> LineNumbers(const std::string& text) {
    std::vector<int> numbers;
    for (std::size_t at = text.find("Line "); at != std::string::npos; at = text.find("Line ", at + 5))
      numbers.push_back(std::atoi(text.c_str() + at + 5));
    return numbers;
  }
  static constexpr int kLines = 150;
  TQRRichText* rich_ = nullptr;
  // Counts the OnNeedData calls of the current run; set back to 0 before each run.
  int records_ = 0;
};

TEST_F(RichTextPagesTest, AutoStretchContinuesOnTheNextPagesWhereItStopped) {
  rich_->SetAutoStretch(true);
  const std::vector<std::string> pages = PrintedPages();
  ASSERT_GE(pages.size(), 3u);
  std::vector<int> all;
  for (const std::string& page : pages) {
    const std::vector<int> numbers = LineNumbers(page);
    // A page without lines would mean that the text broke to a new page with nothing left to
    // print.
    EXPECT_FALSE(numbers.empty());
    all.insert(all.end(), numbers.begin(), numbers.end());
  }
  std::vector<int> expected(kLines);
  for (int i = 0; i < kLines; ++i) expected[static_cast<std::size_t>(i)] = i + 1;
  // Comparing the whole sequence 1 to 150 catches a line lost, repeated or out of order at a page
  // break, which a count alone could miss.
  EXPECT_EQ(all, expected);

  // Stored pages of a preview run count the same.
  records_ = 0;
  TObjectPtr<TQRPrinter> stored = RunIntoPages(Report());
  EXPECT_EQ(stored->PageCount(), static_cast<Integer>(pages.size()));
}

TEST_F(RichTextPagesTest, WithoutAutoStretchOnlyWhatFitsTheRectanglePrints) {
  const std::vector<std::string> pages = PrintedPages();
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<int> numbers = LineNumbers(pages[0]);
  ASSERT_FALSE(numbers.empty());
  EXPECT_EQ(numbers.front(), 1);
  EXPECT_LT(numbers.size(), 4u);
}

}  // namespace
}  // namespace folian::test
