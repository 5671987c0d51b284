#pragma once
// Datamodule files (FDM): the text form of one TFolDataModule's component
// stream, nothing else. Saving writes a temporary file renamed over the
// target, so a failed save keeps the old file and the modified mark.
#include <string>

class TComponent;
class TFolDataModule;

// False when the datamodule has no FileName. Raises when writing fails.
bool WriteDataModuleFile(TFolDataModule* dataModule);
// Asks for a FileName first when there is none (save dialog); False when
// the dialog is cancelled.
bool SaveDataModuleFile(TFolDataModule* dataModule);
// Asks for a new FileName; the old one is kept when nothing was saved.
bool SaveDataModuleFileAs(TFolDataModule* dataModule);
// False when the file name is empty or no such file exists. A datamodule
// of the same name already loaded is refused ("DataModule with same name
// already loaded : <name>"); that and the other stream errors are shown by
// the application and give False. Bad text raises.
bool ReadDataModuleFile(TFolDataModule* dataModule, const std::string& fileName);
// The default LoadDataModuleHook: reads `fileName` (or, when it does not
// exist, its bare name in `folder` and then in the program's folder) into a
// new TFolDataModule owned by `owner`. When nothing was read the datamodule
// is freed and `dataModule` is null; errors are shown in a message box.
bool LoadDataModuleDefault(TComponent* owner, const std::string& folder, const std::string& fileName,
                           TFolDataModule*& dataModule);
