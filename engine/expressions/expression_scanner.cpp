/*
 * Finds the places where an expression text can be cut: the first operator of one level, or the
 * separators between arguments. One scanner walks the text, tracks quotes and parentheses and
 * hands top-level indexes to a visitor; the three public functions differ in that visitor and in
 * how far they let the scan run. No state is kept between calls.
 */
#include "engine/expressions/expression_scanner.h"

#include <cctype>

namespace {

// Calls visit(i) for every index below `end` whose character stands at the
// top level; stops early when visit returns true.
template <typename Visit>
void ScanTopLevel(const std::string& text, std::size_t end, Visit visit) {
  bool inQuotes = false;
  int depth = 0;
  for (std::size_t i = 0; i < end; ++i) {
    const char c = text[i];
    if (c == '\'') {
      inQuotes = !inQuotes;
      continue;
    }
    if (inQuotes) continue;
    if (c == '(') ++depth;
    if (c == ')') --depth;
    // A closing parenthesis that brings the depth back to 0 is visited, its opening one is not. An
    // unmatched ")" leaves the depth at -1, which hides what follows until a "(" raises it again.
    if (depth == 0 && visit(i)) return;
  }
}

// True when `word` (lower case, ending with a blank) stands at `at`.
bool WordAt(const std::string& text, std::size_t at, const char* word) {
  for (std::size_t k = 0; word[k] != '\0'; ++k) {
    if (at + k >= text.size()) return false;
    if (std::tolower(static_cast<unsigned char>(text[at + k])) != word[k]) return false;
  }
  return true;
}

std::optional<TQRFoundOperator> RelationalAt(const std::string& text, std::size_t i) {
  // Reading one past `i` stays in range because FindOperator ends its scan before the last
  // character. The two-character operators are tested first: "a<=b" gives position 1 and length 2,
  // not "<" with "=b" as its right side.
  const char next = text[i + 1];
  switch (text[i]) {
    case '<':
      if (next == '>') return TQRFoundOperator{i, 2, opUnequal};
      if (next == '=') return TQRFoundOperator{i, 2, opLessOrEqual};
      return TQRFoundOperator{i, 1, opLess};
    case '>':
      if (next == '=') return TQRFoundOperator{i, 2, opGreaterOrEqual};
      return TQRFoundOperator{i, 1, opGreater};
    case '=': return TQRFoundOperator{i, 1, opEqual};
    default: return std::nullopt;
  }
}

std::optional<TQRFoundOperator> AdditiveAt(const std::string& text, std::size_t i) {
  switch (text[i]) {
    case '+': return TQRFoundOperator{i, 1, opPlus};
    case '-': return TQRFoundOperator{i, 1, opMinus};
    case ' ':
      // The match starts at the blank, but the reported position is the word itself: "a or b"
      // matches at 1 and gives position 2, length 2.
      if (WordAt(text, i + 1, "or ")) return TQRFoundOperator{i + 1, 2, opOr};
      return std::nullopt;
    default: return std::nullopt;
  }
}

std::optional<TQRFoundOperator> MultiplicativeAt(const std::string& text, std::size_t i) {
  switch (text[i]) {
    case '*': return TQRFoundOperator{i, 1, opMul};
    case '/': return TQRFoundOperator{i, 1, opDiv};
    case ' ':
      if (WordAt(text, i + 1, "and ")) return TQRFoundOperator{i + 1, 3, opAnd};
      return std::nullopt;
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<TQRFoundOperator> FindOperator(const std::string& text, TQROperatorLevel level) {
  std::optional<TQRFoundOperator> found;
  // Keeps size() - 1 below from wrapping around on an empty text.
  if (text.size() < 2) return found;
  ScanTopLevel(text, text.size() - 1, [&](std::size_t i) {
    // A sign in front belongs to the operand: in "-a+b" the operator found is the "+" at 2.
    if (i == 0) return false;
    switch (level) {
      case TQROperatorLevel::Relational: found = RelationalAt(text, i); break;
      case TQROperatorLevel::Additive: found = AdditiveAt(text, i); break;
      case TQROperatorLevel::Multiplicative: found = MultiplicativeAt(text, i); break;
    }
    return found.has_value();
  });
  return found;
}

std::string ExchangeTopLevel(std::string text, char a, char b) {
  ScanTopLevel(text, text.size(), [&](std::size_t i) {
    if (text[i] == a) {
      text[i] = b;
    } else if (text[i] == b) {
      text[i] = a;
    }
    return false;
  });
  return text;
}

std::vector<std::string> SplitArguments(const std::string& text, char separator) {
  std::vector<std::string> arguments;
  if (text.empty()) return arguments;
  std::size_t start = 0;
  // For "a,(b,c),d" the cuts fall at 1 and 7, giving "a", "(b,c)" and "d"; "a,,b" yields an empty
  // middle argument.
  ScanTopLevel(text, text.size() - 1, [&](std::size_t i) {
    if (text[i] == separator) {
      arguments.push_back(text.substr(start, i - start));
      start = i + 1;
    }
    return false;
  });
  arguments.push_back(text.substr(start));
  return arguments;
}
