/*
 * Gives the printables tests their forms, data, runs and pictures. Forms travel between text and
 * components through the binary stream format, and a throwaway SQLite file under its own alias
 * supplies records. A report can be put into a running state by hand, run in full into stored
 * pages, or exported to a recorder. The painting helpers draw onto a white bitmap, or draw the
 * design view, and the counting helpers then look for colours or ink in the result.
 */
#include "tests/engine/printables_support.h"

#include "engine/model/design_painting.h"
#include "engine/model/page.h"
#include "engine/run/band_engine.h"
#include "platform/classes/component_streams.h"
#include "platform/classes/object_text.h"
#include "platform/controls/form.h"
#include "platform/db/alias_store.h"
#include "platform/db/query.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/gdi.h"
#include "platform/rtl/stream.h"
#include "tests/platform/db/db_test_support.h"

namespace folian::test {

std::vector<std::string> ExportRecorder::Texts() const {
  std::vector<std::string> texts;
  for (const ExportedLine& line : lines) texts.push_back(line.Text);
  return texts;
}

void PrintablesTest::SetUp() {
  ReportModelTest::SetUp();
  report_ = &NewReport();
  band_ = report_->CreateBand(rbDetail);
}

TObjectPtr<TForm> PrintablesTest::ReadForm(const std::string& text) {
  TMemoryStream input;
  input.WriteBuffer(text.data(), static_cast<Int64>(text.size()));
  // Writing leaves the position at the end, so each stream is rewound before it is read; without
  // that the reader would find nothing.
  input.SetPosition(0);
  TMemoryStream binary;
  ObjectTextToBinary(input, binary);
  binary.SetPosition(0);
  TObjectPtr<TForm> form(Create<TForm>(nullptr));
  ReadComponentStream(binary, form.get());
  return form;
}

// The reverse of ReadForm: components to binary, then binary to text.
std::string PrintablesTest::WriteForm(TComponent* root) {
  TMemoryStream binary;
  WriteComponentStream(binary, root);
  binary.SetPosition(0);
  TMemoryStream text;
  ObjectBinaryToText(binary, text);
  return text.ToString();
}

ScriptDatabase::ScriptDatabase(const std::string& alias, const std::string& script) : alias_(alias) {
  const std::string path = (dir_ / "data.db").string();
  // The file is made before the alias that points to it, so the alias never names a missing
  // database.
  MakeSqliteFile(path, script);
  folian::db::AliasDefinition definition;
  definition.name = alias;
  definition.path = path;
  folian::db::SaveAlias(definition);
}

// The alias goes first; the folder with the file is a member and is removed after this body.
ScriptDatabase::~ScriptDatabase() { folian::db::RemoveAlias(alias_); }

TQuery& ScriptDatabase::Open(TComponent* owner, const std::string& name, const std::string& sql) const {
  auto* query = Create<TQuery>(owner);
  query->SetName(name);
  query->SetDatabaseName(alias_);
  query->SQL()->SetText(sql);
  query->Open();
  return *query;
}

// Puts the report into the state of a run without starting the band engine, so that a test can
// print single printables itself. The report's units are remembered before they are switched to
// native, and a page is already open when the report gets the printer.
ManualRun::ManualRun(TQRReport& report, bool exporting) : report_(report), units_(report.Units()) {
  report_.SetUnits(TQRUnit::Native);
  printer_.SetPaperSize(TQRPaperSize::A4);
  printer_.BeginDoc();
  printer_.NewPage();
  report_.SetQRPrinter(&printer_);
  TQRReportRunState& run = report_.RunState();
  run.Available = false;
  run.CanvasOutput = true;
  run.ExportActive = exporting;
  run.ActiveFilter = exporting ? &recorder_ : nullptr;
}

void ManualRun::Finish() {
  // Tests may call this early to read the pages, and the destructor calls it again, so the second
  // call must do nothing.
  if (finished_) return;
  finished_ = true;
  printer_.EndDoc();
  TQRReportRunState& run = report_.RunState();
  run.Available = true;
  run.ExportActive = false;
  run.ActiveFilter = nullptr;
  // The printer is a member of this object, so the report must let go of it before the object is
  // gone.
  report_.SetQRPrinter(nullptr);
  report_.SetUnits(units_);
}

ManualRun::~ManualRun() { Finish(); }

TObjectPtr<TMetafile> ManualRun::Page(Integer n) { return printer_.GetPage(n); }

TObjectPtr<TQRPrinter> RunIntoPages(TQRReport& report) {
  TObjectPtr<TQRPrinter> printer = CreateUnique<TQRPrinter>();
  printer->SetPaperSize(TQRPaperSize::A4);
  report.SetQRPrinter(printer.get());
  // The report lets go of the printer also when the run raises.
  struct TRelease {
    TQRReport& report;
    // Declared after the printer, so on an exception the report is detached before the printer is
    // destroyed.
    ~TRelease() { report.SetQRPrinter(nullptr); }
  } release{report};
  CreateReport(report);
  return printer;
}

void RunExport(TQRReport& report, ExportRecorder& recorder) { ExportReportToFilter(report, &recorder); }

std::unique_ptr<TBitmap> Render(TGraphic& graphic, Integer width, Integer height) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetSize(width, height);
  bitmap->Canvas()->Brush()->SetColor(clWhite);
  bitmap->Canvas()->FillRect(TRect{0, 0, width, height});
  bitmap->Canvas()->StretchDraw(TRect{0, 0, width, height}, &graphic);
  return bitmap;
}

