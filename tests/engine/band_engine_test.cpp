// The band engine's record loop on a report with in-memory data: groups and
// their change rules, empty levels, OnNeedData, vetoes, sub-levels,
// progress, cancelling, export runs, and a run that fails and the run after
// it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/expressions/evaluator.h"
#include "engine/model/band.h"
#include "engine/model/child_band.h"
#include "engine/model/controller.h"
#include "engine/model/group.h"
#include "engine/model/page.h"
#include "engine/model/report.h"
#include "engine/model/report_records.h"
#include "engine/model/sub_detail.h"
#include "engine/output/export_filter.h"
#include "engine/output/printer_client.h"
#include "engine/output/report_printer.h"
#include "engine/output/report_printer_hooks.h"
#include "engine/run/band_engine.h"
#include "platform/db/fields.h"
#include "platform/rtl/exceptions.h"
#include "tests/engine/band_engine_support.h"
#include "tests/engine/memory_dataset.h"

namespace folian::test {
namespace {

using Names = std::vector<std::string>;

// Keeps the messages a printer posts to its window.
class RecordingClient : public TQRPrinterClient {
 public:
  // Messages other than progress are dropped, so the list holds just the percentages in the order
  // they were posted.
  void PostPrinterMessage(Cardinal message, Integer value) override {
    if (message == QR_PROGRESS_MESSAGE) progress.push_back(value);
  }
  std::vector<Integer> progress;
};

// Logs the calls of an export run.
class RecordingFilter : public TQRExportFilter {
 public:
  // Calls are kept as text in one list, so a test can check their order as well as their number.
  // TextOut drops position and font and keeps the text, which for a probe is the name of its band.
  RecordingFilter() : TQRExportFilter("") {}
  void Start(Integer width, Integer height, TFont*) override {
    calls.push_back("Start " + std::to_string(width) + "x" + std::to_string(height));
  }
  void EndPage() override { calls.push_back("EndPage"); }
  void Finish() override { calls.push_back("Finish"); }
  void NewPage() override { calls.push_back("NewPage"); }
  void TextOut(Extended, Extended, TFont*, TColor, TAlignment, const std::string& text) override {
    calls.push_back("TextOut " + text);
  }
  Names calls;
};

// Replaces the handling of pending messages for the life of the scope.
class MessagesHook {
 public:
  // Setting a hook hands back the one that was active, and the destructor puts that one in place
  // again. This also holds when the scope is left by an exception, so a hook that captures a
  // test's locals does not outlive them.
  explicit MessagesHook(TProcessMessagesHook hook) : previous_(SetProcessMessagesHook(std::move(hook))) {}
  ~MessagesHook() { SetProcessMessagesHook(std::move(previous_)); }

