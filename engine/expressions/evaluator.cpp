/*
 * Compiles an expression text into a prefix element list and evaluates that list as often as
 * needed. Prepare descends from relational through additive and multiplicative operators to single
 * factors, and each level splits the text at an operator, puts the operator's element and compiles
 * both sides. Bad syntax and unknown names become error elements in the list, while a constant too
 * large for a double raises an exception. Value rewinds the finished list and runs it, so one
 * Prepare can serve many records; SetAggregate and Reset act on the same list between runs.
 */
#include "engine/expressions/evaluator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/expressions/ev_data_field.h"
#include "engine/expressions/expression_scanner.h"
#include "engine/expressions/function_library.h"
#include "engine/expressions/utf8_text.h"
#include "platform/rtl/convert.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/string_utils.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Plain ASCII ranges, so a factor that starts with an accented letter is neither a name nor a
// number and compiles to an error; such a field name has to stand in square brackets.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Leading and trailing blanks removed; a text of blanks keeps one.
std::string TrimBlanks(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return text.empty() ? text : std::string(" ");
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// Counts the bytes that start a character, so a two-byte letter counts once towards the length
// limit.
std::size_t CharacterCount(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return !IsUtf8Continuation(c); }));
}

bool StartsWithNot(const std::string& text) { return text.size() >= 3 && CompareText(text.substr(0, 3), "not") == 0; }

// Characters that may follow the leading digits of a floating constant.
bool IsFloatCharacter(char c) { return IsDigit(c) || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'e'; }

}  // namespace

// Valid only while Prepare runs, since building_ is null at other times.
void TQREvaluator::Put(std::unique_ptr<TQREvElement> element) { building_->Put(std::move(element)); }

void TQREvaluator::PutError() { Put(std::make_unique<TQREvElementError>()); }

void TQREvaluator::Prepare(const std::string& expression) {
  // The old list goes first, so if compiling throws, the evaluator is left unprepared and does not
  // keep answering for the previous expression.
  Unprepare();
  auto fifo = std::make_unique<TQRFiFo>();
  building_ = fifo.get();
  depth_ = 0;
  tooDeep_ = false;
  // Clears building_ on every way out, including an exception from a constant's conversion, when
  // the list it points to is destroyed.
  struct EndBuilding {
    TQRFiFo*& building;
    ~EndBuilding() { building = nullptr; }
  } endBuilding{building_};

  if (CharacterCount(expression) > kMaxExpressionLength) {
    PutError();
  } else {
    // An empty expression is compiled as a string of one blank, so it yields text and not an
    // error.
    EvalExpression(expression.empty() ? std::string("' '") : expression);
  }
  // One nesting too deep spoils the whole expression: the partial list is replaced by a single
  // error element. It is put into the new list directly because building_ still points to the one
  // just destroyed.
  if (tooDeep_) {
    fifo = std::make_unique<TQRFiFo>();
    fifo->Put(std::make_unique<TQREvElementError>());
  }
  fifo_ = std::move(fifo);
}

void TQREvaluator::Unprepare() { fifo_.reset(); }

void TQREvaluator::Value(TQREvResult& result) {
  if (!fifo_) {
    result = EvError();
    return;
  }
  // Without the rewind a second evaluation would start at the end of the list and give rkError.
  fifo_->Start();
  EvaluateNext(*fifo_, result);
}

TQREvResult TQREvaluator::Value() {
  TQREvResult result;
  Value(result);
  return result;
}

// Replaces whatever was prepared before and leaves the evaluator unprepared, also when the
// evaluation throws.
TQREvResult TQREvaluator::Calculate(const std::string& expression) {
  Prepare(expression);
  TQREvResult result;
  try {
    Value(result);
  } catch (...) {
    Unprepare();
    throw;
  }
  Unprepare();
  return result;
}

bool TQREvaluator::IsAggreg() const {
  if (!fifo_) return false;
  const auto& elements = fifo_->Elements();
  return std::any_of(elements.begin(), elements.end(), [](const auto& element) { return element->IsAggreg; });
}

// The flag lives in the list, so it has to be set after Prepare; each new list starts with it off.
void TQREvaluator::SetAggregate(bool value) {
  if (fifo_) fifo_->Aggreg = value;
}

// Clears what the aggregates have gathered but keeps the compiled list, ready for the next group
// of values.
void TQREvaluator::Reset() {
  if (!fifo_) return;
  for (const auto& element : fifo_->Elements()) element->Reset();
}

// The operator goes in before its operands, which gives the prefix order that evaluation expects:
// 1<2 becomes less, 1, 2. Neither side is searched for a further relational operator at this
// level; a nested comparison needs parentheses.
void TQREvaluator::EvalExpression(const std::string& text) {
  const auto found = FindOperator(text, TQROperatorLevel::Relational);
  if (!found) return EvalSimpleExpr(text);
  Put(std::make_unique<TQREvElementOperator>(found->Op));
  EvalSimpleExpr(text.substr(0, found->Position));
  EvalSimpleExpr(text.substr(found->Position + found->Length));
}

// Recursing on the rest groups a chain to the right, which is why the signs are exchanged after a
// minus. 10-3-2 compiles as 10-(3+2) and gives 5; without the exchange it would be 10-(3-2), which
// is 9.
void TQREvaluator::EvalSimpleExpr(const std::string& text) {
  const auto found = FindOperator(text, TQROperatorLevel::Additive);
  if (!found) return EvalTerm(text);
  Put(std::make_unique<TQREvElementOperator>(found->Op));
  EvalTerm(text.substr(0, found->Position));
  std::string rest = text.substr(found->Position + found->Length);
  // a-b-c is a-(b+c): the right side is compiled with its signs exchanged.
  if (found->Op == opMinus) rest = ExchangeTopLevel(std::move(rest), '+', '-');
  EvalSimpleExpr(rest);
}

