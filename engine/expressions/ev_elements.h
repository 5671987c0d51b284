#pragma once
// The compiled form of an expression: a flat list of elements in prefix
// order (operator, left operand, right operand), walked by evaluation.
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/expressions/ev_result.h"

class TQRFiFo;

class TQREvElement {
 public:
  TQREvElement() = default;
  virtual ~TQREvElement() = default;
  TQREvElement(const TQREvElement&) = delete;
  TQREvElement& operator=(const TQREvElement&) = delete;

  // Computes this element's value; elements with operands take them from
  // `fifo`, which stands just after this element.
  virtual void Value(TQRFiFo& fifo, TQREvResult& result) {}
  // Clears gathered state (aggregates).
  virtual void Reset() {}

  bool IsAggreg = false;
  bool IsArgumentEnd() const { return isArgumentEnd_; }

 protected:
  struct ArgumentEndTag {};
  explicit TQREvElement(ArgumentEndTag) : isArgumentEnd_(true) {}

 private:
  bool isArgumentEnd_ = false;
};

// The element list of one prepared expression, with its read cursor.
class TQRFiFo {
 public:
  void Put(std::unique_ptr<TQREvElement> element) { elements_.push_back(std::move(element)); }
  void Start() { cursor_ = 0; }
  // The element at the cursor, advancing it; nullptr at the end.
  TQREvElement* Get() { return cursor_ < elements_.size() ? elements_[cursor_++].get() : nullptr; }
  const std::vector<std::unique_ptr<TQREvElement>>& Elements() const { return elements_; }

  // Set while an evaluation gathers aggregate values.
  bool Aggreg = false;

 private:
  std::vector<std::unique_ptr<TQREvElement>> elements_;
  std::size_t cursor_ = 0;
};

// Evaluates the next element of `fifo` into `result`; rkError when the list
// has ended.
void EvaluateNext(TQRFiFo& fifo, TQREvResult& result);

enum TQREvOperator {
  opLess,
  opLessOrEqual,
  opGreater,
  opGreaterOrEqual,
  opEqual,
  opUnequal,
  opPlus,
  opMinus,
  opOr,
  opMul,
  opDiv,
  opAnd
};

class TQREvElementOperator : public TQREvElement {
 public:
  explicit TQREvElementOperator(TQREvOperator op) : op_(op) {}
  void Value(TQRFiFo& fifo, TQREvResult& result) override;

 private:
  TQREvOperator op_;
  TQREvResult right_;  // kept between calls so its storage is reused
};

// The sign change of a leading "-" or "not", before its operand's elements.
class TQREvElementNegation : public TQREvElement {
 public:
  void Value(TQRFiFo& fifo, TQREvResult& result) override;
};

class TQREvElementConstant : public TQREvElement {
 public:
  explicit TQREvElementConstant(TQREvResult value) : value_(std::move(value)) {}
  void Value(TQRFiFo& fifo, TQREvResult& result) override { result = value_; }

 private:
  TQREvResult value_;
};

class TQREvElementString : public TQREvElement {
 public:
  explicit TQREvElementString(std::string text) : value_(EvString(std::move(text))) {}
  void Value(TQRFiFo& fifo, TQREvResult& result) override { result = value_; }

 private:
  TQREvResult value_;
};

class TQREvElementError : public TQREvElement {
 public:
  void Value(TQRFiFo& fifo, TQREvResult& result) override { result = EvError(); }
};

// Closes a function's arguments; never evaluated itself.
class TQREvElementArgumentEnd : public TQREvElement {
 public:
  TQREvElementArgumentEnd() : TQREvElement(ArgumentEndTag{}) {}
};

// What a function accepts for one argument.
enum class TQRArgKind { Any, Number, Integer, String, Boolean };

// Base of every function. Value evaluates the arguments into ArgList up to
// the argument end, lets aggregates gather when the list's Aggreg is set,
// then calls Calculate.
class TQREvElementFunction : public TQREvElement {
 public:
  void Value(TQRFiFo& fifo, TQREvResult& result) override;
  virtual void Aggregate() {}
  virtual void Calculate(TQREvResult& result) { result = EvError(); }

  // Copies argument `index` (0-based) of the current call; rkError when
  // there is no such argument.
  void GetArgument(std::size_t index, TQREvResult& result) const;

 protected:
  // Evaluates the arguments of the current call into ArgList.
  void EvaluateArguments(TQRFiFo& fifo);
  std::size_t ArgCount() const { return argCount_; }
  // True when the current call has exactly these arguments.
  bool ArgumentsAre(std::initializer_list<TQRArgKind> kinds) const;
  // Argument `index` of the current call; index must be below ArgCount().
  const TQREvResult& Argument(std::size_t index) const { return ArgList[index].EvResult; }

  // Slots are kept between calls so that their storage is reused; only the
  // first argCount_ belong to the current call.
  std::vector<TQREvResultClass> ArgList;

 private:
  std::size_t argCount_ = 0;
};
