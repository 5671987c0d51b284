// The report wizard as the user works it: the steps of each kind of report
// and data, Back and Next, the table, query, fields, fonts and margins
// pages. Offscreen, with real clicks, choices and keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/controls/buttons.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edits.h"
#include "platform/controls/group_box.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/speed_button.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "platform/graphics/font.h"
#include "platform/rtl/string_list.h"
#include "shell/report_setup_window.h"
#include "tests/shell/report_wizard_fixture.h"

namespace folian::test {
namespace {

// Copies the strings out of the list control so that one EXPECT_EQ compares the whole list, order
// included; an empty list gives an empty vector.
std::vector<std::string> ItemsOf(const TStrings& items) {
  std::vector<std::string> list;
  for (int i = 0; i < items.Count(); ++i) list.push_back(items.Strings(i));
  return list;
}

// The three columns named here are the ones the fields page has to list, in this order, in the
// test of the query page below.
constexpr char kCustomerQuery[] = "SELECT CustNo, Company, City FROM CUSTOMER WHERE CustNo < 1300";

// One kind of report over one kind of data, and the pages of its steps.
struct RangeCase {
  // Becomes the last part of the test's name, so it has to be unique among the cases and made of
  // letters, digits or underscores only.
  const char* name;
  // Item indexes handed to StartWith: 0 and 1 are a simple report and mailing labels in the first,
  // a table and a query in the second.
  int reportOption, dataSet;
  // The number of the range's first step; the range ends at first + 5. In the cases below the
  // hundreds digit goes with the kind of report and the tens digit with the kind of data.
  int first;
};

class WizardRangeTest : public ReportWizardTest, public ::testing::WithParamInterface<RangeCase> {};

// Walks one range up and down again. With first = 110 the steps 110 to 115 show the pages 2, 3, 4,
// 7, 5 and 9, so a step's number and its page are separate things and both are checked.
TEST_P(WizardRangeTest, NextWalksTheRangeAndBackReturnsToTheFirstPage) {
  const RangeCase& range = GetParam();
  const bool query = range.dataSet == 1;
  Play([&] {
    EXPECT_EQ(wizard->Caption(), "Report Wizard v1.0");
    EXPECT_EQ(wizard->Step(), 0);
    EXPECT_FALSE(On("btnPrev").Enabled()) << "nothing before page 0";
    StartWith(range.reportOption, range.dataSet);
    EXPECT_EQ(wizard->Step(), range.first);
    EXPECT_EQ(wizard->FirstStep(), range.first);
    EXPECT_EQ(wizard->LastStep(), range.first + 5);
    EXPECT_EQ(Page(), query ? 2 : 1);
    EXPECT_TRUE(On("btnPrev").Enabled());
    // Either helper has to leave the wizard one step further on, because the loop below checks
    // first + 1 before it presses Next itself.
    if (query)
      UseQuery(kCustomerQuery);
    else
      UseTable("CUSTOMER");
    const int pages[] = {3, 4, 7, 5, 9};
    for (int digit = 1; digit <= 5; ++digit) {
      EXPECT_EQ(wizard->Step(), range.first + digit);
      EXPECT_EQ(Page(), pages[digit - 1]) << "step " << wizard->Step();
      EXPECT_EQ(On("btnNext").Caption(), digit == 5 ? "&Create" : "&Next ->");
      // Next is not pressed at digit 5: the same button is "&Create" there and would make the
      // report instead of turning a page.
      if (digit < 5) Next();
    }
    EXPECT_EQ(On("btnNext").Hint(), "Create the report");
    // Six presses: for a range starting at 100, five lead from 105 down to 100 and the sixth
    // leaves the range for step 0.
    for (int digit = 5; digit >= 0; --digit) Prev();
    EXPECT_EQ(wizard->Step(), 0) << "back from the range's first step";
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(On("btnNext").Caption(), "&Next ->");
    Prev();
    EXPECT_EQ(wizard->Step(), 0) << "Back on page 0 does nothing";
  });
}

INSTANTIATE_TEST_SUITE_P(Ranges, WizardRangeTest,
                         ::testing::Values(RangeCase{"SimpleReportOverATable", 0, 0, 100},
                                           RangeCase{"SimpleReportOverAQuery", 0, 1, 110},
                                           RangeCase{"MailingLabelsOverATable", 1, 0, 300},
                                           RangeCase{"MailingLabelsOverAQuery", 1, 1, 310}),
                         [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

TEST_F(ReportWizardTest, CancelClosesTheWizardAndMakesNothing) {
  // Counted before the wizard runs, since design windows may be open already; the test is about
  // the difference, not about there being none.
  const auto before = Main().DesignForms().size();
  Play([&] {
    StartWith(0, 0);
    UseTable("CUSTOMER");
    Click("btnCancel");
  });
  // The wizard's own release may still wait as a posted message, so the messages are handled
  // before the application's components are searched for it.
  Pump();
  EXPECT_EQ(Main().DesignForms().size(), before);
  for (int i = 0; i < Application->ComponentCount(); ++i)
    EXPECT_EQ(ObjectAs<TfrmReportWizard>(Application->Components(i)), nullptr) << "the wizard freed itself";
}

TEST_F(ReportWizardTest, TheTablePageListsTablesAndIndexesAndNamesTheReport) {
  Play([&] {
    EXPECT_EQ(On<TRadioGroup>("ReportOptions").ItemIndex(), 0) << "a simple report";
    EXPECT_EQ(On<TRadioGroup>("MainDataSet").ItemIndex(), 0) << "over a table";
    Next();
    EXPECT_EQ(wizard->Step(), 100);
    Choose("tblDataBase", kDemo);
    Choose("TblName", "CUSTOMER");
    EXPECT_EQ(On<TEdit>("ReportTitle").Text(), "CUSTOMER list");
    Enter(On<TComboBox>("TblIndex"));
    EXPECT_EQ(ItemsOf(*On<TComboBox>("TblIndex").Items()),
              (std::vector<std::string>{"[ Primary ]", "ByCompany", "ByCountry"}));
    // Counted from 0, so this is the third entry, "ByCountry".
    On<TComboBox>("TblIndex").UserChose(2);
    Next();
    EXPECT_EQ(wizard->TblM()->IndexName(), "ByCountry");
    EXPECT_TRUE(wizard->TblM()->Active());
    // Next has opened the table with "ByCountry". Going back has to close it, and the Next after
    // the new choice has to replace that index name, not keep it.
    Prev();
    EXPECT_FALSE(wizard->TblM()->Active()) << "closed on its page";
    Choose("TblIndex", "[ Primary ]");
    Next();
    EXPECT_EQ(wizard->TblM()->IndexName(), "") << "the primary index is no index name";
  });
}

TEST_F(ReportWizardTest, ATableThatDoesNotOpenKeepsTheUserOnItsPageWithoutAMessage) {
  Play([&] {
    StartWith(0, 0);
    Next();
    EXPECT_EQ(wizard->Step(), 100) << "no table chosen";
    EXPECT_EQ(Page(), 1);
    Prev();
    EXPECT_EQ(wizard->Step(), 0) << "going back is never hindered";
  });
  // The fixture's message box hook adds the text of every box to boxes_, so an empty list shows
  // that the failed Next stayed silent.
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(ReportWizardTest, ChangingTheDatabaseEmptiesTheTableAndIndexLists) {
  // The second database has a single table that the demo choice does not involve, so a list left
  // over from the first database would be noticed at once.
  AddSqliteAlias("Second", "CREATE TABLE PEOPLE (Name VARCHAR(40), Town VARCHAR(40), Age INTEGER);");
  Play([&] {
    StartWith(0, 0);
    Choose("tblDataBase", kDemo);
    Choose("TblName", "CUSTOMER");
    Enter(On<TComboBox>("TblIndex"));
    // The primary index and two more, which makes sure there is something to empty when the
    // database changes.
    EXPECT_EQ(On<TComboBox>("TblIndex").Items()->Count(), 3);
    Choose("tblDataBase", "Second");
    EXPECT_EQ(On<TComboBox>("TblName").Items()->Count(), 0);
    EXPECT_EQ(On<TComboBox>("TblName").Text(), "");
    EXPECT_EQ(On<TComboBox>("TblIndex").Items()->Count(), 0);
    EXPECT_EQ(On<TComboBox>("TblIndex").Text(), "");
    Enter(On<TComboBox>("TblName"));
    EXPECT_EQ(ItemsOf(*On<TComboBox>("TblName").Items()), std::vector<std::string>{"PEOPLE"})
        << "listed again on entering";
  });
}

TEST_F(ReportWizardTest, AQueryIsDescribedWithoutRunningAndAStatementThatChangesDataIsRefused) {
  Play([&] {
    StartWith(0, 1);
    // The helper's attempt to move on has to fail here. The memo then stays in reach, so the next
    // statement is typed over the refused one on the same page.
    UseQuery("DELETE FROM CUSTOMER");
    EXPECT_EQ(wizard->Step(), 110) << "kept on the query page";
    EXPECT_EQ(Page(), 2);
    Type("SQLMemo", kCustomerQuery);
    Next();
    EXPECT_EQ(wizard->Step(), 111);
    EXPECT_FALSE(wizard->SqlM()->Active()) << "described, not run";
    EXPECT_EQ(ItemsOf(*On<TListBox>("AvailibleFields").Items()),
              (std::vector<std::string>{"CustNo", "Company", "City"}));
  });
  EXPECT_TRUE(boxes_.empty());
  // Counts through a query of its own, apart from the wizard's, so the result shows whether the
  // refused DELETE has touched the table itself.
  TQuery count(nullptr);
  count.SetDatabaseName(kDemo);
  count.SQL()->SetText("SELECT COUNT(*) AS n FROM CUSTOMER");
  count.Open();
  EXPECT_GT(count.Fields()[0]->AsInteger(), 0) << "the customers are all there";
}

TEST_F(ReportWizardTest, TheParamsButtonFollowsTheStatementsParameters) {
  Play([&] {
    StartWith(0, 1);
    EXPECT_FALSE(On("Params").Enabled());
    Choose("SqlDataBase", kDemo);
    // The colon makes cust a parameter. Typing alone has to enable the button, as Next is not
    // pressed in this test.
    Type("SQLMemo", "SELECT Company FROM CUSTOMER WHERE CustNo = :cust");
    EXPECT_TRUE(On("Params").Enabled());
    EXPECT_EQ(wizard->SqlM()->DatabaseName(), kDemo);
  });
}

TEST_F(ReportWizardTest, TheFieldButtonsMoveFieldsAndKeepTheirOrder) {
  Play([&] {
    StartWith(0, 0);
    UseTable("COUNTRY");
    auto& available = On<TListBox>("AvailibleFields");
    auto& printed = On<TListBox>("PrintFields");
    EXPECT_EQ(ItemsOf(*available.Items()),
              (std::vector<std::string>{"Name", "Capital", "Continent", "Area", "Population"}));
    // Selected from the bottom up, Area (3) before Capital (1), to show that the fields move in
    // the order of the list and not in the order of the clicks.
    available.SetSelected(3, true);
    available.SetSelected(1, true);
    Click("btnAddOne");
    EXPECT_EQ(ItemsOf(*printed.Items()), (std::vector<std::string>{"Capital", "Area"}));
    EXPECT_EQ(ItemsOf(*available.Items()), (std::vector<std::string>{"Name", "Continent", "Population"}));
    // The remaining three go behind the two already chosen, whose places do not change.
    Click("btnAddAll");
    EXPECT_EQ(ItemsOf(*printed.Items()),
              (std::vector<std::string>{"Capital", "Area", "Name", "Continent", "Population"}));
    EXPECT_EQ(available.Items()->Count(), 0);
    printed.SetItemIndex(0);
    Click("MoveUp");
    EXPECT_EQ(printed.ItemIndex(), 0) << "not above the first";
    Click("MoveDown");
    EXPECT_EQ(ItemsOf(*printed.Items()),
              (std::vector<std::string>{"Area", "Capital", "Name", "Continent", "Population"}));
    EXPECT_EQ(printed.ItemIndex(), 1) << "the selection follows";
    printed.SetItemIndex(4);
    Click("MoveDown");
    EXPECT_EQ(printed.ItemIndex(), 4) << "not below the last";
    // After the swap the list reads Area, Capital, Name, Continent, Population, so index 2 is
    // Name.
    printed.SetItemIndex(2);
    Click("btnDeleteOne");
    EXPECT_EQ(ItemsOf(*available.Items()), (std::vector<std::string>{"Name"}));
    // The four fields left are added behind Name in their printing order. The table's own order
    // does not come back, which is why Area stands before Capital in the expected list.
    Click("BtnDeleteAll");
    EXPECT_EQ(printed.Items()->Count(), 0);
    EXPECT_EQ(ItemsOf(*available.Items()),
              (std::vector<std::string>{"Name", "Area", "Capital", "Continent", "Population"}));
  });
}

TEST_F(ReportWizardTest, AnotherTableKeepsOnlyThePrintFieldsItHas) {
  Play([&] {
    StartWith(0, 0);
    UseTable("CUSTOMER");
    PrintFields({"Phone", "Company", "City"});
    EXPECT_EQ(ItemsOf(wizard->FieldList()), (std::vector<std::string>{"Phone", "Company", "City"}));
    // Two steps lead from the fonts page over the fields page to the table page, where another
    // table can be chosen.
    Prev();
    Prev();
    Choose("TblName", "VENDORS");
    Next();
    // Company is dropped because the new table has no such field, while Phone and City keep the
    // order in which they were chosen.
    EXPECT_EQ(ItemsOf(*On<TListBox>("PrintFields").Items()), (std::vector<std::string>{"Phone", "City"}));
    const auto available = ItemsOf(*On<TListBox>("AvailibleFields").Items());
    // A field that is kept for printing must not be offered a second time, while the new table's
    // other fields have to appear.
    EXPECT_EQ(std::count(available.begin(), available.end(), "City"), 0);
    EXPECT_EQ(std::count(available.begin(), available.end(), "VendorName"), 1);
  });
}

TEST_F(ReportWizardTest, MailingLabelsAreAlwaysVerticalAndHaveNoFrame) {
  Play([&] {
    StartWith(1, 0);
    UseTable("CUSTOMER");
    EXPECT_EQ(On<TRadioGroup>("PrintArrange").ItemIndex(), 1);
    EXPECT_FALSE(On("PrintArrange").Enabled());
    EXPECT_FALSE(On("ExtraBands").Visible()) << "no extra bands for labels";
    EXPECT_FALSE(On("Frame").Visible());
  });
  // The same table with a simple report, so the fixed arrangement and the hidden controls above
  // are seen to come from the kind of report and not from the data.
  Play([&] {
    StartWith(0, 0);
    UseTable("CUSTOMER");
    EXPECT_TRUE(On("PrintArrange").Enabled());
    EXPECT_TRUE(On("ExtraBands").Visible());
    EXPECT_TRUE(On("Frame").Visible());
  });
}

TEST_F(ReportWizardTest, MarginEditsTakeDigitsOnlyAndShowTwoDecimals) {
  Play([&] {
    StartWith(1, 0);
    UseTable("CUSTOMER");
    PrintAllFields();
    // The fields helper ends on page 4; the two steps pass page 7 and reach page 5, which holds
    // the margins.
    Next();
    Next();
    ASSERT_EQ(Page(), 5);
    EXPECT_EQ(On<TEdit>("MLeft").Text(), LayoutControl<TEdit>(*frmReportSetUp, "MLeft")->Text())
        << "the defaults for new reports";
    EXPECT_EQ(On<TLabel>("Label5").Caption(), "MM") << "in their unit";
    // The letter is dropped as it is typed, which leaves 12.5, and the edit shows that with two
    // decimals.
    Type("MTop", "1x2.5");
    EXPECT_EQ(On<TEdit>("MTop").Text(), "12.50");
    Type("CSpace", "-3");
    EXPECT_EQ(On<TEdit>("CSpace").Text(), "3.00") << "the minus is dropped";
  });
}

TEST_F(ReportWizardTest, TheFontsPageSetsThePreviewLabels) {
  Play([&] {
    StartWith(0, 0);
    UseTable("CUSTOMER");
    PrintAllFields();
    ASSERT_EQ(Page(), 4);
    // References to the labels' own fonts, taken once: the choices made below have to show up in
    // these same objects without asking for them again.
    TFont& caption = *On<TLabel>("MFontCaption").Font();
    TFont& fields = *On<TLabel>("MFontFields").Font();
    EXPECT_EQ(caption.Name(), "Arial");
    EXPECT_EQ(On<TComboBox>("FNameM1").Text(), "Arial");
    EXPECT_TRUE(caption.Style().Contains(fsBold));
    EXPECT_FALSE(fields.Style().Contains(fsBold));
    EXPECT_EQ(On<TComboBox>("FSizeM2").Text(), std::to_string(fields.Size()));
    EXPECT_EQ(On<TLabel>("MFontFields").Caption(), "ABCDE abcde");
    Type("FSizeM2", "12a");
    EXPECT_EQ(fields.Size(), 12) << "the number the text begins with";
    auto& names = On<TComboBox>("FNameM2");
    ASSERT_GT(names.Items()->Count(), 1);
    // Picks a name that differs from Arial: entry 1 when entry 0 is Arial, otherwise entry 0. That
    // is why at least two entries are asserted first.
    const std::string other = names.Items()->Strings(names.Items()->Strings(0) == "Arial" ? 1 : 0);
    Choose("FNameM2", other);
    EXPECT_EQ(fields.Name(), other);
    Click("Italic2");
    EXPECT_TRUE(fields.Style().Contains(fsItalic));
    // The button toggles, so a second click has to take the style away again.
    Click("Italic2");
    EXPECT_FALSE(fields.Style().Contains(fsItalic));
    Click("Underline1");
    EXPECT_TRUE(caption.Style().Contains(fsUnderline));
    EXPECT_FALSE(On("DetailSettings").Visible());
  });
}

}  // namespace
}  // namespace folian::test
