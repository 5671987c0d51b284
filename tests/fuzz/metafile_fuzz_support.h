#pragma once
// What the two metafile fuzzers share: the bytes loaded as a picture and
// drawn, then played straight onto a canvas by `play`, which must refuse or
// skip what is broken and never crash.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/screen_metrics.h"
#include "platform/rtl/exceptions.h"

namespace folian::fuzz {

template <typename Play>
void LoadAndPlayMetafile(const uint8_t* data, size_t size, Play play) {
  SetScreenPixelsPerInch(96);
  TBitmap target;
  target.SetSize(64, 48);
  try {
    TBytesStream stream(data, static_cast<Int64>(size));
    TMetafile metafile;
    metafile.LoadFromStream(stream);
    target.Canvas()->StretchDraw({0, 0, 64, 48}, &metafile);
  } catch (const Exception&) {
  }
  try {
    play(target.Canvas()->Handle(), std::span<const Byte>(data, size));
  } catch (const Exception&) {
  }
}

}  // namespace folian::fuzz
