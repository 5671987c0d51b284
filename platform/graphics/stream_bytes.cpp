/*
 * Reads picture bytes into a vector after checking the requested length against both the limit and
 * the stream.
 */
#include "platform/graphics/stream_bytes.h"

#include "platform/rtl/exceptions.h"

namespace folian::graphics {

std::vector<Byte> ReadRemaining(TStream& stream) {
  // Negative when the position lies past the end, which then reads as nothing left.
  Int64 count = stream.Size() - stream.Position();
  return ReadExactly(stream, count < 0 ? 0 : count);
}

std::vector<Byte> ReadExactly(TStream& stream, Int64 count) {
  // Checked before the vector is allocated.
  if (count < 0 || count > kMaxGraphicBytes) throw EInvalidGraphic("Picture data too large");
  if (count > stream.Size() - stream.Position()) throw EInvalidGraphic("Picture data is truncated");
  std::vector<Byte> bytes(static_cast<std::size_t>(count));
  if (count > 0) stream.ReadBuffer(bytes.data(), count);
  return bytes;
}

}  // namespace folian::graphics
