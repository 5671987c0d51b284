/*
 * Derives a component's name from its class and owner, replacing any it had.
 */
#include "designer/component_naming.h"

#include "engine/component_names.h"
#include "platform/classes/component.h"

void SetDefaultComponentName(TComponent* component) {
  component->SetName(UniqueComponentName(component->Owner(), component->ClassName().substr(1)));
}
