#pragma once
// The has-band switches: TQRReportBands (the report's Bands) and
// TQRSubDetailGroupBands (a sub-detail's Bands). Reading a switch tells
// whether such a band exists; True makes one, False frees it. None is
// streamed: the bands themselves are.
#include "engine/model/band_type.h"
#include "platform/classes/persistent.h"

class TQRReport;
class TQRCustomBand;
class TQRSubDetail;

class TQRReportBands : public TPersistent {
  FOLIAN_CLASS(TQRReportBands, TPersistent)

 public:
  // Switch indexes.
  static constexpr int kTitle = 1, kPageHeader = 2, kColumnHeader = 3, kDetail = 4, kPageFooter = 6, kSummary = 7;

  explicit TQRReportBands(TQRReport* report) : report_(report) {}
  // HasTitle, HasPageHeader, HasColumnHeader, HasDetail, HasPageFooter,
  // HasSummary.
  static void DefineClass(TPropertyBuilder<TQRReportBands>& p);

  // The band type a switch index stands for.
  static TQRBandType TypeOfIndex(int index);
  // The first band of the switch's type in the report's band list, or null.
  TQRCustomBand* GetBand(int index) const;
  bool GetHasBand(int index) const { return GetBand(index) != nullptr; }
  void SetHasBand(int index, bool value);

  bool HasTitle() const { return GetHasBand(kTitle); }
  void SetHasTitle(bool value) { SetHasBand(kTitle, value); }
  bool HasPageHeader() const { return GetHasBand(kPageHeader); }
  void SetHasPageHeader(bool value) { SetHasBand(kPageHeader, value); }
  bool HasColumnHeader() const { return GetHasBand(kColumnHeader); }
  void SetHasColumnHeader(bool value) { SetHasBand(kColumnHeader, value); }
  bool HasDetail() const { return GetHasBand(kDetail); }
  void SetHasDetail(bool value) { SetHasBand(kDetail, value); }
  bool HasPageFooter() const { return GetHasBand(kPageFooter); }
  void SetHasPageFooter(bool value) { SetHasBand(kPageFooter, value); }
  bool HasSummary() const { return GetHasBand(kSummary); }
  void SetHasSummary(bool value) { SetHasBand(kSummary, value); }

  TPersistent* GetOwner() override;

 private:
  TQRReport* report_;
};

class TQRSubDetailGroupBands : public TPersistent {
  FOLIAN_CLASS(TQRSubDetailGroupBands, TPersistent)

 public:
  explicit TQRSubDetailGroupBands(TQRSubDetail* owner) : owner_(owner) {}
  // HasHeader, HasFooter.
  static void DefineClass(TPropertyBuilder<TQRSubDetailGroupBands>& p);

  // True asks the sub-detail's report for a new band (the sub-detail must
  // be on a report); False frees the band.
  bool HasHeader() const;
  void SetHasHeader(bool value);
  bool HasFooter() const;
  void SetHasFooter(bool value);

  TPersistent* GetOwner() override;

 private:
  void SwitchBand(bool value, TQRBandType type, TQRCustomBand* (TQRSubDetail::*get)() const,
                  void (TQRSubDetail::*set)(TQRCustomBand*));

  TQRSubDetail* owner_;
};
