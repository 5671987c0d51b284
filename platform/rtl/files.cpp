/*
 * Splits and rebuilds file names as plain text, asks the operating system about files, and keeps
 * the command line. The name helpers search for the last delimiter and never touch the disk;
 * ExpandFileName adds the current folder, and SameFileName builds on it before consulting the file
 * system. Queries report failure through their return value rather than errno. The argument list
 * is the shared state: InitParams fills it without a lock, so it has to run before other threads
 * read parameters.
 */
#include "platform/rtl/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/rtl/datetime.h"

namespace {

constexpr std::string_view kNameDelimiters = "/\\:";  // folders and a drive
// The dot is searched together with the separators, so whichever comes last decides: "a.b/c" stops
// at "/" and has no extension, while "a.tar.gz" yields ".gz".
constexpr std::string_view kExtDelimiters = "./\\:";

// Built on first use, so it is usable even during static initialisation.
std::vector<std::string>& Params() {
  static std::vector<std::string> params;
  return params;
}

}  // namespace

bool IsPathDelimiter(char c) { return c == '/' || c == '\\'; }

std::string ExtractFileExt(std::string_view fileName) {
  std::size_t i = fileName.find_last_of(kExtDelimiters);
  if (i == std::string_view::npos || fileName[i] != '.') return "";
  return std::string(fileName.substr(i));
}

std::string ExtractFileName(std::string_view fileName) {
  std::size_t i = fileName.find_last_of(kNameDelimiters);
  return std::string(i == std::string_view::npos ? fileName : fileName.substr(i + 1));
}

std::string ExtractFilePath(std::string_view fileName) {
  std::size_t i = fileName.find_last_of(kNameDelimiters);
  return i == std::string_view::npos ? "" : std::string(fileName.substr(0, i + 1));
}

std::string ExtractFileDir(std::string_view fileName) {
  std::size_t i = fileName.find_last_of(kNameDelimiters);
  if (i == std::string_view::npos) return "";
  // Keep the separator of a root ("/", "C:\").
  bool root = i == 0 || kNameDelimiters.find(fileName[i - 1]) != std::string_view::npos;
  // A final ":" is not a path delimiter and stays: "C:a" gives "C:", "/a/b" gives "/a", and "C:\a"
  // keeps its root "C:\".
  if (IsPathDelimiter(fileName[i]) && !root) return std::string(fileName.substr(0, i));
  return std::string(fileName.substr(0, i + 1));
}

std::string ChangeFileExt(std::string_view fileName, std::string_view extension) {
  std::size_t i = fileName.find_last_of(kExtDelimiters);
  // Without an extension the cut falls at the end, so the new one is simply appended.
  if (i == std::string_view::npos || fileName[i] != '.') i = fileName.size();
  return std::string(fileName.substr(0, i)) + std::string(extension);
}

std::string ExpandFileName(std::string_view fileName) {
  std::string name(fileName);
  for (char& c : name)
    if (c == '\\') c = '/';
  if (name.empty() || name[0] != '/') name = IncludeTrailingPathDelimiter(GetCurrentDir()) + name;
  std::vector<std::string> parts;
  std::size_t start = 0;
  // The last pass has end == size and moves start past it, which ends the loop. Empty parts from
  // doubled slashes are dropped, and ".." at the root is ignored: "/a/../../b" becomes "/b".
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    std::string part = name.substr(start, end - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string out;
  for (const std::string& part : parts) out += "/" + part;
  // A trailing slash in the input survives, and a name that collapses to nothing becomes "/".
  if (out.empty() || (name.size() > 1 && name.back() == '/')) out += '/';
  return out;
}

bool SameFileName(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  auto canonical = [](const std::string& name) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::weakly_canonical(ExpandFileName(name), error);
    // When links can't be resolved, the purely textual form is compared instead.
    return error ? std::filesystem::path(ExpandFileName(name)) : path;
  };
  const std::filesystem::path first = canonical(a), second = canonical(b);
  // Must come before equivalent(), which reports an error when neither file exists; two spellings
  // of a file not yet created still match here.
  if (first == second) return true;
  std::error_code error;
  return std::filesystem::equivalent(first, second, error) && !error;
}

