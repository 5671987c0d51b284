#pragma once
// Reading a whole file that a user's document names (a report, the
// datamodules a report lists). The name is untrusted: only a regular file
// is read, as its opened handle tells, and opening never waits (a FIFO or a
// device is refused at once); a file larger than the limit is refused
// before anything is read, and so is one that grows past it meanwhile.
#include <string>

#include "platform/rtl/stream.h"

// Well above any real report or datamodule.
inline constexpr Int64 kLongestDocumentFile = Int64{64} * 1024 * 1024;

// Replaces the contents of `target` with the file's bytes, position 0.
// Raises EFOpenError "Cannot open file <name>. <reason>" when the file
// cannot be opened, is not a regular file or is larger than `limit`.
void LoadRegularFile(const std::string& fileName, Int64 limit, TMemoryStream& target);
