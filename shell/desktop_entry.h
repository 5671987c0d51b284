#pragma once
// Texts of the desktop's file formats that the file associations write.
#include <string>
#include <utility>
#include <vector>

// The Exec value that opens one file with `program`: the path in double
// quotes with `"`, `` ` ``, `$` and `\` escaped inside them, `%` doubled,
// then the string escaping of the value, then " %f". Raises EConvertError
// for a path holding control characters, which no Exec line can carry.
std::string DesktopExecValue(const std::string& program);

// `text` (a mimeapps.list file, possibly empty) with each MIME type of
// `defaults` set to its desktop file under [Default Applications]: an
// entry of that type is replaced in place, a missing one is added at the
// end of the section, a missing section at the end of the file. Every
// other line stays as it was.
std::string MergeDefaultApplications(const std::string& text,
                                     const std::vector<std::pair<std::string, std::string>>& defaults);

// The MIME types of a desktop file's MimeType line ("a;b;"), none without
// one.
std::vector<std::string> DesktopMimeTypes(const std::string& desktopFile);
