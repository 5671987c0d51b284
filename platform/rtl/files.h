#pragma once
// File-name helpers that accept both "/" and "\" as folder separators (old
// report files hold Windows paths), file queries, the program's own path and
// its command line.
#include <optional>
#include <string>
#include <string_view>

#include "platform/rtl/types.h"

constexpr char PathDelim = '/';

bool IsPathDelimiter(char c);
// From the last '.' after the last separator ("" when none), dot included.
std::string ExtractFileExt(std::string_view fileName);
// After the last separator.
std::string ExtractFileName(std::string_view fileName);
// Up to and including the last separator.
std::string ExtractFilePath(std::string_view fileName);
// ExtractFilePath without its final separator (kept for a root "/").
std::string ExtractFileDir(std::string_view fileName);
// `extension` includes its dot; "" removes the extension.
std::string ChangeFileExt(std::string_view fileName, std::string_view extension);
// An absolute, normalised name ("." and ".." resolved, "\" read as "/")
// relative to the current folder; the file need not exist.
std::string ExpandFileName(std::string_view fileName);
// Whether two names name the same file: their canonical forms (links and
// "." / ".." resolved as far as the files exist) are equal, or both files
// exist and are one file, which is how a file system that ignores case
// sees "A.ftx" and "a.ftx". Case counts everywhere else. An empty name
// names no file.
bool SameFileName(const std::string& a, const std::string& b);
std::string IncludeTrailingPathDelimiter(std::string_view path);
std::string ExcludeTrailingPathDelimiter(std::string_view path);

// A regular file (or a link to one) / a folder.
bool FileExists(const std::string& fileName);
bool DirectoryExists(const std::string& path);
// False when the file could not be removed / renamed.
bool DeleteFile(const std::string& fileName);
bool RenameFile(const std::string& oldName, const std::string& newName);
// Last modification as local TDateTime; nullopt when the file is missing.
std::optional<TDateTime> FileAge(const std::string& fileName);
// Size in bytes, -1 when the file is missing.
Int64 FileSize(const std::string& fileName);
std::string GetCurrentDir();
// The mode a newly saved file gets: 0666 less the user's umask.
unsigned NewFileMode();

// The running program's file (from /proc/self/exe) and its folder with a
// trailing separator.
std::string ExeName();
std::string ExePath();

// Call once from main. ParamStr(0) is ExeName(); ParamStr outside
// 0 .. ParamCount() gives "".
void InitParams(int argc, const char* const* argv);
int ParamCount();
std::string ParamStr(int index);
