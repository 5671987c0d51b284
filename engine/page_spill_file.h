#pragma once
// TQRSpillFile: the temporary file a page stream moves to. Opened by its
// creator (so no other process can slip in between making the name and
// opening it) and deleted when closed.
//
// Appending is what a run does, page after page: appended bytes are gathered
// and written by a thread of the file's own, so the run does not wait for the
// disk. Every other operation (reading, writing before the end, resizing)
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
  Int64 Seek(Int64 offset, TSeekOrigin origin) override;
  Int64 Size() override;
  void SetSize(Int64 size) override;

 private:
  struct TPiece {
    Int64 offset;
    std::vector<Byte> bytes;
  };

  // Hands what is gathered to the writer, waiting while too much is queued.
  void HandOver();
  // Waits until every byte written so far is on the file.
  void Drain();
  void RaiseIfFailed();
  void WriteQueued();

  Int64 position_ = 0;
  Int64 size_ = 0;
  std::vector<Byte> gathered_;  // the bytes from gatheredStart_ to size_
  Int64 gatheredStart_ = 0;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<TPiece> queue_;
  Int64 queuedBytes_ = 0;
  bool writing_ = false;
  bool stopping_ = false;
  std::string failure_;  // the reason of the first failed write
  std::thread writer_;
};
