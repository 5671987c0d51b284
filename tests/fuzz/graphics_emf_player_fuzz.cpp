// Feeds arbitrary bytes to the enhanced-metafile reader and player.
#include "platform/graphics/emf_player.h"
#include "tests/fuzz/metafile_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  folian::fuzz::LoadAndPlayMetafile(data, size, [](HDC dc, std::span<const Byte> bytes) {
    PlayEnhMetaFile(dc, bytes, {-10, -5, 80, 60});
  });
  return 0;
}
