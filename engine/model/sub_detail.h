#pragma once
// TQRControllerBand: a band with a data level of its own, hung under the
// report or another controller band (Master). TQRSubDetail: the sub-detail
// band, printed once per record of its level's data set, with an optional
// header and footer band.
#include <memory>

#include "engine/model/band.h"

class TDataSet;
class TQRController;
class TQRBandListBuilder;
class TQRPrintable;
class TQRSubDetailGroupBands;

class TQRControllerBand : public TQRCustomBand {
  FOLIAN_CLASS(TQRControllerBand, TQRCustomBand)

 public:
  // Owns its level, whose LevelOwner and Detail are the band.
  explicit TQRControllerBand(TComponent* owner);
  ~TQRControllerBand() override;
  // Master.
  static void DefineClass(TPropertyBuilder<TQRControllerBand>& p);
  void Notification(TComponent* component, TOperation operation) override;
  // On a report without a Master, the report becomes the Master.
  void SetParent(TWinControl* parent) override;

  TComponent* Master() const { return master_; }
  // Ignores the band itself; refuses a Master whose chain of masters leads
  // back to this band; otherwise the level takes it too and the report
  // re-sorts its bands.
  virtual void SetMaster(TComponent* value);
  // The band's level; it lives as long as the band.
  TQRController* Controller() const { return controller_; }
  // Appends the band with its child chain.
  virtual void AddToBandList(TQRBandListBuilder& list);

 private:
  TComponent* master_ = nullptr;
  TQRController* controller_;
};

class TQRSubDetail : public TQRControllerBand {
  FOLIAN_CLASS(TQRSubDetail, TQRControllerBand)

 public:
  // BandType rbSubDetail.
  explicit TQRSubDetail(TComponent* owner);
  ~TQRSubDetail() override;
  // Bands, DataSet, FooterBand, HeaderBand, OnNeedData, PrintBefore,
  // PrintIfEmpty (all but Bands held in the level).
  static void DefineClass(TPropertyBuilder<TQRSubDetail>& p);
  void Notification(TComponent* component, TOperation operation) override;

  TQRSubDetailGroupBands* Bands() const { return bands_.get(); }
  TDataSet* DataSet() const;
  void SetDataSet(TDataSet* value);
  TQRCustomBand* FooterBand() const;
  // The band becomes a group footer.
  void SetFooterBand(TQRCustomBand* value);
  TQRCustomBand* HeaderBand() const;
  // The band becomes a group header.
  void SetHeaderBand(TQRCustomBand* value);
  bool PrintBefore() const;
  // Re-sorts and re-lays out the report's bands.
  void SetPrintBefore(bool value);
  bool PrintIfEmpty() const;
  void SetPrintIfEmpty(bool value);
  const TQROnNeedDataEvent& OnNeedData() const;
  void SetOnNeedData(TQROnNeedDataEvent value);
  // Registers a printable for the record notifications of the level.
  void AddNotifyClient(TQRPrintable* printable);

  // Header band, itself, footer band; nothing while being destroyed.
  void AddToBandList(TQRBandListBuilder& list) override;

 private:
  std::unique_ptr<TQRSubDetailGroupBands> bands_;
};
