#pragma once

#include "ui/core/RuntimeError.h"

// What the components' hooks have in common.

namespace Wexel {

class ElementBase;

// These go through the front door, as a script does, and throw what the member reported.
void writeMember(LiveObject& object, int32_t id, const Variant& value);
Variant callMember(LiveObject& object, int32_t id, const Array& args = {});

// Fires the callback and answers its result. Having no such callback is not a failure.
Variant fireIfHandled(ElementBase& element, const String& callback, const Array& args = {});

// The callback that the arguments of `notify` name, or else the element's default one.
String callbackToNotify(const ElementBase& element, const Array& args);

// The arguments from `first` on.
Array argumentsFrom(const Array& args, int32_t first);

// The first argument. Without any, RuntimeError kMissingArgument.
const Variant& firstArgument(const Array& args);

// Throws `code` for null.
template <class T>
T& require(T* object, Code code = kInternalError) {
  if (!object) throw RuntimeError(code);
  return *object;
}

// Makes a change to a field of the value object write it back to the property `id` of `owner`.
// Answers `value`.
Variant bindToProperty(Variant value, LiveObject& owner, int32_t id);

// Gives `successor` the revision after that of the object in `current`, so that storing it counts
// as a change even when a script has already changed `current` in place. Answers `successor`.
Variant inheritObjectID(const Ref<LiveObject>& successor, const Variant& current);

// A T made from `value`; it inherits the revision when `value` is the object in `current` itself.
template <class T>
Variant makeReplacement(const Variant& value, const Variant& current) {
  const auto replacement = makeRef<T>(value);
  const bool isWriteBack = value.isLiveObject() && value.getLiveObject() == current.getLiveObject();
  return isWriteBack ? inheritObjectID(replacement, current) : replacement;
}

}  // namespace Wexel
