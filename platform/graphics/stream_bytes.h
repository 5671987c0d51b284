#pragma once
// Platform-internal: picture bytes taken from a stream, with a size limit so
// that a corrupt length cannot make the readers allocate without bound.
#include <vector>

#include "platform/rtl/stream.h"

namespace folian::graphics {

// The most bytes one picture may take.
constexpr Int64 kMaxGraphicBytes = Int64{512} << 20;

// From the position to the end; EInvalidGraphic beyond the limit.
std::vector<Byte> ReadRemaining(TStream& stream);
// Exactly `count` bytes; EInvalidGraphic beyond the limit or the stream's end.
std::vector<Byte> ReadExactly(TStream& stream, Int64 count);

}  // namespace folian::graphics
