/*
 * Connects the script engine's live objects to the property tables. Reads, writes and calls go
 * first to the table of the object's class and, for an id that it does not own, to LiveObject.
 * Each runs inside catchAll, so that an exception ends as a code, which is then reported with the
 * member's id.
 */
#include "scripting/model/ProductObject.h"

#include "scripting/model/CatchAll.h"
#include "scripting/model/binding/PropertyTable.h"

namespace MVScripting {

using orvex::q::QBase;

// Only a reference to `scriptClass` is kept, so it must outlive the object, as the kScriptClass
// constants do.
ProductObject::ProductObject(const ScriptClass& scriptClass)
    : LiveObject(scriptClass.name), class_(scriptClass) {
  setPropertyManager(&class_.properties->manager());
}

const QBase* ProductObject::findHandle(const Variant& value, int32_t classID) {
  return value.isLiveObject() ? value.getLiveObject()->getAs<QBase>(classID) : nullptr;
}

void* ProductObject::getAs(int32_t interfaceID) {
  // The pointer travels as void* and findHandle reads it back as a QBase, so it must be the
  // address of the QBase itself.
  if (interfaceID == kBaseClassID || interfaceID == class_.id) return &handle();
  return LiveObject::getAs(interfaceID);
}

Code ProductObject::initialize(const Array& args, Error*) {
  return catchAll([&] {
    if (args.empty()) {
      reset();
      return KtCore::kOk;
    }
    // A single live object never reaches the table's constructors: it is copied or refused below.
    // A text such as the one for MVURL, or several arguments, goes to the table.
    if (args.length() > 1 || !args[0].isLiveObject()) {
      return class_.properties->construct(*this, args);
    }
    const QBase* other = findHandle(args[0], class_.id);
    if (!other) return KtCore::kWrongArgumentType;
    assign(*other);
    return KtCore::kOk;
  });
}

bool ProductObject::judgesReadOnlyWrites() const { return class_.properties->dropsOtherWrites(); }

Code ProductObject::get(int32_t id, Variant& result, Error* errors) {
  result.erase();
  const Code code = catchAll([&] {
    const auto own = class_.properties->get(*this, id, result);
    return own ? *own : LiveObject::get(id, result, errors);
  });
  return setError(code, id, errors);
}

Code ProductObject::put(int32_t id, const Variant& value, Error* errors) {
  const Code code = catchAll([&] {
    const auto own = class_.properties->put(*this, id, value);
    return own ? *own : LiveObject::put(id, value, errors);
  });
  return setError(code, id, errors);
}

Code ProductObject::call(int32_t id, const Array& args, Variant& result, Error* errors) {
  result.erase();
  // Stays true when the base class answers or an exception skips the assignment below, so those
  // failures are recorded. Only the table can ask for an unrecorded one.
  bool isRecorded = true;
  const Code code = catchAll([&] {
    const auto own = class_.properties->call(*this, id, args, result);
    if (!own) return LiveObject::call(id, args, result, errors);
    isRecorded = own->isRecorded;
    return own->code;
  });
  return isRecorded ? setError(code, id, errors) : code;
}

}  // namespace MVScripting
