// The conversion of component text to the binary stream on untrusted text.
// Whatever converts must come back: binary to text to binary gives the same
// bytes, and the reader takes the stream without crashing.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/classes/object_text.h"
#include "tests/platform/classes/test_components.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = (RegisterTestClasses(), true);
  (void)registered;
  TBytesStream input(data, static_cast<Int64>(size));
  TMemoryStream binary;
  try {
    ObjectTextToBinary(input, binary);
  } catch (const Exception&) {
    return 0;
  }
  if (input.Position() > input.Size()) std::abort();

  binary.SetPosition(0);
  TMemoryStream text;
  ObjectBinaryToText(binary, text);  // our own stream always converts
  text.SetPosition(0);
  TMemoryStream again;
  ObjectTextToBinary(text, again);
  if (again.Bytes() != binary.Bytes()) std::abort();

  binary.SetPosition(0);
  TReader reader(binary);
  reader.OnError = [](TReader&, const std::string&, bool& handled) { handled = true; };
  try {
    TObjectPtr<TComponent> root(reader.ReadRootComponent(nullptr));
  } catch (const Exception&) {
  }
  return 0;
}
