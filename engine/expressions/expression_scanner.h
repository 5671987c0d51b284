#pragma once
// Text scanning for the expression parser. Every search looks only at
// characters at parenthesis depth 0 outside quotes, where a quote character
// switches between inside and outside quotes.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/expressions/ev_elements.h"

enum class TQROperatorLevel { Relational, Additive, Multiplicative };

struct TQRFoundOperator {
  std::size_t Position = 0;  // 0-based offset of the operator text
  std::size_t Length = 0;
  TQREvOperator Op = opPlus;
};

// The first operator of `level` in `text`. Operators are seen from the second
// character up to, but not including, the last one; "or" and "and" only
// after a blank and followed by one.
std::optional<TQRFoundOperator> FindOperator(const std::string& text, TQROperatorLevel level);

// `text` with every `a` and `b` at the top level exchanged for each other.
std::string ExchangeTopLevel(std::string text, char a, char b);

// The arguments of a call, split at every top-level `separator` except one
// in the last character; an empty text has no arguments.
std::vector<std::string> SplitArguments(const std::string& text, char separator);
