#pragma once
// Atomic file writing: the data goes to a temporary file (mode 0600) in the
// target's folder, is flushed to the disk and then renamed over the target.
// Until that rename the old file is untouched; on any failure the temporary
// file is removed and the old file stays as it was. A replaced file keeps
// its permissions; a link is followed, so the file it names is replaced.
#include <string>
#include <string_view>

#include "platform/rtl/stream.h"

// Raises EFCreateError when the temporary file cannot be made and
// EWriteError when writing, flushing or renaming fails.
void WriteFileAtomically(const std::string& fileName, std::string_view bytes);

// A stream to write the new contents to; Commit puts them in place.
// Destroyed without Commit (say, by an exception while writing), it
// removes the temporary file.
class TAtomicFileStream : public TFileStream {
 public:
  explicit TAtomicFileStream(const std::string& fileName);
  ~TAtomicFileStream() override;

  // Flushes, then renames over the target. Raises EWriteError on failure
  // (the temporary file is removed). Commit is done once; writing after it
  // raises EWriteError.
  void Commit();
  const std::string& TargetName() const { return targetName_; }

 protected:
  // Failures name the file being saved, not the temporary one.
  const std::string& ShownName() const override { return targetName_; }

 private:
  struct Prepared;
  static Prepared Prepare(const std::string& fileName);
  explicit TAtomicFileStream(Prepared prepared);

  std::string targetName_;
  bool finished_ = false;  // renamed into place, or given up and removed
};
