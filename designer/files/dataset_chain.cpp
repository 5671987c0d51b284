/*
 * Opens and closes the datasets among a component's children. Before a dataset is opened,
 * MasterDataSetHook is asked for its master, and that one is tried first, up the whole chain. An
 * exception while opening is shown through the application and becomes a false result, so the
 * loops can go on to the next dataset.
 */
#include "designer/files/dataset_chain.h"

#include <vector>

#include "designer/files/data_module_link.h"
#include "designer/files/file_hooks.h"
#include "platform/classes/data_module.h"
#include "platform/controls/application.h"
#include "platform/controls/window_functions.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/table.h"

namespace {

TDataSet* DataSetOf(const TDataSource* source) { return source != nullptr ? source->DataSet() : nullptr; }

// `opening` holds the sets on the current path, from the one asked for up to its masters. If A has
// master B and B has master A, the second visit to A returns false, then B opens and after it A.
bool OpenChain(TDataSet* dataSet, std::vector<TDataSet*>& opening) {
  if (dataSet == nullptr) return false;
  if (dataSet->Active()) return true;
  // A master chain that comes back to a set being opened is not followed.
  for (TDataSet* pending : opening)
    if (pending == dataSet) return false;
  opening.push_back(dataSet);
  TDataSet* master = nullptr;
  // The master's result is not looked at: the dataset is tried even when its master could not be
  // opened.
  if (MasterDataSetHook && MasterDataSetHook(dataSet, master) && master != nullptr) OpenChain(master, opening);
  opening.pop_back();
  try {
    dataSet->Open();
  } catch (...) {
    Application->HandleException(dataSet);
    return false;
  }
  return true;
}

}  // namespace

bool GetMasterDataSet(TDataSet* dataSet, TDataSet*& master) {
  master = nullptr;
  if (auto* table = dynamic_cast<TTable*>(dataSet))
    master = DataSetOf(table->MasterSource());
  else if (auto* query = dynamic_cast<TQuery*>(dataSet))
    master = DataSetOf(query->DataSource());
  return master != nullptr;
}

bool OpenDataSetChain(TDataSet* dataSet) {
  std::vector<TDataSet*> opening;
  return OpenChain(dataSet, opening);
}

// A null root gives false, while a root without datasets gives true.
bool OpenAllDataSets(TComponent* root) {
  if (root == nullptr) return false;
  bool result = true;
  for (int i = 0; i < root->ComponentCount(); ++i) {
    TComponent* component = root->Components(i);
    if (auto* link = dynamic_cast<TFolDataModuleLink*>(component)) {
      if (link->DataModule() != nullptr && link->DataModule() != root) OpenAllDataSets(link->DataModule());
    } else if (auto* dataSet = dynamic_cast<TDataSet*>(component)) {
      if (!OpenDataSetChain(dataSet)) result = false;
    }
  }
  return result;
}

bool CloseAllDataSets(TComponent* root) {
  if (root == nullptr) return false;
  bool result = true;
  for (int i = 0; i < root->ComponentCount(); ++i) {
    auto* dataSet = dynamic_cast<TDataSet*>(root->Components(i));
    // A dataset that is closed already is passed over and does not count as a failure.
    if (dataSet == nullptr || !dataSet->Active()) continue;
    try {
      dataSet->Close();
    } catch (const Exception&) {
      MessageBeep(0);
      result = false;
    }
  }
  return result;
}
