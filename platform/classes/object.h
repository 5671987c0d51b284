#pragma once
// TObject and the class information every class of the class library
// carries: its name, its parent class and its published properties.
//
// A class declares itself with one macro at the top of its body, and its
// published properties (if any) in a static DefineClass function:
//
//   class TMyLabel : public TComponent {
//     FOLIAN_CLASS(TMyLabel, TComponent)
//    public:
//     explicit TMyLabel(TComponent* owner);
//     static void DefineClass(TPropertyBuilder<TMyLabel>& p);
//     ...
//   };
//
// Objects are made in two phases: Create<T>(args...) runs the constructor,
// then the virtual AfterConstruction() (where overrides are reached, which
// a C++ constructor cannot do). Free() runs BeforeDestruction() first, then
// deletes the object.
#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "platform/classes/properties.h"

class TClassInfo {
 public:
  using DefineFn = void (*)(TPropertyList&);
  // The deepest class tree the table holds; a deeper class is refused when
  // it is first used.
  static constexpr std::size_t kMostDepth = 32;
  TClassInfo(const char* name, TClass parent, DefineFn define);
  TClassInfo(const TClassInfo&) = delete;
  TClassInfo& operator=(const TClassInfo&) = delete;

  const std::string& Name() const { return name_; }
  TClass Parent() const { return parent_; }
  // True for this class and every class derived from it.
  bool InheritsFrom(TClass ancestor) const {
    return ancestor != nullptr && ancestor->depth_ <= depth_ && lineage_[ancestor->depth_] == ancestor;
  }
  // The published properties: the ancestors' first, then this class's own.
  const TPropertyList& Properties() const;
  const TPropInfo* FindProperty(std::string_view name) const { return Properties().Find(name); }

 private:
  // The classes from the root down to this one, held in place so that
  // InheritsFrom is one look-up at the ancestor's depth.
  std::size_t depth_ = 0;
  std::array<TClass, kMostDepth> lineage_{};
  std::string name_;
  TClass parent_;
  DefineFn define_;
  mutable std::once_flag built_;
  mutable TPropertyList properties_;
};

// Declares the class information of `Name`, derived from `Parent`. Leaves
// the class body in private access.
#define FOLIAN_CLASS(Name, Parent)                                                        \
 public:                                                                                  \
  using inherited = Parent;                                                               \
  static TClass StaticClass() {                                                           \
    static const TClassInfo info(#Name, Parent::StaticClass(),                            \
                                 &Name::template FolianDefineProperties<Name>);           \
    return &info;                                                                         \
  }                                                                                       \
  TClass ClassType() const override { return Name::StaticClass(); }                       \
  template <typename Self>                                                                \
  static void FolianDefineProperties(TPropertyList& list) {                               \
    if constexpr (requires(TPropertyBuilder<Self>& builder) { Self::DefineClass(builder); }) { \
      TPropertyBuilder<Self> builder(list);                                               \
      Self::DefineClass(builder);                                                         \
    }                                                                                     \
  }                                                                                       \
                                                                                          \
 private:

class TObject {
 public:
  TObject() = default;
  virtual ~TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;

  static TClass StaticClass();
  virtual TClass ClassType() const { return StaticClass(); }
  const std::string& ClassName() const { return ClassType()->Name(); }
  bool InheritsFrom(TClass ancestor) const { return ClassType()->InheritsFrom(ancestor); }

  // Second phase of construction: runs after the most derived constructor.
  virtual void AfterConstruction() {}
  // First phase of destruction: runs before any destructor.
  virtual void BeforeDestruction() {}
  // BeforeDestruction, then delete. The object must have been made with new.
  void Free();
};

// `object` as a T when its class is T or descends from it, else null. One
// look-up in the class table: on hot paths over deep hierarchies much
// cheaper than dynamic_cast. T must declare its own FOLIAN_CLASS.
template <typename T, typename From>
T* ObjectAs(From* object) {
  return object != nullptr && object->InheritsFrom(T::StaticClass()) ? static_cast<T*>(object) : nullptr;
}

// Makes an object in two phases: constructor, then AfterConstruction. A
// component made with an owner is owned by it; otherwise the caller owns the
// result (see TObjectPtr).
template <typename T, typename... Args>
T* Create(Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  try {
    object->AfterConstruction();
  } catch (...) {
    object->Free();
    throw;
  }
  return object;
}

// Frees through Free(), so BeforeDestruction runs.
struct TFreeDeleter {
  void operator()(TObject* object) const {
    if (object != nullptr) object->Free();
  }
};
template <typename T>
using TObjectPtr = std::unique_ptr<T, TFreeDeleter>;

// Create<T> into a TObjectPtr: for roots and other objects without an owner.
template <typename T, typename... Args>
TObjectPtr<T> CreateUnique(Args&&... args) {
  return TObjectPtr<T>(Create<T>(std::forward<Args>(args)...));
}

// Frees the object (if any) and sets the pointer to null first.
template <typename T>
void FreeAndNil(T*& object) {
  T* old = object;
  object = nullptr;
  if (old != nullptr) old->Free();
}
