// Where a report's datamodule paths are looked for, on a fake file system:
// the input is the folder, the listed file name and the paths that exist,
// separated by zero bytes ("@exe/" and "@cwd/" stand for the program's and
// the current folder). The lookup may only ask about the listed name made
// absolute and about its bare name in the folder and in the program's
// folder, in that order, and must give the first of those that exists.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "designer/files/data_module_path.h"
#include "platform/rtl/files.h"

namespace {

std::vector<std::string> Fields(const uint8_t* data, size_t size) {
  std::vector<std::string> fields(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0)
      fields.emplace_back();
    else
      fields.back() += static_cast<char>(data[i]);
  }
  return fields;
}

std::string Placed(const std::string& path) {
  for (const auto& [stand, folder] : {std::pair<std::string_view, std::string>{"@exe/", ExePath()},
                                      {"@cwd/", IncludeTrailingPathDelimiter(GetCurrentDir())}})
    if (path.rfind(stand, 0) == 0) return folder + path.substr(stand.size());
  return path;
}

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> fields = Fields(data, size);
  fields.resize(std::max<size_t>(fields.size(), 2));
  const std::string& folder = fields[0];
  const std::string& fileName = fields[1];
  std::set<std::string> existing;
  for (size_t i = 2; i < fields.size(); ++i) existing.insert(Placed(fields[i]));

  std::vector<std::string> asked;
  const std::string found = FindDataModuleFile(folder, fileName, [&](const std::string& path) {
    asked.push_back(path);
    return existing.count(path) != 0;
  });

  std::vector<std::string> allowed;
  if (!fileName.empty()) {
    allowed.push_back(ExpandFileName(fileName));
    const std::string bareName = ExtractFileName(fileName);
    if (!bareName.empty()) {
      if (!folder.empty()) allowed.push_back(IncludeTrailingPathDelimiter(ExpandFileName(folder)) + bareName);
      allowed.push_back(ExePath() + bareName);
    }
  }
  Require(asked.size() <= allowed.size());
  for (size_t i = 0; i < asked.size(); ++i) Require(asked[i] == allowed[i]);
  for (size_t i = 0; i + 1 < asked.size(); ++i) Require(existing.count(asked[i]) == 0);
  Require(found.empty() ? asked.size() == allowed.size() : found == asked.back() && existing.count(found) != 0);
  return 0;
}
