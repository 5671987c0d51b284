#pragma once
// TQRSpillFile: the temporary file a page stream moves to. Opened by its
// creator (so no other process can slip in between making the name and
// opening it) and deleted when closed.
//
// Appending is what a run does, page after page: appended bytes are gathered
// and written by a thread of the file's own, so the run does not wait for the
// disk; a page's bytes handed over with Append are taken as they are, without
// a copy. Every other operation (reading, writing before the end, resizing)
// first waits until everything gathered is on the file. A write that fails
// raises EWriteError from the next operation, and from every one after it.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/rtl/stream.h"

class TQRSpillFile : public TFileStream {
 public:
  TQRSpillFile(std::string fileName, int handle);
  ~TQRSpillFile() override;

  Int64 Read(void* buffer, Int64 count) override;
  Int64 Write(const void* buffer, Int64 count) override;
  // Writes `bytes` at the position, taking them over when that is the end.
  void Append(std::vector<Byte> bytes);
  Int64 Seek(Int64 offset, TSeekOrigin origin) override;
  Int64 Size() override;
  void SetSize(Int64 size) override;

 private:
  // Bytes that follow one another on the file, from `offset` on.
  struct TPiece {
    Int64 offset = 0;
    Int64 size = 0;
    std::vector<std::vector<Byte>> parts;
  };

  // Hands what is gathered to the writer, waiting while too much is queued.
  void HandOver();
  // The part to copy `count` more bytes into.
  std::vector<Byte>& RoomFor(std::size_t count);
  // Counts `count` bytes just gathered; hands a full piece over.
  void Gathered(Int64 count);
  // Waits until every byte written so far is on the file.
  void Drain();
  void RaiseIfFailed();
  void WriteQueued();

  Int64 position_ = 0;
  Int64 size_ = 0;
  TPiece gathered_;             // the bytes from its offset to size_
  bool lastPartTaken_ = false;  // the last part is bytes taken over, not to be written into

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<TPiece> queue_;
  Int64 queuedBytes_ = 0;
  bool writing_ = false;
  bool stopping_ = false;
  std::string failure_;  // the reason of the first failed write
  std::thread writer_;
};
