/*
 * Builds a report with one detail band over a demo query and prints it with the main window's own
 * command, reading the text back from the PDF files. SetUp leaves the window ready to print, and
 * tests may change it before they call Print. AnswerLabelSheets plays the user at the label
 * dialogs that a print may open.
 */
#include "tests/shell/report_run_fixture.h"

#include "designer/base/design_form.h"
#include "engine/model/band.h"
#include "engine/model/report.h"
#include "engine/printables/db_text.h"
#include "platform/controls/panels.h"
#include "platform/controls/user_input.h"
#include "platform/db/query.h"
#include "shell/label_window.h"
#include "tests/support/pdf_files.h"

namespace folian::test {

void ReportRunTest::SetUp() {
  MainWindowTest::SetUp();
  window = NewReport();
  report = window->Report();
  report->SetShowProgress(false);
  customers = NewQuery("Customers", kCustomers);
  report->SetDataSet(customers);
  detail = Create<TQRBand>(window);
  detail->SetName("Detail");
  detail->SetParent(report);
  detail->SetBandType(rbDetail);
  auto* number = Create<TQRDBText>(window);
  number->SetName("Number");
  number->SetParent(detail);
  number->SetDataSet(customers);
  number->SetDataField("CustNo");
  window->PrepareDesignControls();
}

TQuery* ReportRunTest::NewQuery(const std::string& name, const std::string& sql) {
  auto* query = Create<TQuery>(window);
  query->SetName(name);
  query->SetDatabaseName("FolianDemo");
  query->SQL()->SetText(sql);
  return query;
}

std::string ReportRunTest::Print() { return PrintThroughMainWindow(Main(), &printed); }

std::string PrintThroughMainWindow(TfrmFolian& main, std::size_t* files) {
  // Has to exist before the print starts and to live until the pages are read and the files
  // counted.
  PdfOutputFolder pdfs;
  main.FolPrintClick();
  std::string text;
  for (const auto& file : pdfs.Files())
    for (int page = 1; page <= PdfPageCount(file); ++page) text += PdfPageText(file, page);
  if (files != nullptr) *files = pdfs.Files().size();
  return text;
}

TDialogHookScope AnswerLabelSheets(Integer start, bool ok, int& sheets, int& messages) {
  // Both counters are held by reference, so they must outlive the returned scope.
  return TDialogHookScope([start, ok, &sheets, &messages](TObject& dialog) -> TModalResult {
    auto* sheet = dynamic_cast<TfrmEtiket*>(&dialog);
    if (sheet == nullptr) {
      ++messages;
      return mrOk;
    }
    ++sheets;
    sheet->Show();
    if (start > 0) {
      const TEtikShape* shape = sheet->LabelShape(start);
      // Clicks a little inside the label's corner, in the paper's coordinates: a label at 10, 20
      // is hit at 13, 23.
      DeliverClick(*sheet->Paper(), {shape->Left() + 3, shape->Top() + 3});
    }
    sheet->Hide();
    return ok ? mrOk : mrCancel;
  });
}

}  // namespace folian::test
