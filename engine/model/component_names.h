#pragma once
// Names for new components.
#include <string>

class TComponent;

// `prefix` followed by the smallest number from 1 that no component of
// `owner` is named with (any case); `prefix`1 without owner.
std::string UniqueComponentName(const TComponent* owner, const std::string& prefix);
