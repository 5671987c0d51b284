// The label dialog of a label report: the sheet picture of the report's
// label grid, the click that picks the first free label, and the run that
// leaves the labels before it blank. Printing goes to the built-in PDF
// printer and is read back with pdftotext.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/base/design_form.h"
#include "engine/model/band.h"
#include "engine/model/band_size.h"
#include "engine/model/controller.h"
#include "engine/model/page.h"
#include "engine/model/report.h"
#include "platform/controls/buttons.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/message_dialogs.h"
#include "platform/controls/panels.h"
#include "platform/controls/user_input.h"
#include "platform/db/query.h"
#include "shell/label_window.h"
#include "tests/shell/report_run_fixture.h"

namespace folian::test {
namespace {

// Two routes lead to the label sheet. Some tests create the dialog, give it the report and inspect
// the drawn labels; others print the whole report while a hook answers the dialog with a start
// label. SetUp marks the report as a label report for both, and SevenRowsOfThree gives it a known
// grid of 21 labels. On the printing route the hook counts the dialogs and messages, and the
// printed numbers show which records came out.
class LabelSheetTest : public ReportRunTest {
 protected:
  void SetUp() override {
    ReportRunTest::SetUp();
    // The bit is added with OR, so other bits in the tag survive.
    report->SetTag(report->Tag() | kLabelReportBit);
  }

  // Three columns, a usable height of 270 and a detail band of 36.
  void SevenRowsOfThree() {
    TQRPage& page = *report->Page();
    page.SetColumns(3);
    // The top margin takes up whatever the paper leaves over, so the usable height is 270 on any
    // page length. With a detail band of 36 that is 7.5 bands, hence seven whole rows, and three
    // columns make 21 labels.
    page.SetTopMargin(page.Length() - 270 - page.BottomMargin());
    detail->Size()->SetHeight(36);
  }

  // The result must be kept in a variable for the whole run, because the hook ends with it.
  TDialogHookScope Answer(Integer start, bool ok) { return AnswerLabelSheets(start, ok, sheets, messages); }

  // Every printed customer number, in order.
  std::vector<std::string> PrintedNumbers() {
    const std::string text = Print();
    std::vector<std::string> found;
    // The customer numbers have four digits and begin with 12. The search goes on four characters
    // further, so digits inside a number already found are not taken for another one.
    for (std::size_t at = text.find("12"); at != std::string::npos; at = text.find("12", at + 4))
      found.push_back(text.substr(at, 4));
    return found;
  }

