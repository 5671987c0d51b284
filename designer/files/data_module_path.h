#pragma once
// Where the file a report lists for a datamodule is looked for. The name
// comes from the report file and is untrusted; it is only ever looked up,
// and what is found is opened as a regular file (LoadRegularFile).
#include <functional>
#include <string>

// Whether a path names a file; FileExists on the real file system.
using TFileProbe = std::function<bool(const std::string& path)>;

// The name itself made absolute when `isFile` says it exists; else its bare
// name (the part after the last folder separator) in `folder` (none when
// empty) and then in the program's folder. Empty when none exists.
std::string FindDataModuleFile(const std::string& folder, const std::string& fileName, const TFileProbe& isFile);
