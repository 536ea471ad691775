#include "frame/external/DynamicLibComponent.h"

#include "frame/external/ExternalObjectFactory.h"

namespace KtObjects {

using namespace KtCore;

namespace {

enum : int32_t { kUnload = 1, kVersion, kTerminate };

constexpr LivePropertyInfo kProperties[] = {
    {"unload", kUnload, MemberKind::kMethod, "undefined"},
    {"version", kVersion, MemberKind::kReadOnly, "number"},
    {"terminate", kTerminate, MemberKind::kMethod, "undefined"},
};

String signatureOf(const String& letters) {
  String signature = "any";
  for (const char16_t letter : letters) {
    switch (letter) {
      case u'a': signature += ",any"; break;
      case u'b': signature += ",boolean"; break;
      case u'f':
      case u'i':
      case u'u': signature += ",number"; break;
      case u'o': signature += ",object"; break;
      default: signature += ",string";
    }
  }
  return signature;
}

}  // namespace

DynamicLibComponent::DynamicLibComponent() : members_(kProperties) {
  setPropertyManager(&members_);
}

Code DynamicLibComponent::open(const FileSpec& file, Error* errors) {
  const Code code = library_.open(file, errors);
  if (code) ExternalObjectFactory::log("ExtObj: load error!\n");
  return code;
}

Code DynamicLibComponent::start(const Array& args, Error* errors) {
  if (const Code code = library_.start(args, errors)) {
    ExternalObjectFactory::log("ExtObj: load error!\n");
    return code;
  }
  library_.logEntryPoints();
  addListedFunctions();
  return kOk;
}

void DynamicLibComponent::addListedFunctions() {
  String names;
  for (const auto& [name, letters] : library_.getFunctions()) {
    members_.registerProperty(name, getNextID(), MemberKind::kMethod, signatureOf(letters));
    names += " " + name;
  }
  if (!names.empty()) ExternalObjectFactory::log("ExtObj: functions:" + names + "\n");
}

Code DynamicLibComponent::getIDForName(LiveObject& owner, const String& name, Member& member) {
  if (!isValid()) return kInvalidObject;
  if (DynamicLibRecord::isEntryPoint(name)) return kNotAFunction;
  if (!members_.find(name) && library_.hasFunction(name)) {
    members_.registerProperty(name, getNextID(), MemberKind::kMethod);
  }
  return LiveComponent::getIDForName(owner, name, member);
}

Code DynamicLibComponent::get(LiveObject&, int32_t id, Variant& result, Error* errors) {
  if (!isValid()) return setError(kInvalidObject, id, errors);
  if (id != kVersion) return kUndefined;
  result = library_.getVersion();
  return kOk;
}

Code DynamicLibComponent::call(LiveObject&, int32_t id, const Array& args, Variant& result,
                               Error* errors) {
  if (!isValid()) return setError(kInvalidObject, id, errors);
  if (id == kUnload) return kOk;
  if (id == kTerminate) {
    library_.unload();
    return kOk;
  }

  const NamedMember* function = members_.find(id);
  if (!function) return kUndefined;
  const Code code = library_.call(String(function->name), args, result, errors);

  // Merely recorded, a function's own kUndefined would be passed on to the next component.
  if (code == kUndefined && errors) errors->push(code, describeMember(id));
  return setError(code, id, errors);
}

}  // namespace KtObjects
