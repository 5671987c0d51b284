#pragma once
// What the operators and the sign change do with the kinds of their operands.
#include "engine/expressions/ev_elements.h"
#include "engine/expressions/ev_result.h"

// `left` becomes `left op right`. Operand kinds are first brought together:
// equal kinds stay, an integer beside a double becomes a double, any other
// mix is an error.
void ApplyOperator(TQREvOperator op, TQREvResult& left, const TQREvResult& right);

// Numbers change sign, Booleans are inverted, strings and errors give rkError.
void Negate(TQREvResult& value);
