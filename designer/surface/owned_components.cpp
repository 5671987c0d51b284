/*
 * Both functions work on a snapshot of the owner's list, so freeing or making components cannot
 * upset a running index.
 */
#include "designer/surface/owned_components.h"

#include <algorithm>

#include "platform/classes/component.h"

std::vector<TComponent*> OwnedComponents(const TComponent& owner) {
  std::vector<TComponent*> components;
  components.reserve(owner.ComponentCount());
  for (int i = 0; i < owner.ComponentCount(); ++i) components.push_back(owner.Components(i));
  return components;
}

void FreeOwnedComponents(TComponent& owner, const std::vector<TComponent*>& components) {
  for (TComponent* component : components) {
    // Retaken on every round; a pointer freed along with an earlier component is only compared,
    // not followed.
    const std::vector<TComponent*> now = OwnedComponents(owner);
    if (std::find(now.begin(), now.end(), component) != now.end()) component->Free();
  }
}
