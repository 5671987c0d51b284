/*
 * Writes and reads the pairs of a datamodule list in two forms: text items end with kListLineEnd,
 * binary items carry a two-byte length in front. Both directions handle the name before the file
 * name, so WriteListPair and ReadListPair must keep the same order.
 */
#include "designer/files/data_module_list.h"

#include <limits>

#include "platform/rtl/exceptions.h"

namespace {

constexpr std::size_t kLongestBinaryItem = std::numeric_limits<Word>::max();

void WriteTextItem(TStream& stream, const std::string& item) {
  // Even one of the end characters inside an item would keep ReadListLine from giving the item
  // back unchanged.
  if (item.find_first_of(kListLineEnd) != std::string::npos)
    throw EWriteError("A datamodule name or file name holds a line end: " + item);
  stream.WriteString(item);
  stream.WriteString(kListLineEnd);
}

void WriteBinaryItem(TStream& stream, const std::string& item) {
  if (item.size() > kLongestBinaryItem) throw EWriteError("A datamodule file name is too long: " + item);
  const auto length = static_cast<Word>(item.size());
  // Low byte first: a length of 300 is stored as 44 and 1, and read back as 44 + 256.
  const Byte prefix[2] = {static_cast<Byte>(length & 0xFF), static_cast<Byte>(length >> 8)};
  stream.WriteBuffer(prefix, 2);
  stream.WriteString(item);
}

std::string ReadBinaryItem(TStream& stream) {
  Byte prefix[2];
  stream.ReadBuffer(prefix, 2);
  const std::size_t length = prefix[0] | (static_cast<std::size_t>(prefix[1]) << 8);
  // Tested before the string is allocated and read, so a damaged length is reported as such.
  if (static_cast<Int64>(length) > stream.Size() - stream.Position())
    throw EReadError("The datamodule list is damaged: an item runs past the end of the file");
  std::string item(length, '\0');
  stream.ReadBuffer(item.data(), static_cast<Int64>(length));
  return item;
}

}  // namespace

void WriteListPair(TStream& stream, const TDataModulePair& pair, bool text) {
  const auto write = text ? &WriteTextItem : &WriteBinaryItem;
  write(stream, pair.name);
  write(stream, pair.fileName);
}

TDataModulePair ReadListPair(TStream& stream, bool text) {
  const auto read = text ? &ReadListLine : &ReadBinaryItem;
  TDataModulePair pair;
  pair.name = read(stream);
  pair.fileName = read(stream);
  return pair;
}

std::string ReadListLine(TStream& stream) {
  std::string line;
  std::string marker;
  for (;;) {
    char c = 0;
    if (stream.Read(&c, 1) != 1) throw EReadError("The datamodule list ends before its last line");
    if (c != kListLineEnd[0] && c != kListLineEnd[1]) {
      line += c;
      marker.clear();
      continue;
    }
    // The marker holds up to two end characters met since the last ordinary one. A lone one is
    // left out of the line, which then goes on.
    if (marker.size() < 2) marker += c;
    if (marker == kListLineEnd) return line;
  }
}
