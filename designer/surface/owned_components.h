#pragma once
// Walking and freeing what a window owns while the walk itself frees and
// makes components.
#include <vector>

class TComponent;

// The components `owner` holds now, in order.
std::vector<TComponent*> OwnedComponents(const TComponent& owner);
// Frees, from the first to the last, each of `components` that `owner`
// still holds (freeing one may free others); components made meanwhile
// stay, so the walk always ends.
void FreeOwnedComponents(TComponent& owner, const std::vector<TComponent*>& components);
