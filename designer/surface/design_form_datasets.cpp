// The datasets of a design window: the field list the editor panels offer,
// the dataset names, paths, opening and closing, and the run's parameters.
#include <set>

#include "data/ask_query_params.h"
#include "designer/base/design_form.h"
#include "designer/base/fol_designer.h"
#include "designer/files/data_module_link.h"
#include "designer/files/dataset_chain.h"
#include "designer/files/file_hooks.h"
#include "designer/texts/program_texts.h"
#include "platform/classes/component_lookup.h"
#include "platform/classes/data_module.h"
#include "platform/controls/application.h"
#include "platform/db/data_source.h"
#include "platform/db/dataset.h"
#include "platform/db/params.h"
#include "platform/rtl/exceptions.h"

namespace {

// Upper limit in characters for a "Path.Field" entry; longer ones are cut at the end.
constexpr std::size_t kLongestFieldEntry = 255;

// The field names of a dataset: its persistent fields in order, or, without
// them, its field definitions.
std::vector<std::string> FieldNamesOf(TDataSet& dataSet) {
  std::vector<std::string> names;
  // Default fields are generated when a dataset opens, so they do not count as persistent and the
  // definitions are used for them.
  if (dataSet.FieldCount() > 0 && !dataSet.DefaultFields()) {
    for (int i = 0; i < dataSet.FieldCount(); ++i) names.push_back(dataSet.Fields()[i]->FieldName());
    return names;
  }
  // Update may have to ask the database and can raise; AddFields turns that into a message.
  dataSet.FieldDefs().Update();
  for (int i = 0; i < dataSet.FieldDefs().Count(); ++i) names.push_back(dataSet.FieldDefs()[i].Name());
  return names;
}

void ShowMessageBox(const std::string& text) { Application->MessageBox(text, Application->Title(), MB_OK); }

// One "Path.Field" entry per field of every dataset of `owner`, datamodule
// links followed once each.
class TFieldEntryWalk {
 public:
  TFieldEntryWalk(TComponent* root, TStringList& entries) : root_(root), entries_(entries) {}

  void Walk(TComponent& owner) {
    // The visited set ends the recursion when data modules link to each other in a circle, and
    // keeps a module reached by two links from being listed twice.
    if (!visited_.insert(&owner).second) return;
    for (int i = 0; i < owner.ComponentCount(); ++i) {
      TComponent* component = owner.Components(i);
      if (auto* link = ObjectAs<TFolDataModuleLink>(component)) {
        // A link whose module is not set adds nothing.
        if (link->DataModule() != nullptr) Walk(*link->DataModule());
      } else if (auto* dataSet = ObjectAs<TDataSet>(component)) {
        AddFields(*dataSet);
      }
    }
  }

 private:
  void AddFields(TDataSet& dataSet) {
    // Errors are caught per dataset, so one that fails shows a message and the walk goes on with
    // the next. The inner block covers reading the fields and names the dataset; the outer one
    // covers building the entries.
    try {
      std::vector<std::string> names;
      try {
        names = FieldNamesOf(dataSet);
      } catch (const Exception&) {
        ShowMessageBox("Exception on init of dataset : " + dataSet.Name());
        return;
      }
      // The prefix is the form FindDataSetByPath takes apart again: field City of Customers gives
      // "Customers.City" in the window itself and "DM1.Customers.City" in a data module DM1.
      const std::string path = GetDataSetPath(root_, &dataSet);
      for (const std::string& name : names)
        entries_.AddObject((path + "." + name).substr(0, kLongestFieldEntry), &dataSet);
    } catch (const std::exception& e) {
      ShowMessageBox(e.what());
    }
  }

  TComponent* root_;
  TStringList& entries_;
  std::set<const TComponent*> visited_;
};

// Direct components only, by bare name, with the dataset as the entry's object.
void AddDataSetsByName(const TComponent& owner, TStringList& list) {
  for (int i = 0; i < owner.ComponentCount(); ++i)
    if (auto* dataSet = ObjectAs<TDataSet>(owner.Components(i))) list.AddObject(dataSet->Name(), dataSet);
}

}  // namespace

void TCustomFolDesignForm::BuildDataSetList() {
  dataSets_->Clear();
  // Set before the datasets open, so a DataSetsChanged call during the build leaves the list
  // marked stale, and a GetDataSetList call during it does not start a second build.
  dataSetsValid_ = true;
  OpenDataSets();
  WithSaveProgress([this] { TFieldEntryWalk(this, *dataSets_).Walk(*this); });
}

void TCustomFolDesignForm::GetDataSetList(TStrings& list) {
  list.Clear();
  // The list is kept between calls and rebuilt only after DataSetsChanged or before the first use;
  // the caller gets a copy of the entries.
  if (!dataSetsValid_) BuildDataSetList();
  list.Assign(*dataSets_);
}

