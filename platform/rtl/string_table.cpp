/*
 * Parses a table of numbered texts into a map and answers lookups by number from the copy held in
 * the program's resources. LoadStr goes through ProgramTable, which finds the resource and runs
 * ParseStringTable over it on first use. ParseStringTable cuts the input into lines, then hands
 * the number to ParseId and the text to DecodeText. A malformed line ends the whole parse with an
 * exception from Refuse, so a partly filled table is not returned.
 */
#include "platform/rtl/string_table.h"

#include <charconv>

#include "platform/rtl/exceptions.h"
#include "resources/resources.h"

namespace {

constexpr int kFirstId = 31000;
constexpr int kLastId = 36999;

[[noreturn]] void Refuse(int lineNumber, const std::string& why) {
  throw EParserError("String table, line " + std::to_string(lineNumber) + ": " + why);
}

std::string DecodeText(std::string_view text, int lineNumber) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      decoded += text[i];
      continue;
    }
    // A backslash at the very end yields '\0' here, which matches neither escape and is refused.
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (next == 'n')
      decoded += '\n';
    else if (next == '\\')
      decoded += '\\';
    else
      Refuse(lineNumber, "a backslash must be followed by n or another backslash");
    // Consumes the escaped character too, so two backslashes followed by n decode to a backslash
    // and an n, not to a line break.
    ++i;
  }
  return decoded;
}

int ParseId(std::string_view digits, int lineNumber) {
  int id = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  // from_chars stops at the first non-digit, so "31000x" is caught by the end check; a number too
  // large for int sets the error.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
    Refuse(lineNumber, "the line must start with a number and a tab");
  if (id < kFirstId || id > kLastId)
    Refuse(lineNumber, "id " + std::to_string(id) + " is outside " + std::to_string(kFirstId) +
                           ".." + std::to_string(kLastId));
  return id;
}

const std::map<int, std::string>& ProgramTable() {
  // A function-local static: parsed on first use, safely across threads.
  static const std::map<int, std::string> table = [] {
    // If loading throws, the static stays uninitialised and the next call tries again.
    const auto bytes = resources::Find("strings.txt");
    if (!bytes) throw EResNotFound("The program's string table is missing");
    return ParseStringTable(*bytes);
  }();
  return table;
}

}  // namespace

std::map<int, std::string> ParseStringTable(std::string_view table) {
  std::map<int, std::string> texts;
  int lineNumber = 0;
  while (!table.empty()) {
    const std::size_t end = table.find('\n');
    std::string_view line = table.substr(0, end);
    table.remove_prefix(end == std::string_view::npos ? table.size() : end + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;

    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) Refuse(lineNumber, "the line must start with a number and a tab");
    const int id = ParseId(line.substr(0, tab), lineNumber);
    const std::string_view encoded = line.substr(tab + 1);
    if (encoded.find('\t') != std::string_view::npos) Refuse(lineNumber, "a text may not hold a tab");
    std::string text = DecodeText(encoded, lineNumber);
    if (text.empty()) Refuse(lineNumber, "id " + std::to_string(id) + " has no text");

    // emplace leaves an existing entry alone, so repeating an id with the same text is accepted.
    const auto [it, added] = texts.emplace(id, text);
    if (!added && it->second != text)
      Refuse(lineNumber, "id " + std::to_string(id) + " is given two different texts");
  }
  return texts;
}

std::string LoadStr(int id) {
  const auto& table = ProgramTable();
  const auto it = table.find(id);
  return it == table.end() ? std::string() : it->second;
}
