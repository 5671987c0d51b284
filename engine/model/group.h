#pragma once
// TQRGroup: a group header band. Its expression is evaluated per record;
// when the value changes the group's header (and, before it, the footer of
// the finished group) prints again.
#include <memory>
#include <string>

#include "engine/expressions/ev_result.h"
#include "engine/model/band.h"

class TQREvaluator;

class TQRGroup : public TQRCustomBand {
  FOLIAN_CLASS(TQRGroup, TQRCustomBand)

 public:
  // BandType rbGroupHeader, with an evaluator of its own.
  explicit TQRGroup(TComponent* owner);
  ~TQRGroup() override;
  // Expression, FooterBand, Master.
  static void DefineClass(TPropertyBuilder<TQRGroup>& p);
  // The legacy "Level", "DataSource", "HeaderBand", "OnNeedData" (read and
  // dropped) and "DataField" (read into Expression); never written.
  void DefineProperties(TFiler& filer) override;
  void Notification(TComponent* component, TOperation operation) override;
  // On a report without a Master, the report becomes the Master.
  void SetParent(TWinControl* parent) override;

  const std::string& Expression() const { return expression_; }
  void SetExpression(const std::string& value) { expression_ = value; }
  TQRBand* FooterBand() const { return footerBand_; }
  // The band becomes a group footer.
  void SetFooterBand(TQRBand* value);
  TComponent* Master() const { return master_; }
  // Only a controller band or a report is taken; re-sorts the report.
  void SetMaster(TComponent* value);

  TQREvaluator& Evaluator() { return *evaluator_; }
  // Run state: the value changed at the last check; the last value; whether
  // LastResult holds a value of this run.
  bool Changed = false;
  TQREvResult LastResult;
  bool ValueTaken = false;

 protected:
  virtual void ReadLevel(TReader& reader);
  virtual void ReadDataSource(TReader& reader);
  virtual void ReadDataField(TReader& reader);
  virtual void ReadHeaderBand(TReader& reader);
  virtual void ReadOnNeedData(TReader& reader);

 private:
  std::unique_ptr<TQREvaluator> evaluator_;
  std::string expression_;
  TQRBand* footerBand_ = nullptr;
  TComponent* master_ = nullptr;
};
