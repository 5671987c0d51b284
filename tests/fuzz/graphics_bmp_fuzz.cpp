// Feeds arbitrary bytes to the bmp and ico readers (through the picture's
// signature dispatch): refused or read, never a crash.
#include <cstddef>
#include <cstdint>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/screen_metrics.h"
#include "platform/rtl/exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SetScreenPixelsPerInch(96);
  try {
    TBytesStream stream(data, static_cast<Int64>(size));
    TPicture picture;
    picture.LoadFromStream(stream);
    TBitmap target;
    target.SetSize(16, 16);
    target.Canvas()->StretchDraw({0, 0, 16, 16}, picture.Graphic());
  } catch (const Exception&) {
  }
  return 0;
}
