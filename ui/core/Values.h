#pragma once

#include <optional>

#include "ui/core/RuntimeError.h"

// Readers of what scripts pass in. They throw a RuntimeError unless they say otherwise.
namespace Wexel {

// kMissingArgument when the argument is undefined. Null is accepted.
const Variant& getRequiredArgument(const Array& args, int32_t index);

// kBadArgument for NaN and the infinities.
double checkFinite(const Variant& value);

// kWrongArgumentType for what is no number, kBadArgument for one that is not finite, and
// kOutOfRange for a fraction where an integer is wanted or a number outside the inclusive range.
int32_t toInteger(const Variant& value);
int32_t toIntegerInRange(const Variant& value, int32_t minimum, int32_t maximum);
uint32_t toUnsigned(const Variant& value);
double toNumber(const Variant& value, bool nonNegative = false);
double toNumberInRange(const Variant& value, double minimum, double maximum);

// The rest never throw.

inline String toString(const Variant& value) { return value.getString(); }

// The value's text; empty when it is undefined.
inline String textOrEmpty(const Variant& value) {
  return value.isDefined() ? value.getString() : String();
}

// Empty when the value is no array.
inline std::optional<Array> arrayFromVariant(const Variant& value) { return value.getArray(); }

// A live object as it is, a copy of a plain script object's properties, or null.
Ref<LiveObject> toLiveObject(const Variant& value);

inline Code getNamedProperty(LiveObject& object, const String& name, Variant& result) {
  return object.getByName(name, result);
}

// How the host calls a method of an engine's own object.
using ScriptMethodCallback = Code (*)(void* userData, const Variant& object, const char* method,
                                      const Array& args, Variant& result, Error* errors);

void setScriptMethodCallback(ScriptMethodCallback callback, void* userData);

// kCannotCall while no callback is set.
Code callScriptMethod(const Variant& object, const String& method, const Array& args,
                      Variant& result, Error* errors);

// Counts the times that the toolkit has handed control to a script: handlers, listeners and a
// script's own objects. Whatever was learned about the elements before may be out of date once
// the count has moved. Host thread only.
void noteScriptCall();
uint64_t scriptCallCount();

}  // namespace Wexel