std::string IncludeTrailingPathDelimiter(std::string_view path) {
  std::string out(path);
  if (out.empty() || !IsPathDelimiter(out.back())) out += PathDelim;
  return out;
}

std::string ExcludeTrailingPathDelimiter(std::string_view path) {
  std::string out(path);
  // Removes one delimiter at most and leaves a lone "/" intact.
  if (out.size() > 1 && IsPathDelimiter(out.back())) out.pop_back();
  return out;
}

bool FileExists(const std::string& fileName) {
  struct stat info {};
  // stat follows links, so a dangling link counts as missing.
  return ::stat(fileName.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool DirectoryExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool DeleteFile(const std::string& fileName) { return ::unlink(fileName.c_str()) == 0; }

bool RenameFile(const std::string& oldName, const std::string& newName) {
  // On POSIX an existing target file is replaced, and a move to another file system fails.
  return std::rename(oldName.c_str(), newName.c_str()) == 0;
}

std::optional<TDateTime> FileAge(const std::string& fileName) {
  struct stat info {};
  if (::stat(fileName.c_str(), &info) != 0) return std::nullopt;
  std::tm local{};
  localtime_r(&info.st_mtim.tv_sec, &local);
  // tm counts years from 1900 and months from 0. Seconds are capped at 59 because tm_sec can be 60
  // on a leap second; 123456789 ns becomes 123 ms.
  return EncodeDate(static_cast<Word>(local.tm_year + 1900), static_cast<Word>(local.tm_mon + 1),
                    static_cast<Word>(local.tm_mday)) +
         EncodeTime(static_cast<Word>(local.tm_hour), static_cast<Word>(local.tm_min),
                    static_cast<Word>(std::min(local.tm_sec, 59)), static_cast<Word>(info.st_mtim.tv_nsec / 1000000));
}

Int64 FileSize(const std::string& fileName) {
  struct stat info {};
  if (::stat(fileName.c_str(), &info) != 0) return -1;
  return static_cast<Int64>(info.st_size);
}

std::string GetCurrentDir() {
  std::vector<char> buffer(4096);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    // Only a too-small buffer is worth a retry; doubling from 4096 ends at 2 MiB, after which the
    // result is "".
    if (errno != ERANGE || buffer.size() > (1u << 20)) return "";
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

unsigned NewFileMode() {
  // Read without changing it: umask() would set it, and other threads see that.
  std::ifstream status("/proc/self/status");
  std::string line;
  // The mask is octal text: "0022" turns 0666 into 0644, which is also the fallback when the line
  // can't be found.
  while (std::getline(status, line))
    if (line.rfind("Umask:", 0) == 0) return 0666u & ~static_cast<unsigned>(std::stoul(line.substr(6), nullptr, 8));
  return 0644u;
}

std::string ExeName() {
  std::vector<char> buffer(4096);
  ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
  // readlink adds no terminator and cuts silently, so a completely filled buffer is treated as
  // truncated and the first command-line argument is used instead.
  if (n <= 0 || static_cast<std::size_t>(n) >= buffer.size()) return Params().empty() ? "" : Params()[0];
  return std::string(buffer.data(), static_cast<std::size_t>(n));
}

std::string ExePath() { return ExtractFilePath(ExeName()); }

void InitParams(int argc, const char* const* argv) {
  std::vector<std::string>& params = Params();
  params.clear();
  // A null entry becomes "" so that later parameters keep their index.
  for (int i = 0; i < argc; ++i) params.emplace_back(argv[i] ? argv[i] : "");
}

// The program name is not counted: argc 3 gives 2. The empty check keeps the count from being -1
// before InitParams.
int ParamCount() { return Params().empty() ? 0 : static_cast<int>(Params().size()) - 1; }

std::string ParamStr(int index) {
  if (index == 0) return ExeName();
  if (index < 0 || index > ParamCount()) return "";
  return Params()[static_cast<std::size_t>(index)];
}
