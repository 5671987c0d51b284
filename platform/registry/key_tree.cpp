/*
 * Implements the key tree on maps indexed by upper-cased names, while each key and value carries
 * its own spelling for output. Map order makes the listings repeatable, which lets the store
 * compare two text forms to find changes. The path helpers at the end convert between backslash
 * paths and name lists.
 */
#include "platform/registry/key_tree.h"

#include "platform/rtl/string_utils.h"

namespace {
std::string Folded(std::string_view name) { return AnsiUpperCase(name); }
}  // namespace

RegKey* RegKey::Find(const KeyPath& path) {
  RegKey* key = this;
  for (const std::string& name : path) {
    const auto it = key->subKeys_.find(Folded(name));
    if (it == key->subKeys_.end()) return nullptr;
    key = it->second.get();
  }
  return key;
}

RegKey& RegKey::Add(const KeyPath& path) {
  RegKey* key = this;
  for (const std::string& name : path) {
    auto& slot = key->subKeys_[Folded(name)];
    // The first spelling wins: adding "config" when "Config" exists returns the existing key
    // unchanged.
    if (!slot) slot = std::make_unique<RegKey>(name);
    key = slot.get();
  }
  return *key;
}

bool RegKey::RemoveKey(std::string_view name) { return subKeys_.erase(Folded(name)) > 0; }

const RegValue* RegKey::FindValue(std::string_view name) const {
  const auto it = values_.find(Folded(name));
  return it == values_.end() ? nullptr : &it->second;
}

void RegKey::SetValue(std::string_view name, RegData data) {
  // try_emplace leaves an existing entry alone, name included, so the data is assigned separately
  // for both cases.
  const auto [it, added] = values_.try_emplace(Folded(name), RegValue{std::string(name), {}});
  it->second.data = std::move(data);
}

bool RegKey::RemoveValue(std::string_view name) { return values_.erase(Folded(name)) > 0; }

std::vector<const RegKey*> RegKey::SubKeys() const {
  std::vector<const RegKey*> keys;
  // The pointers refer into the tree and are valid only until that subkey is removed.
  for (const auto& [folded, key] : subKeys_) keys.push_back(key.get());
  return keys;
}

std::vector<const RegValue*> RegKey::Values() const {
  std::vector<const RegValue*> values;
  for (const auto& [folded, value] : values_) values.push_back(&value);
  return values;
}

KeyPath SplitKeyPath(std::string_view path) {
  KeyPath names;
  while (!path.empty()) {
    const std::size_t bar = path.find('\\');
    const std::string_view name = path.substr(0, bar);
    if (!name.empty()) names.emplace_back(name);
    // Without the npos case, bar + 1 would wrap to 0 and the loop would never end. "\A\\B\" gives
    // "A" and "B".
    path.remove_prefix(bar == std::string_view::npos ? path.size() : bar + 1);
  }
  return names;
}

std::string JoinKeyPath(const KeyPath& path) {
  std::string joined;
  for (const std::string& name : path) {
    if (!joined.empty()) joined += '\\';
    joined += name;
  }
  return joined;
}
