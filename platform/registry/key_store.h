#pragma once
// One root of the settings store: its keys in memory, shared by every
// registry object of the process that uses the same file, and the file
// they are kept in (text form in key_store_text.h).
//
// Every change is saved before the call returns, written atomically: when
// saving fails the previous file stays, the change is undone in memory and
// ERegistryException is raised. So a change that completed is never lost,
// whenever the program stops. The file is read when the first user opens
// the store and again after the last user has let it go.
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/registry/key_tree.h"

class KeyStore {
 public:
  // The store kept in `fileName`. Raises ERegistryException when the file
  // exists but cannot be read or is damaged.
  static std::shared_ptr<KeyStore> Open(const std::string& fileName);

  KeyStore(const KeyStore&) = delete;
  KeyStore& operator=(const KeyStore&) = delete;

  const std::string& FileName() const { return fileName_; }

  bool KeyExists(const KeyPath& path);
  // Makes the key and the missing ones above it.
  void CreateKey(const KeyPath& path);
  // Removes the key with all its subkeys and values; false when it is
  // missing or is the root.
  bool DeleteKey(const KeyPath& path);

  // Nothing when the key or the value is missing.
  std::optional<RegData> ReadValue(const KeyPath& path, std::string_view name);
  // False (and nothing written) when the key is missing.
  bool WriteValue(const KeyPath& path, std::string_view name, RegData data);
  bool DeleteValue(const KeyPath& path, std::string_view name);

 private:
  KeyStore(std::string fileName, std::unique_ptr<RegKey> root, std::string savedText);
  // Saves when the keys changed; on failure restores the saved state.
  void SaveOrUndo();

  std::mutex mutex_;
  const std::string fileName_;
  std::unique_ptr<RegKey> root_;
  std::string savedText_;  // the text form last read or written
};