  int sheets = 0;
  int messages = 0;
};

TEST_F(LabelSheetTest, AnA4SheetIsDrawnInAWindowWidenedToItsButtons) {
  // The picture sizes below depend on these: a height of 240 for 1123 gives a width of 794 * 240 /
  // 1123 = 169.7, rounded to 170.
  ASSERT_EQ(report->Width(), 794);
  ASSERT_EQ(report->Height(), 1123);
  auto dialog = CreateUnique<TfrmEtiket>(Application);
  EXPECT_EQ(dialog->SetReport(report), "");
  EXPECT_EQ(dialog->Paper()->Width(), 170);
  EXPECT_EQ(dialog->Paper()->Height(), 240);
  EXPECT_EQ(dialog->Width(), 235);
  EXPECT_EQ(dialog->Caption(), "Start printing at etiket #1");
}

TEST_F(LabelSheetTest, LabelsAreNumberedDownEachColumn) {
  SevenRowsOfThree();
  auto dialog = CreateUnique<TfrmEtiket>(Application);
  ASSERT_EQ(dialog->SetReport(report), "");
  EXPECT_EQ(dialog->Rows(), 7);
  EXPECT_EQ(dialog->Columns(), 3);
  // With seven rows, label 7 ends the first column, 8 starts the second at the same height as 1,
  // and 14 and 21 end the second and third. Number 22 is past the grid and throws.
  const TEtikShape* first = dialog->LabelShape(1);
  EXPECT_EQ(dialog->LabelShape(7)->Left(), first->Left());
  EXPECT_GT(dialog->LabelShape(7)->Top(), dialog->LabelShape(6)->Top());
  EXPECT_EQ(dialog->LabelShape(8)->Top(), first->Top());
  EXPECT_GT(dialog->LabelShape(8)->Left(), first->Left());
  EXPECT_GT(dialog->LabelShape(21)->Left(), dialog->LabelShape(14)->Left());
  EXPECT_THROW(dialog->LabelShape(22), EComponentError);
}

TEST_F(LabelSheetTest, AClickPicksTheStartAndEmptiesTheLabelsBeforeIt) {
  SevenRowsOfThree();
  auto dialog = CreateUnique<TfrmEtiket>(Application);
  ASSERT_EQ(dialog->SetReport(report), "");
  dialog->Show();
  const TEtikShape* fifth = dialog->LabelShape(5);
  // The point lies 3 pixels inside the label, in the coordinates of the paper that holds it.
  DeliverClick(*dialog->Paper(), {fifth->Left() + 3, fifth->Top() + 3});
  EXPECT_EQ(dialog->StartLabel(), 5);
  EXPECT_EQ(dialog->Caption(), "Start printing at etiket #5");
  for (Integer number = 1; number <= 21; ++number)
    EXPECT_EQ(dialog->LabelShape(number)->Active(), number >= 5) << number;
}

struct FaultCase {
  const char* name;
  Integer columns;
  Extended detailHeight;
};

// Adds a parameter to the label fixture, so each fault starts from the same marked report.
class UndividedSheetTest : public LabelSheetTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(UndividedSheetTest, DrawsNoLabelsAndSaysWhy) {
  report->Page()->SetColumns(GetParam().columns);
  detail->Size()->SetHeight(GetParam().detailHeight);
  auto dialog = CreateUnique<TfrmEtiket>(Application);
  EXPECT_NE(dialog->SetReport(report), "");
  EXPECT_EQ(dialog->Paper()->ControlCount(), 0);
}

// A detail band higher than the page fits no row, and one of no height gives no row count. With
// 200 columns on a picture 170 pixels wide, a cell would be 0.85 pixels.
INSTANTIATE_TEST_SUITE_P(Faults, UndividedSheetTest,
                         ::testing::Values(FaultCase{"DetailHigherThanThePage", 1, 400},
                                           FaultCase{"DetailOfNoHeight", 1, 0},
                                           FaultCase{"CellsNarrowerThanAPixel", 200, 36}),
                         [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST_F(LabelSheetTest, AnUndividedSheetIsSkippedWithAMessageAndTheRunGoesOn) {
  report->Page()->SetColumns(200);
  const auto hook = Answer(0, true);
  // The call is made for the run itself, and the numbers it returns are not needed.
  PrintedNumbers();
  EXPECT_EQ(sheets, 0);
  EXPECT_EQ(messages, 1);
  EXPECT_EQ(report->Controller()->BlankDetails(), 0);
}

TEST_F(LabelSheetTest, StartingAtLabelFourPrintsEveryRecordOnceInOrder) {
  SevenRowsOfThree();
  std::vector<Integer> blanksDuringRun;
  // Notes the blank count each time the detail band has printed, since it is back at 0 by the time
  // the run is over.
  detail->AfterPrint = [&](TQRCustomBand*, bool) { blanksDuringRun.push_back(report->Controller()->BlankDetails()); };
  {
    const auto hook = Answer(4, true);
    EXPECT_EQ(PrintedNumbers(), (std::vector<std::string>{"1200", "1221", "1242"}));
  }
  EXPECT_EQ(sheets, 1);
  // Starting at label 4 leaves 4 - 1 = 3 blanks. Three entries for three records also show that
  // the blank labels do not fire AfterPrint.
  EXPECT_EQ(blanksDuringRun, (std::vector<Integer>{3, 3, 3})) << "three blank labels, then one print per record";
  EXPECT_EQ(report->Controller()->BlankDetails(), 0) << "the blanks are for that run only";
}

TEST_F(LabelSheetTest, AOneRecordDatasetPrintsItsRecord) {
  SevenRowsOfThree();
  // With a single record, the blank label before it must not use that record up.
  customers->SQL()->SetText("SELECT \"CustNo\" FROM \"CUSTOMER\" WHERE \"CustNo\" = 1221");
  const auto hook = Answer(2, true);
  EXPECT_EQ(PrintedNumbers(), std::vector<std::string>{"1221"});
}

TEST_F(LabelSheetTest, CancelPrintsNothing) {
  SevenRowsOfThree();
  const auto hook = Answer(4, false);
  EXPECT_TRUE(PrintedNumbers().empty());
  EXPECT_EQ(report->Controller()->BlankDetails(), 0);
  // A cancelled dialog must also end the run's busy state, not just leave the output empty.
  EXPECT_FALSE(window->RunBusy());
}

}  // namespace
}  // namespace folian::test
