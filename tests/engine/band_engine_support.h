#pragma once
// Shared by the band-engine and page-layout tests: a report on a form in
// the Native unit (A4, 10 mm margins), bands made by type with a probe
// printable on each, the probes' log of every print (band, page, column,
// position), and a run into a printer object of the test's own.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/model/band_type.h"
#include "engine/model/printable.h"
#include "platform/classes/object.h"
#include "platform/controls/form.h"

class TDataSet;
class TQRCustomBand;
class TQRGroup;
class TQRPrinter;
class TQRReport;
class TQRSubDetail;

namespace folian::test {

class TMemoryDataSet;

// One print of a probe: the band it is on (or "report"), where.
struct PrintRecord {
  std::string band;
  Integer page = 0;
  Integer column = 0;
  Integer x = 0;
  Integer y = 0;
  std::string value;
};

// The tests' own printable: it logs each print and, when told, grows its
// band a step at a time as a stretching text would.
class TProbe : public TQRPrintable {
  FOLIAN_CLASS(TProbe, TQRPrintable)

 public:
  explicit TProbe(TComponent* owner) : TQRPrintable(owner) {}
  void Prepare() override;
  void Print(Integer ofsX, Integer ofsY) override;
  void ReportNotification(TObject* sender, TQRNotifyOperation operation) override;
  void Unprepare() override;

  std::vector<PrintRecord>* Log = nullptr;
  // Evaluated at each print; its text goes into the record.
  std::function<std::string()> Value;
  // Steps of growth (0.1 mm each step) asked of the band at each print.
  std::vector<Extended> Growth;
  // Registers for record notifications of the report level.
  bool WantsRecords = false;
  Integer Prepared = 0;
  Integer Unprepared = 0;
  Integer RecordNotifications = 0;
  // CanvasOutput at each print.
  std::vector<bool> CanvasOutputSeen;
  // The band breaks seen by the growth: (new top, x shift).
  std::vector<std::pair<Extended, Extended>> Breaks;
};

class BandEngineTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // A new report for the next case of a table: TearDown, then SetUp.
  void Fresh() {
    TearDown();
    SetUp();
  }
  TForm& Form() { return *form_; }
  TQRReport& Report() { return *report_; }
  // A band of `type` named `name`, `height` high (0.1 mm), with a probe.
  TQRCustomBand* AddBand(TQRBandType type, const std::string& name, Extended height);
  // A group band with the expression, an optional footer band (named
  // `name` + "F") and a probe on each.
  TQRGroup* AddGroup(const std::string& name, const std::string& expression, bool withFooter,
                     TComponent* master = nullptr);
  TQRSubDetail* AddSubDetail(const std::string& name, TDataSet* dataSet, TComponent* master = nullptr);
  // A child band of `parent`, with a probe.
  TQRCustomBand* AddChild(TQRCustomBand* parent, const std::string& name, Extended height);
  // A probe placed on the report itself, at its own page position.
  TProbe* AddPageItem(const std::string& name, Extended left, Extended top);
  TProbe* ProbeOf(const std::string& band);
  // A dataset on the form with text columns.
  TMemoryDataSet* AddDataSet(const std::string& name, std::vector<std::string> columns,
                             std::vector<std::vector<std::string>> rows);

  // CreateReport into a fresh printer object of the test; `setup` sees it
  // first.
  void Run(const std::function<void(TQRPrinter&)>& setup = {});
  // The band names of the log, in order.
  std::vector<std::string> Sequence() const;
  // The band names of the log on page `page`.
  std::vector<std::string> SequenceOnPage(Integer page) const;
  // The records of the band's probe.
  std::vector<PrintRecord> PrintsOf(const std::string& band) const;

  std::vector<PrintRecord> log;
  TObjectPtr<TQRPrinter> printer;

 private:
  TProbe* AddProbe(TWinControl* parent, const std::string& name);
  TObjectPtr<TForm> form_;
  TQRReport* report_ = nullptr;
};

}  // namespace folian::test
