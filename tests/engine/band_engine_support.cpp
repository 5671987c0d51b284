/*
 * Builds a small report on a form, runs it through the band engine and keeps a log of what was
 * printed where. Bands made by the helpers carry a probe whose name is the band's name plus
 * "Probe"; that suffix links ProbeOf, the log and the helpers. When the engine prints a probe, it
 * appends a record to the fixture's log, hands a line to an active export filter and asks its band
 * to grow if told to. Tests add bands and data first, call Run, then read the log through
 * Sequence, SequenceOnPage or PrintsOf.
 */
#include "tests/engine/band_engine_support.h"

#include "engine/engine_startup.h"
#include "engine/model/band.h"
#include "engine/model/child_band.h"
#include "engine/model/controller.h"
#include "engine/model/group.h"
#include "engine/model/page.h"
#include "engine/model/report.h"
#include "engine/model/sub_detail.h"
#include "engine/model/units.h"
#include "engine/output/export_filter.h"
#include "engine/output/report_printer.h"
#include "engine/run/band_engine.h"
#include "platform/graphics/screen_metrics.h"
#include "tests/engine/memory_dataset.h"

namespace folian::test {

// Registration happens here, so WantsRecords must be set before the run starts. A probe without a
// report has no controller to register with and is only counted.
void TProbe::Prepare() {
  TQRPrintable::Prepare();
  ++Prepared;
  if (WantsRecords && ParentReport() != nullptr) ParentReport()->Controller()->AddNotifyClient(this);
}

void TProbe::Unprepare() {
  TQRPrintable::Unprepare();
  ++Unprepared;
}

void TProbe::ReportNotification(TObject* sender, TQRNotifyOperation operation) {
  TQRPrintable::ReportNotification(sender, operation);
  if (operation == TQRNotifyOperation::RecordChanged) ++RecordNotifications;
}

// Logs first and grows the band afterwards, so the record holds the position from before any
// growth. Value is called at this moment and therefore sees the data set's current record.
void TProbe::Print(Integer ofsX, Integer ofsY) {
  TQRReport* report = ParentReport();
  auto* band = dynamic_cast<TQRCustomBand*>(Parent());
  if (report != nullptr) {
    // Five is the length of "Probe", the suffix that AddProbe appends: "LogoProbe" logs as "Logo".
    // A probe named in another way would lose the last five letters of its name.
    const TQRReportRunState& run = report->RunState();
    // A probe on the report itself logs under its own name.
    const std::string where = band != nullptr ? band->Name() : Name().substr(0, Name().size() - 5);
    if (Log != nullptr) Log->push_back({where, run.PageNo, run.ColumnNo, ofsX, ofsY, Value ? Value() : ""});
    // As a text printable hands its line to the export filter.
    if (run.ExportActive && run.ActiveFilter != nullptr)
      run.ActiveFilter->TextOut(ofsX, ofsY, Font(), Color(), taLeftJustify, where);
    CanvasOutputSeen.push_back(run.CanvasOutput);
  }
  // A probe placed on the report itself has been logged by now and has no band to grow.
  if (band == nullptr) return;
  for (Extended step : Growth) {
    Extended newTop = 0;
    Extended xShift = 0;
    // Only steps that made the band break are kept. Both output values start at zero for each
    // step, so a pair describes that step alone.
    if (band->ExpandBand(step, newTop, xShift)) Breaks.emplace_back(newTop, xShift);
  }
}

void BandEngineTest::SetUpTestSuite() { StartEngine(); }

// Resolution and default unit are fixed first, so that sizes do not depend on the machine running
// the tests. The report is created with the form as its owner, which is why report_ is a plain
// pointer.
void BandEngineTest::SetUp() {
  SetScreenPixelsPerInch(96);
  SetInchDefault(false);
  form_.reset(Create<TForm>(nullptr));
  form_->SetName("ReportForm");
  report_ = Create<TQRReport>(form_.get());
  report_->SetName("QRReport");
  report_->SetParent(form_.get());
  report_->SetUnits(TQRUnit::Native);
  report_->Page()->SetPaperSize(TQRPaperSize::A4);
}

// The report lets go of the printer before the printer is freed, and the form goes last together
// with the report, bands, probes and data sets it owns. Clearing the log lets Fresh start the next
// case with no old records.
void BandEngineTest::TearDown() {
  report_->SetQRPrinter(nullptr);
  printer.reset();
  form_.reset();
  log.clear();
  SetScreenPixelsPerInch(0);
}

// The form owns the probe, while the parent decides where it prints. The log it writes to is the
// fixture's member, so records stay readable after a probe or its band is freed.
TProbe* BandEngineTest::AddProbe(TWinControl* parent, const std::string& name) {
  auto* probe = Create<TProbe>(form_.get());
  probe->SetName(name + "Probe");
  probe->SetParent(parent);
  probe->Log = &log;
  return probe;
}

TQRCustomBand* BandEngineTest::AddBand(TQRBandType type, const std::string& name, Extended height) {
  TQRBand* band = report_->CreateBand(type);
  band->SetName(name);
  band->Size()->SetHeight(height);
  AddProbe(band, name);
  return band;
}

// Without a master the group is left at the report's own level; passing a sub-detail moves it to
// that level. The footer's name is the group's plus "F", so group "G1" gets "G1F" and the probe
// "G1FProbe".
TQRGroup* BandEngineTest::AddGroup(const std::string& name, const std::string& expression, bool withFooter,
                                   TComponent* master) {
  auto* group = Create<TQRGroup>(form_.get());
  group->SetName(name);
  group->SetParent(report_);
  if (master != nullptr) group->SetMaster(master);
  group->SetExpression(expression);
  group->Size()->SetHeight(50);
  AddProbe(group, name);
  if (withFooter) {
    // The cast holds because AddBand creates a TQRBand for every type and only returns it as the
    // base class.
    auto* footer = static_cast<TQRBand*>(AddBand(rbGroupFooter, name + "F", 50));
    group->SetFooterBand(footer);
  }
  return group;
}

TQRSubDetail* BandEngineTest::AddSubDetail(const std::string& name, TDataSet* dataSet, TComponent* master) {
  auto* sub = Create<TQRSubDetail>(form_.get());
  sub->SetName(name);
  sub->SetParent(report_);
  if (master != nullptr) sub->SetMaster(master);
  sub->SetDataSet(dataSet);
  sub->Size()->SetHeight(50);
  AddProbe(sub, name);
  return sub;
}

// The child sits on the report like other bands; it is ParentBand that makes it follow its parent
// in print.
TQRCustomBand* BandEngineTest::AddChild(TQRCustomBand* parent, const std::string& name, Extended height) {
  auto* child = Create<TQRChildBand>(form_.get());
  child->SetName(name);
  child->SetParent(report_);
  child->SetParentBand(parent);
  child->Size()->SetHeight(height);
  AddProbe(child, name);
  return child;
}

TProbe* BandEngineTest::AddPageItem(const std::string& name, Extended left, Extended top) {
  TProbe* probe = AddProbe(report_, name);
  probe->Size()->SetLeft(left);
  probe->Size()->SetTop(top);
  return probe;
}

// Gives null when the form has no such probe, for example after its band was freed, so a test must
// use a name it added.
TProbe* BandEngineTest::ProbeOf(const std::string& band) {
  return dynamic_cast<TProbe*>(form_->FindComponent(band + "Probe"));
}

// Columns come before the rows that fill them, and the data set is opened once the rows are in.
// The form owns it, so it lives until TearDown.
TMemoryDataSet* BandEngineTest::AddDataSet(const std::string& name, std::vector<std::string> columns,
                                           std::vector<std::vector<std::string>> rows) {
  auto* dataSet = Create<TMemoryDataSet>(form_.get());
  dataSet->SetName(name);
  dataSet->SetColumns(std::move(columns));
  for (auto& row : rows) dataSet->AddRow(std::move(row));
  dataSet->Open();
  return dataSet;
}

// Each run gets a new printer, so status and page count belong to the latest run. The log is not
// cleared here, and a test that runs twice clears it in between. An exception from the run passes
// through and leaves the printer in place for checks.
void BandEngineTest::Run(const std::function<void(TQRPrinter&)>& setup) {
  printer = CreateUnique<TQRPrinter>();
  report_->SetQRPrinter(printer.get());
  if (setup) setup(*printer);
  CreateReport(*report_);
}

std::vector<std::string> BandEngineTest::Sequence() const {
  std::vector<std::string> names;
  for (const PrintRecord& record : log) names.push_back(record.band);
  return names;
}

std::vector<std::string> BandEngineTest::SequenceOnPage(Integer page) const {
  std::vector<std::string> names;
  for (const PrintRecord& record : log)
    if (record.page == page) names.push_back(record.band);
  return names;
}

std::vector<PrintRecord> BandEngineTest::PrintsOf(const std::string& band) const {
  std::vector<PrintRecord> records;
  for (const PrintRecord& record : log)
    if (record.band == band) records.push_back(record);
  return records;
}

}  // namespace folian::test
