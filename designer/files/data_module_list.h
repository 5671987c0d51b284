#pragma once
// The list of datamodules in front of a report file's component stream:
// (name, file name) pairs ended by an empty pair. Text files end each item
// with 0A 0D; binary files (and every old header) prefix each item with its
// length as unsigned 16-bit little-endian.
#include <string>

#include "platform/rtl/stream.h"

struct TDataModulePair {
  std::string name;
  std::string fileName;
  bool Empty() const { return name.empty() && fileName.empty(); }
};

// The two bytes that end a line of the text list: line feed, carriage return.
inline constexpr char kListLineEnd[] = "\x0A\x0D";

// Raises EWriteError for an item that does not fit its encoding (a line end
// inside a text item, more than 65535 bytes in a binary one).
void WriteListPair(TStream& stream, const TDataModulePair& pair, bool text);
// Raises EReadError when the data ends inside the pair.
TDataModulePair ReadListPair(TStream& stream, bool text);

// One line of the text list, read a byte at a time. 0A and 0D never join
// the line; they gather in a pending end marker of at most two bytes (more
// are dropped), which any other byte empties. The line ends when the marker
// is exactly 0A 0D. Raises EReadError at the end of the data.
std::string ReadListLine(TStream& stream);
