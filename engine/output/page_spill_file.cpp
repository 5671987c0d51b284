#include "engine/output/page_spill_file.h"

#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <system_error>

#include "platform/rtl/exceptions.h"

namespace {

// A piece goes to the writer at this size; this much may wait in its queue
// before an append waits for the disk.
constexpr std::size_t kPieceSize = 1 << 20;
constexpr Int64 kMostQueued = 16 << 20;

// A page taken over whole is worth a part of its own from this size on;
// bytes copied go to parts of at least this room.
constexpr std::size_t kLeastTakenPart = 4096;
constexpr std::size_t kLeastRoom = 256;

// Writes all `parts` one after the other from `offset`; the reason when it cannot.
std::string WriteAt(int handle, const std::vector<std::vector<Byte>>& parts, Int64 offset) {
  std::vector<iovec> pending;
  for (const std::vector<Byte>& part : parts)
    if (!part.empty()) pending.push_back({const_cast<Byte*>(part.data()), part.size()});
  std::size_t first = 0;
  while (first < pending.size()) {
    const int count = static_cast<int>(std::min<std::size_t>(pending.size() - first, IOV_MAX));
    const ssize_t n = ::pwritev(handle, pending.data() + first, count, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::strerror(errno);
    if (n == 0) return "Nothing could be written";
    offset += n;
    for (std::size_t done = static_cast<std::size_t>(n); done > 0;) {
      iovec& part = pending[first];
      const std::size_t step = std::min(done, part.iov_len);
      part.iov_base = static_cast<Byte*>(part.iov_base) + step;
      part.iov_len -= step;
      done -= step;
      if (part.iov_len == 0) ++first;
    }
  }
  return {};
}

// Closing the last descriptor of a file frees its pages, milliseconds for a
// long run's file: a thread of its own does that, so that whoever frees the
// pages does not wait.
void CloseInBackground(int handle) {
  try {
    std::thread([handle] { ::close(handle); }).detach();
  } catch (const std::system_error&) {
    ::close(handle);
  }
}

}  // namespace

TQRSpillFile::TQRSpillFile(std::string fileName, int handle) : TFileStream(std::move(fileName), handle, AdoptHandle{}) {
  try {
    writer_ = std::thread([this] { WriteQueued(); });
  } catch (const std::system_error& error) {
    ::unlink(FileName().c_str());
    throw EFCreateError("Cannot create file " + FileName() + ". " + error.what());
  }
}

TQRSpillFile::~TQRSpillFile() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  writer_.join();
  ::unlink(FileName().c_str());
  CloseInBackground(ReleaseHandle());
}

void TQRSpillFile::WriteQueued() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    // A file being closed is deleted: what still waits need not be written.
    if (stopping_) return;
    TPiece piece = std::move(queue_.front());
    queue_.pop_front();
    writing_ = true;
    lock.unlock();
    std::string reason = WriteAt(Handle(), piece.parts, piece.offset);
    lock.lock();
    writing_ = false;
    queuedBytes_ -= piece.size;
    if (!reason.empty() && failure_.empty()) failure_ = std::move(reason);
    changed_.notify_all();
  }
}

void TQRSpillFile::HandOver() {
  if (gathered_.size == 0) return;
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return queuedBytes_ < kMostQueued; });
  queuedBytes_ += gathered_.size;
  queue_.push_back(std::move(gathered_));
  gathered_ = TPiece{size_, 0, {}};
  lastPartTaken_ = false;
  changed_.notify_all();
}

std::vector<Byte>& TQRSpillFile::RoomFor(std::size_t count) {
  // A part is never moved: bytes that do not fit begin a new part, each
  // twice the room of the one before (small again after a page taken over).
  std::vector<Byte>* last = gathered_.parts.empty() ? nullptr : &gathered_.parts.back();
  if (last == nullptr || lastPartTaken_ || last->capacity() - last->size() < count) {
    const std::size_t room = last == nullptr || lastPartTaken_ ? kLeastRoom : std::min(2 * last->capacity(), kPieceSize);
    gathered_.parts.emplace_back().reserve(std::max(room, count));
    lastPartTaken_ = false;
  }
  return gathered_.parts.back();
}

void TQRSpillFile::Drain() {
  HandOver();
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return queue_.empty() && !writing_; });
  lock.unlock();
  RaiseIfFailed();
}

void TQRSpillFile::RaiseIfFailed() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!failure_.empty()) throw EWriteError("Cannot write " + FileName() + ". " + failure_);
}

Int64 TQRSpillFile::Write(const void* buffer, Int64 count) {
  RaiseIfFailed();
  if (count <= 0) return 0;
  if (position_ != size_) {
    Drain();
    TFileStream::Seek(position_, soBeginning);
    const Int64 written = TFileStream::Write(buffer, count);
    position_ += written;
    size_ = std::max(size_, position_);
    gathered_.offset = size_;
    return written;
  }
  const Byte* bytes = static_cast<const Byte*>(buffer);
  std::vector<Byte>& room = RoomFor(static_cast<std::size_t>(count));
  room.insert(room.end(), bytes, bytes + count);
  Gathered(count);
  return count;
}

void TQRSpillFile::Append(std::vector<Byte> bytes) {
  if (position_ != size_ || bytes.size() < kLeastTakenPart) {
    WriteBuffer(bytes.data(), static_cast<Int64>(bytes.size()));
    return;
  }
  RaiseIfFailed();
  const auto count = static_cast<Int64>(bytes.size());
  gathered_.parts.push_back(std::move(bytes));
  lastPartTaken_ = true;
  Gathered(count);
}

void TQRSpillFile::Gathered(Int64 count) {
  position_ += count;
  size_ = position_;
  gathered_.size += count;
  if (gathered_.size >= static_cast<Int64>(kPieceSize)) HandOver();
}

Int64 TQRSpillFile::Read(void* buffer, Int64 count) {
  Drain();
  TFileStream::Seek(position_, soBeginning);
  const Int64 read = TFileStream::Read(buffer, count);
  position_ += read;
  return read;
}

Int64 TQRSpillFile::Seek(Int64 offset, TSeekOrigin origin) {
  const Int64 base = origin == soBeginning ? 0 : origin == soCurrent ? position_ : size_;
  if (base + offset >= 0) position_ = base + offset;
  return position_;
}

Int64 TQRSpillFile::Size() { return size_; }

void TQRSpillFile::SetSize(Int64 size) {
  Drain();
  TFileStream::SetSize(size);
  size_ = size;
  gathered_.offset = size_;
  position_ = std::min(position_, size_);
}
