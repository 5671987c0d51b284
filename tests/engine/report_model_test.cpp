/*
 * Checks that a report, its bands, controllers and printables keep their links, order and sizes
 * consistent while they are changed or freed. Each test starts with a fresh form and report; the
 * form owns the components, while their parent ties them to the report. Many tests make a refused
 * change and check that the old value stands, or free a component and check that nothing still
 * points to it. Sizes move between pixels and native units of a tenth of a millimetre, with 96
 * pixels to 254 units at zoom 100.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/model/band.h"
#include "engine/model/band_switches.h"
#include "engine/model/child_band.h"
#include "engine/model/controller.h"
#include "engine/model/group.h"
#include "engine/model/page.h"
#include "engine/model/printable.h"
#include "engine/model/report.h"
#include "engine/model/sub_detail.h"
#include "platform/controls/form.h"
#include "platform/controls/panels.h"
#include "platform/db/table.h"
#include "tests/engine/report_model_support.h"

namespace folian::test {
namespace {

class ReportModelObjectsTest : public ReportModelTest {
 protected:
  void SetUp() override {
    // The base must run first: it creates the form that NewReport puts the report on.
    ReportModelTest::SetUp();
    report_ = &NewReport();
  }
  template <typename T>
  T* Make(const std::string& name, TWinControl* parent) {
    // The form is the owner whatever the parent, so a component on a panel or a band can still be
    // found through the form and is freed with it.
    auto* component = Create<T>(&Form());
    component->SetName(name);
    component->SetParent(parent);
    return component;
  }
  // A custom page without margins, `width` pixels wide.
  void UseCustomPage(Integer width) {
    // With custom paper the page can take any pixel size, and with no side margins a band is as
    // wide as the page: 600 gives a band of 600.
    TQRPage& page = *report_->Page();
    page.SetPaperSize(TQRPaperSize::Custom);
    page.SetLeftMargin(0);
    page.SetRightMargin(0);
    report_->SetBounds(0, 0, width, 1000);
  }
  // Not owned here. A test that frees the report must not use this pointer afterwards.
  TQRReport* report_ = nullptr;
};

TEST_F(ReportModelObjectsTest, NewReportDefaults) {
  EXPECT_EQ(report_->BandCount(), 0);
  EXPECT_FALSE(report_->Bands()->HasDetail());
  EXPECT_EQ(report_->Color(), clWhite);
  EXPECT_EQ(report_->Zoom(), 100);
  EXPECT_EQ(report_->Units(), TQRUnit::MM);
  EXPECT_TRUE(report_->ShowProgress());
  EXPECT_TRUE(report_->SnapToGrid());
  EXPECT_FALSE(report_->PrintIfEmpty());
  EXPECT_EQ(report_->Options(), (TQRReportOptions{TQRReportOption::FirstPageHeader, TQRReportOption::LastPageFooter}));
  EXPECT_EQ(report_->Font()->Name(), "Arial");
  EXPECT_EQ(report_->Font()->Size(), 10);
  EXPECT_TRUE(report_->RunState().Available);
  EXPECT_TRUE(report_->RunState().CanvasOutput);
  EXPECT_EQ(report_->Controller()->LevelOwner(), report_);
  EXPECT_EQ(report_->Controller()->ParentReport(), report_);
  EXPECT_FALSE(Form().Scaled());
  EXPECT_FALSE(report_->Frame()->AnyFrame());
  // The report shows its page: the built-in printer's paper at 96 dpi.
  EXPECT_EQ(report_->Width(), RoundToInteger(report_->Page()->NativeValue(TQRPage::kWidth) * 96 / 254));
  // Native lengths are tenths of a millimetre, 254 to the inch. An A4 length of 2970 would give
  // 2970 * 96 / 254 = 1122.5, so 1123 pixels.
  EXPECT_EQ(report_->Height(), RoundToInteger(report_->Page()->NativeValue(TQRPage::kLength) * 96 / 254));
}

TEST_F(ReportModelObjectsTest, ZoomOutsideTheRangeIsIgnored) {
  auto* band = Make<TQRBand>("Band1", report_);
  // The top of the range is still taken, and it passes down to the band and the band's size
  // object.
  report_->SetZoom(300);
  EXPECT_EQ(report_->Zoom(), 300);
  EXPECT_EQ(band->Zoom(), 300);
  EXPECT_EQ(band->Size()->Zoom(), 300);
  // Refused values are not clamped: 0 and -5 leave 300 in place instead of moving the zoom to the
  // low end.
  for (Integer refused : {0, 301, -5}) {
    report_->SetZoom(refused);
    EXPECT_EQ(report_->Zoom(), 300);
  }
  band->SetZoom(0);
  EXPECT_EQ(band->Zoom(), 300);
  // The zoomed page: three times the pixels of the page.
  EXPECT_EQ(report_->Width(), RoundToInteger(report_->Page()->NativeValue(TQRPage::kWidth) * 96 / 254 * 3));
}

TEST_F(ReportModelObjectsTest, ABandPutOnABandLandsOnItsReport) {
  auto* detail = Make<TQRBand>("Detail", report_);
  auto* dropped = Make<TQRBand>("Dropped", detail);
  // The parent asked for was a band, but the dropped band becomes its sibling, so both are in the
  // report's list.
  EXPECT_EQ(dropped->Parent(), report_);
  EXPECT_EQ(dropped->ParentReport(), report_);
  EXPECT_EQ(report_->BandCount(), 2);

  // Moved to anything but a report, a band keeps its report but leaves the list.
  auto* panel = Make<TPanel>("Panel1", &Form());
  dropped->SetParent(panel);
  EXPECT_EQ(dropped->Parent(), panel);
  EXPECT_EQ(dropped->ParentReport(), report_);
  EXPECT_EQ(report_->BandList(), std::vector<TQRCustomBand*>{detail});
}

TEST_F(ReportModelObjectsTest, AFreedReportLeavesNoDanglingReference) {
  auto* band = Make<TQRBand>("Band1", report_);
  auto* panel = Make<TPanel>("Panel1", &Form());
  // This band leaves the report but keeps its reference to it, so freeing the report must clear a
  // link that the parent chain no longer shows.
  auto* moved = Make<TQRBand>("Moved", report_);
  moved->SetParent(panel);
  auto* printable = Make<TQRPrintable>("Printable1", panel);
  // A printable on a panel gets its report link by hand here, a third way to refer to the report.
  printable->SetParentReport(report_);
  (void)band;
  // From here report_ and the pointer to the band on it are dangling, which is why that band is
  // looked up by name below.
  report_->Free();
  EXPECT_EQ(moved->ParentReport(), nullptr);
  EXPECT_EQ(moved->Size()->ParentReport(), nullptr);
  EXPECT_EQ(printable->ParentReport(), nullptr);
  EXPECT_EQ(printable->Size()->ParentReport(), nullptr);
  // The band on the report went with its parent.
  EXPECT_EQ(Form().FindComponent("Band1"), nullptr);
}

TEST_F(ReportModelObjectsTest, ChildLinksRefuseCycles) {
  auto* detail = Make<TQRBand>("Detail", report_);
  auto* child = Make<TQRChildBand>("Child", report_);
  auto* grandChild = Make<TQRChildBand>("GrandChild", report_);
  child->SetParentBand(detail);
  grandChild->SetParentBand(child);
  EXPECT_TRUE(detail->HasChild());
  // A child band follows its parent band in the list, and a grandchild follows the child.
  EXPECT_EQ(report_->BandList(), (std::vector<TQRCustomBand*>{detail, child, grandChild}));

  // The grandchild already hangs on the child, so this link would close a loop. A refusal keeps
  // the old parent, the detail band, and does not clear it.
  child->SetParentBand(grandChild);  // its own child band
  EXPECT_EQ(child->ParentBand(), detail);
  child->SetParentBand(child);  // itself
  EXPECT_EQ(child->ParentBand(), detail);
  // Null is not a refused value: it is the way to unlink a child band.
  child->SetParentBand(nullptr);
  EXPECT_EQ(child->ParentBand(), nullptr);
}

TEST_F(ReportModelObjectsTest, RefusedLinksAreToldOnlyInTheDesigningState) {
  auto* child = Make<TQRChildBand>("Child", report_);
  auto* first = Make<TQRSubDetail>("SubDetail1", report_);
  auto* second = Make<TQRSubDetail>("SubDetail2", report_);
  second->SetMaster(first);
  // Must exist before the links are tried, as it sees only the boxes shown while it is alive.
  MessageBoxRecorder boxes;
  child->SetParentBand(child);
  // SubDetail2 already has SubDetail1 as master, so the reverse link would be circular. It is
  // refused in silence and the report stays the master.
  first->SetMaster(second);
  EXPECT_TRUE(boxes.Texts().empty());
  EXPECT_EQ(first->Master(), report_);

  // The state is set on the form alone, yet the bands it owns now report their refusals, one box
  // for each.
  Form().SetDesigning(true);
  child->SetParentBand(child);
  first->SetMaster(second);
  EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Circular linking not allowed", "Circular linking not allowed"}));
  EXPECT_EQ(first->Master(), report_);
}

TEST_F(ReportModelObjectsTest, ControllerBandMastersChainWithoutCycles) {
  auto* first = Make<TQRSubDetail>("SubDetail1", report_);
  auto* second = Make<TQRSubDetail>("SubDetail2", report_);
  // A new sub-detail on a report takes that report as master, both in the band and in its
  // controller.
  EXPECT_EQ(first->Master(), report_);
  EXPECT_EQ(first->Controller()->Master(), report_);
  second->SetMaster(first);
  EXPECT_EQ(second->Controller()->Master(), first);
  second->SetMaster(second);  // itself: ignored
  EXPECT_EQ(second->Master(), first);
  // The level takes only a report, level or controller band as master.
  auto* group = Make<TQRGroup>("Group1", report_);
  second->SetMaster(group);
  EXPECT_EQ(second->Master(), group);
  // The two links differ here: the band stores the group, while its controller keeps the last
  // master it could take.
  EXPECT_EQ(second->Controller()->Master(), first);
}

TEST_F(ReportModelObjectsTest, GroupMasterIsAReportOrAControllerBand) {
  auto* group = Make<TQRGroup>("Group1", report_);
  EXPECT_EQ(group->Master(), report_);
  EXPECT_EQ(group->BandType(), rbGroupHeader);
  auto* subDetail = Make<TQRSubDetail>("SubDetail1", report_);
  group->SetMaster(subDetail);
  EXPECT_EQ(group->Master(), subDetail);
  auto* band = Make<TQRBand>("Band1", report_);
  // A plain band and null are both ignored, so the sub-detail set before stays master.
  group->SetMaster(band);
  group->SetMaster(nullptr);
  EXPECT_EQ(group->Master(), subDetail);

  group->SetFooterBand(band);
  // Becoming the footer changes the band's type as well as the link.
  EXPECT_EQ(band->BandType(), rbGroupFooter);
  band->Free();
  EXPECT_EQ(group->FooterBand(), nullptr);
  // The master becomes null when it is freed; the group does not fall back to the report.
  subDetail->Free();
  EXPECT_EQ(group->Master(), nullptr);
}

TEST_F(ReportModelObjectsTest, FreedComponentsLeaveEveryEngineReference) {
  auto* master = Make<TQRSubDetail>("Master", report_);
  auto* subDetail = Make<TQRSubDetail>("SubDetail1", report_);
  subDetail->SetMaster(master);
  // Switching these on creates the bands that HeaderBand and FooterBand return below.
  subDetail->Bands()->SetHasHeader(true);
  subDetail->Bands()->SetHasFooter(true);
  auto* table = Create<TTable>(&Form());
  table->SetName("Table1");
  subDetail->SetDataSet(table);
  report_->SetDataSet(table);

  // The bands are freed directly, not switched off, so the sub-detail has to learn of it and drop
  // its references itself.
  subDetail->HeaderBand()->Free();
  subDetail->FooterBand()->Free();
  // The table serves both the sub-detail and the report, and both must let go of it.
  table->Free();
  EXPECT_EQ(subDetail->HeaderBand(), nullptr);
  EXPECT_EQ(subDetail->FooterBand(), nullptr);
  EXPECT_EQ(subDetail->DataSet(), nullptr);
  EXPECT_EQ(report_->DataSet(), nullptr);

  master->Free();
  EXPECT_EQ(subDetail->Master(), nullptr);
  EXPECT_EQ(subDetail->Controller()->Master(), nullptr);
  // The sub-detail whose master was freed is not handed to the report, so no level is left under
  // the report's controller.
  EXPECT_EQ(report_->Controller()->SubAfterCount(), 0);
}

TEST_F(ReportModelObjectsTest, BandTypesSortTheBands) {
  auto* band = Make<TQRBand>("Band1", report_);
  // The footer is made before the header so that the order of creation cannot pass for the order
  // by type.
  auto* footer = report_->CreateBand(rbPageFooter);
  auto* header = report_->CreateBand(rbPageHeader);
  EXPECT_EQ(band->BandType(), rbTitle);
  EXPECT_EQ(report_->BandList(), (std::vector<TQRCustomBand*>{header, band, footer}));
  // A change of type sorts the list again; an overlay band comes after the page footer.
  band->SetBandType(rbOverlay);
  EXPECT_EQ(report_->BandList(), (std::vector<TQRCustomBand*>{header, footer, band}));
}

// A printable's size object and its pixel bounds stay in step.
TEST_F(ReportModelObjectsTest, PrintableSizeFollowsTheControlAndBack) {
  auto* band = Make<TQRBand>("Band1", report_);
  auto* printable = Make<TQRPrintable>("Printable1", band);
  EXPECT_EQ(printable->Width(), 10);
  EXPECT_EQ(printable->Height(), 10);
  EXPECT_EQ(printable->Color(), clWhite);
  EXPECT_EQ(printable->ParentReport(), report_);
  EXPECT_EQ(printable->Size()->GetUnits(), TQRUnit::MM);
  // At 96 pixels per inch, 48 pixels are half an inch, or 127 tenths of a millimetre, and 24
  // pixels are 63.5.
  printable->SetBounds(48, 24, 96, 192);
  TQRPrintableSize& size = *printable->Size();
  EXPECT_NEAR(static_cast<double>(size.NativeValue(TQRPrintableSize::kLeft)), 127, 1e-9);
  EXPECT_NEAR(static_cast<double>(size.NativeValue(TQRPrintableSize::kTop)), 63.5, 1e-9);
  EXPECT_NEAR(static_cast<double>(size.NativeValue(TQRPrintableSize::kWidth)), 254, 1e-9);
  EXPECT_NEAR(static_cast<double>(size.NativeValue(TQRPrintableSize::kHeight)), 508, 1e-9);

  size.SetWidth(50.8L);  // MM: two inches
  EXPECT_EQ(printable->Width(), 192);

  // The pixel read includes the band's zoom; the write does not.
  size.SetWidth(25.4L);
  // 25.4 mm are 96 pixels at 100 percent, so the control becomes 192 pixels wide at 200.
  report_->SetZoom(200);
  EXPECT_EQ(printable->Width(), 192);
  size.UsePixels();
  // The read applies the zoom to the control's 192 pixels once more: 192 * 2 = 384.
  EXPECT_NEAR(static_cast<double>(size.Width()), 384, 1e-9);
  // The write takes 96 as the control's zoomed width: 48 pixels at 100 percent, half an inch, so
  // 127 native units.
  size.SetWidth(96);
  size.RestoreUnits();
  EXPECT_NEAR(static_cast<double>(size.NativeValue(TQRPrintableSize::kWidth)), 127, 1e-9);
  EXPECT_EQ(printable->Width(), 96);
}

TEST_F(ReportModelObjectsTest, MovingAPrintableKeepsWhatThePixelsCannotShow) {
  auto* band = Make<TQRBand>("Band1", report_);
  auto* printable = Make<TQRPrintable>("Printable1", band);
  printable->Size()->SetWidth(25);  // 94.49 pixels
  // Only the left edge may be recomputed. Taking the width back from the control's 94 whole pixels
  // would give 94 * 254 / 96 = 248.7 in place of 250.
  printable->SetLeft(7);
  EXPECT_EQ(printable->Size()->NativeValue(TQRPrintableSize::kWidth), 250);
  EXPECT_NEAR(static_cast<double>(printable->Size()->Left()), 7 * 25.4 / 96, 1e-9);
}

TEST_F(ReportModelObjectsTest, AlignToBandFollowsTheBandWidth) {
  UseCustomPage(600);
  auto* band = Make<TQRBand>("Band1", report_);
  auto* printable = Make<TQRPrintable>("Printable1", band);
  ASSERT_EQ(band->Width(), 600);
  printable->SetWidth(100);
  printable->SetAlignment(taRightJustify);
  printable->SetAlignToBand(true);
  // Right alignment leaves 600 - 100 = 500; once the band is 800 wide it is 700.
  EXPECT_EQ(printable->Left(), 500);
  report_->SetWidth(800);  // the band grows with the page and tells its printables
  ASSERT_EQ(band->Width(), 800);
  EXPECT_EQ(printable->Left(), 700);
  printable->SetAlignment(taCenter);
  // Centred, half of the free space lies on the left: (800 - 100) / 2 = 350.
  EXPECT_EQ(printable->Left(), 350);
  printable->SetAlignment(taLeftJustify);
  EXPECT_EQ(printable->Left(), 0);
  printable->SetLeft(40);  // an aligned printable stays aligned
  EXPECT_EQ(printable->Left(), 0);
}

TEST_F(ReportModelObjectsTest, TransparentClearsTheOpaqueStyle) {
  auto* printable = Make<TQRPrintable>("Printable1", report_);
  EXPECT_FALSE(printable->Transparent());
  printable->SetTransparent(true);
  EXPECT_TRUE(printable->Transparent());
  // Transparency shows in the control style as the absence of csOpaque, so the two must change
  // together.
  EXPECT_FALSE(printable->ControlStyle().Contains(csOpaque));
  printable->SetTransparent(false);
  EXPECT_TRUE(printable->ControlStyle().Contains(csOpaque));
}

TEST_F(ReportModelObjectsTest, PrintablesFollowTheReportUnit) {
  auto* band = Make<TQRBand>("Band1", report_);
  auto* onBand = Make<TQRPrintable>("OnBand", band);
  // This one has no band between it and the report, so a unit change passed on only through bands
  // would miss it.
  auto* onReport = Make<TQRPrintable>("OnReport", report_);
  report_->SetUnits(TQRUnit::Inches);
  EXPECT_EQ(report_->Units(), TQRUnit::Inches);
  EXPECT_EQ(band->GetUnits(), TQRUnit::Inches);
  EXPECT_EQ(onBand->Size()->GetUnits(), TQRUnit::Inches);
  EXPECT_EQ(onReport->Size()->GetUnits(), TQRUnit::Inches);
  EXPECT_EQ(onReport->ParentReport(), report_);
}

TEST_F(ReportModelObjectsTest, PreparePrintUnprepare) {
  auto* printable = Make<TQRPrintable>("Printable1", report_);
  printable->Prepare();
  EXPECT_TRUE(printable->IsPrinting());
  EXPECT_EQ(printable->QRPrinter(), report_->QRPrinter());
  printable->Print(0, 0);  // no printer: nothing to draw on
  // Ends the printing state and drops the printer reference that Prepare took from the report.
  printable->Unprepare();
  EXPECT_FALSE(printable->IsPrinting());
  EXPECT_EQ(printable->QRPrinter(), nullptr);
}

TEST_F(ReportModelObjectsTest, MeasuresTextInTheReportFont) {
  TFont font;
  font.SetName("Liberation Sans");
  font.SetSize(12);
  // Only relations are checked, since exact widths depend on the font.
  const Integer one = report_->TextWidth(&font, "W");
  EXPECT_GT(one, 1);
  EXPECT_GT(report_->TextWidth(&font, "WWW"), one);
  EXPECT_GT(report_->TextHeight(&font, "x"), 0);
  // A null font measures as 0 and is not an error.
  EXPECT_EQ(report_->TextWidth(nullptr, "W"), 0);
}

}  // namespace
}  // namespace folian::test
