#pragma once
// The hooks by which the data manager takes part in saving and loading
// files and in opening datasets.
#include <functional>
#include <string>

class TComponent;
class TDataSet;
class TFolDataModule;

// True before a report or datamodule file is written, False after (also
// when writing failed).
using TSaveProgressHook = std::function<void(bool starting)>;
// Loads the datamodule a report lists as `name` in `fileName`, owned by
// `owner`; `dataModule` receives it (null when none was loaded). Called for
// each listed name that is not a loaded datamodule, also when a component
// of another kind holds it. Whatever the user is told, the hook tells.
using TLoadDataModuleHook =
    std::function<bool(TComponent* owner, const std::string& folder, const std::string& name,
                       const std::string& fileName, TFolDataModule*& dataModule)>;
// The dataset whose records select `dataSet`'s, in `master`; true when one.
using TMasterDataSetHook = std::function<bool(TDataSet* dataSet, TDataSet*& master)>;

extern TSaveProgressHook SaveProgressHook;      // none by default
extern TLoadDataModuleHook LoadDataModuleHook;  // LoadDataModuleDefault
extern TMasterDataSetHook MasterDataSetHook;    // GetMasterDataSet

// Runs `write` between SaveProgressHook(true) and SaveProgressHook(false);
// the second call happens however the save ends, also when `write` or the
// first call raises.
void WithSaveProgress(const std::function<void()>& write);
