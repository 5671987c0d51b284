/*
 * Shares one in-memory key tree per settings file and writes it back after changes. Open returns
 * the live store for a file name or loads one; the methods then lock the store's mutex, walk the
 * tree from the root and, if they change it, finish with SaveOrUndo. The canonical text of the
 * last saved state serves both to detect changes and to roll back a failed save.
 */
#include "platform/registry/key_store.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/registry/key_store_text.h"
#include "platform/rtl/atomic_file.h"
#include "platform/rtl/exceptions.h"

namespace {

// Nothing when the file does not exist.
std::optional<std::string> ReadWholeFile(const std::string& fileName) {
  std::error_code error;
  const auto status = std::filesystem::status(fileName, error);
  // A missing file differs from an empty one only by this result. A status that could not be
  // determined, or a path that is no regular file, leaves the stream unopened and raises below.
  if (status.type() == std::filesystem::file_type::not_found) return std::nullopt;
  std::ifstream in;
  if (status.type() == std::filesystem::file_type::regular) in.open(fileName, std::ios::binary);
  std::string bytes;
  if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in.is_open() || in.bad())
    throw ERegistryException("Cannot read the settings file '" + fileName + "'");
  return bytes;
}

}  // namespace

std::shared_ptr<KeyStore> KeyStore::Open(const std::string& fileName) {
  // Held through the whole load, so two threads opening the same file name cannot end up with two
  // stores that overwrite each other.
  static std::mutex openMutex;
  // Weak pointers, so the map does not keep a store alive after its last user.
  static std::map<std::string, std::weak_ptr<KeyStore>> openStores;
  std::lock_guard lock(openMutex);
  std::erase_if(openStores, [](const auto& entry) { return entry.second.expired(); });
  if (auto store = openStores[fileName].lock()) return store;

  std::unique_ptr<RegKey> root;
  if (const auto text = ReadWholeFile(fileName)) {
    try {
      root = KeyStoreFromText(*text);
    } catch (const ERegistryException& e) {
      throw ERegistryException("The settings file '" + fileName + "' is damaged (" + e.Message() + ")");
    }
  } else {
    root = std::make_unique<RegKey>();
  }
  // Taken from the tree, not from the file's bytes, so a file that differs only in layout, such as
  // CRLF line ends, is not rewritten until a key really changes.
  std::string savedText = KeyStoreToText(*root);
  std::shared_ptr<KeyStore> store(new KeyStore(fileName, std::move(root), std::move(savedText)));
  openStores[fileName] = store;
  return store;
}

KeyStore::KeyStore(std::string fileName, std::unique_ptr<RegKey> root, std::string savedText)
    : fileName_(std::move(fileName)), root_(std::move(root)), savedText_(std::move(savedText)) {}

bool KeyStore::KeyExists(const KeyPath& path) {
  std::lock_guard lock(mutex_);
  return root_->Find(path) != nullptr;
}

void KeyStore::CreateKey(const KeyPath& path) {
  std::lock_guard lock(mutex_);
  root_->Add(path);
  SaveOrUndo();
}

bool KeyStore::DeleteKey(const KeyPath& path) {
  // The root has no parent to remove it from, and path.end() - 1 needs at least one name.
  if (path.empty()) return false;
  std::lock_guard lock(mutex_);
  RegKey* parent = root_->Find(KeyPath(path.begin(), path.end() - 1));
  if (!parent || !parent->RemoveKey(path.back())) return false;
  SaveOrUndo();
  return true;
}

std::optional<RegData> KeyStore::ReadValue(const KeyPath& path, std::string_view name) {
  std::lock_guard lock(mutex_);
  const RegKey* key = root_->Find(path);
  const RegValue* value = key ? key->FindValue(name) : nullptr;
  if (!value) return std::nullopt;
  return value->data;
}

bool KeyStore::WriteValue(const KeyPath& path, std::string_view name, RegData data) {
  std::lock_guard lock(mutex_);
  RegKey* key = root_->Find(path);
  if (!key) return false;
  key->SetValue(name, std::move(data));
  SaveOrUndo();
  return true;
}

bool KeyStore::DeleteValue(const KeyPath& path, std::string_view name) {
  std::lock_guard lock(mutex_);
  RegKey* key = root_->Find(path);
  if (!key || !key->RemoveValue(name)) return false;
  SaveOrUndo();
  return true;
}

// The caller must hold mutex_. A failed save replaces the whole tree, so RegKey and RegValue
// pointers obtained before the call must not be used after it.
void KeyStore::SaveOrUndo() {
  std::string text = KeyStoreToText(*root_);
  // Creating an existing key or writing an equal value ends here without touching the disk.
  if (text == savedText_) return;
  try {
    std::filesystem::create_directories(std::filesystem::path(fileName_).parent_path());
    WriteFileAtomically(fileName_, text);
  } catch (const std::exception& e) {
    root_ = KeyStoreFromText(savedText_);
    throw ERegistryException("Cannot save the settings to '" + fileName_ + "': " + e.what());
  }
  // Updated only once the file is written; until then the old text is what the catch block
  // restores from.
  savedText_ = std::move(text);
}
