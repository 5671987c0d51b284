/*
 * Holds a report's bytes in memory until they outgrow a limit, then in a temporary file, or reads
 * them from an existing file. Bytes() picks the current store, and the public operations take
 * lock_ before they use it.
 */
#include "engine/output/page_store.h"

#include <vector>

#include "engine/output/page_spill_file.h"
#include "platform/rtl/temp_file.h"

namespace {

constexpr Int64 kCopyPiece = 10240;

}  // namespace

TQRStream::TQRStream(Int64 memoryLimit) : memory_(std::make_unique<TMemoryStream>()), memoryLimit_(memoryLimit) {}

// memory_ stays null here, so the limit is not consulted and Write cannot spill.
TQRStream::TQRStream(FromFile, const std::string& fileName)
    : file_(std::make_unique<TFileStream>(fileName, fmOpenRead | fmShareDenyWrite)) {}

std::unique_ptr<TQRStream> TQRStream::CreateFromFile(const std::string& fileName) {
  return std::unique_ptr<TQRStream>(new TQRStream(FromFile{}, fileName));
}

TQRStream::~TQRStream() {
  TCriticalSectionLock guard(lock_);
  memory_.reset();
  file_.reset();
}

TStream& TQRStream::Bytes() {
  if (memory_) return *memory_;
  return *file_;
}

Int64 TQRStream::Read(void* buffer, Int64 count) {
  TCriticalSectionLock guard(lock_);
  return Bytes().Read(buffer, count);
}

Int64 TQRStream::Write(const void* buffer, Int64 count) {
  TCriticalSectionLock guard(lock_);
  const Int64 written = Bytes().Write(buffer, count);
  // With a limit of 100, exactly 100 bytes stay in memory; 101 move to the file.
  if (memory_ && memory_->Size() > memoryLimit_) SpillToFile();
  return written;
}

void TQRStream::Append(std::vector<Byte> bytes) {
  TCriticalSectionLock guard(lock_);
  if (spill_ == nullptr) {
    WriteBuffer(bytes.data(), static_cast<Int64>(bytes.size()));
    return;
  }
  spill_->Append(std::move(bytes));
}

Int64 TQRStream::Seek(Int64 offset, TSeekOrigin origin) {
  TCriticalSectionLock guard(lock_);
  return Bytes().Seek(offset, origin);
}

Int64 TQRStream::Size() {
  TCriticalSectionLock guard(lock_);
  return Bytes().Size();
}

void TQRStream::SetSize(Int64 size) {
  TCriticalSectionLock guard(lock_);
  Bytes().SetSize(size);
}

// The spill file copies the bytes, so memory_ can go while they still wait for the disk. It goes
// last: an exception before that leaves the memory store in use. The position is carried over
// because the last write may have ended before the end.
void TQRStream::SpillToFile() {
  std::string fileName;
  const int handle = CreateUniqueFile("", "QRP", "", fileName);
  auto file = std::make_unique<TQRSpillFile>(fileName, handle);
  file->WriteBuffer(memory_->Memory(), memory_->Size());
  file->SetPosition(memory_->Position());
  spill_ = file.get();
  file_ = std::move(file);
  tempFileName_ = fileName;
  memory_.reset();
}

void TQRStream::SaveToStream(TStream& dest) {
  TCriticalSectionLock guard(lock_);
  TStream& source = Bytes();
  // Moves the shared position, which is left at the end.
  source.SetPosition(0);
  std::vector<Byte> piece(kCopyPiece);
  for (Int64 got; (got = source.Read(piece.data(), kCopyPiece)) > 0;) dest.WriteBuffer(piece.data(), got);
}