// Division needs the same care as subtraction: 24/4/2 compiles as 24/(4*2), giving 3, and 24/4*2
// as 24/(4/2), giving 12.
void TQREvaluator::EvalTerm(const std::string& text) {
  const auto found = FindOperator(text, TQROperatorLevel::Multiplicative);
  if (!found) return EvalFactor(text);
  Put(std::make_unique<TQREvElementOperator>(found->Op));
  EvalFactor(text.substr(0, found->Position));
  std::string rest = text.substr(found->Position + found->Length);
  // a/b/c is a/(b*c), in the same way.
  if (found->Op == opDiv) rest = ExchangeTopLevel(std::move(rest), '*', '/');
  EvalTerm(rest);
}

void TQREvaluator::EvalFactor(const std::string& untrimmed) {
  const std::string text = TrimBlanks(untrimmed);
  // Must come before the letter test, which would otherwise take "not" for the start of a function
  // or field name.
  if (StartsWithNot(text)) return EvalNegatedFactor(text.substr(3));
  if (text.empty()) return PutError();
  const char first = text.front();
  const char last = text.back();
  // A lone quote is both the first and the last character, so without the length test it would
  // pass as a closed string.
  const bool enclosed = text.size() >= 2;
  const std::string inner = enclosed ? text.substr(1, text.size() - 2) : std::string();
  if (first == '(') return enclosed && last == ')' ? Nested(&TQREvaluator::EvalExpression, inner) : PutError();
  if (first == '-') return EvalNegatedFactor(text.substr(1));
  // A leading plus adds no element, but it counts as a nesting level because it recurses.
  if (first == '+') return Nested(&TQREvaluator::EvalFactor, text.substr(1));
  if (IsDigit(first)) return EvalConstant(text);
  if (first == '\'') return enclosed && last == '\'' ? Put(std::make_unique<TQREvElementString>(inner)) : PutError();
  if (first == '[') return enclosed && last == ']' ? EvalDataField(inner) : PutError();
  if (IsLetter(first)) return EvalFunction(text);
  PutError();
}

// Parentheses, signs, "not" and function arguments all recurse through here, so depth_ bounds the
// stack used for them. An exception skips the decrement, which does no harm because Prepare sets
// depth_ back to 0.
void TQREvaluator::Nested(void (TQREvaluator::*compile)(const std::string&), const std::string& text) {
  if (++depth_ > kMaxNestingDepth) {
    tooDeep_ = true;
    PutError();
  } else {
    (this->*compile)(text);
  }
  --depth_;
}

// The negation element takes the next complete operand from the list, so it has to be put before
// the factor is compiled.
void TQREvaluator::EvalNegatedFactor(const std::string& text) {
  Put(std::make_unique<TQREvElementNegation>());
  Nested(&TQREvaluator::EvalFactor, text);
}

// EvalFactor has seen a leading digit, so digits alone make an integer and any further permitted
// character makes a double. "12" gives an integer, "12.5" a double, and "12x" an error element.
void TQREvaluator::EvalConstant(const std::string& text) {
  const auto digitsEnd = std::find_if_not(text.begin(), text.end(), IsDigit);
  if (!std::all_of(digitsEnd, text.end(), IsFloatCharacter)) return PutError();
  if (digitsEnd == text.end()) {
    Put(std::make_unique<TQREvElementConstant>(EvInteger(StrToInt(text))));
    return;
  }
  std::string local = text;
  // Expressions write the decimal point as '.', whatever separator the format settings prescribe
  // for StrToFloat.
  std::replace(local.begin(), local.end(), '.', DecimalSeparator);
  const Extended value = StrToFloat(local);
  // Tested before the cast, because converting a value beyond the range of double is undefined.
  if (std::fabs(value) > std::numeric_limits<double>::max()) throw EOverflow("Floating point overflow");
  Put(std::make_unique<TQREvElementConstant>(EvDouble(static_cast<double>(value))));
}

// A bare name is tried as a function first and as a field second, so a field that shares a
// function's name can be reached only in square brackets.
void TQREvaluator::EvalFunction(const std::string& text) {
  const auto open = text.find('(');
  const bool hasArguments = open != std::string::npos;
  if (hasArguments && text.back() != ')') return PutError();
  const std::string name = UpperCase(hasArguments ? text.substr(0, open) : text);
  if (FunctionLibrary && FunctionLibrary->IndexOf(name) >= 0) {
    // Leaves out the name and both parentheses: in "COPY(a,1)" `open` is 4 and the size 9, so
    // three characters from offset 5 give "a,1".
    return EvalFunctionExpr(name, hasArguments ? text.substr(open + 1, text.size() - open - 2) : std::string());
  }
  // With parentheses an unknown name is an error and is not looked up as a field.
  if (hasArguments) return PutError();
  EvalDataField(name);
}

// The end marker is needed even when there are no arguments, since evaluation reads operands until
// it meets one. F(1,2)+3 becomes plus, F, 1, 2, end, 3; without the marker the 3 would be taken as
// a third argument of F.
void TQREvaluator::EvalFunctionExpr(const std::string& name, const std::string& arguments) {
  Put(FunctionLibrary->GetFunction(name));
  for (const std::string& argument : SplitArguments(arguments, ArgSeparator))
    Nested(&TQREvaluator::EvalExpression, argument);
  Put(std::make_unique<TQREvElementArgumentEnd>());
}

// The search uses DataSets as it stands during Prepare, so a later change to that list takes
// effect only after preparing again.
void TQREvaluator::EvalDataField(const std::string& name) { Put(NewDataFieldElement(DataSets, name)); }