bool TCustomFolDesignForm::OpenDataSets() {
  const bool opened = OpenAllDataSets(this);
  // The flag is set whatever the result, so it tells that opening was tried; the return value
  // tells how it went.
  dataSetsOpen_ = true;
  return opened;
}

void TCustomFolDesignForm::CloseDataSets() {
  CloseAllDataSets(this);
  dataSetsOpen_ = false;
}

void TCustomFolDesignForm::DataSetsChanged() {
  dataSetsValid_ = false;
  SetModified();
}

void TCustomFolDesignForm::GetDataSetNames(TStrings& list) {
  list.Clear();
  // The "none" entry comes first and has no object. It is also the sole entry while the designer
  // is not working on this window.
  list.Add("( " + NoneText + " )");
  auto* designer = dynamic_cast<TCustomFolDesigner*>(Designer());
  if (designer == nullptr || designer->Form() != this) return;
  designer->GetComponentNames(TDataSet::StaticClass(),
                              [&list](TComponent* component, const std::string& name) { list.AddObject(name, component); });
}

bool TCustomFolDesignForm::AskParams() { return AskQueryParams(this, paramList_); }

void TCustomFolDesignForm::ClearParamList() {
  if (paramList_ == nullptr) return;
  // The parameters are marked bound while the list still exists; entries whose object is no TParam
  // are passed over.
  for (int i = 0; i < paramList_->Count(); ++i)
    if (auto* param = dynamic_cast<TParam*>(paramList_->Objects(i))) param->SetBound(true);
  paramList_.reset();
}

// The first pass notes the datasets that a source already points at, the second creates a source
// for each of the others. A further call therefore adds nothing, which lets each paste call it.
void TCustomFolDesignForm::EnsureDataSources() {
  std::set<const TDataSet*> pointedAt;
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* source = ObjectAs<TDataSource>(Components(i))) pointedAt.insert(source->DataSet());
  for (int i = 0; i < ComponentCount(); ++i) {
    auto* dataSet = ObjectAs<TDataSet>(Components(i));
    if (dataSet == nullptr || pointedAt.contains(dataSet)) continue;
    // The new source joins the window's components while the loop runs; the loop meets it later
    // and skips it, as it is no dataset.
    Create<TDataSource>(this)->SetDataSet(dataSet);
    pointedAt.insert(dataSet);
  }
}

std::string GetDataSetPath(TComponent* root, TDataSet* dataSet) {
  if (dataSet == nullptr) return "";
  // A dataset owned by the root, or by nobody, is known by its bare name; any other gets its
  // owner's name in front.
  if (dataSet->Owner() == root || dataSet->Owner() == nullptr) return dataSet->Name();
  return dataSet->Owner()->Name() + "." + dataSet->Name();
}

void FindDataSetByPath(TComponent* root, const std::string& path, TDataSet*& dataSet, std::string& rest) {
  dataSet = nullptr;
  rest.clear();
  // One dot means dataset and field in the root: "Customers.City" gives Customers and the rest
  // "City". More dots mean a global owner first: "DM1.Customers.Addr.City" gives Customers of DM1
  // and the rest "Addr.City". A path without a dot finds nothing.
  const std::size_t first = path.find('.');
  if (first == std::string::npos || root == nullptr) return;
  const std::string a = path.substr(0, first);
  const std::size_t second = path.find('.', first + 1);
  const std::string b = path.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  const std::string remainder = second == std::string::npos ? "" : path.substr(second + 1);
  TComponent* found = nullptr;
  if (!remainder.empty()) {
    if (TComponent* owner = FindGlobalComponent(a)) found = owner->FindComponent(b);
    rest = remainder;
  } else {
    found = root->FindComponent(a);
    rest = b;
  }
  // Null for a missing component and for one of another class. The rest is emptied then, so a
  // failed search leaves both results blank.
  dataSet = ObjectAs<TDataSet>(found);
  if (dataSet == nullptr) rest.clear();
}

// Lists the root's own datasets first, then those of the modules it links to directly. Unlike the
// field walk it does not follow links inside those modules, and names carry no module prefix.
std::unique_ptr<TStringList> BuildDataSetNameList(TComponent* root, bool /*flag*/) {
  auto list = std::make_unique<TStringList>();
  if (root == nullptr) return list;
  AddDataSetsByName(*root, *list);
  for (int i = 0; i < root->ComponentCount(); ++i)
    if (auto* link = ObjectAs<TFolDataModuleLink>(root->Components(i)); link != nullptr && link->DataModule())
      AddDataSetsByName(*link->DataModule(), *list);
  return list;
}
