// Report streams on untrusted bytes: a component stream (binary, or its text
// form when the input starts with "object") read into a form, every report
// in it then switched through its units and zooms, laid out and written
// again. Damage must end in an exception, never in a crash or a hang.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/engine_startup.h"
#include "engine/model/report.h"
#include "platform/classes/component_streams.h"
#include "platform/classes/object_text.h"
#include "platform/classes/reader.h"
#include "platform/controls/form.h"
#include "platform/rtl/stream.h"

namespace {

void Exercise(TForm& form) {
  for (int i = 0; i < form.ComponentCount(); ++i) {
    auto* report = dynamic_cast<TQRReport*>(form.Components(i));
    if (report == nullptr) continue;
    for (TQRUnit unit : {TQRUnit::Pixels, TQRUnit::Characters, TQRUnit::Inches, TQRUnit::MM}) report->SetUnits(unit);
    report->SetZoom(37);
    report->SetZoom(100);
    report->SortBands();
    report->SetBandValues();
  }
  TMemoryStream output;
  WriteComponentStream(output, &form);
}

void ReadInto(TStream& input, bool skipFaults) {
  TObjectPtr<TForm> form(Create<TForm>(nullptr));
  try {
    TReader reader(input, 64);
    if (skipFaults) reader.OnError = [](TReader&, const std::string&, bool& handled) { handled = true; };
    reader.ReadRootComponent(form.get());
    Exercise(*form);
  } catch (const Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StartEngine();
  TMemoryStream binary;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (bytes.starts_with("object")) {
    TBytesStream text(data, static_cast<Int64>(size));
    try {
      ObjectTextToBinary(text, binary);
    } catch (const Exception&) {
      return 0;
    }
  } else {
    binary.WriteBuffer(data, static_cast<Int64>(size));
  }
  for (bool skipFaults : {false, true}) {
    binary.SetPosition(0);
    ReadInto(binary, skipFaults);
  }
  return 0;
}
