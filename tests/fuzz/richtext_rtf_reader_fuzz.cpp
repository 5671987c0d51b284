// Feeds arbitrary bytes to the RTF reader. Whatever it reads must write back
// to rich text that reads to the same content.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/richtext/plain_text_reader.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TRtfReadLimits limits;
  limits.MaxTextUnits = 1u << 20;
  const TRichTextCharFormat plain;
  TRichTextContent content = ReadRichText(bytes, plain, limits);
  if (ReadRichText(WriteRichText(content), plain) != content) std::abort();
  ReadPlainText(bytes, plain);
  return 0;
}
