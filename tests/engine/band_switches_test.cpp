/*
 * Flips the switches that add a band when set to true and free it when set to false, on a report,
 * on a single band and on a sub-detail. The effect is read back from places that must agree: the
 * getter or band pointer, the report's band list and the names the form knows. A name is free for
 * reuse once its band is gone, so the order of calls within a test decides the names it expects.
 */
#include "engine/model/band_switches.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/model/band.h"
#include "engine/model/child_band.h"
#include "engine/model/report.h"
#include "engine/model/sub_detail.h"
#include "platform/controls/form.h"
#include "tests/engine/report_model_support.h"

namespace folian::test {
namespace {

class BandSwitchesTest : public ReportModelTest {
 protected:
  void SetUp() override {
    ReportModelTest::SetUp();
    report_ = &NewReport();
  }
  TQRReportBands& Bands() { return *report_->Bands(); }
  TQRReport* report_ = nullptr;
};

TEST_F(BandSwitchesTest, HasDetailCreatesAndFreesANamedBand) {
  EXPECT_FALSE(Bands().HasDetail());
  Bands().SetHasDetail(true);
  TQRCustomBand* detail = Bands().GetBand(TQRReportBands::kDetail);
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->Name(), "DetailBand1");
  EXPECT_EQ(detail->Owner(), &Form());
  EXPECT_EQ(detail->Parent(), report_);
  EXPECT_EQ(detail->ParentReport(), report_);
  EXPECT_EQ(detail->BandType(), rbDetail);

  // A second true keeps the existing band and adds none, so the count stays at 1.
  Bands().SetHasDetail(true);
  EXPECT_EQ(report_->BandCount(), 1);

  Bands().SetHasDetail(false);
  EXPECT_FALSE(Bands().HasDetail());
  EXPECT_EQ(report_->BandCount(), 0);
  // The freed band must leave the form as well: a leftover component would keep the name taken,
  // and the next band could not be DetailBand1 again.
  EXPECT_EQ(Form().FindComponent("DetailBand1"), nullptr);

  Bands().SetHasDetail(true);
  EXPECT_EQ(Bands().GetBand(TQRReportBands::kDetail)->Name(), "DetailBand1");
}

TEST_F(BandSwitchesTest, FalseFreesOnlyTheFirstBandOfItsType) {
  TQRBand* first = report_->CreateBand(rbDetail);
  TQRBand* second = report_->CreateBand(rbDetail);
  EXPECT_EQ(first->Name(), "DetailBand1");
  EXPECT_EQ(second->Name(), "DetailBand2");
  // A new band joins as a title, so the newer detail band is sorted first.
  ASSERT_EQ(report_->BandListItem(0), second);
  // The switch acts on the first detail band in list order, not in order of creation. That is
  // DetailBand2 here, so DetailBand1 survives and number 2 is free for the CreateBand below.
  Bands().SetHasDetail(false);
  EXPECT_EQ(report_->BandList(), std::vector<TQRCustomBand*>{first});
  EXPECT_EQ(report_->CreateBand(rbDetail)->Name(), "DetailBand2");
}

TEST_F(BandSwitchesTest, EverySwitchMakesItsTypeWithItsStem) {
  // A row ties a switch index to the band type it must create and to the name of the first band of
  // that type.
  struct Switch {
    int index;
    TQRBandType type;
    const char* name;
  };
  const Switch switches[] = {
      {TQRReportBands::kTitle, rbTitle, "TitleBand1"},
      {TQRReportBands::kPageHeader, rbPageHeader, "PageHeaderBand1"},
      {TQRReportBands::kColumnHeader, rbColumnHeader, "ColumnHeaderBand1"},
      {TQRReportBands::kDetail, rbDetail, "DetailBand1"},
      {TQRReportBands::kPageFooter, rbPageFooter, "PageFooterBand1"},
      {TQRReportBands::kSummary, rbSummary, "SummaryBand1"},
  };
  for (const Switch& s : switches) {
    SCOPED_TRACE(s.name);
    Bands().SetHasBand(s.index, true);
    TQRCustomBand* band = Bands().GetBand(s.index);
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->BandType(), s.type);
    EXPECT_EQ(band->Name(), s.name);
    EXPECT_TRUE(Bands().GetHasBand(s.index));
  }
  // Overlay has no row in the table, so it is made through CreateBand, which numbers names the
  // same way. TitleBand1 is still there from the loop, so the next title gets number 2.
  EXPECT_EQ(report_->CreateBand(rbOverlay)->Name(), "OverlayBand1");
  EXPECT_EQ(report_->CreateBand(rbTitle)->Name(), "TitleBand2");
}

