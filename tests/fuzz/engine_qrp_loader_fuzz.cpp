// Any bytes read as a prepared-report file: the header check and every page
// read, in an order that walks forward, backward and through both
// shortcuts, must end in a page or a clear error, never a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/output/prepared_report_file.h"
#include "platform/graphics/metafile.h"
#include "platform/rtl/exceptions.h"

namespace {

// Enough for any input the fuzzer makes, so nothing spills to a file.
constexpr Int64 kInMemory = Int64{1} << 40;
constexpr Integer kMostPagesRead = 12;

void ReadPage(TQRPageList& pages, Integer n) {
  try {
    TObjectPtr<TMetafile> page = pages.GetPage(n);
    if (n >= 1 && n <= pages.PageCount() && !page) __builtin_trap();
    if ((n < 1 || n > pages.PageCount()) && page) __builtin_trap();
  } catch (const Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto stream = std::make_unique<TQRStream>(kInMemory);
  stream->WriteBuffer(data, static_cast<Int64>(size));
  TQRPageList pages;
  pages.SetStream(std::move(stream));
  try {
    pages.ReadFileHeader();
  } catch (const EQRFileError&) {
    return 0;
  }
  const Integer count = pages.PageCount();
  for (Integer n : {count / 2 + 1, 1, count, count - 1, 2, count / 2, 0, count + 1})
    ReadPage(pages, n);
  for (Integer n = 1; n <= count && n <= kMostPagesRead; ++n) ReadPage(pages, n);
  return 0;
}
