#pragma once
// The list of datasets the expression builder offers. The builder asks
// DataSetListHook for it on every activation and owns (and frees) each list
// it gets. The start-up installs DefaultDataSetList; the design window puts
// its own list builder in its place.
#include <functional>
#include <memory>
#include <string>

#include "platform/rtl/string_list.h"

class TComponent;
class TDataSet;

// A new list of dataset names with the datasets as objects; the builder
// passes true as `flag`.
using TDataSetListHook = std::function<std::unique_ptr<TStringList>(TComponent* root, bool flag)>;
extern TDataSetListHook DataSetListHook;

// The names of the dataset's owners, innermost first, each followed by ".",
// up to (not including) `root`, the application or the end of the owner
// chain; then the dataset's own name.
std::string QualifiedDataSetName(const TDataSet& dataSet, const TComponent* root);

// Empty for a null root; otherwise, in the order of root's components, every
// dataset of root, and for every datamodule link that holds a datamodule
// every dataset of that datamodule, each under its qualified name.
std::unique_ptr<TStringList> DefaultDataSetList(TComponent* root, bool flag);

// Start-up step: installs DefaultDataSetList unless a hook is installed
// (so running it again keeps the design window's hook).
void StartExpressionBuilder();
