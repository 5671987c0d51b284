/*
 * Holds the look-up side of published properties: enumeration names, named integer constants and
 * the per-class property list. Names are compared with SameText and searched from the front, so
 * the first match wins. TPropInfo reaches an object's values through its getter and setter
 * functions, and which getter is used depends on the property's kind. The identifier maps are
 * shared by the whole program and must be registered before a look-up can find them.
 */
#include "platform/classes/properties.h"

#include <map>

#include "platform/classes/object.h"
#include "platform/rtl/string_utils.h"

// TEnumType

TEnumType::TEnumType(std::string typeName, std::string_view names) : name_(std::move(typeName)) {
  std::size_t start = 0;
  // An empty item is skipped and takes no ordinal, so "a,,b" gives a = 0 and b = 1.
  while (start <= names.size()) {
    std::size_t comma = names.find(',', start);
    if (comma == std::string_view::npos) comma = names.size();
    std::string item = Trim(names.substr(start, comma - start));
    if (!item.empty()) names_.push_back(std::move(item));
    start = comma + 1;
  }
}

const std::string& TEnumType::NameOf(Int64 ordinal) const {
  // Static, so the reference returned for an ordinal out of range stays valid after the call.
  static const std::string none;
  return ordinal >= 0 && ordinal < Count() ? names_[static_cast<std::size_t>(ordinal)] : none;
}

int TEnumType::ValueOf(std::string_view ident) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(names_[static_cast<std::size_t>(i)], ident)) return i;
  return -1;
}

// Identifier maps

namespace {

std::map<std::string, std::vector<TIdentMapEntry>>& IdentMaps() {
  // Created on first use, so registrations made during static initialization find it ready.
  static std::map<std::string, std::vector<TIdentMapEntry>> maps;
  return maps;
}

const std::vector<TIdentMapEntry>* FindIdentMap(const std::string& typeName) {
  auto it = IdentMaps().find(typeName);
  return it == IdentMaps().end() ? nullptr : &it->second;
}

}  // namespace

// Registering a type name again replaces its whole map.
void RegisterIntegerIdents(const std::string& typeName, std::vector<TIdentMapEntry> entries) {
  IdentMaps()[typeName] = std::move(entries);
}

bool IdentToInt(const std::string& typeName, std::string_view ident, Int64& value) {
  if (const auto* map = FindIdentMap(typeName))
    for (const auto& entry : *map)
      if (SameText(entry.name, ident)) {
        value = entry.value;
        return true;
      }
  return false;
}

// When several names share a value, the one registered first is returned. On failure `ident` is
// left as it was.
bool IntToIdent(const std::string& typeName, Int64 value, std::string& ident) {
  if (const auto* map = FindIdentMap(typeName))
    for (const auto& entry : *map)
      if (entry.value == value) {
        ident = entry.name;
        return true;
      }
  return false;
}

// TPropInfo

const char* PropertyKindName(TPropertyKind kind) {
  switch (kind) {
    case TPropertyKind::Integer: return "Integer";
    case TPropertyKind::Int64: return "Int64";
    case TPropertyKind::Extended: return "Extended";
    case TPropertyKind::Double: return "Double";
    case TPropertyKind::String: return "String";
    case TPropertyKind::Boolean: return "Boolean";
    case TPropertyKind::Enumeration: return "Enumeration";
    case TPropertyKind::Set: return "Set";
    case TPropertyKind::Strings: return "Strings";
    case TPropertyKind::Persistent: return "Persistent";
    case TPropertyKind::Collection: return "Collection";
    case TPropertyKind::Component: return "Component";
    case TPropertyKind::Binary: return "Binary";
    case TPropertyKind::Event: return "Event";
  }
  return "?";
}

bool TPropInfo::IsReadOnly() const {
  return !setOrd && !setFloat && !setString && !setComponent && !setBinary && !setEvent;
}

bool TPropInfo::IsStored(TObject& instance) const {
  // Overrides the `stored` function; with neither set, the property counts as stored.
  if (neverStored) return false;
  return !stored || stored(instance);
}

// Strings, Persistent and Collection properties never count as default here, whatever they hold.
bool TPropInfo::IsDefault(TObject& instance) const {
  switch (kind) {
    case TPropertyKind::Integer:
    case TPropertyKind::Int64:
    case TPropertyKind::Boolean:
    case TPropertyKind::Enumeration:
    case TPropertyKind::Set:
      // Without a declared default the answer is false, even for a value of 0.
      return hasDefault && getOrd(instance) == defaultOrd;
    case TPropertyKind::Extended:
    case TPropertyKind::Double:
      return getFloat(instance) == defaultFloat;
    case TPropertyKind::String:
      return getString(instance) == defaultString;
    case TPropertyKind::Event:
      return getString(instance).empty();
    case TPropertyKind::Component:
      return getComponent(instance) == nullptr;
    case TPropertyKind::Binary:
      return getBinary(instance).empty();
    case TPropertyKind::Strings:
    case TPropertyKind::Persistent:
    case TPropertyKind::Collection:
      return false;  // their contents decide
  }
  return false;
}

[[noreturn]] void PropertyValueError() { throw EPropertyError("Invalid property value"); }

// TPropertyList

TPropInfo& TPropertyList::Add(TPropInfo info) {
  // A name already in the list is replaced in its place, so a class that publishes an inherited
  // property again keeps its position among the ancestors' properties.
  for (auto& existing : items_)
    if (SameText(existing.name, info.name)) return existing = std::move(info);
  items_.push_back(std::move(info));
  return items_.back();
}

const TPropInfo* TPropertyList::Find(std::string_view name) const {
  for (const auto& item : items_)
    if (SameText(item.name, name)) return &item;
  return nullptr;
}
