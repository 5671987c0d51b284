/*
 * Tries prefix1, prefix2 and so on until a name is free, so gaps in the numbering are reused.
 */
#include "engine/model/component_names.h"

#include "platform/classes/component.h"

std::string UniqueComponentName(const TComponent* owner, const std::string& prefix) {
  for (unsigned long long n = 1;; ++n) {
    std::string name = prefix + std::to_string(n);
    if (owner == nullptr || owner->FindComponent(name) == nullptr) return name;
  }
}
