#pragma once
// Field lists as properties hold them: names separated by ";".
#include <string>
#include <vector>

namespace folian::db {

// The trimmed, non-empty names of a ";" list.
std::vector<std::string> SplitFieldList(const std::string& list);
std::string JoinFieldList(const std::vector<std::string>& names);

}  // namespace folian::db
