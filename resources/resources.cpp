/*
 * Looks up compiled-in files in one table, kEntries, which both functions walk until they reach an
 * entry whose path is null. The views they return point straight at the table's own bytes and path
 * strings, so nothing is copied.
 */
#include "resources/resources.h"

#include <algorithm>
#include <cctype>

namespace resources {
namespace detail {
extern const Entry kEntries[];
}

namespace {
bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower needs a value in the range of unsigned char, so a negative char is converted
           // first.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

std::optional<std::string_view> Find(std::string_view path) {
  for (const detail::Entry* e = detail::kEntries; e->path; ++e)
    if (SameText(e->path, path))
      return std::string_view(reinterpret_cast<const char*>(e->data), e->size);
  return std::nullopt;
}

std::vector<std::string_view> Paths() {
  std::vector<std::string_view> paths;
  for (const detail::Entry* e = detail::kEntries; e->path; ++e) paths.push_back(e->path);
  return paths;
}

}  // namespace resources
