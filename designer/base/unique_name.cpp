/*
 * Builds a free component name by probing the owner with rising numbers until a lookup fails.
 */
#include "designer/base/unique_name.h"

#include "platform/classes/component.h"

void MakeUniqueName(const TComponent* owner, const std::string& base, std::string& name) {
  name = base;
  if (owner == nullptr) return;
  for (int n = 1; owner->FindComponent(name) != nullptr; ++n) name = base + std::to_string(n);
}