TEST_F(BandSwitchesTest, AReportWithoutOwnerOwnsItsNewBands) {
  TObjectPtr<TQRReport> report = CreateUnique<TQRReport>(nullptr);
  report->Bands()->SetHasTitle(true);
  EXPECT_EQ(report->FindBand(rbTitle)->Owner(), report.get());
}

TEST_F(BandSwitchesTest, HasChildMakesANamedChildRightAfterTheBand) {
  TQRBand* detail = report_->CreateBand(rbDetail);
  TQRBand* summary = report_->CreateBand(rbSummary);
  EXPECT_FALSE(detail->HasChild());
  detail->SetHasChild(true);
  TQRChildBand* child = detail->ChildBand();
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->Name(), "ChildBand1");
  EXPECT_EQ(child->Owner(), &Form());
  EXPECT_EQ(child->ParentBand(), detail);
  EXPECT_EQ(child->BandType(), rbChild);
  // The child stands between its band and the summary, though it was created after both. The outer
  // parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(report_->BandList(), (std::vector<TQRCustomBand*>{detail, child, summary}));

  detail->SetHasChild(true);
  EXPECT_EQ(report_->BandCount(), 3);

  // The child's own child moves up to the band when the child goes.
  child->SetHasChild(true);
  TQRChildBand* grandChild = child->ChildBand();
  ASSERT_NE(grandChild, nullptr);
  EXPECT_EQ(grandChild->Name(), "ChildBand2");
  detail->SetHasChild(false);
  EXPECT_EQ(detail->ChildBand(), grandChild);
  EXPECT_EQ(grandChild->ParentBand(), detail);
  EXPECT_EQ(report_->BandList(), (std::vector<TQRCustomBand*>{detail, grandChild, summary}));
}

TEST_F(BandSwitchesTest, SubDetailHeaderAndFooterSwitches) {
  // Made directly rather than through CreateBand, so its name and report are set by hand. The
  // switches need that report to create their bands.
  auto* subDetail = Create<TQRSubDetail>(&Form());
  subDetail->SetName("SubDetail1");
  subDetail->SetParent(report_);
  TQRSubDetailGroupBands& bands = *subDetail->Bands();
  EXPECT_FALSE(bands.HasHeader());
  bands.SetHasHeader(true);
  bands.SetHasFooter(true);
  ASSERT_NE(subDetail->HeaderBand(), nullptr);
  ASSERT_NE(subDetail->FooterBand(), nullptr);
  EXPECT_EQ(subDetail->HeaderBand()->BandType(), rbGroupHeader);
  EXPECT_EQ(subDetail->FooterBand()->BandType(), rbGroupFooter);
  EXPECT_EQ(subDetail->HeaderBand()->Name(), "GroupHeaderBand1");
  EXPECT_EQ(subDetail->FooterBand()->Name(), "GroupFooterBand1");
  EXPECT_EQ(report_->BandList(),
            (std::vector<TQRCustomBand*>{subDetail->HeaderBand(), subDetail, subDetail->FooterBand()}));

  bands.SetHasHeader(false);
  EXPECT_EQ(subDetail->HeaderBand(), nullptr);
  EXPECT_EQ(Form().FindComponent("GroupHeaderBand1"), nullptr);
  // The sub-detail and its footer remain: one switch leaves the other's band alone.
  EXPECT_EQ(report_->BandCount(), 2);

  // Off any report, there is no report to make a band.
  auto* loose = Create<TQRSubDetail>(&Form());
  EXPECT_THROW(loose->Bands()->SetHasHeader(true), EInvalidOperation);
}

}  // namespace
}  // namespace folian::test
