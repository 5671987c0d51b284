#pragma once
// The global component lookup: finds a root component (a form, a
// datamodule) by name, for references between roots ("DataModule1.Table1")
// and for the unique names of roots read from streams.
//
// The lookup is replaceable: SetFindGlobalComponent returns the lookup in
// force, which a new one calls for the names it does not know itself.
#include <functional>
#include <string>
#include <vector>

class TComponent;

using TFindGlobalComponent = std::function<TComponent*(const std::string& name)>;

// Runs the lookup in force; null when nothing has that name.
TComponent* FindGlobalComponent(const std::string& name);
// Installs `lookup` and returns the previous one (never empty: the first
// is DefaultFindGlobalComponent). An empty `lookup` restores the default.
TFindGlobalComponent SetFindGlobalComponent(TFindGlobalComponent lookup);

// The default: the first registered root whose name matches, any case.
TComponent* DefaultFindGlobalComponent(const std::string& name);

// The application's forms and datamodules, in registration order. A
// datamodule registers itself; the application registers its forms. A
// component leaves the list when it is destroyed.
void AddGlobalRoot(TComponent* root);
void RemoveGlobalRoot(TComponent* root);
const std::vector<TComponent*>& GlobalRoots();
