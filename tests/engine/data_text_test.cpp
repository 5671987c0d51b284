/*
 * Drives the printables that take their text from dataset fields, expressions or the state of a
 * run, and compares the text they export with literal values. An in-memory script supplies the
 * rows; helpers place a printable on the band and take it through Prepare, Print and Unprepare
 * while a ManualRun collects the lines. Most tests step the dataset themselves, so what a print
 * shows depends on the record that is current at that moment. One test instead runs a whole report
 * over a dataset that fails partway, to check that design captions and handlers return.
 */
#include <gtest/gtest.h>

#include "engine/expressions/evaluator.h"
#include "engine/model/controller.h"
#include "engine/model/sub_detail.h"
#include "engine/printables/db_text.h"
#include "engine/printables/expr_text.h"
#include "engine/printables/repeat_db_text.h"
#include "engine/printables/sys_data.h"
#include "platform/controls/form.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/rtl/convert.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/string_list.h"
#include "tests/engine/memory_dataset.h"
#include "tests/engine/printables_support.h"
#include "tests/support/param_names.h"

namespace folian::test {
namespace {

// The rows are picked for their edges, and the expected texts below depend on them. In items, qty
// 1234 is large enough to need a thousands separator, and note holds two lines, one line, NULL and
// an empty string. The qty values sum to 1239 in g1 and 9 in g2. In dups, 'A' and 'a' differ only
// in case, and an empty value sits between two equal ones.
constexpr const char* kScript = R"sql(
CREATE TABLE items (id INTEGER PRIMARY KEY, name VARCHAR(20), qty INTEGER, price FLOAT, sold DATE,
                    note MEMO, instock BOOLEAN, grp VARCHAR(5));
INSERT INTO items VALUES
  (1, 'Widget', 1234, 2.5, '2024-03-05', 'first' || char(13, 10) || 'second', 1, 'g1'),
  (2, 'Gadget', 2, 10, '2024-04-01', 'one line', 0, 'g1'),
  (3, 'Doohick', 3, 1.25, '2024-05-06', NULL, 1, 'g1'),
  (4, 'Sprock', 4, 4, '2024-06-07', '', 0, 'g2'),
  (5, 'Flange', 5, 5, '2024-07-08', 'x', 1, 'g2');
CREATE TABLE dups (id INTEGER PRIMARY KEY, v VARCHAR(5));
INSERT INTO dups VALUES (1, 'A'), (2, 'a'), (3, 'B'), (4, 'B'), (5, ''), (6, 'B');
)sql";

class DataTextTest : public PrintablesTest {
 protected:
  void SetUp() override {
    PrintablesTest::SetUp();
    // The base fixture must be set up first, because the queries are opened with its form.
    database_ = std::make_unique<ScriptDatabase>("DataTextTest", kScript);
    items_ = &database_->Open(&Form(), "Items", "SELECT * FROM items ORDER BY id");
  }
  void TearDown() override {
    database_.reset();
    PrintablesTest::TearDown();
  }
  TQuery& Items() { return *items_; }
  TQuery& Open(const std::string& name, const std::string& sql) { return database_->Open(&Form(), name, sql); }

  // A database text on the band, AutoSize on, over `dataSet`, tall enough
  // for a few lines.
  template <typename T = TQRDBText>
  T& DbText(TDataSet& dataSet, const std::string& field, const std::string& mask = "") {
    // The counter gives each text in a test its own component name, Text1, then Text2.
    T& text = Add<T>("Text" + std::to_string(++count_));
    text.SetHeight(60);
    text.SetDataSet(&dataSet);
    text.SetDataField(field);
    text.SetMask(mask);
    return text;
  }

  // What each print exported, one entry per print (joined by "|", "" when
  // nothing).
  std::vector<std::string> PrintEachRecord(TQRPrintable& printable, TDataSet& dataSet) {
    // The whole pass shares one run, so the export keeps growing. Remembering its line count
    // before each Print lets the loop pick out what that print added; the first note adds two
    // lines and becomes "first|second".
    std::vector<std::string> printed;
    ManualRun run(Report());
    printable.Prepare();
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
      const std::size_t before = run.Export().lines.size();
      printable.Print(0, 0);
      std::string joined;
      for (std::size_t i = before; i < run.Export().lines.size(); ++i)
        joined += (joined.empty() ? "" : "|") + run.Export().lines[i].Text;
      printed.push_back(joined);
    }
    printable.Unprepare();
    return printed;
  }

