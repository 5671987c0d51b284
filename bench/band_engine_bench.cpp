// A list report run into stored pages over 10,000 and 100,000 rows of the
// generated table: page header, column header, a detail of six fields, a
// page footer with the page number and a summary with SUM and COUNT. Its
// printables are transparent, so it draws texts only. The baseline, in the
// same run, reads the same rows through the dataset and draws the same texts
// with the platform canvas into EMF pages directly.
// Also: a stored page rendered at 100 % and 200 % against drawing the same
// content directly at that size: the bands' white backgrounds and the texts.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_list_report.h"
#include "bench/bench_measure.h"
#include "bench/bench_report.h"
#include "bench/bench_startup.h"
#include "bench/bench_tables.h"
#include "engine/output/report_printer.h"
#include "platform/controls/application.h"
#include "platform/db/alias_store.h"
#include "platform/db/fields.h"
#include "platform/db/table.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/metafile_canvas.h"
#include "platform/graphics/screen_metrics.h"
#include "platform/rtl/float_math.h"
#include "shell/startup.h"

namespace {

using namespace folian::bench;

// Rounds of each run, the best of which counts: the short run gets more, as
// one disturbed round of 50 ms weighs more there.
constexpr int kRoundsOf10k = 9;
constexpr int kRoundsOf100k = 3;
constexpr int kRenderRepeats = 20;
const char* const kFields[] = {"Id", "Name", "City", "Code", "Qty", "Amount"};
constexpr Integer kFieldLeft[] = {0, 150, 600, 950, 1250, 1500};

// Rounded as the engine rounds: a plain cast switches the floating unit's
// rounding mode for every text, which made the baseline's speed depend on
// where the code happened to lie.
Integer Pixels(Extended tenthMM, Extended zoom = 1) {
  // At 96 dpi the page width of 2100 gives 793.7, so 794 pixels, and the length of 2970 gives
  // 1123. Zoom is applied before rounding, so a width at zoom 2 is 1587 and not twice 794.
  return static_cast<Integer>(Round(tenthMM * zoom * ScreenPixelsPerInch() / 254));
}

// The report of the benchmark: six fields, with a sum and a count at the end.
class SixFieldReport : public ListReport {
 public:
  explicit SixFieldReport(const std::string& alias)
      : ListReport(alias,
                   {{kFields[0], kFieldLeft[0]},
                    {kFields[1], kFieldLeft[1]},
                    {kFields[2], kFieldLeft[2]},
                    {kFields[3], kFieldLeft[3]},
                    {kFields[4], kFieldLeft[4]},
                    {kFields[5], kFieldLeft[5]}},
                   {{"SUM(Amount)", 0}, {"COUNT", 600}}) {}
};

// The texts of one page, drawn straight on a canvas at `zoom`; with
// `bandBackgrounds` each band's area is filled white first, as the bands do.
class DirectPage {
 public:
  DirectPage(TCanvas& canvas, Extended zoom, bool bandBackgrounds = false)
      : canvas_(canvas), zoom_(zoom), bandBackgrounds_(bandBackgrounds) {
    canvas_.Font()->SetName("Arial");
    canvas_.Font()->SetHeight(-Pixels(35.28L, zoom));
    if (bandBackgrounds_) canvas_.Brush()->SetColor(clWhite);
    canvas_.Brush()->SetStyle(bsClear);
  }
  void Text(Integer x, Integer y, const std::string& text) {
    canvas_.TextOut(Pixels(kMargin + x, zoom_), Pixels(y, zoom_), text);
  }
  void Header() {
    Background(kMargin, kPageHeader);
    Text(0, kMargin, kListTitle);
    Background(kMargin + kPageHeader, kColumnHeader);
    for (int i = 0; i < 6; ++i) Text(kFieldLeft[i], kMargin + kPageHeader, kFields[i]);
  }
  void Row(Integer index, const std::vector<std::string>& values) {
    const Integer y = kMargin + kPageHeader + kColumnHeader + index * kDetail;
    Background(y, kDetail);
    for (int i = 0; i < 6; ++i) Text(kFieldLeft[i], y, values[static_cast<std::size_t>(i)]);
  }
  void Footer(Integer page) {
    Background(kPageLength - kMargin - kPageFooter, kPageFooter);
    Text(0, kPageLength - kMargin - kPageFooter, "Page " + std::to_string(page));
  }

