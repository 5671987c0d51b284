/*
 * Implements the shared stream operations on top of the virtual Read, Write and Seek, and then the
 * memory, borrowed-bytes and file streams that supply them. Read and Write report a short count,
 * while ReadBuffer and WriteBuffer turn it into an exception. The two in-memory kinds track their
 * own position, but a file stream relies on the descriptor's offset. Whole-content loads and
 * copies go through the raising calls, so a short transfer is not taken for success.
 */
#include "platform/rtl/stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/rtl/atomic_file.h"
#include "platform/rtl/exceptions.h"

namespace {

// The position a Seek asks for, never before the start.
Int64 SeekTarget(Int64 position, Int64 size, Int64 offset, TSeekOrigin origin) {
  Int64 base = origin == soBeginning ? 0 : origin == soCurrent ? position : size;
  Int64 target = base + offset;
  // Only the lower end is clamped: with size 10, offset -15 from the end gives 0, while +5 gives
  // 15, a position past the end.
  return target < 0 ? 0 : target;
}

std::string SystemReason() { return std::strerror(errno); }

}  // namespace

// Finds the size by seeking to the end and back, so the position is unchanged afterwards.
// TFileStream relies on this version.
Int64 TStream::Size() {
  Int64 position = Seek(0, soCurrent);
  Int64 size = Seek(0, soEnd);
  Seek(position, soBeginning);
  return size;
}

void TStream::ReadBuffer(void* buffer, Int64 count) {
  // A count of 0 never reaches Read, so the buffer may then be null, as an empty vector's data may
  // be.
  if (count != 0 && Read(buffer, count) != count) throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, Int64 count) {
  if (count != 0 && Write(buffer, count) != count) throw EWriteError(WriteFailure());
}

std::string TStream::WriteFailure() const { return "Stream write error"; }

Int64 TStream::CopyFrom(TStream& source, Int64 count) {
  if (count == 0) {
    // Size puts the position back to 0, so the copy starts at the first byte. A source of 150000
    // bytes then moves as 65536, 65536 and 18928.
    source.SetPosition(0);
    count = source.Size();
  }
  constexpr Int64 kChunk = 64 * 1024;
  std::vector<Byte> chunk(static_cast<std::size_t>(std::min(count, kChunk)));
  Int64 left = count;
  while (left > 0) {
    Int64 n = std::min(left, kChunk);
    source.ReadBuffer(chunk.data(), n);
    WriteBuffer(chunk.data(), n);
    left -= n;
  }
  return count;
}

// TMemoryStream

Int64 TMemoryStream::Read(void* buffer, Int64 count) {
  // The position may lie past the end after a Seek; the remainder then counts as 0 instead of
  // going negative.
  Int64 available = std::max<Int64>(0, Size() - position_);
  Int64 n = std::clamp<Int64>(count, 0, available);
  if (n > 0) std::memcpy(buffer, data_.data() + position_, static_cast<std::size_t>(n));
  position_ += n;
  return n;
}

Int64 TMemoryStream::Write(const void* buffer, Int64 count) {
  if (count <= 0) return 0;
  Int64 end = position_ + count;
  // Writing past the end fills the gap with zeros: size 10, position 15 and 2 bytes give size 17,
  // with bytes 10 to 14 zero.
  if (end > Size()) data_.resize(static_cast<std::size_t>(end));
  std::memcpy(data_.data() + position_, buffer, static_cast<std::size_t>(count));
  position_ = end;
  return count;
}

Int64 TMemoryStream::Seek(Int64 offset, TSeekOrigin origin) {
  position_ = SeekTarget(position_, Size(), offset, origin);
  return position_;
}

void TMemoryStream::SetSize(Int64 size) {
  data_.resize(static_cast<std::size_t>(std::max<Int64>(0, size)));
  position_ = std::min(position_, Size());
}

void TMemoryStream::Clear() {
  data_.clear();
  position_ = 0;
}

void TMemoryStream::LoadFromStream(TStream& source) {
  source.SetPosition(0);
  Int64 size = source.Size();
  // The block must have its full size first, because ReadBuffer writes straight into it.
  SetSize(size);
  position_ = 0;
  source.ReadBuffer(data_.data(), size);
}

void TMemoryStream::LoadFromFile(const std::string& fileName) {
  TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(file);
}

void TMemoryStream::SaveToStream(TStream& target) { target.WriteBuffer(data_.data(), Size()); }

void TMemoryStream::SaveToFile(const std::string& fileName) {
  WriteFileAtomically(fileName, std::string_view(reinterpret_cast<const char*>(data_.data()), data_.size()));
}

// TBytesStream

