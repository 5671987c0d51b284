#pragma once
// The keys and values of one root of the settings store, in memory. Names
// compare without regard to case and keep the spelling they were created
// with.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/rtl/types.h"

// A value holds text or a 32-bit integer.
using RegData = std::variant<std::string, Integer>;

struct RegValue {
  std::string name;
  RegData data;
};

// Key names from the root down; the empty path is the root itself.
using KeyPath = std::vector<std::string>;

class RegKey {
 public:
  explicit RegKey(std::string name = {}) : name_(std::move(name)) {}
  RegKey(const RegKey&) = delete;
  RegKey& operator=(const RegKey&) = delete;

  const std::string& Name() const { return name_; }

  // The key at `path` below this one, or nullptr.
  RegKey* Find(const KeyPath& path);
  // The key at `path`, made with the missing keys on the way when needed.
  RegKey& Add(const KeyPath& path);
  // Removes the direct subkey with everything below it.
  bool RemoveKey(std::string_view name);

  const RegValue* FindValue(std::string_view name) const;
  // An existing value keeps the spelling of its name.
  void SetValue(std::string_view name, RegData data);
  bool RemoveValue(std::string_view name);

  // In name order, without regard to case.
  std::vector<const RegKey*> SubKeys() const;
  std::vector<const RegValue*> Values() const;

 private:
  std::string name_;
  std::map<std::string, std::unique_ptr<RegKey>> subKeys_;  // by folded name
  std::map<std::string, RegValue> values_;                  // by folded name
};

// Splits "A\B\C" into its names; empty names (doubled or outer "\") drop out.
KeyPath SplitKeyPath(std::string_view path);
std::string JoinKeyPath(const KeyPath& path);
