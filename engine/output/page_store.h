#pragma once
// TQRStream: the byte stream that holds a run's pages. It lives in memory
// while it is small and moves once, for good, to a temporary file (prefix
// "QRP", mode 0600) when it grows past its memory limit; freeing the stream
// deletes that file. A stream made from a prepared-report file reads that
// file and never deletes it. Every operation runs under the stream's own
// re-entrant lock.
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/critical_section.h"
#include "platform/rtl/stream.h"

class TQRSpillFile;

class TQRStream : public TStream {
 public:
  // The report printer's limit for a run's page stream.
  static constexpr Int64 kRunMemoryLimit = 100000;

  // Empty, in memory; spills once its size exceeds `memoryLimit` bytes.
  explicit TQRStream(Int64 memoryLimit);
  // The bytes of an existing file, opened for reading. Raises the file
  // layer's EFOpenError when it cannot be opened.
  static std::unique_ptr<TQRStream> CreateFromFile(const std::string& fileName);
  ~TQRStream() override;

  Int64 Read(void* buffer, Int64 count) override;
  // Spills to the temporary file when the memory outgrows the limit; a
  // spill that cannot create its file raises EFCreateError and leaves the
  // bytes in memory.
  Int64 Write(const void* buffer, Int64 count) override;
  // Writes `bytes` at the position; a spilled stream takes them over at
  // its end without a copy.
  void Append(std::vector<Byte> bytes);
  Int64 Seek(Int64 offset, TSeekOrigin origin) override;
  Int64 Size() override;
  void SetSize(Int64 size) override;

  // Copies everything, from position 0, to `dest` in pieces of 10240 bytes.
  void SaveToStream(TStream& dest);

  bool InMemory() const { return memory_ != nullptr; }
  Int64 MemoryLimit() const { return memoryLimit_; }
  // The spill file's name; empty while in memory or for a loaded file.
  const std::string& TempFileName() const { return tempFileName_; }
  TCriticalSection& Lock() { return lock_; }

 private:
  struct FromFile {};
  TQRStream(FromFile, const std::string& fileName);
  void SpillToFile();
  TStream& Bytes();

  TCriticalSection lock_;
  std::unique_ptr<TMemoryStream> memory_;
  std::string tempFileName_;
  std::unique_ptr<TFileStream> file_;
  TQRSpillFile* spill_ = nullptr;  // file_, when the stream spilled
  Int64 memoryLimit_ = 0;
};
