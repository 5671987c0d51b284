/*
 * Appends collect in memory and travel as pieces through a queue to one writer thread, while
 * reads, overwrites and resizes drain that queue first and then use the inherited stream directly.
 * The position, size and gathered bytes belong to the calling thread and are used without a lock;
 * the queue, its byte count, the flags and the failure text are shared and change only under the
 * mutex. One condition variable serves both directions, so each waiter tests its own condition.
 */
#include "engine/page_spill_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/rtl/exceptions.h"

namespace {

// A piece goes to the writer at this size; this much may wait in its queue
// before an append waits for the disk.
constexpr std::size_t kPieceSize = 1 << 20;
constexpr Int64 kMostQueued = 16 << 20;

// Writes all of `bytes` at `offset`; the reason when it cannot.
std::string WriteAt(int handle, const std::vector<Byte>& bytes, Int64 offset) {
  // A write may take only part of the bytes, so the loop goes on from `done`: if 600 of 1000 are
  // taken, the other 400 go to offset + 600.
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(handle, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::strerror(errno);
    if (n == 0) return "Nothing could be written";
    done += static_cast<std::size_t>(n);
  }
  return {};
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
  // The thread uses the handle and the members, so it must have ended before they are destroyed.
  writer_.join();
  ::unlink(FileName().c_str());
}

void TQRSpillFile::WriteQueued() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    // A file being closed is deleted: what still waits need not be written.
    if (stopping_) return;
    TPiece piece = std::move(queue_.front());
    queue_.pop_front();
    // The disk write runs without the lock, so appends can go on queueing. This flag tells Drain
    // that a piece has left the queue but is not yet on the file.
    writing_ = true;
    lock.unlock();
    std::string reason = WriteAt(Handle(), piece.bytes, piece.offset);
    lock.lock();
    writing_ = false;
    queuedBytes_ -= static_cast<Int64>(piece.bytes.size());
    if (!reason.empty() && failure_.empty()) failure_ = std::move(reason);
    changed_.notify_all();
  }
}

void TQRSpillFile::HandOver() {
  if (gathered_.empty()) return;
  std::unique_lock<std::mutex> lock(mutex_);
  // The limit is tested before the piece is added, so the queue may pass it by one piece. A piece
  // counts until its write has ended, not just until it is taken out.
  changed_.wait(lock, [this] { return queuedBytes_ < kMostQueued; });
  queuedBytes_ += static_cast<Int64>(gathered_.size());
  queue_.push_back({gatheredStart_, std::move(gathered_)});
  gathered_ = {};
  gatheredStart_ = size_;
  changed_.notify_all();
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
  // Not an append, so the bytes go straight to the file, after the queued ones that they may
  // overlap.
  if (position_ != size_) {
    Drain();
    TFileStream::Seek(position_, soBeginning);
    const Int64 written = TFileStream::Write(buffer, count);
    position_ += written;
    size_ = std::max(size_, position_);
    gatheredStart_ = size_;
    return written;
  }
  const Byte* bytes = static_cast<const Byte*>(buffer);
  if (gathered_.capacity() == 0) gathered_.reserve(kPieceSize);
  gathered_.insert(gathered_.end(), bytes, bytes + count);
  position_ += count;
  size_ = position_;
  if (gathered_.size() >= kPieceSize) HandOver();
  return count;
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
  // A target before the start of the file is ignored and the position stays.
  if (base + offset >= 0) position_ = base + offset;
  return position_;
}

Int64 TQRSpillFile::Size() { return size_; }

void TQRSpillFile::SetSize(Int64 size) {
  Drain();
  TFileStream::SetSize(size);
  size_ = size;
  gatheredStart_ = size_;
  position_ = std::min(position_, size_);
}