std::unique_ptr<TBitmap> PaintControl(TControl& control) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetSize(control.Width(), control.Height());
  bitmap->Canvas()->Brush()->SetColor(clWhite);
  bitmap->Canvas()->FillRect(TRect{0, 0, control.Width(), control.Height()});
  // A control without a window of its own is not drawn, and the bitmap stays white.
  if (auto* windowed = dynamic_cast<TWinControl*>(&control)) windowed->PaintTo(bitmap->Canvas()->Handle(), 0, 0);
  return bitmap;
}

std::unique_ptr<TBitmap> PaintDesignView(TQRReport& report) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetSize(report.Width(), report.Height());
  TCanvas& canvas = *bitmap->Canvas();
  PaintReportDesign(report, canvas);
  HDC dc = canvas.Handle();
  for (Integer i = 0; i < report.BandCount(); ++i) {
    TQRCustomBand& band = *report.BandListItem(i);
    const Integer saved = SaveDC(dc);
    // Moves the origin to the band's corner, so the band and its controls paint in band
    // coordinates. The call replaces the origin and does not add to it, so each band needs its
    // full position in the report.
    SetViewportOrgEx(dc, band.Left(), band.Top(), nullptr);
    // The origin and saved state are changed behind the canvas's back, so it must drop what it
    // believes is selected in the DC. The same holds after RestoreDC.
    canvas.Refresh();
    PaintBandDesign(band, canvas);
    for (Integer c = 0; c < band.ControlCount(); ++c)
      if (auto* control = dynamic_cast<TWinControl*>(band.Controls(c)))
        control->PaintTo(dc, control->Left(), control->Top());
    RestoreDC(dc, saved);
    canvas.Refresh();
  }
  return bitmap;
}

// The right and bottom edges are not counted, so a box from 2 to 5 covers 2, 3 and 4, and an empty
// box gives 0.
Integer CountColor(TBitmap& bitmap, TColor color, const TRect& rect) {
  Integer count = 0;
  for (Integer y = rect.Top; y < rect.Bottom; ++y)
    for (Integer x = rect.Left; x < rect.Right; ++x)
      if (bitmap.Canvas()->Pixel(x, y) == color) ++count;
  return count;
}

Integer CountColor(TBitmap& bitmap, TColor color) {
  return CountColor(bitmap, color, TRect{0, 0, bitmap.Width(), bitmap.Height()});
}

std::vector<Integer> InkColumns(TBitmap& bitmap, Integer y) {
  std::vector<Integer> columns;
  for (Integer x = 0; x < bitmap.Width(); ++x)
    if (bitmap.Canvas()->Pixel(x, y) != clWhite) columns.push_back(x);
  return columns;
}

// Finds the first and last columns holding a pixel that is not white, both inclusive. Ink in
// columns 4, 5 and 9 gives 4 and 9, and no ink gives -1 and -1. As -1 means nothing found yet, the
// box must not start left of 0.
std::pair<Integer, Integer> InkExtent(TBitmap& bitmap, const TRect& rect) {
  Integer first = -1, last = -1;
  for (Integer x = rect.Left; x < rect.Right; ++x)
    for (Integer y = rect.Top; y < rect.Bottom; ++y)
      if (bitmap.Canvas()->Pixel(x, y) != clWhite) {
        if (first < 0) first = x;
        last = x;
        // One inked pixel settles the column, so the rest of it is skipped.
        break;
      }
  return {first, last};
}

}  // namespace folian::test
