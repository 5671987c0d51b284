// Report files on untrusted bytes: the first byte chooses the text (odd) or
// binary (even) reading and whether reader errors are skipped (bit 1); the
// rest is the file. Damage must end in an exception, never in a crash, a
// hang or a read past the data. Datamodules named in the list are not
// looked for on the disk.
#include <cstdint>
#include <string>

#include "designer/designer_startup.h"
#include "designer/files/file_hooks.h"
#include "designer/files/report_files.h"
#include "platform/classes/data_module.h"
#include "platform/controls/application.h"
#include "platform/controls/form.h"
#include "platform/controls/messages.h"
#include "platform/rtl/stream.h"

namespace {

bool Start() {
  StartDesigner();
  LoadDataModuleHook = [](TComponent*, const std::string&, const std::string&, const std::string&,
                          TFolDataModule*& module) {
    module = nullptr;
    return false;
  };
  return true;
}

Integer boxAnswer = IDOK;

void FreeDataModules() {
  for (int i = Application->ComponentCount() - 1; i >= 0; --i)
    if (dynamic_cast<TDataModule*>(Application->Components(i)) != nullptr) Application->Components(i)->Free();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool started = Start();
  static const TMessageBoxHook previous =
      SetMessageBoxHook([](const std::string&, const std::string&, Cardinal) { return boxAnswer; });
  (void)started;
  (void)previous;
  if (size == 0) return 0;
  const bool text = (data[0] & 1) != 0;
  boxAnswer = (data[0] & 2) != 0 ? IDOK : IDCANCEL;
  TBytesStream stream(data + 1, static_cast<Int64>(size - 1));
  TObjectPtr<TForm> root(Create<TForm>(nullptr));
  try {
    ReadReportStream(root.get(), stream, text);
  } catch (const Exception&) {
  }
  root.reset();
  FreeDataModules();
  return 0;
}
