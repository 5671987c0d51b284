/*
 * Turns a listed file name into an existing path by asking the probe about the full name first and
 * then about its bare name in each fallback folder, the given folder before the program's.
 */
#include "designer/files/data_module_path.h"

#include <vector>

#include "platform/rtl/files.h"

std::string FindDataModuleFile(const std::string& folder, const std::string& fileName, const TFileProbe& isFile) {
  if (fileName.empty()) return {};
  const std::string expanded = ExpandFileName(fileName);
  if (isFile(expanded)) return expanded;
  const std::string bareName = ExtractFileName(fileName);
  if (bareName.empty()) return {};
  std::vector<std::string> folders;
  // An empty folder means none, not the file system's root.
  if (!folder.empty()) folders.push_back(IncludeTrailingPathDelimiter(ExpandFileName(folder)));
  folders.push_back(ExePath());
  // The path is made by plain concatenation, so each entry in `folders` has to end with a path
  // delimiter already.
  for (const std::string& candidate : folders)
    if (isFile(candidate + bareName)) return candidate + bareName;
  return {};
}
