#pragma once
// TQRChildBand: a band printed right after its parent band.
#include "engine/model/band.h"

class TQRChildBand : public TQRCustomBand {
  FOLIAN_CLASS(TQRChildBand, TQRCustomBand)

 public:
  // BandType rbChild.
  explicit TQRChildBand(TComponent* owner);
  // ParentBand.
  static void DefineClass(TPropertyBuilder<TQRChildBand>& p);
  void Notification(TComponent* component, TOperation operation) override;

  TQRCustomBand* ParentBand() const { return parentBand_; }
  // Refuses a band whose chain of parent bands leads back to this one (the
  // band itself included); otherwise links it and re-sorts the report.
  void SetParentBand(TQRCustomBand* value);

 private:
  TQRCustomBand* parentBand_ = nullptr;
};
