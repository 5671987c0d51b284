/*
 * Carries out registry calls by turning a key name into a path from the root and handing it to the
 * root's KeyStore. The open key is held as a path, not as a pointer into the tree, so it is looked
 * up afresh by each call. Reads and writes of values pass through Read and Write, and the typed
 * methods add their checks on top.
 */
#include "platform/registry/registry.h"

#include "platform/registry/key_store.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/user_folders.h"

namespace {

// Null marks a root that is not kept. SetRootKey tests for it before storing a root, so Store can
// append the result unchecked.
const char* RootFileName(HKEY rootKey) {
  switch (rootKey) {
    case HKEY_CURRENT_USER: return "current_user.settings";
    case HKEY_CLASSES_ROOT: return "classes_root.settings";
    default: return nullptr;
  }
}

std::string SettingsFolder() {
  if (auto config = UserConfigHome()) return (*config / "folian").string() + "/";
  throw ERegistryException("No folder for the settings: neither XDG_CONFIG_HOME nor HOME is set");
}

bool IsAbsolute(const std::string& key) { return !key.empty() && key.front() == '\\'; }

}  // namespace

TRegistry::TRegistry() = default;
TRegistry::~TRegistry() = default;

void TRegistry::SetRootKey(HKEY rootKey) {
  // Checked before anything changes, so a refused root leaves the open key and the store as they
  // were.
  if (!RootFileName(rootKey)) throw ERegistryException("The settings store has no root key " + std::to_string(rootKey));
  CloseKey();
  // Choosing the same root again keeps the store; another root lets it go, and Store opens the new
  // file on next use.
  if (rootKey != rootKey_) store_.reset();
  rootKey_ = rootKey;
}

std::string TRegistry::CurrentPath() const { return currentKey_ ? JoinKeyPath(*currentKey_) : std::string(); }

KeyStore& TRegistry::Store() {
  if (!store_) store_ = KeyStore::Open(SettingsFolder() + RootFileName(rootKey_));
  return *store_;
}

// With A\B open, "C" gives A, B, C, while "\C" gives just C. An empty key gives the open key
// itself.
KeyPath TRegistry::Resolve(const std::string& key) const {
  KeyPath path = currentKey_ && !IsAbsolute(key) ? *currentKey_ : KeyPath();
  for (std::string& name : SplitKeyPath(key)) path.push_back(std::move(name));
  return path;
}

bool TRegistry::OpenKey(const std::string& key, bool canCreate) {
  // Must precede CloseKey, since a relative key needs the path still open.
  KeyPath path = Resolve(key);
  CloseKey();
  if (!Store().KeyExists(path)) {
    if (!canCreate) return false;
    Store().CreateKey(path);
  }
  // Set last, so a store that raises leaves no key open.
  currentKey_ = std::move(path);
  return true;
}

void TRegistry::CloseKey() { currentKey_.reset(); }

bool TRegistry::KeyExists(const std::string& key) { return Store().KeyExists(Resolve(key)); }

// The open path stays set even when its own key is deleted; reads then find nothing and writes
// raise.
bool TRegistry::DeleteKey(const std::string& key) { return Store().DeleteKey(Resolve(key)); }

std::optional<RegData> TRegistry::Read(const std::string& name) {
  // Without an open key each value looks missing: ReadString gives "", ReadInteger raises.
  if (!currentKey_) return std::nullopt;
  return Store().ReadValue(*currentKey_, name);
}

void TRegistry::Write(const std::string& name, RegData data) {
  const std::string failed = "Failed to set data for '" + name + "'";
  if (!currentKey_) throw ERegistryException(failed + ": no key is open");
  // The handler also catches the exception thrown inside this block, so a vanished key and a
  // failed save both carry the "Failed to set data" prefix.
  try {
    if (!Store().WriteValue(*currentKey_, name, std::move(data)))
      throw ERegistryException("the key " + JoinKeyPath(*currentKey_) + " no longer exists");
  } catch (const ERegistryException& e) {
    throw ERegistryException(failed + ": " + e.Message());
  }
}

bool TRegistry::ValueExists(const std::string& name) { return Read(name).has_value(); }

TRegDataType TRegistry::GetDataType(const std::string& name) {
  const auto data = Read(name);
  if (!data) return rdUnknown;
  return std::holds_alternative<std::string>(*data) ? rdString : rdInteger;
}

bool TRegistry::DeleteValue(const std::string& name) {
  return currentKey_ && Store().DeleteValue(*currentKey_, name);
}

std::string TRegistry::ReadString(const std::string& name) {
  const auto data = Read(name);
  if (!data) return {};
  if (!std::holds_alternative<std::string>(*data))
    throw ERegistryException("Invalid data type for '" + name + "'");
  return std::get<std::string>(*data);
}

Integer TRegistry::ReadInteger(const std::string& name) {
  const auto data = Read(name);
  if (!data) throw ERegistryException("Failed to get data for '" + name + "'");
  if (!std::holds_alternative<Integer>(*data))
    throw ERegistryException("Invalid data type for '" + name + "'");
  return std::get<Integer>(*data);
}

void TRegistry::WriteString(const std::string& name, const std::string& value) { Write(name, value); }

void TRegistry::WriteInteger(const std::string& name, Integer value) { Write(name, value); }
