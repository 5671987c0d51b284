/*
 * Writes new contents to a temporary file beside the target and swaps it in with one rename.
 * Prepare finds the real target and creates the temporary file before the stream base is built;
 * the caller then writes through the inherited stream, and Commit sets the mode, flushes, closes
 * and renames, in that order. A flag, set when Commit succeeds or gives up, tells the destructor
 * whether a temporary file is left to remove.
 */
#include "platform/rtl/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "platform/rtl/temp_file.h"

namespace {

// Hidden, so a folder listing does not show a half-written file.
constexpr const char* kTempPrefix = ".FOL";
constexpr const char* kTempExtension = ".tmp";

// The file a name finally stands for: a link is followed.
std::string ResolveTarget(const std::string& fileName) {
  // A rename replaces a link itself, not the file behind it, so the path behind the link is
  // needed.
  std::error_code error;
  if (std::filesystem::is_symlink(fileName, error)) {
    std::filesystem::path resolved = std::filesystem::canonical(fileName, error);
    if (!error) return resolved.string();
  }
  return fileName;
}

// The rename changes the folder, so it may not survive a power failure until the folder is synced
// too.
void SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // best effort: the rename itself has succeeded
  ::close(fd);
}

std::string FolderOf(const std::string& target) {
  std::string folder = ExtractFileDir(target);
  // A bare name such as notes.txt has no folder part, and an empty path cannot be opened.
  return folder.empty() ? "." : folder;
}

}  // namespace

struct TAtomicFileStream::Prepared {
  std::string target;
  std::string temp;
  int fd;
};

TAtomicFileStream::Prepared TAtomicFileStream::Prepare(const std::string& fileName) {
  Prepared p{ResolveTarget(fileName), {}, -1};
  p.fd = TryCreateUniqueFile(FolderOf(p.target), kTempPrefix, kTempExtension, p.temp);
  if (p.fd < 0) throw EFCreateError("Cannot create file " + fileName + ". " + std::strerror(errno));
  return p;
}

TAtomicFileStream::TAtomicFileStream(const std::string& fileName) : TAtomicFileStream(Prepare(fileName)) {}

TAtomicFileStream::TAtomicFileStream(Prepared prepared)
    : TFileStream(std::move(prepared.temp), prepared.fd, AdoptHandle{}), targetName_(std::move(prepared.target)) {}

TAtomicFileStream::~TAtomicFileStream() {
  if (!finished_) ::unlink(FileName().c_str());
}

void TAtomicFileStream::Commit() {
  if (finished_) throw EWriteError("Cannot write " + targetName_ + ". The file is already complete");
  try {
    // st_mode also holds the file type; the mask keeps the permission bits, so 0100644 becomes
    // 0644.
    struct stat old {};
    // A replaced file keeps its permissions; a new one gets the usual ones.
    mode_t mode = ::stat(targetName_.c_str(), &old) == 0 ? old.st_mode & 07777 : static_cast<mode_t>(NewFileMode());
    ::fchmod(Handle(), mode);
    Flush();
    CloseHandle();
    if (std::rename(FileName().c_str(), targetName_.c_str()) != 0)
      throw EWriteError("Cannot write " + targetName_ + ". " + std::strerror(errno));
  } catch (...) {
    // Keeps the destructor from removing the same name a second time.
    finished_ = true;
    ::unlink(FileName().c_str());
    throw;
  }
  finished_ = true;
  SyncFolder(FolderOf(targetName_));
}

void WriteFileAtomically(const std::string& fileName, std::string_view bytes) {
  TAtomicFileStream file(fileName);
  file.WriteBuffer(bytes.data(), static_cast<Int64>(bytes.size()));
  file.Commit();
}
