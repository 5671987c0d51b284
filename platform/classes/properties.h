#pragma once
// Published properties. Each streamable class declares its properties once,
// in a static DefineClass function:
//
//   static void DefineClass(TPropertyBuilder<TMyFrame>& p) {
//     p.Property("Color", &TMyFrame::color_, &TMyFrame::SetColor).Idents("TColor");
//     p.Indexed("DrawTop", 0, &TMyFrame::GetSide, &TMyFrame::SetSide).Default(false);
//     p.Property("Width", &TMyFrame::width_, &TMyFrame::SetWidth).Default(1);
//   }
//
// The kind of a property follows from the C++ type its getter returns (see
// TPropertyKind). That table is what component streaming, the editor panels
// and the tests all read; there is no second description of a class.
#include <any>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/classes/event.h"
#include "platform/classes/set.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/types.h"

class TObject;
class TPersistent;
class TComponent;
class TCollection;
class TStrings;
class TClassInfo;
using TClass = const TClassInfo*;

// ---------------------------------------------------------------------------
// Enumeration names

// The identifiers of an enumeration, by ordinal (0, 1, 2, ...).
class TEnumType {
 public:
  // `names` is the enumerator list as written in the source, "a, b, c".
  TEnumType(std::string typeName, std::string_view names);
  const std::string& Name() const { return name_; }
  int Count() const { return static_cast<int>(names_.size()); }
  // The identifier of an ordinal; empty when out of range.
  const std::string& NameOf(Int64 ordinal) const;
  // The ordinal of an identifier (case-insensitive); -1 when unknown.
  int ValueOf(std::string_view ident) const;

 private:
  std::string name_;
  std::vector<std::string> names_;
};

// Specialised by FOLIAN_ENUM / FOLIAN_ENUM_NAMES for each streamable enum.
template <typename E>
struct TEnumTraits;

template <typename E>
concept StreamableEnum = std::is_enum_v<E> && requires { TEnumTraits<E>::Info(); };

