#include "ui/core/properties/MemberAccess.h"

#include "ui/core/element/ElementBase.h"

namespace Wexel {

void writeMember(LiveObject& object, int32_t id, const Variant& value) {
  Error errors;
  throwIfFailed(object.put(id, value, &errors), errors);
}

Variant callMember(LiveObject& object, int32_t id, const Array& args) {
  Error errors;
  Variant result;
  throwIfFailed(object.call(id, args, result, &errors), errors);
  return result;
}

Variant fireIfHandled(ElementBase& element, const String& callback, const Array& args) {
  Error errors;
  Variant result;
  const Code code = element.fireEvent(callback, args, result, &errors);

  // A handler that itself calls something that is no function leaves an entry.
  if (code != kNotAFunction || errors.hasRaisedEntries()) throwIfFailed(code, errors);
  return result;
}

String callbackToNotify(const ElementBase& element, const Array& args) {
  return args[0].isDefined() ? args[0].getString() : element.getDefaultEventName();
}

Array argumentsFrom(const Array& args, int32_t first) {
  Array rest;
  for (int32_t index = first; index < args.length(); ++index) rest.push(args[index]);
  return rest;
}

const Variant& firstArgument(const Array& args) {
  if (args.empty()) throw RuntimeError(kMissingArgument, args);
  return args[0];
}

Variant bindToProperty(Variant value, LiveObject& owner, int32_t id) {
  if (LiveObject* object = value.getLiveObject()) object->setAutostore(&owner, id);
  return value;
}

Variant inheritObjectID(const Ref<LiveObject>& successor, const Variant& current) {
  if (const LiveObject* object = current.getLiveObject()) {
    successor->setObjectID(object->getObjectID() == INT32_MAX ? 0 : object->getObjectID() + 1);
  }
  return successor;
}

}  // namespace Wexel
