/*
 * Finds root components by name through a replaceable function, whose default searches one
 * process-wide list. The list does not own its roots; TComponent::ReleaseLinks takes them out.
 */
#include "platform/classes/component_lookup.h"

#include <algorithm>

#include "platform/classes/component.h"
#include "platform/rtl/string_utils.h"

namespace {

std::vector<TComponent*>& Roots() {
  // Never destroyed: components held by static objects (the session) go
  // at exit, after a static list made later would be gone.
  static auto* roots = new std::vector<TComponent*>();
  return *roots;
}

// Set up on first use, so a lookup during static initialisation already finds the default.
TFindGlobalComponent& CurrentLookup() {
  static TFindGlobalComponent lookup = DefaultFindGlobalComponent;
  return lookup;
}

}  // namespace

TComponent* FindGlobalComponent(const std::string& name) { return CurrentLookup()(name); }

TFindGlobalComponent SetFindGlobalComponent(TFindGlobalComponent lookup) {
  TFindGlobalComponent previous = CurrentLookup();
  CurrentLookup() = lookup ? std::move(lookup) : TFindGlobalComponent(DefaultFindGlobalComponent);
  return previous;
}

TComponent* DefaultFindGlobalComponent(const std::string& name) {
  // Otherwise an empty name would match the first unnamed root.
  if (name.empty()) return nullptr;
  for (TComponent* root : Roots())
    if (SameText(root->Name(), name)) return root;
  return nullptr;
}

void AddGlobalRoot(TComponent* root) {
  auto& roots = Roots();
  if (root != nullptr && std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
}

// Does nothing for a component that was never registered.
void RemoveGlobalRoot(TComponent* root) { std::erase(Roots(), root); }

// This is the live list: adding or removing a root invalidates a running iteration.
const std::vector<TComponent*>& GlobalRoots() { return Roots(); }
