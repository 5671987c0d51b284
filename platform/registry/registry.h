#pragma once
// Registry keys in the class library's terms, kept in the settings store:
// one file per root key in the user's configuration folder
// ($XDG_CONFIG_HOME/folian, else ~/.config/folian). Key and value names
// compare without regard to case and keep their spelling; a path's key
// names are separated by "\". All registry objects of the process share
// each root's keys, and every change is on disk when its call returns; a
// change that cannot be saved raises ERegistryException and leaves the
// previous state, in memory and on disk.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/registry/key_tree.h"
#include "platform/rtl/types.h"

class KeyStore;

using HKEY = std::uint32_t;
inline constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;

enum TRegDataType { rdUnknown, rdString, rdInteger };

class TRegistry {
 public:
  TRegistry();  // on HKEY_CURRENT_USER, no key open
  ~TRegistry();
  TRegistry(const TRegistry&) = delete;
  TRegistry& operator=(const TRegistry&) = delete;

  HKEY RootKey() const { return rootKey_; }
  // Closes the open key. Raises ERegistryException for a root the store
  // does not keep (only HKEY_CURRENT_USER and HKEY_CLASSES_ROOT).
  void SetRootKey(HKEY rootKey);
  // The open key's path from the root, without a leading "\".
  std::string CurrentPath() const;

  // `key` is relative to the open key, or to the root when it starts with
  // "\" or no key is open. False when the key is missing and `canCreate`
  // is off; the previous key is closed either way.
  bool OpenKey(const std::string& key, bool canCreate);
  void CloseKey();
  bool KeyExists(const std::string& key);
  // The key with its subkeys and values; false when it is missing.
  bool DeleteKey(const std::string& key);

  // Values of the open key; the name "" is the key's default value.
  bool ValueExists(const std::string& name);
  TRegDataType GetDataType(const std::string& name);
  bool DeleteValue(const std::string& name);
  // "" for a missing value; ERegistryException "Invalid data type for
  // '<name>'" for an integer value.
  std::string ReadString(const std::string& name);
  // ERegistryException "Failed to get data for '<name>'" for a missing
  // value, "Invalid data type for '<name>'" for a text value.
  Integer ReadInteger(const std::string& name);
  // ERegistryException "Failed to set data for '<name>'" without an open
  // key, or when the store cannot be saved.
  void WriteString(const std::string& name, const std::string& value);
  void WriteInteger(const std::string& name, Integer value);

 private:
  KeyStore& Store();
  KeyPath Resolve(const std::string& key) const;
  std::optional<RegData> Read(const std::string& name);
  void Write(const std::string& name, RegData data);

  HKEY rootKey_ = HKEY_CURRENT_USER;
  std::shared_ptr<KeyStore> store_;  // opened on first use
  std::optional<KeyPath> currentKey_;
};