 private:
  // A band covers the width between the margins, its bottom line excluded.
  void Background(Integer top, Integer height) {
    if (!bandBackgrounds_) return;
    canvas_.Brush()->SetStyle(bsSolid);
    canvas_.FillRect(Rect(Pixels(kMargin, zoom_), Pixels(top, zoom_), Pixels(kPageWidth - kMargin, zoom_),
                          Pixels(top + height - 1, zoom_)));
    canvas_.Brush()->SetStyle(bsClear);
  }

  TCanvas& canvas_;
  Extended zoom_;
  bool bandBackgrounds_;
};

// The baseline run: rows through the dataset, texts into EMF pages.
void DirectRun(TTable* table) {
  // Fields are looked up by name once, after opening, so the loop pays only for reading their
  // values.
  table->Open();
  TField* fields[6];
  for (int i = 0; i < 6; ++i) fields[i] = table->FieldByName(kFields[i]);
  Integer page = 0;
  // Starts as if a page were full, so the first record opens page 1 through the same branch as
  // every later page. A table without records makes no page at all.
  Integer row = kRowsPerPage;
  double sum = 0;
  Integer count = 0;
  TObjectPtr<TMetafile> metafile;
  TObjectPtr<TMetafileCanvas> canvas;
  std::unique_ptr<DirectPage> drawing;
  // Goes from user to used: the drawing refers to the canvas, and the canvas records into the
  // metafile, so each must be gone before the next. Before the first page all three are null and
  // nothing happens.
  auto endPage = [&] {
    if (drawing) drawing->Footer(page);
    drawing.reset();
    canvas.reset();
    metafile.reset();
  };
  for (table->First(); !table->Eof(); table->Next()) {
    if (row == kRowsPerPage) {
      endPage();
      ++page;
      row = 0;
      metafile = CreateUnique<TMetafile>();
      metafile->SetWidth(Pixels(kPageWidth));
      metafile->SetHeight(Pixels(kPageLength));
      canvas = CreateUnique<TMetafileCanvas>(metafile.get(), nullptr);
      drawing = std::make_unique<DirectPage>(*canvas, 1);
      drawing->Header();
    }
    std::vector<std::string> values;
    // Every field is read as text, since the texts are what gets drawn.
    for (TField* field : fields) values.push_back(field->AsString());
    // Index 5 is Amount in kFields. std::stod throws on text that does not start with a number, so
    // the column may not hold empty values.
    sum += std::stod(values[5]);
    ++count;
    drawing->Row(row++, values);
  }
  // Null when no record was read; otherwise the totals go below the last row of the page still
  // open.
  if (drawing) {
    drawing->Text(0, kMargin + kPageHeader + kColumnHeader + row * kDetail, std::to_string(sum));
    drawing->Text(600, kMargin + kPageHeader + kColumnHeader + row * kDetail, std::to_string(count));
  }
  endPage();
  table->Close();
}

// The times start far above any real one and the peak at 0, so the first round replaces them
// through min and max.
struct RunFigures {
  double ours = 1e300;
  double baseline = 1e300;
  long long peak = 0;
};

RunFigures MeasureRuns(const std::string& alias, int rounds) {
  SixFieldReport report(alias);
  RunFigures figures;
  for (int round = 0; round < rounds; ++round) {
    figures.baseline = std::min(figures.baseline, Seconds([&] { DirectRun(report.Table()); }));
    ResetPeakMemory();
    figures.ours = std::min(figures.ours, Seconds([&] {
      TQRPrinter printer;
      report.Run(printer);
    }));
    figures.peak = std::max(figures.peak, PeakMemory());
  }
  return figures;
}

// A stored page stretched onto a bitmap at `zoom`, against the same content
// drawn there directly.
void MeasureRendering(const std::string& alias, Integer zoomPercent) {
  SixFieldReport report(alias);
  TQRPrinter printer;
  report.Run(printer);
  TObjectPtr<TMetafile> page = printer.GetPage(1);
  const Extended zoom = zoomPercent / 100.0L;
  TObjectPtr<TBitmap> bitmap = CreateUnique<TBitmap>();
  bitmap->SetSize(Pixels(kPageWidth, zoom), Pixels(kPageLength, zoom));
  const TRect whole = Rect(0, 0, bitmap->Width(), bitmap->Height());

  TTable* table = report.Table();
  table->Open();
  std::vector<std::vector<std::string>> rows;
  for (table->First(); !table->Eof() && static_cast<Integer>(rows.size()) < kRowsPerPage; table->Next()) {
    rows.emplace_back();
    for (const char* name : kFields) rows.back().push_back(table->FieldByName(name)->AsString());
  }
  table->Close();

  double stored = 1e300;
  double direct = 1e300;
  for (int round = 0; round < kRenderRepeats; ++round) {
    stored = std::min(stored, Seconds([&] { bitmap->Canvas()->StretchDraw(whole, page.get()); }));
    direct = std::min(direct, Seconds([&] {
      DirectPage drawing(*bitmap->Canvas(), zoom, true);
      drawing.Header();
      for (std::size_t i = 0; i < rows.size(); ++i) drawing.Row(static_cast<Integer>(i), rows[i]);
      drawing.Footer(1);
    }));
  }
  folian::bench::Report("band_engine_render_" + std::to_string(zoomPercent), stored / direct, 1.5);
}

}  // namespace

