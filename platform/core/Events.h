#pragma once
// Events: a callback a component fires with itself as the sender, only when one is assigned.
// An event read from a form file is bound to a published method of the form and remembers that
// method's name, so that writing the form stores the binding again.

#include <functional>
#include <string>
#include <utility>

class TObject;

template <class Signature>
class TEvent;

template <class R, class... Args>
class TEvent<R(Args...)> {
public:
  using Function = std::function<R(Args...)>;

  TEvent() = default;
  TEvent(Function function, std::string methodName = {})
      : function_(std::move(function)), methodName_(std::move(methodName)) {}
  template <class T>
  TEvent(T* object, R (T::*method)(Args...))
      : function_([object, method](Args... args) -> R {
          return (object->*method)(std::forward<Args>(args)...);
        }) {}

  bool Assigned() const { return static_cast<bool>(function_); }
  // The published method this event was bound to by name; empty when bound in code.
  const std::string& MethodName() const { return methodName_; }

  // Callers check Assigned() first: an event fires only when assigned.
  R operator()(Args... args) const { return function_(std::forward<Args>(args)...); }

private:
  Function function_;
  std::string methodName_;
};

using TNotifyEvent = TEvent<void(TObject* Sender)>;
