#pragma once

#include <functional>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "platform/carbon/Events.h"

namespace carbon {

class View;
class Window;

struct Handler {
  Target* target;  // Null once removed.
  EventHandlerUPP function;
  void* userData;
  std::vector<EventTypeSpec> types;
};

// Something that events are sent to: a stack of handlers above a standard behaviour.
//
// A table of the living targets owns them, and tells a good reference from a stale one. Any send
// may dispose any target, so code that goes on after a send holds a `keep()` and asks `isAlive()`.
class Target : public std::enable_shared_from_this<Target> {
 public:
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
  virtual ~Target();

  // Makes a target that lives until it is retired.
  template <class T, class... Arguments>
  static T* create(Arguments&&... arguments) {
    auto target = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    enrol(target);
    return target.get();
  }

  // The living T behind a reference from outside, or null. Views and windows are looked up on
  // every call that takes one, so they answer for themselves instead of through the type system.
  template <class T>
  static T* find(const void* reference) {
    Target* target = lookUp(reference);
    if constexpr (std::is_same_v<T, Target>) {
      return target;
    } else if constexpr (std::is_same_v<T, View>) {
      return target ? target->asView() : nullptr;
    } else if constexpr (std::is_same_v<T, Window>) {
      return target ? target->asWindow() : nullptr;
    } else {
      return dynamic_cast<T*>(target);
    }
  }

  virtual View* asView() { return nullptr; }
  virtual Window* asWindow() { return nullptr; }

  bool isAlive() const { return alive_; }
  [[nodiscard]] std::shared_ptr<Target> keep() { return shared_from_this(); }

  Handler* install(EventHandlerUPP function, std::span<const EventTypeSpec> types, void* userData);
  static bool isInstalled(const Handler* handler);
  void remove(Handler& handler);

  // To this target alone.
  OSStatus send(Event& event);

  // To this target and, while unhandled, its parents.
  OSStatus sendUpwards(Event& event);

 protected:
  Target() = default;

  // Ends the target's life; it is freed when the last `keep()` has gone.
  void retire();

  virtual Target* parentTarget() const { return nullptr; }

  // What happens to an event that no handler took.
  virtual OSStatus handleStandardEvent(Event&) { return eventNotHandledErr; }

 private:
  friend class Delivery;

  static void enrol(std::shared_ptr<Target> target);
  static Target* lookUp(const void* reference);

  bool alive_ = true;
  std::vector<std::shared_ptr<Handler>> handlers_;  // Bottom of the stack first.
};

// The body of a call on a reference from outside: runs `use` on the living T, which stays in memory
// meanwhile, and answers its status, if it has one. Answers paramErr for any other reference.
template <class T, class Use>
OSStatus withTarget(const void* reference, Use use) {
  T* target = Target::find<T>(reference);
  if (!target) return paramErr;
  const auto kept = target->keep();
  if constexpr (std::is_void_v<std::invoke_result_t<Use, T&>>) {
    std::invoke(use, *target);
    return noErr;
  } else {
    return std::invoke(use, *target);
  }
}

}  // namespace carbon
