#pragma once
// Names for new components that their owner does not hold yet.
#include <string>

class TComponent;

// `base`, or with an owner that holds a component of that name, the first
// of base1, base2, ... that it does not hold.
void MakeUniqueName(const TComponent* owner, const std::string& base, std::string& name);
