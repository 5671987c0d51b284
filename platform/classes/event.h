#pragma once
// Event properties. An event is a std::function with the name of the
// handler it was bound to, so that a component stream can write the name
// and a reader can bind the name again to a handler that the root
// registered (TComponent::RegisterEventHandler).
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

class TObject;

template <typename Signature>
class TEvent;

template <typename R, typename... Args>
class TEvent<R(Args...)> {
 public:
  using Signature = R(Args...);
  using Handler = std::function<R(Args...)>;

  TEvent() = default;
  // An anonymous handler: called, but not written to a stream.
  // (Never for a TEvent itself: copying one keeps its handler's name.)
  template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, TEvent> && std::is_constructible_v<Handler, F>)
  TEvent(F&& handler) : handler_(std::forward<F>(handler)) {}

  // A handler known to the root under `name`; written as that name.
  void Bind(std::string name, Handler handler) {
    name_ = std::move(name);
    handler_ = std::move(handler);
  }
  void Clear() {
    name_.clear();
    handler_ = nullptr;
  }

  explicit operator bool() const { return static_cast<bool>(handler_); }
  R operator()(Args... args) const { return handler_(std::forward<Args>(args)...); }
  const std::string& HandlerName() const { return name_; }
  const Handler& Function() const { return handler_; }

 private:
  std::string name_;
  Handler handler_;
};

using TNotifyEvent = TEvent<void(TObject* sender)>;
