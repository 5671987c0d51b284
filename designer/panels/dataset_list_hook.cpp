#include "designer/panels/dataset_list_hook.h"

#include "designer/files/data_module_link.h"
#include "platform/classes/data_module.h"
#include "platform/controls/application.h"
#include "platform/db/dataset.h"

TDataSetListHook DataSetListHook;

namespace {

void AddDataSetsOf(const TComponent& owner, const TComponent* root, TStringList& list) {
  for (int i = 0; i < owner.ComponentCount(); ++i) {
    if (auto* dataSet = ObjectAs<TDataSet>(owner.Components(i)))
      list.AddObject(QualifiedDataSetName(*dataSet, root), dataSet);
  }
}

}  // namespace

std::string QualifiedDataSetName(const TDataSet& dataSet, const TComponent* root) {
  std::string prefix;
  for (const TComponent* owner = dataSet.Owner(); owner != nullptr && owner != root && owner != Application;
       owner = owner->Owner())
    prefix += owner->Name() + ".";
  return prefix + dataSet.Name();
}

std::unique_ptr<TStringList> DefaultDataSetList(TComponent* root, bool /*flag*/) {
  auto list = std::make_unique<TStringList>();
  if (root == nullptr) return list;
  for (int i = 0; i < root->ComponentCount(); ++i) {
    TComponent* component = root->Components(i);
    if (auto* dataSet = ObjectAs<TDataSet>(component)) {
      list->AddObject(QualifiedDataSetName(*dataSet, root), dataSet);
    } else if (auto* link = ObjectAs<TFolDataModuleLink>(component); link != nullptr && link->DataModule() != nullptr) {
      AddDataSetsOf(*link->DataModule(), root, *list);
    }
  }
  return list;
}

void StartExpressionBuilder() {
  if (!DataSetListHook) DataSetListHook = DefaultDataSetList;
}
