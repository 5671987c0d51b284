/*
 * Converts between a semicolon-separated property string and a vector of names.
 */
#include "platform/db/field_list.h"

#include "platform/rtl/string_utils.h"

namespace folian::db {

std::vector<std::string> SplitFieldList(const std::string& list) {
  std::vector<std::string> names;
  std::size_t start = 0;
  // Using <= allows one last, empty piece at the end of the string: "A; B;" gives "A", " B" and
  // "", which become A and B after trimming and skipping.
  while (start <= list.size()) {
    std::size_t end = list.find(';', start);
    if (end == std::string::npos) end = list.size();
    std::string name = Trim(list.substr(start, end - start));
    if (!name.empty()) names.push_back(std::move(name));
    start = end + 1;
  }
  return names;
}

std::string JoinFieldList(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& name : names) {
    if (!out.empty()) out += ';';
    out += name;
  }
  return out;
}

}  // namespace folian::db
