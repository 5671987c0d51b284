// The example reports of examples/ run end to end as a user runs them: the
// file opened through the main window, printed to the built-in PDF printer
// and read back with pdftotext, and previewed. With FOLIAN_SCREENSHOT_DIR
// set, each preview is kept as a picture (meant for a real X server):
//   FOLIAN_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a
//     build/test/tests/folian_tests_shell --gtest_filter='ExampleReports*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "designer/base/design_form.h"
#include "engine/model/report.h"
#include "engine/output/preview.h"
#include "engine/output/report_printer.h"
#include "engine/output/report_printer_hooks.h"
#include "engine/output/standard_preview.h"
#include "platform/controls/message_queue.h"
#include "platform/controls/window_functions.h"
#include "platform/db/fields.h"
#include "platform/db/query.h"
#include "platform/rtl/scope_guard.h"
#include "tests/shell/report_run_fixture.h"
#include "tests/support/screenshots.h"

namespace folian::test {
namespace {

class ExampleReportsTest : public MainWindowTest {
 protected:
  TCustomFolDesignForm& Open(const std::string& example) {
    Main().FolOpenFile(std::string(std::getenv("FOLIAN_SOURCE_DIR")) + "/examples/" + example);
    EXPECT_NE(Main().ActiveForm(), nullptr) << example;
    return *Main().ActiveForm();
  }

  // Rows of `sql` on the demo database, the first two columns as text.
  static std::vector<std::pair<std::string, std::string>> DemoRows(const std::string& sql) {
    TObjectPtr<TQuery> query = CreateUnique<TQuery>(nullptr);
    query->SetDatabaseName("FolianDemo");
    query->SQL()->SetText(sql);
    query->Open();
    std::vector<std::pair<std::string, std::string>> rows;
    for (; !query->Eof(); query->Next())
      rows.emplace_back(query->Fields()[0]->AsString(), query->Fields()[1]->AsString());
    return rows;
  }

  // Previews the active report; once the run has stored its last page the
  // preview is painted, kept as `picture`.png when pictures are asked
  // for, and closed. The number of pages it showed.
  Integer Preview(const std::string& picture) {
    Integer pages = -1;
    TStandardPreviewHook standard = SetStandardPreviewHook({});
    SetStandardPreviewHook([&](TQRPrinter& printer) {
      standard(printer);
      auto* preview = dynamic_cast<TQRPreview*>(printer.Client());
      auto* window = dynamic_cast<TQRStandardPreview*>(preview->Owner());
      preview->OnPageAvailable = [&printer, window, &pages, &picture, shown = preview->OnPageAvailable](
                                     TObject* sender, Integer count) {
        shown(sender, count);
        if (printer.Status() != TQRPrinterStatus::Finished || pages >= 0) return;
        pages = printer.PageCount();
        Keep(*window, picture);
        PostMessage(window, WM_CLOSE);
      };
    });
    const auto restore = ScopeExit([&standard] { SetStandardPreviewHook(standard); });
    Main().FolPreviewClick();
    return pages;
  }

  static void Keep(TQRStandardPreview& preview, const std::string& picture) {
    if (const auto folder = ScreenshotFolder(); !folder.empty()) KeepWindowPicture(preview, folder, picture);
  }
};

TEST_F(ExampleReportsTest, CustomersByCountryPrintsEachCountryWithItsCustomersAndTheirCount) {
  TCustomFolDesignForm& window = Open("customers_by_country.ftx");
  std::size_t files = 0;
  const std::string text = PrintThroughMainWindow(Main(), &files);
  EXPECT_EQ(files, 1u);

  const auto countries = DemoRows(
      "SELECT \"Country\", COUNT(*) FROM \"CUSTOMER\" GROUP BY \"Country\" ORDER BY \"Country\"");
  ASSERT_GT(countries.size(), 3u);
  std::size_t at = text.find("Customers by country");
  ASSERT_NE(at, std::string::npos);
  for (const auto& [country, count] : countries) {
    at = text.find(country, at);
    ASSERT_NE(at, std::string::npos) << country << " is missing or out of order";
    at = text.find("Customers:", at);
    ASSERT_NE(at, std::string::npos) << "no count after " << country;
    const std::size_t number = text.find_first_of("0123456789", at);
    EXPECT_EQ(text.substr(number, count.size()), count) << "customers of " << country;
  }
  for (const auto& [company, country] : DemoRows("SELECT \"Company\", \"Country\" FROM \"CUSTOMER\""))
    EXPECT_NE(text.find(company), std::string::npos) << company;
  EXPECT_NE(text.find("Page 1"), std::string::npos);

  EXPECT_GT(Preview("customers_by_country_preview"), 1);
  EXPECT_FALSE(window.RunBusy());
}

TEST_F(ExampleReportsTest, CustomerLabelsStartAtTheChosenLabelAndPrintEveryCustomerOnce) {
  TCustomFolDesignForm& window = Open("customer_labels.ftx");
  int sheets = 0;
  int messages = 0;
  const auto hook = AnswerLabelSheets(4, true, sheets, messages);
  const std::string text = PrintThroughMainWindow(Main());
  EXPECT_EQ(sheets, 1);
  EXPECT_EQ(messages, 0);
  for (const auto& [company, address] : DemoRows("SELECT \"Company\", \"Addr1\" FROM \"CUSTOMER\"")) {
    const std::size_t at = text.find(company);
    ASSERT_NE(at, std::string::npos) << company;
    EXPECT_EQ(text.find(company, at + 1), std::string::npos) << company << " printed twice";
    EXPECT_NE(text.find(address), std::string::npos) << address;
  }

  EXPECT_GE(Preview("customer_labels_preview"), 1);
  EXPECT_FALSE(window.RunBusy());
  EXPECT_EQ(sheets, 2) << "the preview asks for the first free label too";
}

}  // namespace
}  // namespace folian::test
