/*
 * Puts the application's components in front of the global lookup that was in force before and
 * falls back to that one for names the application does not hold.
 */
#include "designer/files/global_component_lookup.h"

#include "platform/classes/component_lookup.h"
#include "platform/controls/application.h"

namespace {

// A static inside a function is made on first use, so it exists however early the lookup is
// installed.
TFindGlobalComponent& PreviousLookup() {
  static TFindGlobalComponent previous;
  return previous;
}

}  // namespace

TComponent* GlobalComponentLookup(const std::string& name) {
  if (Application != nullptr) {
    if (TComponent* found = Application->FindComponent(name)) return found;
  }
  const TFindGlobalComponent& previous = PreviousLookup();
  return previous ? previous(name) : nullptr;
}

void InstallGlobalComponentLookup() {
  // Installing twice would chain the lookup to itself.
  static bool installed = false;
  if (installed) return;
  installed = true;
  PreviousLookup() = SetFindGlobalComponent(&GlobalComponentLookup);
}
