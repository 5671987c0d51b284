#pragma once
// Shared by the printable tests: a report on a form with a detail band, a
// hand-driven run on a metafile printer (page canvas, run state and an
// export recorder) and pictures of what was painted or printed.
#include <memory>
#include <string>
#include <vector>

#include "engine/model/band.h"
#include "engine/model/report.h"
#include "engine/output/export_filter.h"
#include "engine/output/report_printer.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/metafile.h"
#include "tests/engine/report_model_support.h"
#include "tests/support/test_environment.h"

class TControl;
class TQuery;
class TWinControl;

namespace folian::test {

// One TextOut of an export run.
struct ExportedLine {
  Extended X;
  Extended Y;
  TAlignment Alignment;
  std::string Text;
  Integer Page;
};

// Keeps every line a text printable exports.
class ExportRecorder : public TQRExportFilter {
 public:
  ExportRecorder() : TQRExportFilter("") {}
  void TextOut(Extended x, Extended y, TFont*, TColor, TAlignment alignment, const std::string& text) override {
    lines.push_back({x, y, alignment, text, pages});
  }
  void NewPage() override { ++pages; }
  std::vector<std::string> Texts() const;
  std::vector<ExportedLine> lines;
  Integer pages = 0;
};

class PrintablesTest : public ReportModelTest {
 protected:
  void SetUp() override;

  TQRReport& Report() { return *report_; }
  TQRCustomBand& Band() { return *band_; }
  // A control of class T owned by the form, named, on `parent` (the band
  // when none).
  template <typename T>
  T& Add(const std::string& name, TWinControl* parent = nullptr) {
    T* control = Create<T>(&Form());
    control->SetName(name);
    control->SetParent(parent != nullptr ? parent : band_);
    return *control;
  }
  // Reads a text-form stream of one form into a new form.
  TObjectPtr<TForm> ReadForm(const std::string& text);
  std::string WriteForm(TComponent* root);

 private:
  TQRReport* report_ = nullptr;
  TQRCustomBand* band_ = nullptr;
};

// An SQLite database made from a script, behind an alias, while alive.
class ScriptDatabase {
 public:
  ScriptDatabase(const std::string& alias, const std::string& script);
  ~ScriptDatabase();
  ScriptDatabase(const ScriptDatabase&) = delete;
  ScriptDatabase& operator=(const ScriptDatabase&) = delete;
  // An open query of `sql`, owned by `owner`.
  TQuery& Open(TComponent* owner, const std::string& name, const std::string& sql) const;

 private:
  TempDir dir_;
  std::string alias_;
};

// A run driven by hand: the report gets a metafile printer with page 1 open,
// Native units, canvas output and an export recorder. Pages end when the
// run ends.
class ManualRun {
 public:
  explicit ManualRun(TQRReport& report, bool exporting = true);
  ~ManualRun();
  ManualRun(const ManualRun&) = delete;
  ManualRun& operator=(const ManualRun&) = delete;
  TQRPrinter& Printer() { return printer_; }
  ExportRecorder& Export() { return recorder_; }
  // Ends the document; the pages can then be taken.
  void Finish();
  TObjectPtr<TMetafile> Page(Integer n);

 private:
  TQRReport& report_;
  TQRPrinter printer_;
  ExportRecorder recorder_;
  TQRUnit units_;
  bool finished_ = false;
};

// A whole run of the report by the band engine into stored pages.
TObjectPtr<TQRPrinter> RunIntoPages(TQRReport& report);
// A whole export run of the report into the recorder.
void RunExport(TQRReport& report, ExportRecorder& recorder);

// A white bitmap of that size with `graphic` stretched over it.
std::unique_ptr<TBitmap> Render(TGraphic& graphic, Integer width, Integer height);
// The control painted (its Paint alone) on a white bitmap of its size.
std::unique_ptr<TBitmap> PaintControl(TControl& control);
// The design view of the whole report: the sheet, each band and each
// printable on it, as the design window shows them.
std::unique_ptr<TBitmap> PaintDesignView(TQRReport& report);

// Pixels of `color` in the rectangle.
Integer CountColor(TBitmap& bitmap, TColor color, const TRect& rect);
Integer CountColor(TBitmap& bitmap, TColor color);
// Columns (x) in the row `y` that are not white.
std::vector<Integer> InkColumns(TBitmap& bitmap, Integer y);
// Leftmost and rightmost non-white column in the rectangle; -1, -1 when none.
std::pair<Integer, Integer> InkExtent(TBitmap& bitmap, const TRect& rect);

}  // namespace folian::test
