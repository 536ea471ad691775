/*
 * Implements the C functions that a plug-in calls to register classes, define members, attach its
 * own data to an object, run script text and reach members by name. Most entries pass through
 * guarded, so the helpers may throw for a bad handle and the caller still receives a code. Script
 * values leave through answerWith, which converts them with the caller's server record, and enter
 * through fromClientValue.
 */
#include "frame/external/ServerTable.h"

#include <cstring>

#include "frame/external/CClientObject.h"
#include "frame/external/ClientValues.h"
#include "frame/external/LibraryCall.h"
#include "platform/ktcore/Console.h"

namespace KtObjects {

using namespace KtCore;

namespace {

// A null or foreign argument that a function cannot do without is refused.
template <class T>
T& required(T* pointer) {
  if (!pointer) throw Error(kBadArgument);
  return *pointer;
}

ClientServerRecord& recordOf(MVServerRecord* record) {
  return required(ClientServerRecord::from(record));
}

// dynamic_cast yields null for a null pointer as well as for an object of another class, so both
// end as kBadArgument.
CClientObject& clientOf(MVObject* object) { return required(dynamic_cast<CClientObject*>(object)); }

Code answerWith(MVServerRecord* record, const Variant& value, TaggedValue* result) {
  if (!result) return kOutOfMemory;
  *result = toClientValue(recordOf(record), value);
  return kOk;
}

const char* kindWord(MemberKind kind) {
  switch (kind) {
    case MemberKind::kMethod: return "method";
    case MemberKind::kReadWrite: return "read-write";
    case MemberKind::kReadOnly: return "read-only";
    default: return "unknown";
  }
}

Code dumpServerClasses(MVServerRecord* record) {
  String text = "DumpServer begin\n";
  int index = 0;
  for (const String& name : recordOf(record).getClassNames()) {
    text += String::print("  class %d = %s\n", index++, name);
  }
  Console::write(text + "DumpServer end\n");
  return kOk;
}

Code dumpObjectMembers(MVObject* object) {
  String text = "CClientObject::dump begin\n";
  text += String::print("  properties begin class = %s\n", required(object).getClassName());
  int index = 0;
  for (const NamedMember& member : object->enumerate()) {
    text += String::print("    property %-4d = %-4d = %-20s type = %-2d = %s\n", index++, member.id,
                          member.name, static_cast<int>(member.kind), kindWord(member.kind));
  }
  Console::write(text + "  properties end\n" + "CClientObject::dump end\n");
  return kOk;
}

Code registerClientClass(MVServerRecord* record, const char* name,
                         const ClientObjectCallbacks* callbacks) {
  return recordOf(record).addClass(name, callbacks);
}

Code defineClientMethod(MVObject* object, const char* name, int32_t id, void*) {
  return clientOf(object).defineMethod(name, id);
}

Code defineClientMethods(MVObject* object, const ClientMemberRow* rows) {
  // A null table counts as empty, and a row with a null name ends it. The first failing row stops
  // the loop; the rows before it are not undone.
  for (const ClientMemberRow* row = rows; row && row->name; ++row) {
    if (const Code code = defineClientMethod(object, row->name, row->id, nullptr)) return code;
  }
  return kOk;
}

Code defineClientProperty(MVObject* object, const char* name, int32_t id, void*) {
  return defineClientMember(required(object), name, id, MemberKind::kReadWrite);
}

// Every row is defined, also after one that fails; the first failure is the answer.
Code defineClientProperties(MVObject* object, const ClientMemberRow* rows) {
  Code first = kOk;
  for (const ClientMemberRow* row = rows; row && row->name; ++row) {
    const Code code = defineClientProperty(object, row->name, row->id, nullptr);
    if (first == kOk) first = code;
  }
  return first;
}

Code copyClientClassName(MVObject* object, char* buffer, int32_t size) {
  const std::string name = required(object).getClassName().utf8();
  // The size must leave room for the terminating zero: a five-letter name needs 6, since 5 >= 5 is
  // refused. The signed length makes a negative size fail here too.
  if (std::ssize(name) >= size) return kOutOfMemory;
  std::memcpy(&required(buffer), name.c_str(), name.size() + 1);
  return kOk;
}

int32_t getClientServerRecord(MVObject* object, MVServerRecord** record,
                              const MVServerTable** table) {
  const auto* client = dynamic_cast<CClientObject*>(object);
  // A null or foreign object is no error here: the outputs become null and the answer is kOk.
  // Either output pointer may itself be null.
  if (record) *record = client ? client->record().handle() : nullptr;
  if (table) *table = client ? &kServerTable : nullptr;
  return kOk;
}

Code storeObjectData(MVObject* object, void* data) {
  clientOf(object).setClientData(data);
  return kOk;
}

Code fetchObjectData(MVObject* object, void** data) {
  required(data) = clientOf(object).clientData();
  return kOk;
}

void clearTaggedValue(TaggedValue* value) {
  // Only the tag is written; the payload bytes stay as they were.
  if (value) value->type = kTagUndefined;
}

int32_t resetTaggedValue(MVServerRecord*, TaggedValue* value) {
  clearTaggedValue(value);
  return kOk;
}

Code evaluateScript(MVServerRecord* record, const char* text, TaggedValue* result) {
  Variant value;
  const auto evaluate = [&] {
    value = evaluateForLibrary(text);
    return kOk;
  };
  // Whatever the evaluation throws, not just bad syntax, is answered as kSyntaxError. An error
  // thrown by answerWith is left to guarded and keeps its own code.
  return catchErrors(nullptr, evaluate) == kOk ? answerWith(record, value, result) : kSyntaxError;
}

Code callObjectMethod(MVServerRecord* record, MVObject* object, const char* name, int32_t count,
                      TaggedValue* args, TaggedValue* result) {
  // Clearing first makes the early returns leave an undefined result. A null object counts as a
  // call that did nothing, while an invalidated one is refused.
  clearTaggedValue(result);
  if (!object) return kOk;
  if (!object->isValid()) return kInvalidObject;

  Array values;
  for (int32_t index = 0; index < count; ++index) {
    // args is checked only inside the loop, so it may be null when count is zero.
    values.push(fromClientValue((&required(args))[index]));
  }
  Variant value;
  const Code code = Ref(object)->callByName(name, values, value);
  // The value is converted even when the call fails. A null result is tolerated, as the
  // kOutOfMemory from answerWith is dropped, but a bad record still throws.
  ignoreCode(answerWith(record, value, result), "the call's own code is the answer");
  return code;
}

Code readObjectProperty(MVServerRecord* record, MVObject* object, const char* name,
                        TaggedValue* result) {
  clearTaggedValue(result);
  if (!object) return kOk;
  if (!object->isValid()) return kInvalidObject;

  Variant value;
  // On failure the result keeps the undefined set above. Unlike in callObjectMethod, a null result
  // yields kOutOfMemory.
  if (const Code code = Ref(object)->getByName(name, value)) return code;
  return answerWith(record, value, result);
}

Code writeObjectProperty(MVServerRecord*, MVObject* object, const char* name, TaggedValue* value) {
  if (!object) return kOk;
  if (!object->isValid()) return kInvalidObject;
  return Ref(object)->putByName(name, fromClientValue(required(value)));
}

// The caller is C, so whatever the function throws becomes its code.
template <auto function, class... Args>
int32_t guarded(Args... args) {
  // Since function is a template parameter, each instantiation is a plain function whose address
  // fits a C table. Args are deduced from the type of the field being initialised.
  return catchErrors(nullptr, [&] { return function(args...); });
}

}  // namespace

// Designated initialisers must keep the order in which MVServerTable declares its fields.
const MVServerTable kServerTable = {
    .dumpServerClasses = guarded<dumpServerClasses>,
    .dumpObjectMembers = guarded<dumpObjectMembers>,
    .registerClientClass = guarded<registerClientClass>,
    .defineClientMethod = guarded<defineClientMethod>,
    .defineClientMethods = guarded<defineClientMethods>,
    .defineClientProperty = guarded<defineClientProperty>,
    .defineClientProperties = guarded<defineClientProperties>,
    .copyClientClassName = guarded<copyClientClassName>,
    .getClientServerRecord = getClientServerRecord,
    .storeObjectData = guarded<storeObjectData>,
    .fetchObjectData = guarded<fetchObjectData>,
    .evaluateScript = guarded<evaluateScript>,
    .resetTaggedValue = resetTaggedValue,
    .discardTaggedValue = resetTaggedValue,
    .callObjectMethod = guarded<callObjectMethod>,
    .readObjectProperty = guarded<readObjectProperty>,
    .writeObjectProperty = guarded<writeObjectProperty>,
};

}  // namespace KtObjects
