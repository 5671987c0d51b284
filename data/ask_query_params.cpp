/*
 * Collects the bound parameters of a report's queries and of the queries in its linked datamodules
 * into one list, then lets the user fill them in. The list outlives the call, so a second call
 * with entries goes straight to the dialog without collecting again.
 */
#include "data/ask_query_params.h"

#include "data/param_set_dialog.h"
#include "designer/files/data_module_link.h"
#include "designer/files/dataset_chain.h"
#include "platform/classes/data_module.h"
#include "platform/controls/application.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/window_functions.h"
#include "platform/db/query.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_list.h"

namespace {

// An error in one query beeps and ends that query's part of the list.
void CollectQuery(TQuery& query, TStringList& list) {
  try {
    // A query without parameters stays open; one with parameters is closed before they are read
    // and it is unprepared.
    if (query.ParamCount() > 0) query.Close();
    for (int i = 0; i < query.ParamCount(); ++i) {
      TParam* param = query.Params()->Items(i);
      if (!param->Bound()) continue;
      if (query.Prepared()) query.UnPrepare();
      // The entry carries a bare pointer to the query's own parameter, so the list must not be
      // used once the query is gone.
      list.AddObject(query.Name() + " " + param->Name(), param);
    }
  } catch (const Exception&) {
    MessageBeep(0);
  }
}

void CollectQueries(const TComponent& owner, TStringList& list) {
  for (int i = 0; i < owner.ComponentCount(); ++i)
    if (auto* query = dynamic_cast<TQuery*>(owner.Components(i))) CollectQuery(*query, list);
}

bool ShowParamList(TComponent* root, TStringList& list) {
  TObjectPtr<TfrmParamSet> dialog(Create<TfrmParamSet>(Application));
  CloseAllDataSets(root);
  dialog->SetParams(&list);
  return RunDialog(*dialog, [&dialog] { return dialog->ShowModal(); }) == mrOk;
}

}  // namespace

bool AskQueryParams(TComponent* root, std::unique_ptr<TStringList>& list) {
  // An empty list counts as none, so the queries are searched again.
  if (list != nullptr && list->Count() == 0) list.reset();
  if (list != nullptr) return ShowParamList(root, *list);
  list = std::make_unique<TStringList>();
  if (root == nullptr) return true;
  for (int i = 0; i < root->ComponentCount(); ++i) {
    TComponent* component = root->Components(i);
    if (auto* query = dynamic_cast<TQuery*>(component))
      CollectQuery(*query, *list);
    else if (auto* link = dynamic_cast<TFolDataModuleLink*>(component); link != nullptr && link->DataModule())
      CollectQueries(*link->DataModule(), *list);
  }
  // With nothing to ask, the dialog is skipped and the root's datasets stay open.
  return list->Count() == 0 || ShowParamList(root, *list);
}
