// The binary component reader, the resource wrapper and the conversion to
// text on untrusted bytes. Our own text of a stream must convert back to a
// stream that converts to the same text again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/classes/component_streams.h"
#include "platform/classes/object_text.h"
#include "tests/platform/classes/test_components.h"

namespace {

void ReadRoot(const uint8_t* data, size_t size, bool handleErrors) {
  TBytesStream input(data, static_cast<Int64>(size));
  TReader reader(input, 64);
  if (handleErrors) reader.OnError = [](TReader&, const std::string&, bool& handled) { handled = true; };
  try {
    TObjectPtr<TComponent> root(reader.ReadRootComponent(nullptr));
  } catch (const Exception&) {
  }
}

std::string Convert(void (*convert)(TStream&, TStream&), const std::string& in) {
  TBytesStream input(in.data(), static_cast<Int64>(in.size()));
  TMemoryStream output;
  convert(input, output);
  return output.ToString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = (RegisterTestClasses(), true);
  (void)registered;
  ReadRoot(data, size, false);
  ReadRoot(data, size, true);
  try {
    TBytesStream input(data, static_cast<Int64>(size));
    TObjectPtr<TComponent> root(ReadComponentRes(input, nullptr));
  } catch (const Exception&) {
  }

  std::string text;
  try {
    text = Convert(ObjectBinaryToText, std::string(reinterpret_cast<const char*>(data), size));
  } catch (const Exception&) {
    return 0;
  }
  std::string binary;
  try {
    binary = Convert(ObjectTextToBinary, text);  // names from the input may not be identifiers
  } catch (const Exception&) {
    return 0;
  }
  if (Convert(ObjectTextToBinary, Convert(ObjectBinaryToText, binary)) != binary) std::abort();
  return 0;
}
