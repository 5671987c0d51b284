// The report panel: what Init shows, what each control writes into an open
// report and not into a locked one, the copies box's limits, the ruler's
// focus changes and the report setup window.
#include "designer/panels/report_panel.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include "designer/base/control_tags.h"
#include "designer/panels/change_codes.h"
#include "designer/panels/frame_picker.h"
#include "designer/widgets/fol_button.h"
#include "engine/model/page.h"
#include "engine/output/report_printer_settings.h"
#include "platform/controls/check_boxes.h"
#include "platform/controls/edits.h"
#include "platform/controls/speed_button.h"
#include "platform/controls/spin_edit.h"
#include "platform/rtl/convert.h"
#include "shell/report_setup_window.h"
#include "tests/designer/band_panels_fixture.h"
#include "tests/support/param_names.h"

namespace folian::test {
namespace {

// Each test puts the report into a known state, calls Select so that the panel reads it, then
// works a control and checks the report itself. The form's setModified count and the editors'
// ChangeCode show what the panel announced, apart from what it wrote. The accessors and the two
// using lines are public because the lambdas in the case table are handed the fixture from outside
// the class. Values given to the report after Select are not on the panel until it is read again.
class ReportPanelTest : public BandPanelsTest {
 public:
  using BandPanelsTest::Answer;
  using BandPanelsTest::On;
  TQRReport& Report() { return *form_->Report(); }
  TEdit& Title() { return On<TEdit>("QRReportReportTitle"); }
  TSpinEdit& Copies() { return On<TSpinEdit>("QRReportCopies"); }
  TCheckBox& Ruler() { return On<TCheckBox>("QRReportRuler"); }
};

TEST_F(ReportPanelTest, InitShowsTheReportsTitleCopiesRulerAndFrame) {
  Report().SetReportTitle("Customers");
  Report().PrinterSettings()->SetCopies(3);
  Report().Page()->SetRuler(false);
  Report().Frame()->SetDraw(TQRFrame::kBottom, true);
  Select(&Report());
  EXPECT_EQ(Title().GetText(), "Customers");
  EXPECT_EQ(Copies().Value(), 3);
  EXPECT_FALSE(Ruler().Checked());
  EXPECT_TRUE(editors_->WorkFrame().DrawBottom());
  EXPECT_EQ(Ruler().Caption(), "Ruler");
  EXPECT_EQ(Ruler().Hint(), "Display rulers on the design surface ");
  EXPECT_EQ(Panel("edQRReport").ActiveControl(), &Title());
  // Filling the controls must not pass for an edit: selecting a report alone leaves the form
  // unmodified.
  EXPECT_EQ(form_->setModifiedCalls, 0);
}

// One control's write. `state` turns the property behind the control into text, so a string, a
// number and a flag can share one test; `after` is that text once an open report was written.
struct ReportWriteCase {
  const char* name;
  std::function<void(ReportPanelTest& test)> touch;
  std::function<std::string(const TQRReport& report)> state;
  const char* after;
};

// GoogleTest finds this overload through the argument's namespace and prints the row by name
// instead of dumping its bytes.
void PrintTo(const ReportWriteCase& row, std::ostream* out) { *out << row.name; }

class ReportPanelWriteTest : public ReportPanelTest,
                             public ::testing::WithParamInterface<std::tuple<ReportWriteCase, bool>> {};

const ReportWriteCase kReportWriteCases[] = {
    {"Title", [](ReportPanelTest& t) { t.Title().SetText("Orders"); },
     [](const TQRReport& r) { return r.ReportTitle(); }, "Orders"},
    {"Copies", [](ReportPanelTest& t) { t.Copies().SetText("4"); },
     [](const TQRReport& r) { return IntToStr(r.PrinterSettings()->Copies()); }, "4"},
    {"Ruler",
     [](ReportPanelTest& t) {
       TCheckBox& ruler = t.Ruler();
       ruler.SetChecked(!ruler.Checked());  // runs its click
     },
     [](const TQRReport& r) { return std::string(r.Page()->Ruler() ? "1" : "0"); }, "0"},
    {"Frame",
     [](ReportPanelTest& t) {
       // The answer is given before the click, because the picker is modal and Click returns only
       // after it has closed.
       t.Answer([](TObject& dialog) {
         auto& picker = dynamic_cast<TfrmFrame&>(dialog);
         LayoutControl<TSpeedButton>(picker, "Frame1")->Click();
         return picker.ModalResult();
       });
       t.On<TFolButton>("QRReportFrame").Click();
     },
     [](const TQRReport& r) { return std::string(r.Frame()->DrawTop() && r.Frame()->DrawRight() ? "1" : "0"); }, "1"},
};

TEST_P(ReportPanelWriteTest, EachControlWritesItsPropertyIntoAnOpenReportOnly) {
  const auto& [row, locked] = GetParam();
  // These start values keep every row observable: the ruler toggles from 1 to 0 and the copies go
  // from 1 to 4. A start equal to `after` would let a control that writes nothing pass, which the
  // ASSERT_NE below rules out.
  Report().Page()->SetRuler(true);
  Report().PrinterSettings()->SetCopies(1);
  if (locked) Report().SetTag(kTagCannotEdit);
  Select(&Report());
  const std::string before = row.state(Report());
  ASSERT_NE(before, row.after);
  row.touch(*this);
  EXPECT_EQ(row.state(Report()), locked ? before : row.after);
  // Holds for the locked report too: the lock stops the write, while the modified call and the
  // reread code still come.
  EXPECT_EQ(form_->setModifiedCalls, 1);
  EXPECT_EQ(editors_->ChangeCode, kChangeReread);
}

std::string ReportCaseName(const ::testing::TestParamInfo<std::tuple<ReportWriteCase, bool>>& info) {
  const auto& [row, locked] = info.param;
  return std::string(row.name) + (locked ? "_Locked" : "_Open");
}

// Four rows times two lock states give eight tests, named like Title_Open and Title_Locked.
INSTANTIATE_TEST_SUITE_P(Controls, ReportPanelWriteTest,
                         ::testing::Combine(::testing::ValuesIn(kReportWriteCases), ::testing::Bool()), ReportCaseName);

struct CopiesCase {
  const char* name;
  const char* typed;
  Integer copies;
};

const CopiesCase kCopiesCases[] = {
    {"Zero", "0", 1},
    {"Eleven", "11", 10},
    {"NoNumber", "many", 1},
    {"Ten", "10", 10},
};

void PrintTo(const CopiesCase& row, std::ostream* out) { *out << row.name; }

class CopiesTest : public ReportPanelTest, public ::testing::WithParamInterface<CopiesCase> {};

TEST_P(CopiesTest, TheCopiesStayBetweenOneAndTen) {
  // Five is no row's expected result, so each row proves a write. "many" ends at 1, not at the old
  // 5.
  Report().PrinterSettings()->SetCopies(5);
  Select(&Report());
  Copies().SetText(GetParam().typed);
  EXPECT_EQ(Report().PrinterSettings()->Copies(), GetParam().copies);
}

INSTANTIATE_TEST_SUITE_P(Typed, CopiesTest, ::testing::ValuesIn(kCopiesCases), RowNamedBy<&CopiesCase::name>());

TEST_F(ReportPanelTest, EnteringAndLeavingTheRulerMarksTheReportModified) {
  Select(&Report());
  TCheckBox& ruler = Ruler();
  ruler.OnEnter(&ruler);
  ruler.OnExit(&ruler);
  EXPECT_EQ(form_->setModifiedCalls, 2);
  EXPECT_EQ(Report().Page()->Ruler(), ruler.Checked());
}

TEST_F(ReportPanelTest, TheSetupButtonShowsTheReportSetupWindowAndReadsThePanelAgain) {
  Report().SetReportTitle("Before");
  Select(&Report());
  // The panel still holds "Before" here. If the button wrote the panel's values, the report would
  // fall back to that title.
  Report().SetReportTitle("Changed elsewhere");
  std::string windowClass;
  Answer([&windowClass](TObject& dialog) {
    windowClass = dialog.ClassName();
    return mrCancel;
  });
  On<TFolButton>("QRReportSetup").Click();
  EXPECT_EQ(dialogs_, 1);
  EXPECT_EQ(windowClass, TfrmReportSetUp::StaticClass()->Name());
  EXPECT_EQ(Report().ReportTitle(), "Changed elsewhere") << "code 0 writes nothing";
  EXPECT_EQ(Title().GetText(), "Changed elsewhere");
  // The window was cancelled, yet one modified call is still counted.
  EXPECT_EQ(form_->setModifiedCalls, 1);
}

}  // namespace
}  // namespace folian::test