  // Moves the items query to its first record even when the printable reads another dataset or
  // none. The ManualRun lasts until the return, so each call is a run of its own.
  std::string PrintFirstRecord(TQRPrintable& printable) {
    Items().First();
    ManualRun run(Report());
    printable.Prepare();
    printable.Print(0, 0);
    printable.Unprepare();
    std::string joined;
    for (const std::string& text : run.Export().Texts()) joined += (joined.empty() ? "" : "|") + text;
    return joined;
  }

 private:
  std::unique_ptr<ScriptDatabase> database_;
  // Points at the query opened in SetUp and is not released through this pointer.
  TQuery* items_ = nullptr;
  int count_ = 0;
};

// An empty mask means the field's own default text; expected joins several lines with "|".
struct FieldCase {
  const char* field;
  const char* mask;
  const char* expected;
};

class DbTextFieldTest : public DataTextTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(DbTextFieldTest, PrintsTheValueByFieldClassAndMask) {
  TQRDBText& text = DbText(Items(), GetParam().field, GetParam().mask);
  EXPECT_EQ(PrintFirstRecord(text), GetParam().expected);
}

// All cases read the first item. Masks shape numbers and dates, so 1234 becomes 1,234.00 and
// 2024-03-05 becomes 05-03-2024, but the boolean and the string print as they are despite "0.00".
// A field name the dataset lacks gives no text.
INSTANTIATE_TEST_SUITE_P(
    Fields, DbTextFieldTest,
    ::testing::Values(FieldCase{"qty", "#,##0.00", "1,234.00"}, FieldCase{"qty", "", "1234"},
                      FieldCase{"price", "0.000", "2.500"}, FieldCase{"sold", "dd-mm-yyyy", "05-03-2024"},
                      FieldCase{"instock", "0.00", "True"}, FieldCase{"name", "0.00", "Widget"},
                      FieldCase{"note", "", "first|second"}, FieldCase{"missing", "", ""}),
    (RowNamedBy<&FieldCase::field, &FieldCase::mask>()));

TEST_F(DataTextTest, DesignShowsTheFieldNameAndComesBackAfterTheRun) {
  TQRDBText& text = DbText(Items(), "note");
  EXPECT_EQ(text.Caption(), "note");
  EXPECT_EQ(PrintFirstRecord(text), "first|second");
  EXPECT_EQ(text.Caption(), "note");
  EXPECT_EQ(text.DataField(), "note");
  // With no field to name, the design caption falls back to the component's own name, even after a
  // Prepare and Unprepare pair.
  text.SetDataField("");
  text.Prepare();
  text.Unprepare();
  EXPECT_EQ(text.Caption(), text.Name());
}

TEST_F(DataTextTest, AFieldMissingFromItsDataSetPrintsNothingAlsoInALaterRun) {
  // The first run prints a real value, so any text left over from it would show up in the two runs
  // after the field name changes. The second of those shows that the result does not depend on
  // being the first run since the change.
  TQRDBText& text = DbText(Items(), "note");
  EXPECT_EQ(PrintFirstRecord(text), "first|second");
  text.SetDataField("missing");
  EXPECT_EQ(PrintFirstRecord(text), "");
  EXPECT_EQ(PrintFirstRecord(text), "");
}

TEST_F(DataTextTest, MemoLinesGrowWithEachRecord) {
  TQRDBText& text = DbText(Items(), "note");
  // The line count goes two, one, none, none, one, so the text has to shrink as well as grow. NULL
  // and the empty string both export nothing.
  EXPECT_EQ(PrintEachRecord(text, Items()), (std::vector<std::string>{"first|second", "one line", "", "", "x"}));
}

TEST_F(DataTextTest, AFreedDataSetIsForgotten) {
  TQuery& other = Open("Other", "SELECT * FROM dups");
  TQRDBText& text = DbText(other, "v");
  // The reference is dead from here on; the text has to drop its own pointer when the query goes.
  // Printing afterwards then works without a dataset and exports nothing.
  delete &other;
  EXPECT_EQ(text.DataSet(), nullptr);
  EXPECT_EQ(PrintFirstRecord(text), "");
}

