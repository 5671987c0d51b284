// A four-column list report over the generated table (title, column header,
// a detail of four data texts, a page footer with the page number), run in
// the same process once into stored pages and once to the "PDF file"
// printer: printing should cost little more than preparing. Also the PDF
// run's peak memory over 10,000 against 100,000 rows.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_list_report.h"
#include "bench/bench_measure.h"
#include "bench/bench_report.h"
#include "bench/bench_startup.h"
#include "bench/bench_tables.h"
#include "engine/output/report_printer_settings.h"
#include "platform/controls/application.h"
#include "platform/db/alias_store.h"
#include "platform/printing/printer.h"

namespace {

namespace fs = std::filesystem;
using folian::bench::ListReport;
using folian::bench::Seconds;

constexpr int kRounds = 3;

class FourColumnReport : public ListReport {
 public:
  explicit FourColumnReport(const std::string& alias)
      : ListReport(alias, folian::bench::kFourColumns) {
    // The printer is picked by position: the distance from the start of the printer list to the
    // entry "PDF file" is the index the settings take.
    const auto& names = ::Printer().Printers();
    Report().PrinterSettings()->SetPrinterIndex(
        static_cast<Integer>(std::find(names.begin(), names.end(), "PDF file") - names.begin()));
    Report().SetReportTitle("Customer list");
  }

  // The printer is local, so each call starts without earlier pages, and its destruction falls
  // within the time Measure takes.
  void Prepare() {
    TQRPrinter printer;
    Run(printer);
  }
  // Opening and closing the table belong to the timed call, and the next round opens it afresh.
  void PrintToPdf() {
    Table()->Open();
    PrintReport(Report());
    Table()->Close();
  }
};

struct Figures {
  // Both times start far above any real duration, so the first round's std::min replaces them; the
  // peak starts at 0 for std::max in the same way.
  double prepare = 1e300;
  double pdf = 1e300;
  long long pdfPeak = 0;
  double pdfBytesPerPage = 0;
};

// The best of `rounds` of each; the printed files are removed as they come.
Figures Measure(const std::string& alias, int rows, const fs::path& output, int rounds) {
  // Rounds up so that a partly filled last page counts: with 40 rows a page, 81 rows would give
  // (81 + 39) / 40 = 3 pages.
  const int pages = (rows + folian::bench::kRowsPerPage - 1) / folian::bench::kRowsPerPage;
  FourColumnReport report(alias);
  Figures figures;
  for (int round = 0; round < rounds; ++round) {
    figures.prepare = std::min(figures.prepare, Seconds([&] { report.Prepare(); }));
    // Reset after preparing and read right after printing, so the peak belongs to the PDF run and
    // not to the stored pages made just before.
    folian::bench::ResetPeakMemory();
    figures.pdf = std::min(figures.pdf, Seconds([&] { report.PrintToPdf(); }));
    figures.pdfPeak = std::max(figures.pdfPeak, folian::bench::PeakMemory());
    for (const auto& file : fs::directory_iterator(output)) {
      // Each file overwrites the figure, so the last one read stands. Removing it keeps a later
      // round from measuring this round's output again.
      figures.pdfBytesPerPage = static_cast<double>(fs::file_size(file.path())) / pages;
      fs::remove(file.path());
    }
  }
  return figures;
}

}  // namespace

int main() {
  const fs::path work = fs::temp_directory_path() / "folian-pdf-print-bench";
  const fs::path output = work / "pdf";
  // Measure takes every file it finds in this directory as printed output, so leftovers of an
  // earlier run must go first.
  fs::remove_all(output);
  fs::create_directories(output);
  setenv("FOLIAN_PDF_OUTPUT", output.c_str(), 1);
  folian::bench::StartReportBench(work);

  struct Size {
    int rows;
    const char* alias;
    const char* file;
  };
  // The order matters: the ratios at the end take entry 1 as the large table and entry 0 as the
  // small one.
  const Size sizes[] = {{10000, "PdfPrintBench10k", "bench_10k.db"}, {100000, "PdfPrintBench100k", "bench_100k.db"}};
  Figures figures[2];
  for (int i = 0; i < 2; ++i) {
    const std::string path = (work / sizes[i].file).string();
    folian::db::GenerateBenchTable(path, sizes[i].rows);
    folian::db::SaveAlias({sizes[i].alias, folian::db::AliasDriver::Sqlite, path, {}});
    figures[i] = Measure(sizes[i].alias, sizes[i].rows, output, kRounds);
    const std::string rows = std::to_string(sizes[i].rows);
    folian::bench::Note("pdf_print_prepare_seconds_" + rows, figures[i].prepare, "s");
    folian::bench::Note("pdf_print_pdf_seconds_" + rows, figures[i].pdf, "s");
    folian::bench::Note("pdf_print_peak_bytes_" + rows, static_cast<double>(figures[i].pdfPeak), "bytes");
    folian::bench::Note("pdf_print_file_bytes_per_page_" + rows, figures[i].pdfBytesPerPage, "bytes");
  }
  // Uses the large table only: 6 s to print against 3 s to prepare would report 2.0.
  folian::bench::Report("pdf_print_vs_prepare", figures[1].pdf / figures[1].prepare, 3.0);
  // The cast keeps the fraction that dividing two integers would drop: peaks of 50 MB and 40 MB
  // give 1.25, not 1.
  folian::bench::Report("pdf_print_memory", static_cast<double>(figures[1].pdfPeak) / figures[0].pdfPeak, 1.5);
  for (const Size& size : sizes) folian::db::RemoveAlias(size.alias);
  FinalizeApplication();
  return 0;
}
