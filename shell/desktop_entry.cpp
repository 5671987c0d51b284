/*
 * Builds and edits the desktop's file texts purely in memory, strings in and strings out. Both the
 * merge and the MIME type reader go through Lines and KeyOf, so blanks around a key do not matter
 * when it is compared.
 */
#include "shell/desktop_entry.h"

#include <algorithm>
#include <sstream>

#include "platform/rtl/exceptions.h"

namespace {

constexpr const char* kDefaultsSection = "[Default Applications]";

// The cast keeps bytes from 0x80 up, as in UTF-8 names, from turning negative and passing as
// control characters.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool IsSectionHeader(const std::string& line) { return !line.empty() && line.front() == '['; }
bool IsBlank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

// The key of a "key=value" line, without surrounding blanks.
std::string KeyOf(const std::string& line) {
  const auto equals = line.find('=');
  if (equals == std::string::npos) return "";
  std::string key = line.substr(0, equals);
  // With nothing but blanks the search gives npos, and npos + 1 wraps to 0, so the whole key is
  // erased.
  key.erase(key.find_last_not_of(" \t") + 1);
  key.erase(0, key.find_first_not_of(" \t"));
  return key;
}

}  // namespace

std::string DesktopExecValue(const std::string& program) {
  if (std::any_of(program.begin(), program.end(), IsControl))
    throw EConvertError("The program path cannot be used to open files: it holds control characters");
  // Quoting rule first, then the string escaping of the value, which
  // doubles every backslash the quoting made.
  std::string quoted = "\"";
  // The path /opt/a$b becomes "/opt/a\$b" here and "/opt/a\\$b" after the second loop; a single
  // backslash in the path ends up as four.
  for (const char c : program) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  std::string value;
  for (const char c : quoted) {
    if (c == '\\') value += '\\';
    // A bare % would start a field code, as in the %f added below.
    if (c == '%') value += '%';
    value += c;
  }
  return value + " %f";
}

std::string MergeDefaultApplications(const std::string& text,
                                     const std::vector<std::pair<std::string, std::string>>& defaults) {
  std::vector<std::string> lines = Lines(text);
  const std::size_t section = std::find(lines.begin(), lines.end(), kDefaultsSection) - lines.begin();
  // The index equals the old line count, so after this it names the header just added.
  if (section == lines.size()) lines.push_back(kDefaultsSection);
  for (const auto& [mimeType, desktopFile] : defaults) {
    const std::string entry = mimeType + "=" + desktopFile;
    // The search stops at the type's entry, the next section header or the end of the text, so the
    // same key in another section is not touched.
    std::size_t line = section + 1;
    while (line < lines.size() && !IsSectionHeader(lines[line]) && KeyOf(lines[line]) != mimeType) ++line;
    if (line < lines.size() && !IsSectionHeader(lines[line])) {
      lines[line] = entry;
      continue;
    }
    // At the section's end, before the blank lines that part it from the next.
    while (line > section + 1 && IsBlank(lines[line - 1])) --line;
    // Later additions land behind earlier ones, which keeps the order of defaults.
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(line), entry);
  }
  std::string merged;
  // A text without a final newline gains one here.
  for (const std::string& line : lines) merged += line + "\n";
  return merged;
}

std::vector<std::string> DesktopMimeTypes(const std::string& desktopFile) {
  std::vector<std::string> types;
  for (const std::string& line : Lines(desktopFile)) {
    if (KeyOf(line) != "MimeType") continue;
    std::istringstream list(line.substr(line.find('=') + 1));
    for (std::string type; std::getline(list, type, ';');)
      if (!type.empty()) types.push_back(type);
  }
  return types;
}