TBytesStream::TBytesStream(const void* data, Int64 size)
    : data_(static_cast<const Byte*>(data)), size_(size) {}

Int64 TBytesStream::Read(void* buffer, Int64 count) {
  Int64 n = std::clamp<Int64>(count, 0, std::max<Int64>(0, size_ - position_));
  if (n > 0) std::memcpy(buffer, data_ + position_, static_cast<std::size_t>(n));
  position_ += n;
  return n;
}

Int64 TBytesStream::Write(const void*, Int64) { throw EStreamError("Stream is read-only"); }

Int64 TBytesStream::Seek(Int64 offset, TSeekOrigin origin) {
  position_ = SeekTarget(position_, size_, offset, origin);
  return position_;
}

void TBytesStream::SetSize(Int64) { throw EStreamError("Stream is read-only"); }

// TFileStream

TFileStream::TFileStream(const std::string& fileName, Word mode) : fileName_(fileName) {
  // Compared as a whole before the low bits are looked at: fmCreate & 3 is 3, which would
  // otherwise open read-only.
  if (mode == fmCreate) {
    fd_ = ::open(fileName.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) throw EFCreateError("Cannot create file " + fileName + ". " + SystemReason());
    return;
  }
  // The mask drops the sharing flags: fmOpenReadWrite | fmShareDenyWrite is 0x22, and 0x22 & 3
  // leaves 2, read and write.
  int access = (mode & 3) == fmOpenWrite ? O_WRONLY : (mode & 3) == fmOpenReadWrite ? O_RDWR : O_RDONLY;
  fd_ = ::open(fileName.c_str(), access | O_CLOEXEC);
  if (fd_ < 0) throw EFOpenError("Cannot open file " + fileName + ". " + SystemReason());
  struct stat info {};
  // The system lets a folder be opened for reading, so it is caught here. The descriptor is closed
  // by hand because a constructor that throws never gets its destructor run.
  if (::fstat(fd_, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    throw EFOpenError("Cannot open file " + fileName + ". It is a folder");
  }
}

TFileStream::~TFileStream() {
  if (fd_ >= 0) ::close(fd_);
}

void TFileStream::CloseHandle() {
  // Forgotten before the close, so that the destructor cannot close the same number again, even
  // when this raises.
  int fd = fd_;
  fd_ = -1;
  if (fd >= 0 && ::close(fd) != 0) throw EWriteError("Cannot write " + ShownName() + ". " + SystemReason());
}

Int64 TFileStream::Read(void* buffer, Int64 count) {
  Int64 total = 0;
  auto* bytes = static_cast<char*>(buffer);
  while (total < count) {
    ssize_t n = ::read(fd_, bytes + total, static_cast<std::size_t>(count - total));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    total += n;
  }
  return total;
}

Int64 TFileStream::Write(const void* buffer, Int64 count) {
  Int64 total = 0;
  auto* bytes = static_cast<const char*>(buffer);
  writeErrno_ = 0;
  while (total < count) {
    ssize_t n = ::write(fd_, bytes + total, static_cast<std::size_t>(count - total));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Kept at once, since later calls may change errno before WriteFailure builds its message. 0
      // marks a write that stopped without an error.
      writeErrno_ = n < 0 ? errno : 0;
      break;
    }
    total += n;
  }
  return total;
}

std::string TFileStream::WriteFailure() const {
  const std::string reason = writeErrno_ != 0 ? std::strerror(writeErrno_) : "The system took no more data";
  return "Cannot write " + ShownName() + ". " + reason;
}

Int64 TFileStream::Seek(Int64 offset, TSeekOrigin origin) {
  int whence = origin == soBeginning ? SEEK_SET : origin == soCurrent ? SEEK_CUR : SEEK_END;
  off_t result = ::lseek(fd_, static_cast<off_t>(offset), whence);
  // A refused seek, such as one before the start, leaves the offset where it was, and that offset
  // is returned; the in-memory streams go to 0 instead.
  if (result < 0) result = ::lseek(fd_, 0, SEEK_CUR);
  return static_cast<Int64>(result);
}

void TFileStream::SetSize(Int64 size) {
  if (::ftruncate(fd_, static_cast<off_t>(size)) != 0)
    throw EWriteError("Cannot change the size of " + ShownName() + ". " + SystemReason());
  // Truncating does not move the offset, so after shrinking it is pulled back to the new end;
  // otherwise the next write would leave a gap.
  if (Position() > size) SetPosition(size);
}

void TFileStream::Flush() {
  if (::fsync(fd_) != 0) throw EWriteError("Cannot write " + ShownName() + ". " + SystemReason());
}
