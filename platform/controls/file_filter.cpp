/*
 * Turns a filter string into a list of descriptions with patterns, picks an extension from the
 * chosen entry and appends it to a file name that has none. The three functions are pure string
 * work, meant to be used in that order.
 */
#include "platform/controls/file_filter.h"

namespace {

// Keeps empty parts and returns at least one, so "a|" gives "a" and "". The pairing by position
// below depends on that.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::string Trim(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(' ');
  return std::string(s.substr(first, last - first + 1));
}

}  // namespace

std::vector<TFileFilter> ParseFileFilter(std::string_view filter) {
  std::vector<TFileFilter> filters;
  if (filter.empty()) return filters;
  const std::vector<std::string> parts = Split(filter, '|');
  for (std::size_t i = 0; i < parts.size(); i += 2) {
    TFileFilter entry{parts[i], {}};
    // False only for a last description with an odd count of parts, whose pattern list then stays
    // empty.
    if (i + 1 < parts.size())
      for (const std::string& pattern : Split(parts[i + 1], ';'))
        if (std::string p = Trim(pattern); !p.empty()) entry.patterns.push_back(std::move(p));
    filters.push_back(std::move(entry));
  }
  return filters;
}

std::string DefaultExtensionFor(const std::vector<TFileFilter>& filters, Integer filterIndex,
                                const std::string& defaultExt) {
  if (defaultExt.empty()) return {};
  if (filterIndex >= 1 && filterIndex <= static_cast<Integer>(filters.size())) {
    const auto& patterns = filters[static_cast<std::size_t>(filterIndex - 1)].patterns;
    if (!patterns.empty()) {
      const std::string& first = patterns.front();
      // "*.txt" yields "txt", while "*.*", "*.tar.gz" and a bare "*." fall back to the default.
      if (first.size() > 2 && first.compare(0, 2, "*.") == 0 &&
          first.find_first_of("*?.", 2) == std::string::npos)
        return first.substr(2);
    }
  }
  return defaultExt;
}

std::string AddDefaultExtension(const std::string& fileName, const std::string& extension) {
  if (extension.empty() || fileName.empty()) return fileName;
  const std::size_t slash = fileName.find_last_of('/');
  // The search for a dot starts after the last slash, so "/a.b/c" still gets an extension.
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  if (fileName.find('.', nameStart) != std::string::npos) return fileName;
  return fileName + "." + extension;
}
