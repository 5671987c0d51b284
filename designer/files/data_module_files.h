#pragma once
// Datamodule files (FDM): the text form of one TFolDataModule's component
// stream, nothing else. Saving writes a temporary file renamed over the
// target, so a failed save keeps the old file and the modified mark. Every
// failure raises with a message naming the file or the datamodule; only
// the default loader, the one that answers the user, shows them.
#include <string>

class TComponent;
class TFolDataModule;

// Writes the datamodule to its FileName; raises when it has none or when
// writing fails.
void WriteDataModuleFile(TFolDataModule* dataModule);
// Asks for a FileName first when there is none (save dialog); False when
// the dialog is cancelled, True when written.
bool SaveDataModuleFile(TFolDataModule* dataModule);
// Asks for a new FileName; the old one is kept when nothing was saved.
bool SaveDataModuleFileAs(TFolDataModule* dataModule);
// Reads the file (a regular file of at most kLongestDocumentFile bytes)
// into the datamodule and sets its FileName. A datamodule of the same name
// already loaded is refused with EComponentError "DataModule with same name
// already loaded : <name>"; a missing file, bad text and the reader's
// errors raise too.
void ReadDataModuleFile(TFolDataModule* dataModule, const std::string& fileName);
// The default LoadDataModuleHook: reads `fileName` (or, when it does not
// exist, its bare name in `folder` and then in the program's folder) into a
// new TFolDataModule owned by `owner`. Nothing is read when a component
// named `name` is loaded already ("DataModule <name> not loaded." in a
// message box) or no file is found. When nothing was read the datamodule
// is freed and `dataModule` is null; errors go to the application's
// exception handler.
bool LoadDataModuleDefault(TComponent* owner, const std::string& folder, const std::string& name,
                           const std::string& fileName, TFolDataModule*& dataModule);
