/*
 * Turns the has-band switches into real bands and back. No switch state is kept: a read looks the
 * band up in the report or the sub-detail, and a write makes or frees a band only when the lookup
 * disagrees with the wanted value. The report's switches go from index to band type to the first
 * such band, while the sub-detail's go through its header and footer links.
 */
#include "engine/model/band_switches.h"

#include "engine/model/band.h"
#include "engine/model/report.h"
#include "engine/model/sub_detail.h"

void TQRReportBands::DefineClass(TPropertyBuilder<TQRReportBands>& p) {
  p.Indexed("HasTitle", kTitle, &TQRReportBands::GetHasBand, &TQRReportBands::SetHasBand).NotStored();
  p.Indexed("HasPageHeader", kPageHeader, &TQRReportBands::GetHasBand, &TQRReportBands::SetHasBand).NotStored();
  p.Indexed("HasColumnHeader", kColumnHeader, &TQRReportBands::GetHasBand, &TQRReportBands::SetHasBand).NotStored();
  p.Indexed("HasDetail", kDetail, &TQRReportBands::GetHasBand, &TQRReportBands::SetHasBand).NotStored();
  p.Indexed("HasPageFooter", kPageFooter, &TQRReportBands::GetHasBand, &TQRReportBands::SetHasBand).NotStored();
  p.Indexed("HasSummary", kSummary, &TQRReportBands::GetHasBand, &TQRReportBands::SetHasBand).NotStored();
}

// The indexes have a gap: 5 stands for no band type and throws, as does anything outside 1 to 7.
// GetBand calls this first, so a bad index fails before a band is made or freed.
TQRBandType TQRReportBands::TypeOfIndex(int index) {
  switch (index) {
    case kTitle:
      return rbTitle;
    case kPageHeader:
      return rbPageHeader;
    case kColumnHeader:
      return rbColumnHeader;
    case kDetail:
      return rbDetail;
    case kPageFooter:
      return rbPageFooter;
    case kSummary:
      return rbSummary;
    default:
      throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  }
}

TQRCustomBand* TQRReportBands::GetBand(int index) const { return report_->FindBand(TypeOfIndex(index)); }

// Setting the value a switch already has does nothing, so True twice still gives one band. With
// two bands of the type, False frees the first in list order.
void TQRReportBands::SetHasBand(int index, bool value) {
  TQRCustomBand* band = GetBand(index);
  if (value && band == nullptr)
    report_->CreateBand(TypeOfIndex(index));
  else if (!value && band != nullptr)
    band->Free();
}

TPersistent* TQRReportBands::GetOwner() { return report_; }

void TQRSubDetailGroupBands::DefineClass(TPropertyBuilder<TQRSubDetailGroupBands>& p) {
  p.Property("HasHeader", &TQRSubDetailGroupBands::HasHeader, &TQRSubDetailGroupBands::SetHasHeader).NotStored();
  p.Property("HasFooter", &TQRSubDetailGroupBands::HasFooter, &TQRSubDetailGroupBands::SetHasFooter).NotStored();
}

bool TQRSubDetailGroupBands::HasHeader() const { return owner_->HeaderBand() != nullptr; }
bool TQRSubDetailGroupBands::HasFooter() const { return owner_->FooterBand() != nullptr; }

namespace {

// The report a sub-detail's new header or footer band is made on.
TQRReport& ReportOf(const TQRSubDetail& subDetail) {
  TQRReport* report = subDetail.ParentReport();
  // Thrown before a band is made or a link set, so a failed switch leaves the sub-detail as it
  // was.
  if (report == nullptr) throw EInvalidOperation("The sub-detail band is on no report");
  return *report;
}

}  // namespace

void TQRSubDetailGroupBands::SetHasHeader(bool value) {
  SwitchBand(value, rbGroupHeader, &TQRSubDetail::HeaderBand, &TQRSubDetail::SetHeaderBand);
}

void TQRSubDetailGroupBands::SetHasFooter(bool value) {
  SwitchBand(value, rbGroupFooter, &TQRSubDetail::FooterBand, &TQRSubDetail::SetFooterBand);
}

// The two member pointers choose the link to work on, so header and footer share one set of rules.
// A band that was linked by hand counts as present too, and False frees it like one made here.
void TQRSubDetailGroupBands::SwitchBand(bool value, TQRBandType type, TQRCustomBand* (TQRSubDetail::*get)() const,
                                        void (TQRSubDetail::*set)(TQRCustomBand*)) {
  TQRCustomBand* band = (owner_->*get)();
  if (value && band == nullptr) {
    (owner_->*set)(ReportOf(*owner_).CreateBand(type));
  } else if (!value && band != nullptr) {
    (owner_->*set)(nullptr);
    // The link is cleared first, so the sub-detail no longer points at the band while it is being
    // freed.
    band->Free();
  }
}

TPersistent* TQRSubDetailGroupBands::GetOwner() { return owner_; }
