/*
 * Opens the named file without waiting, judges the opened handle rather than the name, then copies
 * the bytes chunk by chunk into the caller's stream. The checks on the handle all come before the
 * stream is cleared, so a file they refuse leaves the old contents in place.
 */
#include "platform/rtl/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/rtl/exceptions.h"

namespace {

// The constructor that adopts a descriptor is protected in TFileStream, so a descendant is needed
// to reach it.
class TOpenedFile : public TFileStream {
 public:
  TOpenedFile(const std::string& fileName, int handle) : TFileStream(fileName, handle, AdoptHandle{}) {}
};

[[noreturn]] void Refuse(const std::string& fileName, const std::string& reason) {
  throw EFOpenError("Cannot open file " + fileName + ". " + reason);
}

std::string MegabytesOf(Int64 bytes) { return std::to_string(bytes / (1024 * 1024)) + " MB"; }

}  // namespace

void LoadRegularFile(const std::string& fileName, Int64 limit, TMemoryStream& target) {
  if (fileName.empty()) throw EFOpenError("Cannot open file: no file name given");
  // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes.
  const int handle = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (handle < 0) Refuse(fileName, std::strerror(errno));
  // From here the destructor closes the handle, so every Refuse below can throw without leaking
  // it.
  TOpenedFile file(fileName, handle);
  struct stat info {};
  if (::fstat(handle, &info) != 0) Refuse(fileName, std::strerror(errno));
  if (S_ISDIR(info.st_mode)) Refuse(fileName, "It is a folder");
  if (!S_ISREG(info.st_mode)) Refuse(fileName, "It is not a regular file");
  const std::string tooLarge = "It is larger than " + MegabytesOf(limit);
  if (info.st_size > limit) Refuse(fileName, tooLarge);
  const int flags = ::fcntl(handle, F_GETFL);
  if (flags < 0 || ::fcntl(handle, F_SETFL, flags & ~O_NONBLOCK) != 0) Refuse(fileName, std::strerror(errno));

  target.Clear();
  constexpr Int64 kChunk = 64 * 1024;
  std::vector<Byte> chunk(kChunk);
  for (;;) {
    const Int64 got = file.Read(chunk.data(), kChunk);
    if (got <= 0) break;
    // Tested before the chunk is appended, so the target never exceeds the limit: with 100000, a
    // first chunk of 65536 passes and a second one is refused.
    if (target.Size() + got > limit) Refuse(fileName, tooLarge);
    target.WriteBuffer(chunk.data(), got);
  }
  target.SetPosition(0);
}
