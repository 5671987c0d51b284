#pragma once
// The list of datasets the expression builder offers: a new list of dataset
// names with the datasets as objects, owned by the caller. The design
// window installs its list builder at start-up.
#include <functional>
#include <memory>

#include "platform/rtl/string_list.h"

class TComponent;

using TDataSetListHook = std::function<std::unique_ptr<TStringList>(TComponent* root, bool flag)>;
extern TDataSetListHook DataSetListHook;
