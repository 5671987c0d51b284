/*
 * Creates uniquely named files and ties their removal to an object's lifetime. TryCreateUniqueFile
 * does the actual creation; CreateUniqueFile turns its failure into an exception, and
 * CreateTempFile and TTempFile build on that, closing the descriptor at once and keeping just the
 * name. In TTempFile a non-empty name means the object owns the file.
 */
#include "platform/rtl/temp_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"

std::string TempDirectory() {
  const char* dir = std::getenv("TMPDIR");
  // An unset, empty or non-folder TMPDIR falls through to the fixed path.
  if (dir && *dir && DirectoryExists(dir)) return ExcludeTrailingPathDelimiter(dir);
  return "/tmp";
}

namespace {

std::string Pattern(const std::string& folder, const std::string& prefix, const std::string& extension) {
  return IncludeTrailingPathDelimiter(folder.empty() ? TempDirectory() : folder) + prefix + "XXXXXX" + extension;
}

}  // namespace

int TryCreateUniqueFile(const std::string& folder, const std::string& prefix, const std::string& extension,
                        std::string& fileName) {
  std::string pattern = Pattern(folder, prefix, extension);
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // mkostemps overwrites the six X characters in place, hence the writable, zero-terminated copy.
  // It needs the suffix length to find them in front of the extension.
  int fd = ::mkostemps(name.data(), static_cast<int>(extension.size()), O_CLOEXEC);
  if (fd < 0) return -1;
  // mkstemp already uses 0600; say so explicitly whatever the C library does.
  ::fchmod(fd, S_IRUSR | S_IWUSR);
  fileName = name.data();
  return fd;
}

int CreateUniqueFile(const std::string& folder, const std::string& prefix, const std::string& extension,
                     std::string& fileName) {
  int fd = TryCreateUniqueFile(folder, prefix, extension, fileName);
  if (fd < 0)
    throw EFCreateError("Cannot create file " + Pattern(folder, prefix, extension) + ". " + std::strerror(errno));
  return fd;
}

std::string CreateTempFile(const std::string& prefix, const std::string& extension) {
  std::string fileName;
  ::close(CreateUniqueFile("", prefix, extension, fileName));
  return fileName;
}

TTempFile::TTempFile(const std::string& prefix, const std::string& extension, const std::string& folder) {
  ::close(CreateUniqueFile(folder, prefix, extension, fileName_));
}

TTempFile::~TTempFile() { Remove(); }

// Emptying the source's name leaves a single owner, so the file isn't unlinked twice.
TTempFile::TTempFile(TTempFile&& other) noexcept : fileName_(std::exchange(other.fileName_, {})) {}

TTempFile& TTempFile::operator=(TTempFile&& other) noexcept {
  if (this != &other) {
    // The file owned so far is deleted before the other's name is taken over.
    Remove();
    fileName_ = std::exchange(other.fileName_, {});
  }
  return *this;
}

void TTempFile::Remove() noexcept {
  if (!fileName_.empty()) ::unlink(fileName_.c_str());
  fileName_.clear();
}
