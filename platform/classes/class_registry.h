#pragma once
// The class registry: class names to classes and their factories, for
// readers (a stream names its classes) and the designer's palette.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/classes/component.h"

// Makes an instance of a registered component class with `owner`
// (two-phase: constructor, then AfterConstruction).
using TComponentFactory = TComponent* (*)(TComponent* owner);

// Registers `cls` with its factory (null for a class that cannot be made
// by name, such as a TPersistent that is not a component). Registering the
// same class again with the same factory is accepted and counted (see
// RegistrationCount); with another factory it raises EFilerError "Class
// <name> is already registered with another factory"; another class under
// a taken name (any case) raises EFilerError "A class named <name> already
// exists".
void RegisterClass(TClass cls, TComponentFactory factory);

template <typename T>
void RegisterClass() {
  if constexpr (std::is_base_of_v<TComponent, T> && std::is_constructible_v<T, TComponent*> &&
                !std::is_abstract_v<T>)
    RegisterClass(T::StaticClass(), [](TComponent* owner) -> TComponent* { return Create<T>(owner); });
  else
    RegisterClass(T::StaticClass(), nullptr);
}
template <typename... T>
void RegisterClasses() {
  (RegisterClass<T>(), ...);
}
// Removes a class (tests and plug-ins that go away).
void UnRegisterClass(TClass cls);
// How often `cls` has been registered (0 when it is not): the start-up
// registers every class once, so a higher count shows a second registration.
int RegistrationCount(TClass cls);

// Case-insensitive; null when not registered.
TClass GetClass(std::string_view name);
// Raises EClassNotFound "Class <name> not found".
TClass FindClass(std::string_view name);
// The registered classes, in registration order.
std::vector<TClass> RegisteredClasses();

// Makes a component of a registered class; raises EClassNotFound for an
// unknown name and EFilerError "Class <name> cannot be created" for a class
// without a factory.
TComponent* CreateInstance(TClass cls, TComponent* owner);
TComponent* CreateInstance(std::string_view className, TComponent* owner);
