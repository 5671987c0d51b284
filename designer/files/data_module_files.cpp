#include "designer/files/data_module_files.h"

#include <vector>

#include "designer/files/fol_data_module.h"
#include "designer/files/fol_reader.h"
#include "designer/files/root_file_writer.h"
#include "platform/classes/component_lookup.h"
#include "platform/classes/object_text.h"
#include "platform/controls/application.h"
#include "platform/controls/common_dialogs.h"
#include "platform/rtl/files.h"
#include "platform/rtl/stream.h"

namespace {

// The root's name as the stream stores it; the reader is rewound after.
std::string StoredRootName(TReader& reader) {
  reader.ReadSignature();
  TFilerFlags flags;
  int childPos = 0;
  reader.ReadPrefix(flags, childPos);
  reader.ReadStr();  // class name
  std::string name = reader.ReadStr();
  reader.SetPosition(0);
  return name;
}

// The file to read for `fileName`: itself when it exists, else its bare
// name in each folder of the list. Empty when none exists.
std::string FindDataModuleFile(const std::string& folder, const std::string& fileName) {
  if (fileName.empty()) return {};
  const std::string expanded = ExpandFileName(fileName);
  if (FileExists(expanded)) return expanded;
  const std::string bareName = ExtractFileName(fileName);
  if (bareName.empty()) return {};
  std::vector<std::string> folders;
  // An empty folder means none, not the file system's root.
  if (!folder.empty()) folders.push_back(IncludeTrailingPathDelimiter(ExpandFileName(folder)));
  folders.push_back(ExePath());
  for (const std::string& candidate : folders)
    if (FileExists(candidate + bareName)) return candidate + bareName;
  return {};
}

}  // namespace

bool WriteDataModuleFile(TFolDataModule* dataModule) {
  if (dataModule == nullptr || dataModule->FileName.empty()) return false;
  WriteRootFile(dataModule, dataModule->FileName, nullptr, true);
  return true;
}

bool SaveDataModuleFile(TFolDataModule* dataModule) {
  if (dataModule == nullptr) return false;
  if (dataModule->FileName.empty()) {
    TObjectPtr<TSaveDialog> dialog(Create<TSaveDialog>(Application));
    dialog->SetFilter("Folian DataModule|*.FDM");
    dialog->SetDefaultExt("FDM");
    TOpenOptions options = dialog->Options();
    options.Include(ofOverwritePrompt);
    dialog->SetOptions(options);
    if (!dialog->Execute()) return false;
    dataModule->FileName = dialog->FileName();
  }
  if (dataModule->FileName.empty()) return false;
  return WriteDataModuleFile(dataModule);
}

bool SaveDataModuleFileAs(TFolDataModule* dataModule) {
  if (dataModule == nullptr) return false;
  const std::string oldFileName = dataModule->FileName;
  dataModule->FileName.clear();
  bool saved = false;
  try {
    saved = SaveDataModuleFile(dataModule);
  } catch (...) {
    dataModule->FileName = oldFileName;
    throw;
  }
  if (!saved) dataModule->FileName = oldFileName;
  return saved;
}

bool ReadDataModuleFile(TFolDataModule* dataModule, const std::string& fileName) {
  if (dataModule == nullptr || fileName.empty() || !FileExists(fileName)) return false;
  TMemoryStream binary;
  {
    TFileStream file(fileName, fmOpenRead | fmShareExclusive);
    ObjectTextToBinary(file, binary);
  }
  binary.SetPosition(0);
  try {
    TFolReader reader(binary, 4096);
    const std::string name = StoredRootName(reader);
    if (!name.empty() && FindGlobalComponent(name) != nullptr)
      throw EComponentError("DataModule with same name already loaded : " + name);
    reader.ReadRootComponent(dataModule);
  } catch (...) {
    Application->HandleException(dataModule);
    return false;
  }
  dataModule->FileName = fileName;
  return true;
}

bool LoadDataModuleDefault(TComponent* owner, const std::string& folder, const std::string& fileName,
                           TFolDataModule*& dataModule) {
  dataModule = nullptr;
  TObjectPtr<TFolDataModule> made(Create<TFolDataModule>(owner));
  bool read = false;
  try {
    const std::string found = FindDataModuleFile(folder, fileName);
    read = !found.empty() && ReadDataModuleFile(made.get(), found);
  } catch (const std::exception& e) {
    Application->MessageBox(e.what());
    read = false;
  }
  // A datamodule that was not read is not left behind empty.
  if (read) dataModule = made.release();
  return read;
}
