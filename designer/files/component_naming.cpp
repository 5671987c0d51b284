/*
 * Drops the class name's first character and lets UniqueComponentName complete the name within the
 * owner.
 */
#include "designer/files/component_naming.h"

#include "engine/model/component_names.h"
#include "platform/classes/component.h"

void SetDefaultComponentName(TComponent* component) {
  component->SetName(UniqueComponentName(component->Owner(), component->ClassName().substr(1)));
}
