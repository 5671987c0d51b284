// Feeds arbitrary bytes to the enhanced-metafile reader and player: they
// must refuse or skip what is broken, never crash.
#include <cstddef>
#include <cstdint>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/screen_metrics.h"
#include "platform/graphics/emf_player.h"
#include "platform/rtl/exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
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
    PlayEnhMetaFile(target.Canvas()->Handle(), {data, size}, {-10, -5, 80, 60});
  } catch (const Exception&) {
  }
  return 0;
}