// Names an existing enumeration whose values are 0, 1, 2, ... in the order
// given. Use at global scope.
#define FOLIAN_ENUM_NAMES(Type, ...)                            \
  template <>                                                   \
  struct TEnumTraits<Type> {                                    \
    static const TEnumType& Info() {                            \
      static const TEnumType info(#Type, #__VA_ARGS__);         \
      return info;                                              \
    }                                                           \
  }

// Declares an enumeration and its names in one go:
//   FOLIAN_ENUM(TPenStyle, psSolid, psDash, psDot);
#define FOLIAN_ENUM(Type, ...)   \
  enum Type : int { __VA_ARGS__ }; \
  FOLIAN_ENUM_NAMES(Type, __VA_ARGS__)

// ---------------------------------------------------------------------------
// Identifier maps for integer properties (TColor: clBlack..., TCursor ...).
// The layer that owns the type registers its names at start-up.

struct TIdentMapEntry {
  Int64 value;
  std::string name;
};
void RegisterIntegerIdents(const std::string& typeName, std::vector<TIdentMapEntry> entries);
// Case-insensitive; false when the map or the identifier is unknown.
bool IdentToInt(const std::string& typeName, std::string_view ident, Int64& value);
bool IntToIdent(const std::string& typeName, Int64 value, std::string& ident);

// ---------------------------------------------------------------------------
// One published property

enum class TPropertyKind {
  Integer,      // integral types up to 32 bits; with an identifier map (TColor)
  Int64,        // 64-bit integral types
  Extended,     // long double
  Double,       // double and float
  String,       // std::string (UTF-8)
  Boolean,      // bool
  Enumeration,  // an enum with FOLIAN_ENUM names, streamed as its identifier
  Set,          // TSet<E>, streamed as [a, b]
  Strings,      // TStrings*, streamed as "<Prop>.Strings" list
  Persistent,   // a nested TPersistent (font, frame...): its properties as "<Prop>.<Sub>"
  Collection,   // a TCollection, streamed as a collection of items
  Component,    // a reference to a component, by name
  Binary,       // std::vector<Byte>, streamed as binary data
  Event,        // TEvent<...>, streamed as the handler name
};

const char* PropertyKindName(TPropertyKind kind);

constexpr int kNoIndex = std::numeric_limits<int>::min();

struct TPropInfo {
  std::string name;
  TPropertyKind kind = TPropertyKind::Integer;
  int index = kNoIndex;                // index specifier, when declared with Indexed
  const TEnumType* enumType = nullptr;  // Enumeration: its type; Set: the element type
  std::string identMap;                 // Integer: name of a registered identifier map
  TClass objectClass = nullptr;         // Component: the class a reference must have
  Int64 minValue = std::numeric_limits<Int64>::min();  // Integer, Int64: range of the C++ type
  Int64 maxValue = std::numeric_limits<Int64>::max();

  // Default: ordinal kinds have none unless declared (always written);
  // Extended/Double default to 0, String to "", references, events, lists
  // and binary data to empty.
  bool hasDefault = false;
  Int64 defaultOrd = 0;
  long double defaultFloat = 0;
  std::string defaultString;
  std::function<bool(TObject&)> stored;  // empty: stored
  bool neverStored = false;

  // Accessors; only those of the property's kind are set. Setters raise
  // EPropertyError "Invalid property value" for a value out of range.
  std::function<Int64(TObject&)> getOrd;  // Integer, Int64, Boolean, Enumeration, Set (bits)
  std::function<void(TObject&, Int64)> setOrd;
  std::function<long double(TObject&)> getFloat;
  std::function<void(TObject&, long double)> setFloat;
  std::function<std::string(TObject&)> getString;  // String; Event: the handler name
  std::function<void(TObject&, const std::string&)> setString;
  std::function<TPersistent*(TObject&)> getObject;  // Persistent, Collection
  std::function<TStrings*(TObject&)> getStrings;
  std::function<TComponent*(TObject&)> getComponent;
  std::function<void(TObject&, TComponent*)> setComponent;
  std::function<std::vector<Byte>(TObject&)> getBinary;
  std::function<void(TObject&, const std::vector<Byte>&)> setBinary;
  // Event: binds the handler registered under `name` (null handler clears);
  // raises when the handler has another signature.
  std::function<void(TObject&, const std::string& name, const std::any* handler)> setEvent;

  bool IsReadOnly() const;
  // The stored rule (stored specifier) of this property on `instance`.
  bool IsStored(TObject& instance) const;
  // True when the current value equals the default, so a writer leaves it out.
  bool IsDefault(TObject& instance) const;
};

// The properties of one class, its ancestors' first, in declaration order.
class TPropertyList {
 public:
  // Adds a property, or replaces an inherited one of the same name (a class
  // that republishes a property with another default).
  TPropInfo& Add(TPropInfo info);
  // Case-insensitive; null when absent.
  const TPropInfo* Find(std::string_view name) const;
  const std::vector<TPropInfo>& Items() const { return items_; }
  int Count() const { return static_cast<int>(items_.size()); }

 private:
  std::vector<TPropInfo> items_;
};

// Raises EPropertyError "Invalid property value".
[[noreturn]] void PropertyValueError();

// ---------------------------------------------------------------------------
// The builder a class's DefineClass receives

namespace folian_properties {

template <typename V>
struct IsSet : std::false_type {};
template <typename E>
struct IsSet<TSet<E>> : std::true_type {
  using Element = E;
};

template <typename V>
struct IsEvent : std::false_type {};
template <typename Sig>
struct IsEvent<TEvent<Sig>> : std::true_type {
  using Handler = typename TEvent<Sig>::Handler;
};

template <typename V>
struct Pointee {
  using Type = void;
};
template <typename P>
struct Pointee<P*> {
  using Type = P;
};

// A property's value type: an owned object held in a std::unique_ptr is
// seen as its plain pointer.
template <typename R>
struct ValueOf {
  using Type = R;
};
template <typename P, typename D>
struct ValueOf<std::unique_ptr<P, D>> {
  using Type = P*;
};
template <typename R>
constexpr bool kIsOwningPointer = !std::is_same_v<typename ValueOf<R>::Type, R>;

template <typename R>
auto Plain(const R& r) {
  if constexpr (kIsOwningPointer<R>)
    return r.get();
  else
    return r;
}

// Calls a getter (data member, member function or callable) on `t`.
template <typename T, typename G>
decltype(auto) Get(const G& getter, T& t) {
  return std::invoke(getter, t);
}

// Calls a setter (data member, member function or callable) on `t`.
template <typename T, typename S, typename V>
void Set(const S& setter, T& t, V&& value) {
  if constexpr (std::is_member_object_pointer_v<S>)
    std::invoke(setter, t) = std::forward<V>(value);
  else
    std::invoke(setter, t, std::forward<V>(value));
}

// Fills the kind and the accessors of `info` from a typed getter and setter
// (`set` is null for a read-only property).
template <typename T, typename V, typename GetFn, typename SetFn>
void Bind(TPropInfo& info, GetFn get, SetFn set, bool hasSetter) {
  auto self = [](TObject& o) -> T& { return static_cast<T&>(o); };
  if constexpr (std::is_same_v<V, bool>) {
    info.kind = TPropertyKind::Boolean;
    info.minValue = 0;
    info.maxValue = 1;
    info.getOrd = [=](TObject& o) -> Int64 { return get(self(o)) ? 1 : 0; };
    if (hasSetter) info.setOrd = [=](TObject& o, Int64 v) { set(self(o), v != 0); };
  } else if constexpr (StreamableEnum<V>) {
    info.kind = TPropertyKind::Enumeration;
    info.enumType = &TEnumTraits<V>::Info();
    info.minValue = 0;
    info.maxValue = info.enumType->Count() - 1;
    info.getOrd = [=](TObject& o) -> Int64 { return static_cast<Int64>(get(self(o))); };
    if (hasSetter) {
      Int64 last = info.maxValue;
      info.setOrd = [=](TObject& o, Int64 v) {
        if (v < 0 || v > last) PropertyValueError();
        set(self(o), static_cast<V>(v));
      };
    }
  } else if constexpr (IsSet<V>::value) {
    using E = typename IsSet<V>::Element;
    static_assert(StreamableEnum<E>, "a set property needs FOLIAN_ENUM names for its element type");
    info.kind = TPropertyKind::Set;
    info.enumType = &TEnumTraits<E>::Info();
    info.getOrd = [=](TObject& o) -> Int64 { return static_cast<Int64>(get(self(o)).Bits()); };
    if (hasSetter)
      info.setOrd = [=](TObject& o, Int64 v) { set(self(o), V::FromBits(static_cast<std::uint64_t>(v))); };
  } else if constexpr (std::is_integral_v<V>) {
    using Limits = std::numeric_limits<V>;
    info.kind = sizeof(V) <= 4 ? TPropertyKind::Integer : TPropertyKind::Int64;
    info.minValue = static_cast<Int64>(Limits::min());
    if constexpr (std::is_unsigned_v<V> && sizeof(V) >= sizeof(Int64))
      info.maxValue = std::numeric_limits<Int64>::max();
    else
      info.maxValue = static_cast<Int64>(Limits::max());
    info.getOrd = [=](TObject& o) -> Int64 { return static_cast<Int64>(get(self(o))); };
    if (hasSetter) {
      Int64 lo = info.minValue, hi = info.maxValue;
      info.setOrd = [=](TObject& o, Int64 v) {
        if (v < lo || v > hi) PropertyValueError();
        set(self(o), static_cast<V>(v));
      };
    }
  } else if constexpr (std::is_floating_point_v<V>) {
    info.kind = std::is_same_v<V, long double> ? TPropertyKind::Extended : TPropertyKind::Double;
    info.getFloat = [=](TObject& o) -> long double { return static_cast<long double>(get(self(o))); };
    if (hasSetter) info.setFloat = [=](TObject& o, long double v) { set(self(o), static_cast<V>(v)); };
  } else if constexpr (std::is_same_v<V, std::string>) {
    info.kind = TPropertyKind::String;
    info.getString = [=](TObject& o) -> std::string { return get(self(o)); };
    if (hasSetter) info.setString = [=](TObject& o, const std::string& v) { set(self(o), v); };
  } else if constexpr (std::is_same_v<V, std::vector<Byte>>) {
    info.kind = TPropertyKind::Binary;
    info.getBinary = [=](TObject& o) -> std::vector<Byte> { return get(self(o)); };
    if (hasSetter) info.setBinary = [=](TObject& o, const std::vector<Byte>& v) { set(self(o), v); };
  } else if constexpr (IsEvent<V>::value) {
    using Handler = typename IsEvent<V>::Handler;
    info.kind = TPropertyKind::Event;
    info.getString = [=](TObject& o) -> std::string { return get(self(o)).HandlerName(); };
    if (hasSetter)
      info.setEvent = [=](TObject& o, const std::string& name, const std::any* handler) {
        V event;
        if (handler != nullptr) {
          const Handler* function = std::any_cast<Handler>(handler);
          if (function == nullptr) PropertyValueError();
          event.Bind(name, *function);
        }
        set(self(o), std::move(event));
      };
  } else {
    using P = typename Pointee<V>::Type;
    static_assert(std::is_class_v<P>, "unsupported property type");
    if constexpr (std::is_base_of_v<TStrings, P>) {
      info.kind = TPropertyKind::Strings;
      info.getStrings = [=](TObject& o) -> TStrings* { return get(self(o)); };
    } else if constexpr (std::is_base_of_v<TComponent, P>) {
      info.kind = TPropertyKind::Component;
      info.objectClass = P::StaticClass();
      info.getComponent = [=](TObject& o) -> TComponent* { return get(self(o)); };
      if (hasSetter)
        info.setComponent = [=](TObject& o, TComponent* c) {
          P* typed = nullptr;
          if (c != nullptr) {
            typed = dynamic_cast<P*>(c);
            if (typed == nullptr) PropertyValueError();
          }
          set(self(o), typed);
        };
    } else if constexpr (std::is_base_of_v<TPersistent, P>) {
      info.kind = std::is_base_of_v<TCollection, P> ? TPropertyKind::Collection : TPropertyKind::Persistent;
      info.objectClass = P::StaticClass();
      info.getObject = [=](TObject& o) -> TPersistent* { return get(self(o)); };
    } else {
      static_assert(sizeof(P) == 0, "unsupported property type");
    }
  }
}

// Converts a Default(...) value into the stored form of `info`'s kind.
template <typename D>
void SetDefault(TPropInfo& info, const D& value) {
  info.hasDefault = true;
  if constexpr (IsSet<D>::value) {
    info.defaultOrd = static_cast<Int64>(value.Bits());
  } else if constexpr (std::is_enum_v<D> || std::is_integral_v<D>) {
    if (info.kind == TPropertyKind::Extended || info.kind == TPropertyKind::Double)
      info.defaultFloat = static_cast<long double>(value);
    else
      info.defaultOrd = static_cast<Int64>(value);
  } else if constexpr (std::is_floating_point_v<D>) {
    info.defaultFloat = static_cast<long double>(value);
  } else {
    info.defaultString = std::string(value);
  }
}

}  // namespace folian_properties

// Chained options of the property just added. Use it in the same statement:
// adding the next property invalidates it.
template <typename T>
class TPropertyOptions {
 public:
  explicit TPropertyOptions(TPropInfo& info) : info_(info) {}

  // The default value: a value equal to it is not written.
  template <typename D>
  TPropertyOptions& Default(const D& value) {
    folian_properties::SetDefault(info_, value);
    return *this;
  }
  // Never written (stored False).
  TPropertyOptions& NotStored() {
    info_.neverStored = true;
    return *this;
  }
  // Written only while the predicate (a const member function or a callable
  // on const T&) is true.
  template <typename F>
  TPropertyOptions& Stored(F predicate) {
    info_.stored = [predicate](TObject& o) -> bool {
      return std::invoke(predicate, static_cast<const T&>(static_cast<T&>(o)));
    };
    return *this;
  }
  // An Integer property whose values may be written as identifiers of a
  // registered map ("TColor", "TCursor").
  TPropertyOptions& Idents(std::string mapName) {
    info_.identMap = std::move(mapName);
    return *this;
  }

 private:
  TPropInfo& info_;
};

template <typename T>
class TPropertyBuilder {
 public:
  explicit TPropertyBuilder(TPropertyList& list) : list_(list) {}

  // `getter`: a data member (&T::field_), a member function (V (T::*)()
  // [const]) or a callable (T&) -> V. `setter`: a data member, a member
  // function (void (T::*)(V)) or a callable (T&, V); omitted, a data-member
  // getter is also the setter, a function getter makes the property
  // read-only (nested objects, lists and collections need no setter: a
  // reader fills them in place).
  template <typename G, typename S = std::nullptr_t>
  TPropertyOptions<T> Property(std::string name, G getter, S setter = nullptr) {
    using R = std::remove_cvref_t<std::invoke_result_t<const G&, T&>>;
    using V = typename folian_properties::ValueOf<R>::Type;
    TPropInfo info;
    info.name = std::move(name);
    auto get = [getter](T& t) -> V { return folian_properties::Plain(folian_properties::Get(getter, t)); };
    if constexpr (!std::is_same_v<S, std::nullptr_t>) {
      auto set = [setter](T& t, V v) { folian_properties::Set(setter, t, std::move(v)); };
      folian_properties::Bind<T, V>(info, get, set, true);
    } else if constexpr (std::is_member_object_pointer_v<G> && !folian_properties::kIsOwningPointer<R>) {
      auto set = [getter](T& t, V v) { folian_properties::Set(getter, t, std::move(v)); };
      folian_properties::Bind<T, V>(info, get, set, true);
    } else {
      auto set = [](T&, V) {};
      folian_properties::Bind<T, V>(info, get, set, false);
    }
    return TPropertyOptions<T>(list_.Add(std::move(info)));
  }

  // A property with an index specifier: getter V (T::*)(int) [const] or a
  // callable (T&, int) -> V; setter void (T::*)(int, V) or (T&, int, V).
  template <typename G, typename S>
  TPropertyOptions<T> Indexed(std::string name, int index, G getter, S setter) {
    using V = std::remove_cvref_t<std::invoke_result_t<const G&, T&, int>>;
    TPropInfo info;
    info.name = std::move(name);
    info.index = index;
    auto get = [getter, index](T& t) -> V { return std::invoke(getter, t, index); };
    auto set = [setter, index](T& t, V v) { std::invoke(setter, t, index, std::move(v)); };
    folian_properties::Bind<T, V>(info, get, set, true);
    return TPropertyOptions<T>(list_.Add(std::move(info)));
  }

 private:
  TPropertyList& list_;
};