 private:
  TProcessMessagesHook previous_;
};

// Returns a function that reads the fields when it is called, not now. On the record {"a", "y"}
// the fields G1 and G2 give "ay". The field names are copied, but the data set is held by plain
// pointer and must outlive the probe that uses the function.
std::function<std::string()> FieldsOf(TDataSet* dataSet, std::vector<std::string> fields) {
  return [dataSet, fields] {
    std::string text;
    for (const std::string& field : fields) text += dataSet->FieldByName(field)->AsString();
    return text;
  };
}

std::vector<std::string> ValuesOf(const std::vector<PrintRecord>& records) {
  std::vector<std::string> values;
  for (const PrintRecord& record : records) values.push_back(record.value);
  return values;
}

// Two nested groups over three records. From the first record to the second only G2 changes, and
// from the second to the third only G1 does, so both an inner and an outer change are covered. The
// footers and the detail log the field values they see.
class GroupTest : public BandEngineTest {
 protected:
  void SetUp() override {
    BandEngineTest::SetUp();
    AddBand(rbTitle, "Title", 100);
    AddGroup("G1", "G1", true);
    AddGroup("G2", "G2", true);
    AddBand(rbDetail, "Detail", 100);
    AddBand(rbSummary, "Summary", 100);
    data = AddDataSet("Data", {"G1", "G2"}, {{"a", "x"}, {"a", "y"}, {"b", "y"}});
    Report().SetDataSet(data);
    for (const char* band : {"G1F", "G2F", "Detail"}) ProbeOf(band)->Value = FieldsOf(data, {"G1", "G2"});
  }
  TMemoryDataSet* data = nullptr;
};

// The change from x to y closes and reopens G2 alone. The change from a to b closes G2 as well,
// although its value stays y, because it lies inside G1. Footers run from the inner group outwards
// and headers from the outer inwards; at the end of the data both footers come before the summary.
TEST_F(GroupTest, HeadersAndFootersFollowTheGroupChanges) {
  Run();
  EXPECT_EQ(Sequence(), (Names{"Title", "G1", "G2", "Detail", "G2F", "G2", "Detail", "G2F", "G1F", "G1", "G2",
                               "Detail", "G2F", "G1F", "Summary"}));
}

// The engine has to read the next record to notice a change, yet the footer must show the one
// before it. The first G2 footer therefore logs "ax" and not "ay", and the G1 footer for a logs
// "ay".
TEST_F(GroupTest, FootersSeeTheLastRecordOfTheFinishedGroup) {
  Run();
  EXPECT_EQ(ValuesOf(PrintsOf("Detail")), (Names{"ax", "ay", "by"}));
  EXPECT_EQ(ValuesOf(PrintsOf("G2F")), (Names{"ax", "ay", "by"}));
  EXPECT_EQ(ValuesOf(PrintsOf("G1F")), (Names{"ay", "by"}));
}

class GroupChangeRuleTest : public BandEngineTest {};

// The group has no footer, so the number of headers equals the number of changes counted, the
// first record included. Integer 1 followed by 1.5 - 0.5 prints two headers, as the second value
// is a double although the number is the same. An unknown field gives an error on every record,
// and one error after another is no change.
TEST_F(GroupChangeRuleTest, AChangeDependsOnTheKindThenTheValue) {
  struct Case {
    const char* what;
    const char* expression;
    std::vector<std::vector<std::string>> rows;
    size_t headers;
  };
  const Case cases[] = {
      {"integer then double of the same number", "IF(V = 'i', 1, 1.5 - 0.5)", {{"i"}, {"d"}}, 2},
      {"texts differing in case", "V", {{"abc"}, {"ABC"}}, 2},
      {"equal texts", "V", {{"abc"}, {"abc"}}, 1},
      {"equal numbers", "IF(V = 'i', 2, 2)", {{"i"}, {"d"}}, 1},
      {"error values never change", "NoSuchField", {{"a"}, {"b"}, {"c"}}, 1},
  };
  for (const Case& c : cases) {
    // Each case needs a report without the bands and data of the case before it.
    Fresh();
    AddGroup("Grp", c.expression, false);
    AddBand(rbDetail, "Detail", 100);
    Report().SetDataSet(AddDataSet("Data", {"V"}, c.rows));
    Run();
    EXPECT_EQ(PrintsOf("Grp").size(), c.headers) << c.what;
    EXPECT_EQ(PrintsOf("Detail").size(), c.rows.size()) << c.what;
  }
}

// Both lines hold "k" and the sub-level runs once for each master. In the second run its first "k"
// is compared with the last "k" of the first run, so no SG header is printed for m2. The footer
// does not depend on that comparison and closes the group at the end of both runs.
TEST_F(BandEngineTest, SubLevelGroupsCompareWithTheLastValueOfTheExecutionBefore) {
  TMemoryDataSet* master = AddDataSet("Master", {"M"}, {{"m1"}, {"m2"}});
  TMemoryDataSet* lines = AddDataSet("Lines", {"K"}, {{"k"}, {"k"}});
  Report().SetDataSet(master);
  AddBand(rbDetail, "Detail", 100);
  TQRSubDetail* sub = AddSubDetail("Sub", lines);
  // Passing the sub-detail as master puts the group at its level, so the expression K is evaluated
  // on the lines.
  AddGroup("SG", "K", true, sub);
  Run();
  EXPECT_EQ(Sequence(), (Names{"Detail", "SG", "Sub", "Sub", "SGF", "Detail", "Sub", "Sub", "SGF"}));
}

// The setting moves the whole sub-level, with its header and footer, to the other side of the
// master's detail. The order within the sub-level stays the same.
TEST_F(BandEngineTest, SubDetailsPrintBeforeOrAfterTheMasterDetail) {
  for (bool before : {true, false}) {
    Fresh();
    Report().SetDataSet(AddDataSet("Master", {"M"}, {{"m1"}, {"m2"}}));
    AddBand(rbDetail, "Detail", 100);
    TQRSubDetail* sub = AddSubDetail("Sub", AddDataSet("Lines", {"L"}, {{"l1"}, {"l2"}}));
    sub->SetHeaderBand(AddBand(rbGroupHeader, "SubH", 50));
    sub->SetFooterBand(AddBand(rbGroupFooter, "SubF", 50));
    sub->SetPrintBefore(before);
    Run();
    const Names once = before ? Names{"SubH", "Sub", "Sub", "SubF", "Detail"} : Names{"Detail", "SubH", "Sub", "Sub", "SubF"};
    Names expected = once;
    // There are two master records, so the sequence for one of them is expected twice in a row.
    expected.insert(expected.end(), once.begin(), once.end());
    EXPECT_EQ(Sequence(), expected) << (before ? "before" : "after");
  }
}

// Has one band for each part of a page, so the logged sequence alone shows which parts an empty
// level prints.
class EmptyLevelTest : public BandEngineTest {
 protected:
  void SetUp() override {
    BandEngineTest::SetUp();
    AddBand(rbPageHeader, "Header", 100);
    AddBand(rbTitle, "Title", 100);
    AddBand(rbDetail, "Detail", 100);
    AddBand(rbSummary, "Summary", 100);
    AddBand(rbPageFooter, "Footer", 100);
  }
};

// An empty level prints its title, one detail and the summary only when PrintIfEmpty is set.
// Without it the page header and footer still come out, and the printer holds one page in all four
// cases.
TEST_F(EmptyLevelTest, PrintIfEmptyPrintsTheLevelOnceWithOrWithoutADataSet) {
  struct Case {
    const char* what;
    bool withDataSet;
    bool printIfEmpty;
    Names expected;
  };
  const Case cases[] = {
      {"no data set, print if empty", false, true, {"Header", "Title", "Detail", "Summary", "Footer"}},
      {"no data set", false, false, {"Header", "Footer"}},
      {"empty data set, print if empty", true, true, {"Header", "Title", "Detail", "Summary", "Footer"}},
      {"empty data set", true, false, {"Header", "Footer"}},
  };
  for (const Case& c : cases) {
    Fresh();
    // This data set has a column but no rows, which is a different case from having no data set at
    // all; both must give the same result.
    if (c.withDataSet) Report().SetDataSet(AddDataSet("Data", {"V"}, {}));
    Report().SetPrintIfEmpty(c.printIfEmpty);
    Run();
    EXPECT_EQ(Sequence(), c.expected) << c.what;
    EXPECT_EQ(printer->PageCount(), 1) << c.what;
  }
}

// The handler says whether there is another record. Calls 1 to 3 answer yes and print a detail
// each, and call 4 answers no and ends the level, hence four calls for three details.
TEST_F(BandEngineTest, OnNeedDataGivesTheRecordsOfALevelWithoutDataSet) {
  AddBand(rbDetail, "Detail", 100);
  int calls = 0;
  Report().OnNeedData = [&calls](TObject* sender, bool& moreData) {
    ++calls;
    moreData = calls <= 3;
  };
  Run();
  EXPECT_EQ(PrintsOf("Detail").size(), 3u);
  EXPECT_EQ(calls, 4) << "once before the first detail and once after each";
}

TEST_F(BandEngineTest, ARecordNotificationPrecedesEachDetail) {
  AddBand(rbDetail, "Detail", 100);
  Report().SetDataSet(AddDataSet("Data", {"V"}, {{"1"}, {"2"}, {"3"}}));
  // Set before Run because the probe reads it in Prepare, which the engine calls once per run and
  // not once per record.
  ProbeOf("Detail")->WantsRecords = true;
  Run();
  EXPECT_EQ(ProbeOf("Detail")->RecordNotifications, 3);
  EXPECT_EQ(ProbeOf("Detail")->Prepared, 1);
  EXPECT_EQ(ProbeOf("Detail")->Unprepared, 1);
}

// The refusal comes early enough that no probe is prepared and the printer does not leave its
// Ready state. The report must be available again afterwards, or a later run would be refused.
TEST_F(BandEngineTest, ABeforePrintThatSaysNoStopsTheRunBeforeAnyPage) {
  AddBand(rbDetail, "Detail", 100);
  Report().BeforePrint = [](TQRReport*, bool& printReport) { printReport = false; };
  Run();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(printer->Status(), TQRPrinterStatus::Ready) << "no BeginDoc";
  EXPECT_TRUE(Report().RunState().Available);
  EXPECT_EQ(ProbeOf("Detail")->Prepared, 0);
}

// The second of three details is vetoed. Its child prints all the same, so the log has two Child
// entries in a row. AfterPrint is still called for the vetoed band, with false.
TEST_F(BandEngineTest, AVetoedBandLeavesTheCursorAndStillPrintsItsChild) {
  TQRCustomBand* detail = AddBand(rbDetail, "Detail", 100);
  AddChild(detail, "Child", 40);
  Report().SetDataSet(AddDataSet("Data", {"V"}, {{"1"}, {"2"}, {"3"}}));
  int record = 0;
  // The counter goes up with every call, so only the second record gets a no.
  detail->BeforePrint = [&record](TQRCustomBand*, bool& printBand) { printBand = ++record != 2; };
  std::vector<bool> printed;
  detail->AfterPrint = [&printed](TQRCustomBand*, bool bandPrinted) { printed.push_back(bandPrinted); };
  Run();
  EXPECT_EQ(printed, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(Sequence(), (Names{"Detail", "Child", "Child", "Detail", "Child"}));
  const auto children = PrintsOf("Child");
  // With no detail between them, the second child starts right below the first, which is 40 high.
  // A veto that still moved the cursor would add the detail's height of 100.
  EXPECT_EQ(children[1].y, children[0].y + 40) << "the vetoed detail took no room";
  EXPECT_EQ(PrintsOf("Detail")[1].y, children[1].y + 40);
}

// One message is posted for each record, holding the share of records reached so far: with four
// records the first gives 1 / 4, or 25.
TEST_F(BandEngineTest, ProgressIsReportedPerRecordOfTheReportDataSet) {
  AddBand(rbDetail, "Detail", 100);
  Report().SetDataSet(AddDataSet("Data", {"V"}, {{"1"}, {"2"}, {"3"}, {"4"}}));
  RecordingClient client;
  // Run creates the printer itself, so the client can only be attached through the setup function,
  // which is called before the report starts.
  Run([&client](TQRPrinter& p) { p.SetClient(&client); });
  EXPECT_EQ(client.progress, (std::vector<Integer>{25, 50, 75, 100}));
  EXPECT_EQ(ReportRecordCount(Report()), 4);
  EXPECT_EQ(ReportRecordNumber(Report()), 4);
}

// The first run shows one round of message handling per record, four in all. In the second run the
// third round cancels before its detail is printed, which leaves two details in the log.
TEST_F(BandEngineTest, MessagesAreHandledOncePerRecordAndACancelThereStopsTheRun) {
  AddBand(rbDetail, "Detail", 100);
  AddBand(rbSummary, "Summary", 100);
  AddBand(rbPageFooter, "Footer", 100);
  Report().SetDataSet(AddDataSet("Data", {"V"}, {{"1"}, {"2"}, {"3"}, {"4"}}));
  int handled = 0;
  {
    MessagesHook hook([&handled] { ++handled; });
    Run();
  }
  EXPECT_EQ(handled, 4);
  // Run adds to the log, so the records of the first run have to go before the second is checked.
  log.clear();
  handled = 0;
  // The hook reads the printer member when it is called, so it cancels the printer that the coming
  // Run creates.
  MessagesHook hook([this, &handled] {
    if (++handled == 3) printer->Cancel();
  });
  Run();
  EXPECT_EQ(Sequence(), (Names{"Detail", "Detail"})) << "no footer, no summary";
  EXPECT_EQ(printer->Status(), TQRPrinterStatus::Finished);
  EXPECT_TRUE(Report().RunState().Available);
}

// The cancel comes after the first line of the first master. The remaining lines, the sub-level's
// footer, the second master and the summary must all be left out.
TEST_F(BandEngineTest, ACancelInsideASubLevelStopsEveryLevel) {
  Report().SetDataSet(AddDataSet("Master", {"M"}, {{"m1"}, {"m2"}}));
  AddBand(rbDetail, "Detail", 100);
  AddBand(rbSummary, "Summary", 100);
  TQRSubDetail* sub = AddSubDetail("Sub", AddDataSet("Lines", {"L"}, {{"l1"}, {"l2"}, {"l3"}}));
  sub->SetFooterBand(AddBand(rbGroupFooter, "SubF", 50));
  sub->AfterPrint = [this](TQRCustomBand*, bool) { printer->Cancel(); };
  Run();
  EXPECT_EQ(Sequence(), (Names{"Detail", "Sub"}));
}

// The detail frees itself right after its second print. Its child no longer follows, the third
// record has no detail left to print, and the run still reaches the summary. The log holds copies
// of the band names, so it can be read after the band is gone.
TEST_F(BandEngineTest, ABandThatFreesItselfInAfterPrintIsNotTouchedAgain) {
  TQRCustomBand* detail = AddBand(rbDetail, "Detail", 100);
  AddChild(detail, "Child", 40);
  AddBand(rbSummary, "Summary", 100);
  Report().SetDataSet(AddDataSet("Data", {"V"}, {{"1"}, {"2"}, {"3"}}));
  int prints = 0;
  detail->AfterPrint = [&prints](TQRCustomBand* band, bool) {
    if (++prints == 2) band->Free();
  };
  Run();
  EXPECT_EQ(Sequence(), (Names{"Detail", "Child", "Detail", "Summary"}));
  EXPECT_TRUE(Report().RunState().Available);
}

// The page is 2970 high and has margins of 100 at top and bottom, which leaves 2770. The header
// and two details take 100 + 2 * 1300 = 2700, so the third detail starts a second page. The filter
// gets EndPage before every NewPage, the first one included.
TEST_F(BandEngineTest, AnExportRunTellsTheFilterOfEveryPageAndDrawsNothing) {
  AddBand(rbPageHeader, "Header", 100);
  AddBand(rbDetail, "Detail", 1300);
  Report().SetDataSet(AddDataSet("Data", {"V"}, {{"1"}, {"2"}, {"3"}}));
  TQRPrinter* before = Report().QRPrinter();
  RecordingFilter filter;
  ExportReportToFilter(Report(), &filter);
  EXPECT_EQ(filter.calls, (Names{"Start 2100x2970", "EndPage", "NewPage", "TextOut Header", "TextOut Detail",
                                 "TextOut Detail", "EndPage", "NewPage", "TextOut Header", "TextOut Detail",
                                 "EndPage", "Finish"}));
  for (bool canvasOutput : ProbeOf("Detail")->CanvasOutputSeen) EXPECT_FALSE(canvasOutput);
  // The export changes the canvas flag, the filter and the printer for its own duration. All of
  // them must be back in place, or the next ordinary run would behave like an export.
  const TQRReportRunState& run = Report().RunState();
  EXPECT_TRUE(run.CanvasOutput);
  EXPECT_EQ(run.ActiveFilter, nullptr);
  EXPECT_FALSE(run.ExportActive);
  EXPECT_EQ(Report().QRPrinter(), before);
}

// The run state is set by hand so that the run uses the test's own printer, whose page count can
// then be checked. Two details of 1300 fill the first page and the third moves to the next, so the
// report counts two pages while the printer holds one.
TEST_F(BandEngineTest, AnExportRunKeepsOnePageAndEndsWithAbort) {
  AddBand(rbDetail, "Detail", 1300);
  Report().SetDataSet(AddDataSet("Data", {"V"}, {{"1"}, {"2"}, {"3"}}));
  RecordingFilter filter;
  Report().RunState().ActiveFilter = &filter;
  Report().RunState().ExportActive = true;
  Report().RunState().CanvasOutput = false;
  Run();
  EXPECT_EQ(Report().RunState().PageNo, 2);
  EXPECT_EQ(printer->PageCount(), 1) << "an export run keeps its first page open";
  EXPECT_EQ(printer->Status(), TQRPrinterStatus::Finished);
  // The filter is a local of this test and the report lives until TearDown, so the report must not
  // keep a pointer to it.
  Report().RunState().ActiveFilter = nullptr;
  Report().RunState().ExportActive = false;
  Report().RunState().CanvasOutput = true;
}

// The three values differ, so every record opens and closes the group. The unit is set last, after
// the band heights were given in Native; being different from the fixture's usual unit, it shows
// whether a run puts the report's unit back.
class FailingRunTest : public BandEngineTest {
 protected:
  void SetUp() override {
    BandEngineTest::SetUp();
    AddGroup("Grp", "V", true);
    AddBand(rbDetail, "Detail", 100);
    AddBand(rbSummary, "Summary", 100);
    data = AddDataSet("Data", {"V"}, {{"1"}, {"2"}, {"3"}});
    Report().SetDataSet(data);
    Report().SetUnits(TQRUnit::MM);
  }
  // The first record is read by First; the third by the second Next.
  void BreakConnectionAtRecord3() { data->FailAtRecord(3); }
  TMemoryDataSet* data = nullptr;
};

// The exception must reach the caller, and what the run changed must still be undone: the report
// is available, its unit is MM again, the probes are unprepared and the evaluator no longer refers
// to the data sets. The second run then proves that the same report can print in full.
TEST_F(FailingRunTest, ARunThatRaisesInNextLeavesTheReportReadyForTheNextRun) {
  BreakConnectionAtRecord3();
  EXPECT_THROW(Run(), EDatabaseError);
  const TQRReportRunState& run = Report().RunState();
  EXPECT_TRUE(run.Available);
  EXPECT_EQ(Report().Units(), TQRUnit::MM);
  // Compares the two counters instead of expecting a fixed number: what matters is that every
  // Prepare got its Unprepare.
  EXPECT_EQ(ProbeOf("Detail")->Unprepared, ProbeOf("Detail")->Prepared);
  EXPECT_FALSE(ProbeOf("Detail")->IsPrinting());
  auto* group = dynamic_cast<TQRGroup*>(Form().FindComponent("Grp"));
  EXPECT_TRUE(group->Evaluator().DataSets.empty());
  EXPECT_EQ(run.DataSets, nullptr);
  EXPECT_EQ(printer->Status(), TQRPrinterStatus::Finished) << "the document is ended";

  // Records are numbered from 1, so 0 matches none and turns the failure off. Closing and
  // reopening the data set gives the next run a fresh start on it.
  data->FailAtRecord(0);
  data->Close();
  data->Open();
  log.clear();
  Run();
  EXPECT_EQ(Sequence(), (Names{"Grp", "Detail", "GrpF", "Grp", "Detail", "GrpF", "Grp", "Detail", "GrpF", "Summary"}));
  EXPECT_EQ(Report().Units(), TQRUnit::MM);
}

// The report has a printer of its own beforehand, so the test can tell whether a failed export
// gives back that one and not its own.
TEST_F(FailingRunTest, AnExportThatRaisesGivesBackTheCanvasTheFilterAndThePrinter) {
  BreakConnectionAtRecord3();
  TQRPrinter own;
  Report().SetQRPrinter(&own);
  RecordingFilter filter;
  EXPECT_THROW(ExportReportToFilter(Report(), &filter), EDatabaseError);
  const TQRReportRunState& run = Report().RunState();
  EXPECT_TRUE(run.Available);
  EXPECT_TRUE(run.CanvasOutput);
  EXPECT_EQ(run.ActiveFilter, nullptr);
  EXPECT_EQ(Report().QRPrinter(), &own);
  // Two records are printed before the reading of the third fails, so the last call is the second
  // detail's text.
  EXPECT_EQ(filter.calls.back(), "TextOut Detail") << "no Finish for a failed export";

  data->FailAtRecord(0);
  data->Close();
  data->Open();
  RecordingFilter second;
  ExportReportToFilter(Report(), &second);
  EXPECT_EQ(second.calls.back(), "Finish");
  // The printer is a local that goes away before TearDown runs, so the report has to let go of it
  // here.
  Report().SetQRPrinter(nullptr);
}

// AfterPrint runs in the middle of a run and tries three ways to start another. No printer is
// handed out, the export makes no call to its filter, and CreateReport returns with the running
// printer still in place. The outer run must go on undisturbed and print both records.
TEST_F(BandEngineTest, ARunStartedDuringARunIsRefused) {
  TQRCustomBand* detail = AddBand(rbDetail, "Detail", 100);
  Report().SetDataSet(AddDataSet("Data", {"V"}, {{"1"}, {"2"}}));
  int nested = 0;
  detail->AfterPrint = [this, &nested](TQRCustomBand*, bool) {
    TQRPrinter* running = Report().QRPrinter();
    EXPECT_EQ(NewReportPrinter(Report()), nullptr);
    RecordingFilter filter;
    ExportReportToFilter(Report(), &filter);
    EXPECT_TRUE(filter.calls.empty());
    CreateReport(Report());
    EXPECT_EQ(Report().QRPrinter(), running);
    EXPECT_FALSE(Report().RunState().Available);
    ++nested;
  };
  Run();
  // Two calls for two records also show that the nested CreateReport printed no detail, as each
  // one would have called the handler again.
  EXPECT_EQ(nested, 2);
  EXPECT_EQ(PrintsOf("Detail").size(), 2u);
}

}  // namespace
}  // namespace folian::test