TEST_F(DataTextTest, AnOldDataSourceGivesItsDataSet) {
  // The text names a TDataSource, which in turn names the query. Reading the form has to follow
  // that link after the components exist, so that DataSet ends up as Query1 itself.
  TObjectPtr<TForm> form = ReadForm(
      "object ReportForm: TForm\r\n"
      "  object Query1: TQuery\r\n"
      "  end\r\n"
      "  object DataSource1: TDataSource\r\n"
      "    DataSet = Query1\r\n"
      "  end\r\n"
      "  object QRReport: TQRReport\r\n"
      "    object DetailBand1: TQRBand\r\n"
      "      BandType = rbDetail\r\n"
      "      object Text1: TQRDBText\r\n"
      "        DataSource = DataSource1\r\n"
      "        DataField = 'v'\r\n"
      "      end\r\n"
      "    end\r\n"
      "  end\r\n"
      "end\r\n");
  auto* text = dynamic_cast<TQRDBText*>(form->FindComponent("Text1"));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->DataSet(), form->FindComponent("Query1"));
  // Equal positions mean that the first DataSource line written names Query1 and not DataSource1.
  // The comparison also holds when no such line is written, as both searches then give npos.
  EXPECT_EQ(WriteForm(form.get()).find("DataSource = "), WriteForm(form.get()).find("DataSource = Query1"));
}

// --- duplicate suppression -----------------------------------------------------

TEST_F(DataTextTest, RepeatedValuesPrintBlank) {
  TQuery& dups = Open("Dups", "SELECT * FROM dups ORDER BY id");
  auto& text = DbText<TFolQrDbText>(dups, "v");
  // The comparison ignores case, so 'a' is blank after 'A'. The empty fifth value does not count
  // as a new one: the sixth, 'B', is still a repeat of the fourth.
  EXPECT_EQ(PrintEachRecord(text, dups), (std::vector<std::string>{"A", "", "B", "", "", ""}));
  text.SetPrintDuplicates(true);
  EXPECT_EQ(PrintEachRecord(text, dups), (std::vector<std::string>{"A", "a", "B", "B", "", "B"}));
}

TEST_F(DataTextTest, TheDuplicateCheckChainsTheHandlerOnceAndGivesItBack) {
  TQuery& dups = Open("Dups", "SELECT * FROM dups ORDER BY id");
  auto& text = DbText<TFolQrDbText>(dups, "v");
  int calls = 0;
  // The handler changes every value it sees, which makes both its calls and its place in the chain
  // visible. A suppressed record exporting a lone "!" would mean that the text was extended after
  // it had been blanked.
  text.OnPrint = [&calls](TObject*, std::string& value) {
    ++calls;
    value += "!";
  };
  std::vector<std::string> printed;
  {
    ManualRun run(Report());
    text.Prepare();
    text.Prepare();  // a second Prepare must not chain the check to itself
    for (dups.First(); !dups.Eof(); dups.Next()) text.Print(0, 0);
    text.Unprepare();
    // The texts are copied out while the run that holds them still exists.
    printed = run.Export().Texts();
  }
  EXPECT_EQ(printed, (std::vector<std::string>{"A!", "B!"}));
  // Five of the six values are not empty, so the handler also runs for the repeats that are then
  // blanked, though only two texts are exported.
  EXPECT_EQ(calls, 5);  // the empty value never reaches the handlers
  std::string value = "x";
  // Exactly one "!" shows that the test's handler is back on its own. This call comes after the
  // count was checked, since it raises calls once more.
  text.OnPrint(&text, value);
  EXPECT_EQ(value, "x!");
  // The last value is cleared with the run, so it cannot make the first record of a later run look
  // like a repeat.
  EXPECT_EQ(text.LastValue(), "");
}

// --- expressions ----------------------------------------------------------------

class ExprTest : public DataTextTest {
 protected:
  // The component name is fixed, so a test is expected to place one such expression and change it
  // with SetExpression.
  TQRExpr& Expr(const std::string& expression) {
    TQRExpr& expr = Add<TQRExpr>("Expr1");
    expr.SetExpression(expression);
    return expr;
  }
  // Totals printed at the end of each group g1, g2 of the items.
  std::vector<std::string> GroupTotals(TQRExpr& expr) {
    ManualRun run(Report());
    // Field names in an expression are looked up in this list of datasets. It has to be there
    // before Prepare, and it is taken away again after Unprepare.
    Report().RunState().DataSets = std::make_unique<std::vector<TDataSet*>>(std::vector<TDataSet*>{&Items()});
    expr.Prepare();
    std::string group;
    for (Items().First(); !Items().Eof(); Items().Next()) {
      const std::string current = Items().FindField("grp")->AsString();
      // The finished group is printed before the current record is added. At the fourth item the
      // total is therefore 1234 + 2 + 3 = 1239, without the 4 that opens g2.
      if (!group.empty() && current != group) expr.Print(0, 0);
      group = current;
      // Stands in for the controller, which is not stepping through the records here; this
      // notification is what makes the aggregate take in the current one.
      expr.ReportNotification(&Report(), TQRNotifyOperation::RecordChanged);
    }
    // No later record announces the end of the last group, so its total is printed after the loop.
    expr.Print(0, 0);
    expr.Unprepare();
    Report().RunState().DataSets.reset();
    return run.Export().Texts();
  }
};

