#pragma once
// The file layer's global component lookup: references from a report into
// a datamodule ("Sales.Customers") resolve through the application's
// components first.
#include <string>

class TComponent;

// The first component of the application whose name equals `name` (any
// case); else what the lookup installed before this one finds; else null.
TComponent* GlobalComponentLookup(const std::string& name);
// Keeps the lookup in force and installs GlobalComponentLookup; later
// calls do nothing.
void InstallGlobalComponentLookup();
