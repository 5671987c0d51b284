/*
 * Prints the result of an expression held by an evaluator that lives as long as the component.
 * Prepare compiles the expression and registers for record notifications; each changed record then
 * feeds the aggregates, and Print reads the result without feeding them. Unprepare releases the
 * run's data sets and shows the expression again.
 */
#include "engine/printables/expr_text.h"

#include "engine/expressions/evaluator.h"
#include "engine/model/controller.h"
#include "engine/model/report.h"
#include "engine/model/sub_detail.h"
#include "platform/rtl/convert.h"
#include "platform/rtl/scope_guard.h"
#include "platform/rtl/string_table.h"

namespace {

constexpr int kNoneText = 36226;

}  // namespace

TQRExpr::TQRExpr(TComponent* owner) : TQRCustomLabel(owner), evaluator_(std::make_unique<TQREvaluator>()) {}

// Defined here because the header only declares TQREvaluator, and the unique_ptr needs the full
// type to delete it.
TQRExpr::~TQRExpr() = default;

void TQRExpr::DefineClass(TPropertyBuilder<TQRExpr>& p) {
  PublishTextFlow(p);
  p.Property("Expression", &TQRExpr::Expression, &TQRExpr::SetExpression);
  p.Property("Mask", &TQRExpr::Mask, &TQRExpr::SetMask);
  p.Property("Master", &TQRExpr::Master, &TQRExpr::SetMaster);
  p.Property("ResetAfterPrint", &TQRExpr::ResetAfterPrint, &TQRExpr::SetResetAfterPrint);
  PublishOnPrint(p);
}

void TQRExpr::AfterConstruction() {
  TQRCustomLabel::AfterConstruction();
  SetExpression(expression_);
}

void TQRExpr::Notification(TComponent* component, TOperation operation) {
  TQRCustomLabel::Notification(component, operation);
  if (operation == opRemove && component == master_) master_ = nullptr;
}

void TQRExpr::SetExpression(const std::string& value) {
  expression_ = value;
  SetCaption(value.empty() ? "(" + LoadStr(kNoneText) + ")" : value);
  Invalidate();
}

void TQRExpr::SetMask(const std::string& value) {
  mask_ = value;
  // Puts the caption back to the expression and repaints.
  SetExpression(expression_);
}

void TQRExpr::SetMaster(TComponent* value) {
  master_ = value;
  if (value != nullptr) value->FreeNotification(this);
}

void TQRExpr::Reset() { evaluator_->Reset(); }

void TQRExpr::Prepare() {
  TQRCustomLabel::Prepare();
  TQRReport* report = ParentReport();
  evaluator_->DataSets.clear();
  // The data sets must be in place before the evaluator prepares the expression over them.
  if (report != nullptr && report->RunState().DataSets) evaluator_->DataSets = *report->RunState().DataSets;
  evaluator_->Prepare(expression_);
  RegisterForNotifications();
  Reset();
}

void TQRExpr::RegisterForNotifications() {
  if (auto* report = dynamic_cast<TQRReport*>(master_)) {
    report->Controller()->AddNotifyClient(this);
  } else if (auto* subDetail = dynamic_cast<TQRSubDetail*>(master_)) {
    subDetail->AddNotifyClient(this);
  } else if (master_ == nullptr && evaluator_->IsAggreg() && ParentReport() != nullptr) {
    ParentReport()->Controller()->AddNotifyClient(this);
  }
}

void TQRExpr::ReportNotification(TObject* sender, TQRNotifyOperation operation) {
  TQRCustomLabel::ReportNotification(sender, operation);
  if (operation != TQRNotifyOperation::RecordChanged) return;
  evaluator_->SetAggregate(true);
  // Aggregation is switched off again even if the evaluation raises; otherwise a later Print would
  // count its record a second time.
  const auto aggregateOff = ScopeExit([this] { evaluator_->SetAggregate(false); });
  // Evaluated for its effect on the totals; the result is not used.
  evaluator_->Value();
}

void TQRExpr::Print(Integer ofsX, Integer ofsY) {
  if (!Enabled()) return;
  const TQREvResult result = evaluator_->Value();
  switch (result.Kind) {
    case rkInteger:
      SetCaption(FormatFloat(mask_, static_cast<Extended>(result.IntValue)));
      break;
    case rkDouble:
      SetCaption(FormatFloat(mask_, result.DoubleValue));
      break;
    case rkString:
      SetCaption(result.StringValue);
      break;
    case rkBoolean:
      SetCaption(result.BoolValue ? "True" : "False");
      break;
    case rkError:
      // A failed evaluation prints the expression itself, which shows on paper which one failed.
      SetCaption(expression_);
      break;
  }
  TQRCustomLabel::Print(ofsX, ofsY);
  // With a sum over 10 and 20 this prints 30, and a following 5 prints as 5, not 35. A disabled
  // printable returns earlier and keeps its totals.
  if (resetAfterPrint_) Reset();
}

void TQRExpr::Unprepare() {
  evaluator_->DataSets.clear();
  evaluator_->Unprepare();
  TQRCustomLabel::Unprepare();
  SetExpression(expression_);
}