int main() {
  const auto work = std::filesystem::temp_directory_path() / "folian-band-engine-bench";
  StartReportBench(work);
  SetInchDefault(false);

  struct Size {
    int rows;
    const char* alias;
    const char* file;
    int rounds;
  };
  const Size sizes[] = {{10000, "BandEngineBench10k", "bench_10k.db", kRoundsOf10k},
                        {100000, "BandEngineBench100k", "bench_100k.db", kRoundsOf100k}};
  RunFigures figures[2];
  for (int i = 0; i < 2; ++i) {
    const std::string path = (work / sizes[i].file).string();
    folian::db::GenerateBenchTable(path, sizes[i].rows);
    folian::db::SaveAlias({sizes[i].alias, folian::db::AliasDriver::Sqlite, path, {}});
    figures[i] = MeasureRuns(sizes[i].alias, sizes[i].rounds);
    folian::bench::Note(std::string("band_engine_seconds_") + std::to_string(sizes[i].rows), figures[i].ours, "s");
    folian::bench::Note(std::string("band_engine_baseline_seconds_") + std::to_string(sizes[i].rows),
                        figures[i].baseline, "s");
    folian::bench::Note(std::string("band_engine_peak_bytes_") + std::to_string(sizes[i].rows),
                        static_cast<double>(figures[i].peak), "bytes");
  }
  folian::bench::Report("band_engine_run_10k", figures[0].ours / figures[0].baseline, 1.5);
  folian::bench::Report("band_engine_run_100k", figures[1].ours / figures[1].baseline, 1.5);
  folian::bench::Report("band_engine_memory", static_cast<double>(figures[1].peak) / figures[0].peak, 1.5);
  MeasureRendering(sizes[0].alias, 100);
  MeasureRendering(sizes[0].alias, 200);
  for (const Size& size : sizes) folian::db::RemoveAlias(size.alias);
  FinalizeApplication();
  return 0;
}
