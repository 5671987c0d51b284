#pragma once
// Compiles an expression text once into an element list (Prepare) and
// evaluates it against the current records of its datasets (Value). A bad
// expression never raises: its faults become error operands, and the
// result is then rkError.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/expressions/ev_elements.h"
#include "engine/expressions/ev_result.h"

class TDataSet;

class TQREvaluator {
 public:
  TQREvaluator() = default;
  virtual ~TQREvaluator() = default;
  TQREvaluator(const TQREvaluator&) = delete;
  TQREvaluator& operator=(const TQREvaluator&) = delete;

  // Texts with more characters than this, and nesting deeper than the
  // depth bound, compile to an expression whose value is rkError.
  static constexpr std::size_t kMaxExpressionLength = 255;
  // Parentheses, function calls and signs nested within each other.
  static constexpr int kMaxNestingDepth = 64;

  // Compiles `expression` (an empty one is read as "' '", one blank). Raises
  // EConvertError for a number constant the conversion rejects.
  void Prepare(const std::string& expression);
  void Unprepare();
  bool Prepared() const { return fifo_ != nullptr; }

  // Evaluates the prepared expression; rkError when nothing is prepared.
  // Raises what the database layer raises for a field it cannot read.
  void Value(TQREvResult& result);
  TQREvResult Value();

  // Prepare, Value and Unprepare in one call.
  TQREvResult Calculate(const std::string& expression);

  // True when the expression holds an aggregate function.
  bool IsAggreg() const;
  // While set, each evaluation lets the aggregates gather their argument.
  void SetAggregate(bool value);
  // Clears the aggregates' gathered state.
  void Reset();

  // The datasets whose fields the expression may name, searched in order;
  // read only by Prepare. Not owned.
  std::vector<TDataSet*> DataSets;

 protected:
  // Puts the elements of a call of the registered function `name`.
  virtual void EvalFunctionExpr(const std::string& name, const std::string& arguments);
  // Puts the element of the field `name` ("dataset.field" or "field").
  virtual void EvalDataField(const std::string& name);

  void Put(std::unique_ptr<TQREvElement> element);

 private:
  void EvalExpression(const std::string& text);
  void EvalSimpleExpr(const std::string& text);
  void EvalTerm(const std::string& text);
  void EvalFactor(const std::string& untrimmed);
  // Runs `compile` one nesting level deeper, or puts an error operand and
  // marks the expression too deep.
  void Nested(void (TQREvaluator::*compile)(const std::string&), const std::string& text);
  void EvalNegatedFactor(const std::string& text);
  void EvalConstant(const std::string& text);
  void EvalFunction(const std::string& text);
  void PutError();

  std::unique_ptr<TQRFiFo> fifo_;
  // State of the compilation in progress.
  TQRFiFo* building_ = nullptr;
  int depth_ = 0;
  bool tooDeep_ = false;
};