TEST_F(ExprTest, AggregatesRunOnOrStartAgainAfterEachPrint) {
  TQRExpr& expr = Expr("SUM(qty)");
  // Without a reset the second total carries on, 1239 + 4 + 5 = 1248; with one it is 4 + 5 = 9.
  // That the second call gives 1239 again shows that each run starts from nothing.
  EXPECT_EQ(GroupTotals(expr), (std::vector<std::string>{"1239", "1248"}));
  expr.SetResetAfterPrint(true);
  EXPECT_EQ(GroupTotals(expr), (std::vector<std::string>{"1239", "9"}));
}

TEST_F(ExprTest, AggregatesRegisterWithTheirMaster) {
  TQRExpr& expr = Expr("SUM(qty)");
  ManualRun run(Report());
  expr.Prepare();
  EXPECT_EQ(Report().Controller()->NotifyClientCount(), 1);
  expr.Unprepare();
  // Empties the list so that the next count shows only what the following Prepare adds.
  Report().Controller()->ClearNotifyClients();

  // An expression without an aggregate needs no record notifications and does not register.
  expr.SetExpression("qty + 1");
  expr.Prepare();
  EXPECT_EQ(Report().Controller()->NotifyClientCount(), 0);
  expr.Unprepare();

  auto* subDetail = Create<TQRSubDetail>(&Form());
  subDetail->SetParent(&Report());
  // With a master set, the aggregate registers with the master's controller in place of the
  // report's.
  expr.SetMaster(subDetail);
  expr.Prepare();
  EXPECT_EQ(subDetail->Controller()->NotifyClientCount(), 1);
  expr.Unprepare();
  // Deleting the master has to clear the expression's pointer to it, or the next Prepare would use
  // a dead object.
  delete subDetail;
  EXPECT_EQ(expr.Master(), nullptr);
}

struct ExprCase {
  const char* expression;
  const char* mask;
  const char* expected;
};

class ExprValueTest : public ExprTest, public ::testing::WithParamInterface<ExprCase> {};

TEST_P(ExprValueTest, PrintsTheResultByItsKind) {
  TQRExpr& expr = Expr(GetParam().expression);
  expr.SetMask(GetParam().mask);
  ManualRun run(Report());
  Report().RunState().DataSets = std::make_unique<std::vector<TDataSet*>>(std::vector<TDataSet*>{&Items()});
  Items().First();
  expr.Prepare();
  expr.Print(0, 0);
  expr.Unprepare();
  Report().RunState().DataSets.reset();
  // Stops here on any other count, because the next line indexes the first entry. Even the empty
  // expression exports one line.
  ASSERT_EQ(run.Export().lines.size(), 1u);
  EXPECT_EQ(run.Export().lines[0].Text, GetParam().expected);
}

// Values come from the first item: 1234 * 2 is 2468, or 2,468.0 with the mask, and 2.5 / 2 is
// 1.250. An expression that cannot be parsed prints its own text, and an empty one prints a single
// space.
INSTANTIATE_TEST_SUITE_P(Kinds, ExprValueTest,
                         ::testing::Values(ExprCase{"qty * 2", "", "2468"}, ExprCase{"qty * 2", "#,##0.0", "2,468.0"},
                                           ExprCase{"price / 2", "0.000", "1.250"}, ExprCase{"name + '!'", "", "Widget!"},
                                           ExprCase{"qty > 3", "", "True"}, ExprCase{"1 +", "", "1 +"},
                                           ExprCase{"", "", " "}),
                         (RowNamedBy<&ExprCase::expression, &ExprCase::mask>()));

TEST_F(ExprTest, DesignCaptionIsTheExpressionOrNone) {
  TQRExpr& expr = Add<TQRExpr>("Expr1");
  EXPECT_EQ(expr.Caption(), "(none)");
  expr.SetExpression("qty * 2");
  EXPECT_EQ(expr.Caption(), "qty * 2");
  ManualRun run(Report());
  Items().First();
  expr.Prepare();
  expr.Print(0, 0);
  expr.Unprepare();
  EXPECT_EQ(expr.Caption(), "qty * 2");
}

