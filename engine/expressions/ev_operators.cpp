/*
 * Computes the binary operators and the sign change on tagged values, writing the outcome over the
 * left operand. ApplyOperator first turns away errors and brings both operands to one kind, then
 * hands over to the comparison, logical or arithmetic helper. Those helpers rely on that: they
 * switch on the left kind alone and read the same field from both sides.
 */
#include "engine/expressions/ev_operators.h"

#include "engine/expressions/ev_numeric.h"

namespace {

// Changes only the kind; the old values stay in their fields but no longer count.
void SetError(TQREvResult& value) { value.Kind = rkError; }

void SetBoolean(TQREvResult& value, bool b) {
  value.Kind = rkBoolean;
  value.BoolValue = b;
}

void SetDouble(TQREvResult& value, double d) {
  value.Kind = rkDouble;
  value.DoubleValue = d;
}

template <typename T>
bool Ordered(TQREvOperator op, const T& a, const T& b) {
  // The default case stands for opGreaterOrEqual, so callers must pass one of the four ordering
  // operators.
  switch (op) {
    case opLess: return a < b;
    case opLessOrEqual: return a <= b;
    case opGreater: return a > b;
    default: return a >= b;
  }
}

// Strings compare by unsigned byte values (std::string's traits do so).
bool OrderedSameKind(TQREvOperator op, const TQREvResult& a, const TQREvResult& b) {
  // The default case is strings, because ApplyOperator has already refused Booleans and errors.
  switch (a.Kind) {
    case rkInteger: return Ordered(op, a.IntValue, b.IntValue);
    case rkDouble: return Ordered(op, a.DoubleValue, b.DoubleValue);
    default: return Ordered(op, a.StringValue, b.StringValue);
  }
}

// Doubles are compared exactly, without a tolerance, so 0.1+0.2 does not equal 0.3.
bool EqualSameKind(const TQREvResult& a, const TQREvResult& b) {
  switch (a.Kind) {
    case rkInteger: return a.IntValue == b.IntValue;
    case rkDouble: return a.DoubleValue == b.DoubleValue;
    case rkString: return a.StringValue == b.StringValue;
    default: return a.BoolValue == b.BoolValue;
  }
}

// In both numeric branches the default case is division. Dividing integers gives a double even
// when the quotient is whole: 7/2 is 3.5 and 6/2 is 3.0.
void Arithmetic(TQREvOperator op, TQREvResult& left, const TQREvResult& right) {
  if (left.Kind == rkInteger) {
    switch (op) {
      case opPlus: left.IntValue = WrappingAdd(left.IntValue, right.IntValue); return;
      case opMinus: left.IntValue = WrappingSubtract(left.IntValue, right.IntValue); return;
      case opMul: left.IntValue = WrappingMultiply(left.IntValue, right.IntValue); return;
      default:
        // A zero divisor becomes an error value instead of an infinity or a trap.
        if (right.IntValue == 0) return SetError(left);
        return SetDouble(left, static_cast<double>(left.IntValue) / static_cast<double>(right.IntValue));
    }
  }
  if (left.Kind == rkDouble) {
    switch (op) {
      case opPlus: left.DoubleValue += right.DoubleValue; return;
      case opMinus: left.DoubleValue -= right.DoubleValue; return;
      case opMul: left.DoubleValue *= right.DoubleValue; return;
      default:
        if (right.DoubleValue == 0.0) return SetError(left);
        left.DoubleValue /= right.DoubleValue;
        return;
    }
  }
  if (left.Kind == rkString && op == opPlus) {
    // Joining 200 and 100 bytes of ASCII text keeps the first 255, so the result obeys the same
    // limit as EvString.
    left.StringValue = CutToResultLength(left.StringValue + right.StringValue);
    return;
  }
  SetError(left);
}

// Integers combine bit by bit: 6 and 3 is 2, 6 or 3 is 7. Doubles and strings have no logical form
// and give an error, and so does an integer paired with a double, since it has been widened by
// then.
void Logical(TQREvOperator op, TQREvResult& left, const TQREvResult& right) {
  const bool isOr = op == opOr;
  if (left.Kind == rkInteger) {
    left.IntValue = isOr ? (left.IntValue | right.IntValue) : (left.IntValue & right.IntValue);
  } else if (left.Kind == rkBoolean) {
    left.BoolValue = isOr ? (left.BoolValue || right.BoolValue) : (left.BoolValue && right.BoolValue);
  } else {
    SetError(left);
  }
}

}  // namespace

void ApplyOperator(TQREvOperator op, TQREvResult& left, const TQREvResult& right) {
  // Tested before the kinds are compared, so that two errors, which are of equal kind, do not
  // reach the comparison helpers.
  if (left.Kind == rkError || right.Kind == rkError) return SetError(left);
  // Bring the kinds together; `other` is the right operand in left's kind.
  TQREvResult widened;
  const TQREvResult* other = &right;
  // The left operand is widened in place because it is overwritten anyway; the right one is const,
  // so its double goes into `widened`. For 1+2.5 the left becomes 1.0 and the sum is 3.5.
  if (left.Kind != right.Kind) {
    if (left.Kind == rkInteger && right.Kind == rkDouble) {
      SetDouble(left, static_cast<double>(left.IntValue));
    } else if (left.Kind == rkDouble && right.Kind == rkInteger) {
      widened = EvDouble(static_cast<double>(right.IntValue));
      other = &widened;
    } else {
      return SetError(left);
    }
  }
  switch (op) {
    case opLess:
    case opLessOrEqual:
    case opGreater:
    case opGreaterOrEqual:
      // Booleans can be tested for equality but have no order.
      if (left.Kind == rkBoolean) return SetError(left);
      return SetBoolean(left, OrderedSameKind(op, left, *other));
    case opEqual: return SetBoolean(left, EqualSameKind(left, *other));
    case opUnequal: return SetBoolean(left, !EqualSameKind(left, *other));
    case opOr:
    case opAnd: return Logical(op, left, *other);
    default: return Arithmetic(op, left, *other);
  }
}

// One routine serves both "-" and "not", so the operand's kind decides the effect: "not 5" gives
// -5, and a minus before a true value gives false.
void Negate(TQREvResult& value) {
  switch (value.Kind) {
    case rkInteger: value.IntValue = WrappingNegate(value.IntValue); return;
    case rkDouble: value.DoubleValue = -value.DoubleValue; return;
    case rkBoolean: value.BoolValue = !value.BoolValue; return;
    default: SetError(value);
  }
}
