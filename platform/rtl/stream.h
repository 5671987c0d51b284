#pragma once
// Byte streams in the class library's shape: a position, a size, reads that
// may come up short and ReadBuffer/WriteBuffer that raise instead.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/types.h"

enum TSeekOrigin { soBeginning = 0, soCurrent = 1, soEnd = 2 };

class TStream {
 public:
  virtual ~TStream() = default;
  TStream() = default;
  TStream(const TStream&) = delete;
  TStream& operator=(const TStream&) = delete;

  // Reads up to `count` bytes; returns how many were read (0 at the end).
  virtual Int64 Read(void* buffer, Int64 count) = 0;
  // Writes up to `count` bytes; returns how many were written.
  virtual Int64 Write(const void* buffer, Int64 count) = 0;
  // Moves the position; returns the new position.
  virtual Int64 Seek(Int64 offset, TSeekOrigin origin) = 0;

  Int64 Position() { return Seek(0, soCurrent); }
  void SetPosition(Int64 position) { Seek(position, soBeginning); }
  virtual Int64 Size();
  virtual void SetSize(Int64 size) = 0;

  // Raise EReadError "Stream read error" / EWriteError when fewer bytes
  // than asked could be moved; the write error's message is WriteFailure().
  void ReadBuffer(void* buffer, Int64 count);
  void WriteBuffer(const void* buffer, Int64 count);
  // Copies `count` bytes from `source` (0: all of it, from its start);
  // returns the number copied.
  Int64 CopyFrom(TStream& source, Int64 count);

  // Convenience for fixed-size little-endian values and raw strings.
  template <typename T>
  T ReadValue() {
    T value{};
    ReadBuffer(&value, sizeof value);
    return value;
  }
  template <typename T>
  void WriteValue(const T& value) {
    WriteBuffer(&value, sizeof value);
  }
  void WriteString(const std::string& bytes) { WriteBuffer(bytes.data(), static_cast<Int64>(bytes.size())); }

 protected:
  // Why the last Write came up short: "Stream write error" unless the
  // stream knows more.
  virtual std::string WriteFailure() const;
};

// A stream over a growable block of memory.
class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;

  Int64 Read(void* buffer, Int64 count) override;
  Int64 Write(const void* buffer, Int64 count) override;
  Int64 Seek(Int64 offset, TSeekOrigin origin) override;
  Int64 Size() override { return static_cast<Int64>(data_.size()); }
  void SetSize(Int64 size) override;

  const Byte* Memory() const { return data_.data(); }
  Byte* Memory() { return data_.data(); }
  const std::vector<Byte>& Bytes() const { return data_; }
  std::string ToString() const { return std::string(data_.begin(), data_.end()); }
  void Clear();

  void LoadFromStream(TStream& source);
  void LoadFromFile(const std::string& fileName);
  void SaveToStream(TStream& target);
  void SaveToFile(const std::string& fileName);

 private:
  std::vector<Byte> data_;
  Int64 position_ = 0;
};

// A read-only stream over bytes owned by someone else.
class TBytesStream : public TStream {
 public:
  TBytesStream(const void* data, Int64 size);
  Int64 Read(void* buffer, Int64 count) override;
  Int64 Write(const void* buffer, Int64 count) override;
  Int64 Seek(Int64 offset, TSeekOrigin origin) override;
  Int64 Size() override { return size_; }
  void SetSize(Int64 size) override;

 private:
  const Byte* data_;
  Int64 size_;
  Int64 position_ = 0;
};

// File modes as the class library numbers them. Sharing flags are accepted
// and ignored: the system has no mandatory file locks.
constexpr Word fmCreate = 0xFFFF;
constexpr Word fmOpenRead = 0x0000;
constexpr Word fmOpenWrite = 0x0001;
constexpr Word fmOpenReadWrite = 0x0002;
constexpr Word fmShareCompat = 0x0000;
constexpr Word fmShareExclusive = 0x0010;
constexpr Word fmShareDenyWrite = 0x0020;
constexpr Word fmShareDenyRead = 0x0030;
constexpr Word fmShareDenyNone = 0x0040;

class TFileStream : public TStream {
 public:
  // Raises EFCreateError "Cannot create file <name>" or EFOpenError
  // "Cannot open file <name>" with the system's reason.
  TFileStream(const std::string& fileName, Word mode);
  ~TFileStream() override;

  Int64 Read(void* buffer, Int64 count) override;
  Int64 Write(const void* buffer, Int64 count) override;
  Int64 Seek(Int64 offset, TSeekOrigin origin) override;
  void SetSize(Int64 size) override;

  const std::string& FileName() const { return fileName_; }
  int Handle() const { return fd_; }
  // Forces written data to the disk; raises EWriteError on failure.
  void Flush();

 protected:
  // "Cannot write <ShownName()>. <the system's reason>".
  std::string WriteFailure() const override;
  // The name failures are reported under: the file's own.
  virtual const std::string& ShownName() const { return fileName_; }

  struct AdoptHandle {};
  // Takes ownership of an already open descriptor.
  TFileStream(std::string fileName, int handle, AdoptHandle) : fileName_(std::move(fileName)), fd_(handle) {}
  // Closes the descriptor now; raises EWriteError when the close reports a
  // lost write.
  void CloseHandle();
  // Gives the descriptor up to the caller, who closes it.
  int ReleaseHandle() { return std::exchange(fd_, -1); }

 private:
  std::string fileName_;
  int fd_ = -1;
  int writeErrno_ = 0;  // of the last Write that came up short
};