// --- a run that raised ---------------------------------------------------------------

TEST_F(DataTextTest, DesignCaptionsAndHandlersComeBackAfterARunThatRaised) {
  auto* broken = Create<TMemoryDataSet>(&Form());
  broken->SetName("Broken");
  broken->SetColumns({"v"});
  for (const char* value : {"a", "b", "c"}) broken->AddRow({value});
  // The failure comes after printing has begun, so captions and handlers have already been swapped
  // for the run and must be restored on the way out of the exception.
  broken->FailAtRecord(2);
  broken->Open();
  Report().SetDataSet(broken);
  Report().SetShowProgress(false);
  TQRDBText& text = DbText(*broken, "v");
  auto& repeated = DbText<TFolQrDbText>(*broken, "v");
  bool handlerCalled = false;
  repeated.OnPrint = [&handlerCalled](TObject*, std::string&) { handlerCalled = true; };
  TQRExpr& expr = Add<TQRExpr>("Expr1");
  expr.SetExpression("v + '!'");
  EXPECT_THROW(RunIntoPages(Report()), Exception);
  // Shows that the run really printed something first; a failure before any print would leave
  // nothing to restore, and the checks below would prove little.
  EXPECT_TRUE(handlerCalled);
  EXPECT_EQ(text.Caption(), "v");
  EXPECT_EQ(repeated.Caption(), "v");
  EXPECT_EQ(expr.Caption(), "v + '!'");
  // The duplicate check is gone: the handler of before is back.
  handlerCalled = false;
  std::string value = "x";
  repeated.OnPrint(&repeated, value);
  EXPECT_TRUE(handlerCalled);
  EXPECT_EQ(value, "x");
  // Detaches the report from the dataset before the fixture is torn down.
  Report().SetDataSet(nullptr);
}

// --- system data ------------------------------------------------------------------

TEST_F(DataTextTest, SystemDataPrintsItsPrefixAndTheValueOfItsKind) {
  auto& sys = Add<TQRSysData>("Sys1");
  // A new object shows the time until SetData says otherwise.
  EXPECT_EQ(sys.Caption(), "(Time)");
  Report().SetReportTitle("Stock list");
  Report().SetDataSet(&Items());
  Report().Controller()->SetDetailNumber(7);
  struct Case {
    TQRSysDataType data;
    const char* prefix;
    // A function and not a string, because the clock kinds must be worked out around the moment of
    // printing.
    std::function<std::string()> expected;
    const char* design;
  };
  const std::vector<Case> cases{
      {qrsPageNumber, "Page ", [] { return std::string("Page 3"); }, "Page (Page#)"},
      {qrsReportTitle, "", [] { return std::string("Stock list"); }, "(Report title)"},
      {qrsDetailCount, "", [] { return std::string("5"); }, "(Detail count)"},
      {qrsDetailNo, "No. ", [] { return std::string("No. 7"); }, "No. (Detail no)"},
      {qrsTime, "", [] { return FormatDateTime("t", Now()); }, "(Time)"},
      {qrsDate, "", [] { return FormatDateTime("c", Date()); }, "(Date)"},
      {qrsDateTime, "", [] { return FormatDateTime("c", Now()); }, "(Date/Time)"},
  };
  for (const Case& c : cases) {
    sys.SetData(c.data);
    sys.SetPrefix(c.prefix);
    EXPECT_EQ(sys.Caption(), c.design);
    const std::string before = c.expected();
    std::vector<std::string> printed;
    {
      ManualRun run(Report());
      // The page number comes from the state of the run, while the detail number was set on the
      // controller and the title and dataset on the report.
      Report().RunState().PageNo = 3;
      sys.Prepare();
      sys.Print(0, 0);
      sys.Unprepare();
      printed = run.Export().Texts();
    }
    const std::string after = c.expected();
    ASSERT_EQ(printed.size(), 1u) << c.design;
    // The clock may tick during the print, so the text may match the value taken before it or the
    // one taken after it. For the other kinds both are the same.
    EXPECT_TRUE(printed[0] == before || printed[0] == after) << printed[0];
    EXPECT_EQ(sys.Caption(), c.design);
  }
  Report().SetDataSet(nullptr);
  // Without a dataset the detail count is 1, not 0.
  sys.SetData(qrsDetailCount);
  ManualRun run(Report());
  sys.Prepare();
  sys.Print(0, 0);
  sys.Unprepare();
  EXPECT_EQ(run.Export().Texts(), (std::vector<std::string>{"1"}));
}

}  // namespace
}  // namespace folian::test
