// Print and Preview of the main window on a design window's report over
// the demo database: print conditions in band hints, run-time parameters,
// the data browser for a dataset with a master, and a run that leaves the
// window as it found it. Printing goes to the built-in PDF printer and is
// read back with pdftotext; the preview runs offscreen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/param_set_dialog.h"
#include "data/show_data_dialog.h"
#include "designer/base/design_form.h"
#include "engine/model/band.h"
#include "engine/model/report.h"
#include "engine/output/preview.h"
#include "engine/output/report_printer.h"
#include "engine/output/standard_preview.h"
#include "platform/controls/buttons.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/edits.h"
#include "platform/controls/message_queue.h"
#include "platform/controls/user_input.h"
#include "platform/controls/window_functions.h"
#include "platform/db/data_source.h"
#include "platform/db/params.h"
#include "platform/db/query.h"
#include "platform/rtl/exceptions.h"
#include "tests/shell/report_run_fixture.h"

namespace folian::test {
namespace {

const std::vector<std::string> kAllNumbers = {"1200", "1221", "1242"};

class PrintPreviewTest : public ReportRunTest {
 protected:
  // Gives the known customer numbers that occur in the text, in the order of kAllNumbers and each
  // once. A number printed twice, or in another order, makes no difference to the result.
  static std::vector<std::string> NumbersIn(const std::string& text) {
    std::vector<std::string> found;
    for (const std::string& number : kAllNumbers)
      if (text.find(number) != std::string::npos) found.push_back(number);
    return found;
  }

  // Every control of the window in design state again.
  void ExpectDesignStateBack() {
    for (TComponent* component : {static_cast<TComponent*>(report), static_cast<TComponent*>(detail)})
      EXPECT_TRUE(component->ComponentState().Contains(csDesigning)) << component->Name();
    EXPECT_FALSE(window->RunBusy());
    EXPECT_FALSE(Main().PrintBusy());
    EXPECT_FALSE(customers->Active()) << "the datasets are closed after the run";
  }

};

// A band hint used as print condition, and the customer numbers that should still be printed with
// it.
struct ConditionCase {
  const char* name;
  const char* hint;
  std::vector<std::string> printed;
};

class PrintConditionTest : public PrintPreviewTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(PrintConditionTest, TheBandPrintsOnlyWhenItsHintAllowsIt) {
  detail->SetHint(GetParam().hint);
  EXPECT_EQ(NumbersIn(Print()), GetParam().printed);
  // The report counts as printed even when the condition is false for every record: only the
  // detail bands are left out, not the run.
  EXPECT_EQ(printed, 1u);
  ExpectDesignStateBack();
  EXPECT_FALSE(detail->BeforePrint) << "the condition handler is gone after the run";
}

// A band is held back only by a condition that can be worked out and is false. An empty hint, a
// plain number and an expression that does not compile all let the three records through. The last
// case is judged per record, so just 1221 remains.
INSTANTIATE_TEST_SUITE_P(
    Hints, PrintConditionTest,
    ::testing::Values(ConditionCase{"NoCondition", "", kAllNumbers}, ConditionCase{"FalseComparison", "1 = 2", {}},
                      ConditionCase{"PlainNumber", "5", kAllNumbers},
                      ConditionCase{"FailsToCompile", "(1 +", kAllNumbers},
                      ConditionCase{"FieldOfTheRecord", "CustNo = 1221", {"1221"}}),
    [](const ::testing::TestParamInfo<ConditionCase>& info) { return std::string(info.param.name); });

TEST_F(PrintPreviewTest, ABandsOwnBeforePrintHandlerComesBackAfterTheRun) {
  detail->SetHint("CustNo = 1242");
  int ownCalls = 0;
  // The handler is bound under a name so that the test can recognise it after the run, when it
  // must be back in place of the condition.
  detail->BeforePrint.Bind("DetailBeforePrint", [&ownCalls](TQRCustomBand*, bool&) { ++ownCalls; });
  std::vector<Cardinal> beeps;
  const auto previous = SetMessageBeepHook([&beeps](Cardinal type) { beeps.push_back(type); });
  EXPECT_EQ(NumbersIn(Print()), std::vector<std::string>{"1242"});
  SetMessageBeepHook(previous);
  EXPECT_EQ(beeps.size(), 1u) << "the replaced handler is announced";
  EXPECT_EQ(ownCalls, 0) << "the condition takes its place for the run";
  ASSERT_TRUE(detail->BeforePrint);
  EXPECT_EQ(detail->BeforePrint.HandlerName(), "DetailBeforePrint");
  bool printBand = true;
  // Called by hand to show that the restored handler is the same function and not just the same
  // name: the count goes from 0 to 1.
  detail->BeforePrint(detail, printBand);
  EXPECT_EQ(ownCalls, 1);
}

// Another window becomes active while the run goes on: the conditions
// still read the report that started, and that window can be neither
// closed nor saved nor run again, nor its datasets handed to the data
// manager, until the run ends.
TEST_F(PrintPreviewTest, TheRunBelongsToTheWindowThatStartedIt) {
  detail->SetHint("CustNo = 1221");
  bool closed = true;
  std::string saveError;
  TCustomFolDesignForm* other = nullptr;
  auto* title = Create<TQRBand>(window);
  title->SetName("Title");
  title->SetParent(report);
  title->SetBandType(rbTitle);
  // The title band is printed before the details, so this runs in the middle of the run and makes
  // another window active before the first detail condition is judged. The condition must still
  // find CustNo in the report that started.
  title->AfterPrint = [&](TQRCustomBand*, bool) {
    other = NewReport();
    Main().FolPrintClick();
    window->ShowDataManager();
    closed = window->CloseQuery();
    // Caught here, as an exception that left the handler would break off the very run being
    // tested.
    try {
      window->SaveToFile((dir_ / "busy.ftx").string());
    } catch (const EInvalidOperation& e) {
      saveError = e.what();
    }
  };
  EXPECT_EQ(NumbersIn(Print()), std::vector<std::string>{"1221"});
  EXPECT_EQ(printed, 1u) << "the second Print did nothing";
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(Main().ActiveForm(), other);
  EXPECT_FALSE(closed);
  EXPECT_NE(saveError.find("cannot be saved while it is printed or previewed"), std::string::npos) << saveError;
  ExpectDesignStateBack();
}

class RunDialogsTest : public PrintPreviewTest {
 protected:
  // Plays the parameter entry with `value`, the data browser with
  // `browserAnswer`; counts both.
  TDialogHookScope Answer(const std::string& value, TModalResult browserAnswer) {
    // The value is captured by copy because the hook is called long after this function has
    // returned. The caller must keep the returned scope for as long as dialogs are to be answered;
    // a dialog of another kind is cancelled.
    return TDialogHookScope([this, value, browserAnswer](TObject& dialog) -> TModalResult {
      if (auto* entry = dynamic_cast<TfrmParamSet*>(&dialog)) {
        ++paramDialogs;
        // The hook takes the place of the modal loop, so the dialog is shown, filled in and
        // clicked here. The result comes from the real OK button and not from a fixed answer, so
        // the dialog's own handling of the entry is part of the test.
        entry->Show();
        entry->RowEdit(0)->SetText(value);
        DeliverClick(*entry->OkButton(), {10, 10});
        const TModalResult result = entry->ModalResult();
        entry->Hide();
        return result;
      }
      if (dynamic_cast<TfrmShowData*>(&dialog) != nullptr) {
        ++browsers;
        return browserAnswer;
      }
      return mrCancel;
    });
  }
  // Closes the standard preview once the run has stored its pages; a
  // print has none.
  void CloseThePreviewAtTheEnd() {
    // The summary band comes last in a report, so its AfterPrint is the point where the page count
    // can be read.
    auto* footer = Create<TQRBand>(window);
    footer->SetName("Summary");
    footer->SetParent(report);
    footer->SetBandType(rbSummary);
    footer->AfterPrint = [this](TQRCustomBand*, bool) {
      auto* preview = dynamic_cast<TQRPreview*>(report->QRPrinter()->Client());
      if (preview == nullptr) return;
      previewPages = report->QRPrinter()->PageCount();
      // Posted and not sent: the preview closes when the message is taken from the queue, not
      // inside this handler while the report is still at work.
      PostMessage(dynamic_cast<TQRStandardPreview*>(preview->Owner()), WM_CLOSE);
    };
  }

