/*
 * Saves and loads one datamodule as object text. A save makes sure there is a file name, by dialog
 * if needed, and hands the module to WriteRootFile. A load converts the text to a binary stream in
 * memory, peeks at the stored root name and then reads the stream into the module. The save and
 * read functions pass their datamodule through Required, so null raises before any file is
 * touched.
 */
#include "designer/files/data_module_files.h"

#include "designer/files/data_module_list.h"
#include "designer/files/data_module_path.h"
#include "designer/files/fol_data_module.h"
#include "designer/files/fol_reader.h"
#include "designer/files/root_file_writer.h"
#include "platform/classes/component_lookup.h"
#include "platform/classes/object_text.h"
#include "platform/controls/application.h"
#include "platform/controls/common_dialogs.h"
#include "platform/rtl/files.h"
#include "platform/rtl/regular_file.h"
#include "platform/rtl/scope_guard.h"
#include "platform/rtl/stream.h"

namespace {

// The root's name as the stream stores it; the reader is rewound after.
std::string StoredRootName(TReader& reader) {
  // The reads follow the stream's layout of signature, prefix, class name and name; none can be
  // left out, since each starts where the last one stopped.
  reader.ReadSignature();
  TFilerFlags flags;
  int childPos = 0;
  reader.ReadPrefix(flags, childPos);
  reader.ReadStr();  // class name
  std::string name = reader.ReadStr();
  reader.SetPosition(0);
  return name;
}

TFolDataModule& Required(TFolDataModule* dataModule) {
  if (dataModule == nullptr) throw EInvalidOperation("No datamodule given for the datamodule file");
  return *dataModule;
}

}  // namespace

void WriteDataModuleFile(TFolDataModule* dataModule) {
  TFolDataModule& module = Required(dataModule);
  if (module.FileName.empty())
    throw EFCreateError("Cannot save the datamodule " + module.Name() + ". It has no file name");
  WriteRootFile(&module, module.FileName, nullptr, true);
}

bool SaveDataModuleFile(TFolDataModule* dataModule) {
  TFolDataModule& module = Required(dataModule);
  if (module.FileName.empty()) {
    TObjectPtr<TSaveDialog> dialog(Create<TSaveDialog>(Application));
    dialog->SetFilter("Folian DataModule|*.FDM");
    dialog->SetDefaultExt("FDM");
    TOpenOptions options = dialog->Options();
    options.Include(ofOverwritePrompt);
    dialog->SetOptions(options);
    if (!dialog->Execute() || dialog->FileName().empty()) return false;
    module.FileName = dialog->FileName();
  }
  WriteDataModuleFile(&module);
  return true;
}

bool SaveDataModuleFileAs(TFolDataModule* dataModule) {
  TFolDataModule& module = Required(dataModule);
  const std::string oldFileName = module.FileName;
  // The empty name is what makes SaveDataModuleFile show its dialog.
  module.FileName.clear();
  bool saved = false;
  const auto keepOldName = ScopeExit([&] {
    // Covers a cancelled dialog as well as a write that raises, since saved turns true only when
    // SaveDataModuleFile returns true.
    if (!saved) module.FileName = oldFileName;
  });
  saved = SaveDataModuleFile(&module);
  return saved;
}

void ReadDataModuleFile(TFolDataModule* dataModule, const std::string& fileName) {
  TFolDataModule& module = Required(dataModule);
  TMemoryStream binary;
  {
    TMemoryStream text;
    LoadRegularFile(fileName, kLongestDocumentFile, text);
    ObjectTextToBinary(text, binary);
  }
  // The conversion has just written this stream, so it must go back to the start before the reader
  // takes it.
  binary.SetPosition(0);
  TFolReader reader(binary, 4096);
  const std::string name = StoredRootName(reader);
  // Checked before the module is filled, so a refused file leaves it unchanged. A root stored
  // without a name skips the check.
  if (!name.empty() && FindGlobalComponent(name) != nullptr)
    throw EComponentError("DataModule with same name already loaded : " + name);
  reader.ReadRootComponent(&module);
  // Set last, so a failed read keeps the former file name.
  module.FileName = fileName;
}

bool LoadDataModuleDefault(TComponent* owner, const std::string& folder, const std::string& name,
                           const std::string& fileName, TFolDataModule*& dataModule) {
  dataModule = nullptr;
  if (Application->FindComponent(name) != nullptr) {
    Application->MessageBox("DataModule " + name + " not loaded." + kListLineEnd +
                            "Object with the same name already loaded");
    return false;
  }
  // Until the release below, this pointer frees the new module on every early return.
  TObjectPtr<TFolDataModule> made(Create<TFolDataModule>(owner));
  try {
    const std::string found = FindDataModuleFile(folder, fileName, &FileExists);
    if (found.empty()) return false;
    ReadDataModuleFile(made.get(), found);
  } catch (...) {
    // The module is still alive here, so it can be passed to the handler.
    Application->HandleException(made.get());
    return false;
  }
  // A datamodule that was not read is not left behind empty.
  dataModule = made.release();
  return true;
}
