// Any bytes as a settings file: either refused with the registry error or
// read into keys whose text form reads back to the same text form.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/registry/key_store_text.h"
#include "platform/rtl/exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string written;
  try {
    written = KeyStoreToText(*KeyStoreFromText(text));
  } catch (const ERegistryException&) {
    return 0;
  }
  if (KeyStoreToText(*KeyStoreFromText(written)) != written) __builtin_trap();
  return 0;
}
