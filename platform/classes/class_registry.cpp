/*
 * Keeps a list of component classes with the factories that create them, so that an instance can
 * be made from a class or its name. Names are compared without regard to case and identify one
 * class at a time.
 */
#include "platform/classes/class_registry.h"

#include "platform/rtl/string_utils.h"

namespace {

struct Entry {
  TClass cls;
  TComponentFactory factory;
  int registrations;
};

// The list is built on first use, so classes can register during static initialization in any
// order.
std::vector<Entry>& Registry() {
  static std::vector<Entry> entries;
  return entries;
}

// The pointer is valid only until the list next grows or shrinks.
Entry* FindEntry(std::string_view name) {
  for (auto& entry : Registry())
    if (SameText(entry.cls->Name(), name)) return &entry;
  return nullptr;
}

}  // namespace

void RegisterClass(TClass cls, TComponentFactory factory) {
  // Repeating a registration with the same class and factory only raises the count; a different
  // class or factory under the name throws and leaves the entry as it was.
  if (Entry* existing = FindEntry(cls->Name())) {
    if (existing->cls != cls) throw EFilerError("A class named " + cls->Name() + " already exists");
    if (existing->factory != factory)
      throw EFilerError("Class " + cls->Name() + " is already registered with another factory");
    ++existing->registrations;
    return;
  }
  Registry().push_back({cls, factory, 1});
}

void UnRegisterClass(TClass cls) {
  auto& entries = Registry();
  // The entry goes as a whole, whatever its count.
  std::erase_if(entries, [cls](const Entry& e) { return e.cls == cls; });
}

int RegistrationCount(TClass cls) {
  const Entry* entry = FindEntry(cls->Name());
  // A name held by another class gives 0.
  return entry != nullptr && entry->cls == cls ? entry->registrations : 0;
}

TClass GetClass(std::string_view name) {
  const Entry* entry = FindEntry(name);
  return entry != nullptr ? entry->cls : nullptr;
}

TClass FindClass(std::string_view name) {
  TClass cls = GetClass(name);
  if (cls == nullptr) throw EClassNotFound("Class " + std::string(name) + " not found");
  return cls;
}

std::vector<TClass> RegisteredClasses() {
  std::vector<TClass> classes;
  for (const auto& entry : Registry()) classes.push_back(entry.cls);
  return classes;
}

TComponent* CreateInstance(TClass cls, TComponent* owner) {
  Entry* entry = FindEntry(cls->Name());
  // Compares the class too, since the name alone could find a different one. A class registered
  // with a null factory can be looked up but not created.
  if (entry == nullptr || entry->cls != cls) throw EClassNotFound("Class " + cls->Name() + " not found");
  if (entry->factory == nullptr) throw EFilerError("Class " + cls->Name() + " cannot be created");
  return entry->factory(owner);
}

TComponent* CreateInstance(std::string_view className, TComponent* owner) {
  return CreateInstance(FindClass(className), owner);
}
