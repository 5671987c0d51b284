/*
 * Reads and changes a single bit of a component's Tag and leaves the other bits as they were.
 */
#include "designer/files/modified_tag.h"

#include "platform/classes/component.h"

bool IsModifiedTag(const TComponent* component) { return (component->Tag() & kModifiedTagBit) != 0; }

void SetModifiedTag(TComponent* component, bool modified) {
  const Integer tag = component->Tag();
  component->SetTag(modified ? (tag | kModifiedTagBit) : (tag & ~kModifiedTagBit));
}
