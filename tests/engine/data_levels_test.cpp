/*
 * Checks how a report turns its loose bands into an ordered list and a tree of data levels, each
 * level a controller with a detail, groups and sub-levels before or after it. The fixture's
 * helpers create bands in any order and link them; the tests then read the order by name, the
 * levels through the controllers, and the resulting positions and widths. Adding, retyping,
 * relinking or freeing a band changes that order, so the sequence of calls in a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/model/band.h"
#include "engine/model/band_list_builder.h"
#include "engine/model/child_band.h"
#include "engine/model/controller.h"
#include "engine/model/group.h"
#include "engine/model/page.h"
#include "engine/model/report.h"
#include "engine/model/sub_detail.h"
#include "platform/controls/form.h"
#include "tests/engine/report_model_support.h"

namespace folian::test {
namespace {

using BandList = std::vector<TQRCustomBand*>;

class DataLevelsTest : public ReportModelTest {
 protected:
  void SetUp() override {
    ReportModelTest::SetUp();
    report_ = &NewReport();
  }
  // The band joins the report before its type is set, so it is first sorted in as a title and then
  // sorted again under its real type. That passing stay among the titles puts a newer band ahead
  // of older ones of the same type, and several expected orders depend on it.
  template <typename T>
  T* Make(const std::string& name, TQRBandType type) {
    auto* band = Create<T>(&Form());
    band->SetName(name);
    band->SetParent(report_);
    band->SetBandType(type);
    return band;
  }
  TQRBand* Band(const std::string& name, TQRBandType type) { return Make<TQRBand>(name, type); }
  // The child has no parent band until the last step; a test that wants an orphan calls Make
  // directly.
  TQRChildBand* ChildOf(TQRCustomBand* parent, const std::string& name) {
    auto* child = Make<TQRChildBand>(name, rbChild);
    child->SetParentBand(parent);
    return child;
  }
  TQRGroup* Group(const std::string& name, TQRBand* footer) {
    auto* group = Make<TQRGroup>(name, rbGroupHeader);
    group->SetFooterBand(footer);
    return group;
  }
  // Header and footer are created as plain titles on purpose: linking them to the sub-detail is
  // what turns them into a group header and a group footer.
  TQRSubDetail* SubDetail(const std::string& name, bool printBefore) {
    auto* subDetail = Make<TQRSubDetail>(name, rbSubDetail);
    subDetail->SetHeaderBand(Band(name + "Header", rbTitle));
    subDetail->SetFooterBand(Band(name + "Footer", rbTitle));
    subDetail->SetPrintBefore(printBefore);
    return subDetail;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (TQRCustomBand* band : report_->BandList()) names.push_back(band->Name());
    return names;
  }
  // A custom page without margins, `width` pixels wide.
  void UseCustomPage(Integer width) {
    // Without side margins a band that spans the page is exactly as wide as the page, which keeps
    // the expected widths easy to work out.
    TQRPage& page = *report_->Page();
    page.SetPaperSize(TQRPaperSize::Custom);
    page.SetLeftMargin(0);
    page.SetRightMargin(0);
    report_->SetBounds(0, 0, width, 1000);
  }

  TQRReport* report_ = nullptr;
};

TEST_F(DataLevelsTest, AFullReportSortsAndBuildsItsLevels) {
  // Made in a scrambled order; the outer group first.
  TQRBand* pageFooter = Band("PageFooter", rbPageFooter);
  TQRBand* overlay = Band("Overlay", rbOverlay);
  TQRBand* summary = Band("Summary", rbSummary);
  TQRBand* detail = Band("Detail", rbDetail);
  ChildOf(detail, "DetailChild");
  TQRSubDetail* after = SubDetail("After", false);
  TQRGroup* outer = Group("Outer", Band("OuterFooter", rbTitle));
  TQRGroup* inner = Group("Inner", Band("InnerFooter", rbTitle));
  TQRSubDetail* before = SubDetail("Before", true);
  TQRBand* columnHeader = Band("ColumnHeader", rbColumnHeader);
  TQRBand* title = Band("Title", rbTitle);
  TQRBand* pageHeader = Band("PageHeader", rbPageHeader);
  ChildOf(pageHeader, "PageHeaderChild");
  (void)pageFooter;
  (void)overlay;
  (void)columnHeader;

  // Groups wrap the detail like brackets: headers run from outer to inner, footers from inner to
  // outer. Sub-details marked to print before stand inside the innermost group ahead of the
  // detail, the others after it, each between its own header and footer. Child bands directly
  // follow their parent.
  EXPECT_EQ(Names(), (std::vector<std::string>{"PageHeader", "PageHeaderChild", "Title", "ColumnHeader", "Outer",
                                               "Inner", "BeforeHeader", "Before", "BeforeFooter", "Detail",
                                               "DetailChild", "AfterHeader", "After", "AfterFooter", "InnerFooter",
                                               "OuterFooter", "Summary", "PageFooter", "Overlay"}));

  TQRController& level = *report_->Controller();
  EXPECT_EQ(level.Detail(), detail);
  EXPECT_EQ(level.Header(), title);
  EXPECT_EQ(level.Footer(), summary);
  ASSERT_EQ(level.GroupCount(), 2);
  EXPECT_EQ(level.GroupAt(0), outer);
  EXPECT_EQ(level.GroupAt(1), inner);
  ASSERT_EQ(level.SubBeforeCount(), 1);
  ASSERT_EQ(level.SubAfterCount(), 1);
  EXPECT_EQ(level.SubBeforeAt(0), before->Controller());
  EXPECT_EQ(level.SubAfterAt(0), after->Controller());
  EXPECT_EQ(before->Controller()->ParentReport(), report_);
  EXPECT_EQ(before->Controller()->Detail(), before);
  EXPECT_EQ(before->Controller()->LevelOwner(), before);
  EXPECT_EQ(before->HeaderBand()->BandType(), rbGroupHeader);
  EXPECT_EQ(before->FooterBand()->BandType(), rbGroupFooter);
  EXPECT_EQ(outer->ParentReport(), report_);

  // Laid out from the top margin without gaps, in list order.
  Integer y = RoundToInteger(report_->Page()->NativeValue(TQRPage::kTopMargin) * 96 / 254);
  // Margins are converted from tenths of a millimetre to pixels at 96 to the inch, an inch being
  // 254 tenths; 100 tenths would give 37.8, rounded to 38.
  const Integer left = RoundToInteger(report_->Page()->NativeValue(TQRPage::kLeftMargin) * 96 / 254);
  for (TQRCustomBand* band : report_->BandList()) {
    SCOPED_TRACE(band->Name());
    EXPECT_EQ(band->Top(), y);
    EXPECT_EQ(band->Left(), left);
    EXPECT_FALSE(band->InLayout());
    y += band->Height();
  }
}

TEST_F(DataLevelsTest, SubLevelsNestUnderTheirMaster) {
  TQRSubDetail* outer = SubDetail("Outer", false);
  TQRSubDetail* nested = SubDetail("Nested", true);
  nested->SetMaster(outer);
  auto* group = Make<TQRGroup>("NestedGroup", rbGroupHeader);
  group->SetMaster(nested);
  // Nested prints before its master, so its whole block, group included, lies between the master's
  // header and the master itself.
  EXPECT_EQ(Names(), (std::vector<std::string>{"OuterHeader", "NestedHeader", "NestedGroup", "Nested", "NestedFooter",
                                               "Outer", "OuterFooter"}));
  ASSERT_EQ(outer->Controller()->SubBeforeCount(), 1);
  EXPECT_EQ(outer->Controller()->SubBeforeAt(0), nested->Controller());
  ASSERT_EQ(nested->Controller()->GroupCount(), 1);
  EXPECT_EQ(nested->Controller()->GroupAt(0), group);

  // Without its master, a level hangs under none: its bands go to the end.
  outer->Free();
  // Freeing the master must clear the link to it, or the nested level would hold a dangling
  // pointer. The master's header and footer are components of the form and outlive it.
  EXPECT_EQ(nested->Master(), nullptr);
  EXPECT_EQ(Names(), (std::vector<std::string>{"OuterHeader", "NestedHeader", "NestedGroup", "Nested", "NestedFooter",
                                               "OuterFooter"}));
}

TEST_F(DataLevelsTest, ReversedGroupComponentsReverseTheirOrder) {
  TQRGroup* first = Group("First", Band("FirstFooter", rbTitle));
  TQRGroup* second = Group("Second", Band("SecondFooter", rbTitle));
  Band("Detail", rbDetail);
  EXPECT_EQ(Names(), (std::vector<std::string>{"First", "Second", "Detail", "SecondFooter", "FirstFooter"}));
  // The position among the form's components decides which group is the outer one. Taking over the
  // first group's index makes Second the outer group, and the sort then swaps the footers to
  // match.
  second->SetComponentIndex(first->ComponentIndex());
  report_->SortBands();
  EXPECT_EQ(report_->Controller()->GroupAt(0), second);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Second", "First", "Detail", "FirstFooter", "SecondFooter"}));
}

TEST_F(DataLevelsTest, OnlyTheFirstDetailBandIsTheLevelsDetail) {
  Band("Older", rbDetail);
  Band("Newer", rbDetail);  // joins as a title, ahead of the older one
  Band("Loose", rbGroupFooter);
  Band("PageFooter", rbPageFooter);
  EXPECT_EQ(report_->Controller()->Detail(), report_->BandListItem(0));
  // Bands that belong to no level go behind the page footer and keep their earlier order. Loose
  // joined as a title, ahead of the details, so it still precedes Older.
  EXPECT_EQ(Names(), (std::vector<std::string>{"Newer", "PageFooter", "Loose", "Older"}));
}

TEST_F(DataLevelsTest, ANewBandIsATitleUntilItsTypeIsSet) {
  TQRBand* old = Band("Old", rbDetail);
  auto* fresh = Create<TQRBand>(&Form());
  fresh->SetName("Fresh");
  fresh->SetParent(report_);
  EXPECT_EQ(fresh->BandType(), rbTitle);
  EXPECT_EQ(report_->Controller()->Header(), fresh);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Fresh", "Old"}));
  fresh->SetBandType(rbDetail);
  EXPECT_EQ(report_->Controller()->Detail(), fresh);
  // Fresh keeps the first place it had as a title, which makes it the detail instead of Old; once
  // it is freed, Old takes over again.
  EXPECT_EQ(Names(), (std::vector<std::string>{"Fresh", "Old"}));
  fresh->Free();
  EXPECT_EQ(report_->Controller()->Detail(), old);
}

TEST_F(DataLevelsTest, ColumnsNarrowTheColumnBandsOnly) {
  UseCustomPage(600);
  report_->Page()->SetColumns(3);
  // The unit is switched so that the 10 means pixels, then set back. Two gaps between three
  // columns leave 600 - 20 = 580 pixels, and a third of that is 193 once rounded.
  report_->SetUnits(TQRUnit::Pixels);
  report_->Page()->SetColumnSpace(10);
  report_->SetUnits(TQRUnit::MM);
  TQRBand* title = Band("Title", rbTitle);
  TQRBand* pageHeader = Band("PageHeader", rbPageHeader);
  TQRBand* detail = Band("Detail", rbDetail);
  auto* group = Make<TQRGroup>("Group", rbGroupHeader);
  TQRChildBand* headerChild = ChildOf(pageHeader, "HeaderChild");
  TQRChildBand* detailChild = ChildOf(detail, "DetailChild");
  TQRChildBand* orphan = Make<TQRChildBand>("Orphan", rbChild);
  for (TQRCustomBand* band : std::vector<TQRCustomBand*>{title, pageHeader, headerChild}) EXPECT_EQ(band->Width(), 600);
  // A child follows the width of its parent, so the detail's child is narrow while the page
  // header's child above is not. A child without a parent counts as a column band.
  for (TQRCustomBand* band : std::vector<TQRCustomBand*>{detail, group, detailChild, orphan})
    EXPECT_EQ(band->Width(), 193) << band->Name();
}

TEST_F(DataLevelsTest, BandHeightsStackTheBandsBelow) {
  TQRBand* title = Band("Title", rbTitle);
  TQRBand* detail = Band("Detail", rbDetail);
  title->SetHeight(100);
  EXPECT_EQ(title->Height(), 100);
  EXPECT_EQ(detail->Top(), title->Top() + 100);
  // The size object holds the height; the layout owns the width.
  title->SetBounds(title->Left(), title->Top(), 5, 100);
  EXPECT_NE(title->Width(), 5);
  title->Size()->SetHeight(20);  // MM
  // 20 mm are 200 tenths, and 200 * 96 / 254 is 75.59, so 76 pixels. The long double divisor
  // matters: integer division would cut this to 75.
  EXPECT_EQ(title->Height(), RoundToInteger(200 * 96 / 254.0L));
  EXPECT_EQ(detail->Top(), title->Top() + title->Height());
}

TEST_F(DataLevelsTest, WalksSurviveListsRebuiltUnderThem) {
  for (int i = 0; i < 6; ++i) Band("Title" + std::to_string(i), rbTitle);
  Group("Group", Band("GroupFooter", rbTitle));
  int visited = 0;
  // The count is read again on each pass because the body re-sorts the list. A retyped band may
  // move back and let another slide into its index, so the walk can skip bands; the test therefore
  // asks for valid entries and not for a fixed number of visits.
  for (Integer i = 0; i < report_->BandCount(); ++i) {
    TQRCustomBand* band = report_->BandListItem(i);
    ASSERT_NE(band, nullptr);
    ++visited;
    if (band->BandType() == rbTitle) band->SetBandType(rbSummary);  // re-sorts the list
  }
  EXPECT_GT(visited, 0);
  TQRController& level = *report_->Controller();
  for (Integer i = 0; i < level.GroupCount(); ++i) {
    report_->SortBands();  // rebuilds the levels
    EXPECT_NE(level.GroupAt(i), nullptr);
  }
  // An index below zero or at the count gives null instead of failing, which is what lets a walk
  // outlive a list that shrinks. The same holds for groups: there is one here, and index 5 finds
  // none.
  EXPECT_EQ(report_->BandListItem(-1), nullptr);
  EXPECT_EQ(report_->BandListItem(report_->BandCount()), nullptr);
  EXPECT_EQ(level.GroupAt(5), nullptr);
}

TEST_F(DataLevelsTest, SubDetailAddsItsBandsToAList) {
  TQRSubDetail* subDetail = SubDetail("Sub", false);
  TQRBandListBuilder list;
  subDetail->AddToBandList(list);
  // The sub-detail supplies its own linked bands in print order, so the caller adds just the one
  // object.
  EXPECT_EQ(list.Take(), (BandList{subDetail->HeaderBand(), subDetail, subDetail->FooterBand()}));
}

}  // namespace
}  // namespace folian::test
