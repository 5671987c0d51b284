/*
 * Maintains the modified tag of the attached form and lists its components under qualified names.
 * GetComponentNames walks the form depth first, and a link to a datamodule is replaced by that
 * module's components.
 */
#include "designer/base/fol_designer_base.h"

#include <algorithm>
#include <vector>

#include "designer/files/data_module_link.h"
#include "designer/files/modified_tag.h"
#include "platform/classes/data_module.h"
#include "platform/controls/application.h"
#include "platform/controls/form.h"

namespace {

struct TNameWalk {
  TCustomFolDesigner& designer;
  TClass classRef;
  const TGetComponentNameProc& proc;
  // The datamodules the walk is inside now.
  std::vector<const TComponent*> path;

  void Walk(TComponent& owner) {
    // Holds only the chain of owners being walked, not everything visited. A link back from B to A
    // inside A is skipped, while two links to B side by side list B twice.
    path.push_back(&owner);
    for (int i = 0; i < owner.ComponentCount(); ++i) Visit(owner.Components(i));
    path.pop_back();
  }

  void Visit(TComponent* component) {
    auto* link = ObjectAs<TFolDataModuleLink>(component);
    if (link != nullptr && link->DataModule() != nullptr) {
      if (std::find(path.begin(), path.end(), link->DataModule()) == path.end()) Walk(*link->DataModule());
      return;
    }
    // A link that holds no datamodule gets here too and is tested like an ordinary component.
    if (!component->InheritsFrom(classRef)) return;
    std::string name;
    designer.GetComponentName(component, name);
    proc(component, name);
  }
};

}  // namespace

void TCustomFolDesigner::Modified() {
  if (Form() != nullptr) SetModifiedTag(Form(), true);
}

void TCustomFolDesigner::ClearModified() {
  if (Form() != nullptr) SetModifiedTag(Form(), false);
}

void TCustomFolDesigner::GetComponentName(TComponent* component, std::string& name) {
  name = component->Name();
  // For Table1 in a datamodule Sales owned by the application, the first step gives Sales.Table1
  // and the next owner ends the loop. Unnamed owners add nothing.
  for (TComponent* owner = component->Owner(); owner != nullptr && owner != Form() && owner != Application;
       owner = owner->Owner())
    if (!owner->Name().empty()) name = owner->Name() + "." + name;
}

void TCustomFolDesigner::GetComponentNames(TClass classRef, const TGetComponentNameProc& proc) {
  if (Form() == nullptr || !proc) return;
  TNameWalk{*this, classRef, proc, {}}.Walk(*Form());
}
