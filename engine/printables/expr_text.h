#pragma once
// TQRExpr: a text printable that prints the result of an expression, with
// running aggregates fed by the record notifications of its Master (a
// report or sub-detail band). In the design view it shows the expression,
// or "(none)" when it has none.
#include <memory>
#include <string>

#include "engine/printables/label.h"

class TQREvaluator;

class TQRExpr : public TQRCustomLabel {
  FOLIAN_CLASS(TQRExpr, TQRCustomLabel)

 public:
  explicit TQRExpr(TComponent* owner);
  ~TQRExpr() override;
  // AutoStretch, Expression, Mask, Master, OnPrint, ResetAfterPrint, WordWrap.
  static void DefineClass(TPropertyBuilder<TQRExpr>& p);
  // Shows "(none)" from the start.
  void AfterConstruction() override;
  // A freed Master is forgotten.
  void Notification(TComponent* component, TOperation operation) override;

  // Compiles the expression over the run's data sets, registers for the
  // record notifications and clears the aggregates.
  void Prepare() override;
  // On each new master record, every aggregate takes the record once.
  void ReportNotification(TObject* sender, TQRNotifyOperation operation) override;
  // Evaluates and prints; clears the aggregates after with ResetAfterPrint.
  void Print(Integer ofsX, Integer ofsY) override;
  void Unprepare() override;

  const std::string& Expression() const { return expression_; }
  void SetExpression(const std::string& value);
  const std::string& Mask() const { return mask_; }
  void SetMask(const std::string& value);
  TComponent* Master() const { return master_; }
  void SetMaster(TComponent* value);
  bool ResetAfterPrint() const { return resetAfterPrint_; }
  void SetResetAfterPrint(bool value) { resetAfterPrint_ = value; }
  // Clears the aggregate totals.
  void Reset();

 private:
  void RegisterForNotifications();

  std::unique_ptr<TQREvaluator> evaluator_;
  std::string expression_;
  std::string mask_;
  TComponent* master_ = nullptr;
  bool resetAfterPrint_ = false;
};