  int paramDialogs = 0;
  int browsers = 0;
  // Stays -1 when no preview was met, which keeps that case apart from a preview with no pages.
  Integer previewPages = -1;
};

TEST_F(RunDialogsTest, APreviewAsksTheParametersOnceAndForgetsThemAfterTheRun) {
  customers->SQL()->SetText("SELECT \"CustNo\" FROM \"CUSTOMER\" WHERE \"CustNo\" = :cust");
  customers->ParamByName("cust")->SetDataType(ftInteger);
  // A bound parameter is one the run asks for. The flag is still set after the preview, so the
  // print further down asks again and takes the count of dialogs to 2.
  customers->ParamByName("cust")->SetBound(true);
  CloseThePreviewAtTheEnd();
  {
    const auto hook = Answer("1221", mrOk);
    Main().FolPreviewClick();
  }
  EXPECT_EQ(paramDialogs, 1);
  EXPECT_EQ(previewPages, 1);
  EXPECT_EQ(window->ParamList(), nullptr) << "the answers are forgotten";
  EXPECT_TRUE(customers->ParamByName("cust")->Bound()) << "the next run asks again";
  ExpectDesignStateBack();

  // The first hook ended with its block, so this run gets the new answer. The summary handler is
  // still attached, but does nothing in a print, which has no preview as the printer's client.
  const auto hook = Answer("1242", mrOk);
  EXPECT_EQ(NumbersIn(Print()), std::vector<std::string>{"1242"});
  EXPECT_EQ(paramDialogs, 2);
}

TEST_F(RunDialogsTest, ADatasetWithAMasterShowsTheBrowserFirstAndCancelStopsTheRun) {
  TQuery* master = NewQuery("Masters", kCustomers);
  auto* source = Create<TDataSource>(window);
  source->SetName("MastersSource");
  source->SetDataSet(master);
  customers->SQL()->SetText("SELECT \"CustNo\" FROM \"CUSTOMER\" WHERE \"CustNo\" = :CustNo");
  // Linking the query to the master's data source lets :CustNo take its value from the master's
  // current record, so no parameter dialog is needed and the entry value given to Answer is left
  // empty.
  customers->SetDataSource(source);
  {
    const auto hook = Answer("", mrCancel);
    EXPECT_TRUE(NumbersIn(Print()).empty());
  }
  EXPECT_EQ(browsers, 1);
  EXPECT_EQ(printed, 0u) << "nothing was printed";
  ExpectDesignStateBack();
  EXPECT_FALSE(master->Active());

  const auto hook = Answer("", mrOk);
  // With OK the run goes on from the master's first record, 1200, so the detail query yields that
  // one customer. The browser came up once in each of the two runs.
  EXPECT_EQ(NumbersIn(Print()), std::vector<std::string>{"1200"}) << "the first master record";
  EXPECT_EQ(browsers, 2);
}

}  // namespace
}  // namespace folian::test
