// Where bands go on the page: the room above the page footers, columns,
// forced breaks, page headers and footers with their child bands, the
// report's own printables, bottom alignment, band growth and its breaks,
// and breaks asked for inside a page change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/model/band.h"
#include "engine/model/group.h"
#include "engine/model/page.h"
#include "engine/model/report.h"
#include "engine/output/report_printer.h"
#include "engine/run/band_engine.h"
#include "engine/run/page_layout.h"
#include "tests/engine/band_engine_support.h"
#include "tests/engine/memory_dataset.h"

namespace folian::test {
namespace {

using Names = std::vector<std::string>;

// Where one print of a band began, with x and y counted from the paper's edge, so the first band
// inside the margins is at 100, 100.
struct Place {
  Integer page;
  Integer column;
  Integer x;
  Integer y;
  bool operator==(const Place&) const = default;
};

// Lets a failed comparison show the places in readable form; it stands in the namespace of Place
// so that googletest finds it by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const Place& p) {
  return out << "{page " << p.page << ", column " << p.column << ", x " << p.x << ", y " << p.y << "}";
}

// The expected numbers in these tests rest on a page 2970 long with margins of 100: bands run from
// y 100 down to 2870, a room of 2770 less whatever the page footers reserve.
class PageLayoutTest : public BandEngineTest {
 protected:
  // `count` records of the report's data set.
  void Records(int count) {
    std::vector<std::vector<std::string>> rows;
    for (int i = 1; i <= count; ++i) rows.push_back({std::to_string(i)});
    // The rows hold "1", "2" and so on in column V; the layout tests that use this helper depend
    // on how many there are, not on the values.
    Report().SetDataSet(AddDataSet("Data", {"V"}, rows));
  }
  std::vector<Place> PlacesOf(const std::string& band) const {
    std::vector<Place> places;
    for (const PrintRecord& r : PrintsOf(band)) places.push_back({r.page, r.column, r.x, r.y});
    return places;
  }
  // Where column 2 starts.
  Integer SecondColumnX() {
    // Reads the detail band's width as it stands now, so the tests call this after Run.
    // Subtracting the left margin of 100 from the result gives the step from one column to the
    // next.
    return 100 + RoundToInteger(Report().FindBand(rbDetail)->Size()->Width() + Report().Page()->ColumnSpace());
  }
};

TEST_F(PageLayoutTest, TheRoomEndsAtThePageFootersAndABandThatDoesNotFitBreaks) {
  TQRCustomBand* detail = AddBand(rbDetail, "Detail", 950);
  AddBand(rbPageFooter, "Footer", 150);
  Records(3);
  std::vector<Integer> room;
  // Called after each print, so room[1] is the space left once two details have been printed: they
  // end at 100 + 2 x 950 = 2000.
  detail->AfterPrint = [this, &room](TQRCustomBand*, bool) { room.push_back(AvailableSpace(Report())); };
  Run();
  EXPECT_EQ(room[1], 720) << "2970 - 100 - 150 - 2000";
  // The third detail needs 950 but finds 720, so it opens page 2. The footer stands at 2970 - 100
  // - 150 = 2720 on both pages, however far the details reached.
  EXPECT_EQ(PlacesOf("Detail"), (std::vector<Place>{{1, 1, 100, 100}, {1, 1, 100, 1050}, {2, 1, 100, 100}}));
  EXPECT_EQ(PlacesOf("Footer"), (std::vector<Place>{{1, 1, 100, 2720}, {2, 1, 100, 2720}}));
  EXPECT_EQ(AvailableSpace(Report()), 0) << "outside a run";
}

TEST_F(PageLayoutTest, ColumnsStepByTheDetailWidthAndTheLastOneStartsANewPage) {
  for (Integer columns : {2, 3}) {
    Fresh();
    Report().Page()->SetColumns(columns);
    Report().Page()->SetColumnSpace(50);
    AddBand(rbDetail, "Detail", 1000);
    // Two bands of 1000 fit in the room of 2770, a third does not. Two records per column fill
    // page 1, and the extra one must land on page 2, column 1.
    Records(2 * columns + 1);
    Run();
    const Integer step = SecondColumnX() - 100;
    std::vector<Place> expected;
    for (Integer column = 1; column <= columns; ++column)
      for (Integer y : {100, 1100}) expected.push_back({1, column, 100 + (column - 1) * step, y});
    expected.push_back({2, 1, 100, 100});
    EXPECT_EQ(PlacesOf("Detail"), expected) << columns << " columns";
  }
}

TEST_F(PageLayoutTest, TwoColumnsOfNineHundredWithFiftyBetweenStartAt1050) {
  Report().Page()->SetColumns(2);
  Report().Page()->SetColumnSpace(50);
  // 2 x 900 + 50 between: a page 1850 wide inside the margins.
  Report().Page()->SetPaperSize(TQRPaperSize::Custom);
  // The width includes both margins: 2050 - 200 = 1850, less 50 between the columns leaves 1800,
  // or 900 for each. Column 2 then starts at 100 + 900 + 50 = 1050.
  Report().Page()->SetWidth(2050);
  Report().Page()->SetLength(2970);
  // More than half the room, so each column takes one record and the third record needs a new
  // page.
  AddBand(rbDetail, "Detail", 2000);
  Records(3);
  Run();
  ASSERT_EQ(RoundToInteger(Report().FindBand(rbDetail)->Size()->Width()), 900);
  EXPECT_EQ(PlacesOf("Detail"), (std::vector<Place>{{1, 1, 100, 100}, {1, 2, 1050, 100}, {2, 1, 100, 100}}));
}

TEST_F(PageLayoutTest, TheColumnHeaderTopsEveryColumnAlsoAfterANewPage) {
  Report().Page()->SetColumns(2);
  AddBand(rbColumnHeader, "ColumnHeader", 50);
  AddBand(rbDetail, "Detail", 1300);
  // Below a header of 50, two details of 1300 end at 2750 and a third would pass 2870. Five
  // records therefore fill columns as 2, 2 and 1, which gives three headers.
  Records(5);
  Run();
  std::vector<Place> headers = PlacesOf("ColumnHeader");
  ASSERT_EQ(headers.size(), 3u);
  // Both sides carry 0 for x, which leaves the horizontal position out of this comparison.
  EXPECT_EQ((Place{headers[0].page, headers[0].column, 0, headers[0].y}), (Place{1, 1, 0, 100}));
  EXPECT_EQ((Place{headers[1].page, headers[1].column, 0, headers[1].y}), (Place{1, 2, 0, 100}));
  EXPECT_EQ((Place{headers[2].page, headers[2].column, 0, headers[2].y}), (Place{2, 1, 0, 100}));
  EXPECT_EQ(PrintsOf("Detail")[0].y, 150);
}

TEST_F(PageLayoutTest, TheFirstForcedBreakOfEachKindIsSwallowed) {
  Report().Page()->SetColumns(3);
  TQRCustomBand* detail = AddBand(rbDetail, "Detail", 100);
  // Each record asks for a new column, though all four would fit in one. The first request is
  // swallowed, so record 1 stays in column 1, records 2 and 3 move on one column each, and record
  // 4 finds no column left and starts page 2.
  detail->SetForceNewColumn(true);
  Records(4);
  Run();
  std::vector<std::pair<Integer, Integer>> where;
  for (const PrintRecord& r : PrintsOf("Detail")) where.emplace_back(r.page, r.column);
  EXPECT_EQ(where, (std::vector<std::pair<Integer, Integer>>{{1, 1}, {1, 2}, {1, 3}, {2, 1}}));

  Fresh();
  TQRGroup* group = AddGroup("Grp", "V", false);
  group->SetForceNewPage(true);
  AddBand(rbDetail, "Detail", 100);
  // Two equal values in a row form one group, so four records give three group headers: a, b and c
  // on pages 1, 2 and 3.
  Report().SetDataSet(AddDataSet("Data", {"V"}, {{"a"}, {"a"}, {"b"}, {"c"}}));
  Run();
  std::vector<Integer> pages;
  for (const PrintRecord& r : PrintsOf("Grp")) pages.push_back(r.page);
  EXPECT_EQ(pages, (std::vector<Integer>{1, 2, 3}));
  EXPECT_EQ(PrintsOf("Grp")[1].y, 100) << "at the top of the new page";
}

TEST_F(PageLayoutTest, ATitleAsksForNoBreak) {
  // If the title's request counted as the first break, the detail's first request would no longer
  // be swallowed and record 1 would move to page 2.
  AddBand(rbTitle, "Title", 100)->SetForceNewPage(true);
  AddBand(rbDetail, "Detail", 100)->SetForceNewPage(true);
  Records(2);
  Run();
  EXPECT_EQ(PrintsOf("Detail")[0].page, 1) << "the detail's first break is the one swallowed";
  EXPECT_EQ(PrintsOf("Detail")[1].page, 2);
}

TEST_F(PageLayoutTest, PageHeaderAndFooterFollowTheOptions) {
  struct Case {
    bool firstPageHeader;
    bool lastPageFooter;
    Names page1;
    Names page2;
  };
  const Case cases[] = {
      {true, true, {"Header", "Detail", "Footer"}, {"Header", "Detail", "Footer"}},
      {false, true, {"Detail", "Footer"}, {"Header", "Detail", "Footer"}},
      {true, false, {"Header", "Detail", "Footer"}, {"Header", "Detail"}},
      {false, false, {"Detail", "Footer"}, {"Header", "Detail"}},
  };
  // Two details of 1600 cannot share a page, so each case has exactly two pages: the first shows
  // the header option and the last shows the footer option. With both options off, page 1 still
  // has its footer and page 2 its header, because each option governs just its own end of the
  // report.
  for (const Case& c : cases) {
    Fresh();
    TQRReportOptions options;
    if (c.firstPageHeader) options.Include(TQRReportOption::FirstPageHeader);
    if (c.lastPageFooter) options.Include(TQRReportOption::LastPageFooter);
    Report().SetOptions(options);
    AddBand(rbPageHeader, "Header", 100);
    AddBand(rbDetail, "Detail", 1600);
    AddBand(rbPageFooter, "Footer", 100);
    Records(2);
    Run();
    EXPECT_EQ(SequenceOnPage(1), c.page1) << c.firstPageHeader << c.lastPageFooter;
    EXPECT_EQ(SequenceOnPage(2), c.page2) << c.firstPageHeader << c.lastPageFooter;
  }
}

TEST_F(PageLayoutTest, PageFootersReserveTheirChildChainsAndOnlyTheFirstPrints) {
  // Added before the other footer, yet FindBand returns the later one. This band does not print,
  // but its height is still reserved.
  AddBand(rbPageFooter, "Footer2", 200);
  TQRCustomBand* footer = AddBand(rbPageFooter, "Footer", 100);
  TQRCustomBand* child = AddChild(footer, "Child", 50);
  AddChild(child, "GrandChild", 30);
  ASSERT_EQ(Report().FindBand(rbPageFooter), footer) << "the first page footer of the band list";
  AddBand(rbDetail, "Detail", 1000);
  Records(3);
  Run();
  // 200 + 100 + 50 + 30: both page footers and the whole chain of children. The printed footer
  // starts at the top of that area, 2970 - 100 - 380 = 2490, and the children follow at 2590 and
  // 2640.
  EXPECT_EQ(Report().RunState().PageFooterHeight, 380);
  EXPECT_EQ(SequenceOnPage(1), (Names{"Detail", "Detail", "Footer", "Child", "GrandChild"}));
  EXPECT_EQ(PrintsOf("Footer")[0].y, 2490);
  EXPECT_EQ(PrintsOf("Child")[0].y, 2590) << "right below the footer, with no break test";
  EXPECT_EQ(PrintsOf("GrandChild")[0].y, 2640);
  EXPECT_TRUE(PrintsOf("Footer2").empty());
  EXPECT_EQ(child->BandType(), rbChild) << "a child band again after printing as a footer";
}

TEST_F(PageLayoutTest, TheReportsOwnPrintablesPrintAtEveryPageEndAfterTheFooter) {
  AddBand(rbDetail, "Detail", 2000);
  AddBand(rbPageFooter, "Footer", 100);
  AddPageItem("Stamp", 50, 60);
  Records(2);
  Run();
  EXPECT_EQ(SequenceOnPage(1), (Names{"Detail", "Footer", "Stamp"}));
  EXPECT_EQ(SequenceOnPage(2), (Names{"Detail", "Footer", "Stamp"}));
  // The report's own printables are recorded from 0, 0, without the margins of 100 that are in the
  // bands' positions.
  EXPECT_EQ(PrintsOf("Stamp")[0].x, 0);
  EXPECT_EQ(PrintsOf("Stamp")[0].y, 0);
}

TEST_F(PageLayoutTest, ABottomAlignedBandEndsAtTheFooterArea) {
  AddBand(rbDetail, "Detail", 100);
  AddBand(rbSummary, "Summary", 200)->SetAlignToBottom(true);
  AddBand(rbPageFooter, "Footer", 100);
  Records(1);
  Run();
  // The summary's bottom edge meets the footer's top at 2770, so it starts at 2570 instead of
  // directly below the detail at 200.
  EXPECT_EQ(PrintsOf("Summary")[0].y, 2970 - 100 - 200 - 100);
}

TEST_F(PageLayoutTest, ColumnsOfPageOneStartBelowTheTitlesDesignHeight) {
  Report().Page()->SetColumns(2);
  AddBand(rbPageHeader, "Header", 200);
  AddBand(rbTitle, "Title", 300);
  // The title starts at 300, below the header, and grows from 300 to 400, which puts the first
  // detail at 700. Column 2 starts from the height before growth, 100 + 200 + 300 = 600, so its
  // top is higher than that of column 1.
  ProbeOf("Title")->Growth = {100};
  AddBand(rbDetail, "Detail", 1000);
  Records(3);
  Run();
  EXPECT_EQ(PrintsOf("Title")[0].y, 300);
  EXPECT_EQ(PlacesOf("Detail")[0].y, 700) << "below the grown title";
  EXPECT_EQ(PlacesOf("Detail")[2], (Place{1, 2, SecondColumnX(), 600})) << "the title's design height";
}

TEST_F(PageLayoutTest, AGrowingBandTakesItsNewHeightAndGetsItBackAfterwards) {
  TQRCustomBand* detail = AddBand(rbDetail, "Detail", 100);
  // Three steps of 50 make the first print 250 high, so the second starts at 350. The height must
  // return to 100 afterwards, or each record would start from the grown size of the one before.
  ProbeOf("Detail")->Growth = {50, 50, 50};
  Records(2);
  std::vector<bool> fits;
  detail->BeforePrint = [&fits, detail](TQRCustomBand*, bool&) {
    // For the first record the room is 2770 and the band already takes 100. An expansion of 2670
    // fills the room exactly and is allowed; 2671 is one too many.
    fits.push_back(detail->CanExpand(2770 - 100));
    fits.push_back(detail->CanExpand(2770 - 99));
  };
  Run();
  EXPECT_EQ(PlacesOf("Detail")[1].y, 100 + 250);
  EXPECT_EQ(detail->Size()->Height(), 100);
  EXPECT_TRUE(ProbeOf("Detail")->Breaks.empty());
  EXPECT_EQ(fits[0], true);
  EXPECT_EQ(fits[1], false);
}

TEST_F(PageLayoutTest, ABandGrowingPastTheRoomGoesOnInTheNextColumnOrPage) {
  for (Integer columns : {1, 2}) {
    Fresh();
    Report().Page()->SetColumns(columns);
    AddBand(rbDetail, "Detail", 800);
    // Record 1 covers 100 to 1900. Record 2 starts at 1900 and its 800 fit, but the growth of 1000
    // does not, so that part goes on at 100 and ends at 1100. Record 3 starts there, reaches 1900
    // and would grow to 2900, past 2870, which makes the second break.
    ProbeOf("Detail")->Growth = {1000};
    Records(3);
    Run();
    const Integer step = SecondColumnX() - 100;
    const auto& breaks = ProbeOf("Detail")->Breaks;
    ASSERT_EQ(breaks.size(), 2u) << columns;
    EXPECT_EQ(breaks[0].first, 100) << columns;
    // The second value is the horizontal shift: one column step when the band goes on in column 2,
    // and 0 when it goes on in the same column of a new page.
    EXPECT_EQ(breaks[0].second, columns == 2 ? step : 0) << columns;
    // The second record broke once and goes on with only its new part.
    EXPECT_EQ(PlacesOf("Detail")[2].y, 100 + 1000) << columns;
    EXPECT_EQ(PlacesOf("Detail")[1].y, 1900) << columns;
  }
}

TEST_F(PageLayoutTest, ABandHigherThanAPageBreaksOnceAndRunsPastTheRoom) {
  AddBand(rbDetail, "Detail", 3000);
  Records(2);
  Run();
  // 3000 is more than the room of 2770 even on an empty page. Each record breaks once and then
  // prints regardless, so page 1 holds no detail; breaking until the band fitted would never end.
  EXPECT_EQ(PlacesOf("Detail"), (std::vector<Place>{{2, 1, 100, 100}, {3, 1, 100, 100}}));
  EXPECT_EQ(printer->PageCount(), 3);
}

// Each case makes a band that prints during a page or column change ask for another break. Obeying
// it would start a change within the change, and the new page would raise the same request again.
TEST_F(PageLayoutTest, BreaksAskedForInsideAPageChangeAreIgnored) {
  struct Case {
    const char* what;
    std::function<void()> build;
  };
  const Case cases[] = {
      {"a page header's child forcing a new page",
       [this] { AddChild(AddBand(rbPageHeader, "Header", 100), "HeaderChild", 50)->SetForceNewPage(true); }},
      {"a column header forcing a new column",
       [this] {
         Report().Page()->SetColumns(2);
         AddBand(rbColumnHeader, "ColumnHeader", 50)->SetForceNewColumn(true);
       }},
      {"a page footer growing past the page", [this] { AddBand(rbPageFooter, "Footer", 100); ProbeOf("Footer")->Growth = {3000}; }},
      {"a page header growing past the page", [this] { AddBand(rbPageHeader, "Header", 100); ProbeOf("Header")->Growth = {2000}; }},
      {"a page footer child that does not fit", [this] { AddChild(AddBand(rbPageFooter, "Footer", 100), "FooterChild", 5000); }},
  };
  for (const Case& c : cases) {
    Fresh();
    c.build();
    AddBand(rbDetail, "Detail", 1000);
    Records(5);
    Run();
    EXPECT_EQ(PrintsOf("Detail").size(), 5u) << c.what;
    // A bound, not an exact count: the layouts differ between cases, but breaks that keep causing
    // breaks would run past it.
    EXPECT_LE(printer->PageCount(), 6) << c.what;
    EXPECT_TRUE(Report().RunState().Available) << c.what;
  }
}

TEST_F(PageLayoutTest, ForcedBreaksOutsideARunAreIgnored) {
  AddBand(rbDetail, "Detail", 100);
  // There is no Run before these calls, so they must leave the page number at 0 and record no
  // break.
  ForceNewPage(Report());
  ForceNewColumn(Report());
  EXPECT_EQ(Report().RunState().PageNo, 0);
  EXPECT_FALSE(Report().RunState().PageBreakSeen);
}

}  // namespace
}  // namespace folian::test
