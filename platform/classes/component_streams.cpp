/*
 * Runs a reader or writer over a stream for one root component, stepping over a resource header
 * first when asked. ReadResHeader leaves the stream at the first byte of component data, where
 * ReadComponentStream begins.
 */
#include "platform/classes/component_streams.h"

#include "platform/classes/reader.h"
#include "platform/classes/writer.h"
#include "platform/rtl/exceptions.h"

namespace {

constexpr int kMaxResourceName = 64;
// FF, type (2), name, NUL, flags (2), size (4).
constexpr int kMaxHeader = 3 + kMaxResourceName + 1 + 2 + 4;

[[noreturn]] void InvalidImage() { throw EInvalidImage("Invalid stream format"); }

}  // namespace

void WriteComponentStream(TStream& stream, TComponent* root) {
  TWriter writer(stream);
  writer.WriteRootComponent(root);
}

TComponent* ReadComponentStream(TStream& stream, TComponent* root) {
  TReader reader(stream);
  return reader.ReadRootComponent(root);
}

void ReadResHeader(TStream& stream) {
  Int64 start = stream.Position();
  Byte header[kMaxHeader];
  Int64 got = stream.Read(header, kMaxHeader);
  // The name makes the header's length vary, so the longest form is read at once; going back means
  // a failed check leaves the position unchanged.
  stream.SetPosition(start);
  if (got < 3 || header[0] != 0xFF || header[1] != 0x0A || header[2] != 0x00) InvalidImage();
  int nameEnd = 3;
  while (nameEnd < got && nameEnd <= 3 + kMaxResourceName && header[nameEnd] != 0) ++nameEnd;
  if (nameEnd >= got || header[nameEnd] != 0) InvalidImage();
  // A name of 5 characters ends at nameEnd = 8, which gives a header of 15 bytes.
  Int64 headerSize = nameEnd + 1 + 2 + 4;
  if (headerSize > got) InvalidImage();
  const Byte* size = header + nameEnd + 1 + 2;
  // Little-endian; the top byte is widened first so that its high bit cannot land in an int's sign
  // bit.
  std::uint64_t dataSize = size[0] | (size[1] << 8) | (size[2] << 16) | (std::uint64_t{size[3]} << 24);
  if (dataSize > static_cast<std::uint64_t>(stream.Size() - start - headerSize)) InvalidImage();
  stream.SetPosition(start + headerSize);
}

TComponent* ReadComponentRes(TStream& stream, TComponent* root) {
  ReadResHeader(stream);
  return ReadComponentStream(stream, root);
}
