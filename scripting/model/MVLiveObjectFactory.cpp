#include "scripting/model/MVLiveObjectFactory.h"

#include "scripting/model/CatchAll.h"

namespace MVScripting {
namespace {

constexpr int32_t kGetInterface = 0;

constexpr KtCore::LivePropertyInfo gFactoryProperties[] = {
    {"getInterface", kGetInterface, KtCore::MemberKind::kMethod, "MVObject,mvObject:MVObject"},
};

}  // namespace

ClassObject::ClassObject(const char* className, bool isValueClass)
    : LiveObject(className), isValueClass_(isValueClass) {
  static const KtCore::LivePropertyManager manager(gFactoryProperties);
  setPropertyManager(&manager);
}

Code ClassObject::clone(KtCore::Ref<LiveObject>& result, bool) {
  return catchAll([&] {
    result = newObject();
    return KtCore::kOk;
  });
}

Code ClassObject::call(int32_t id, const Array& args, Variant& result, Error* errors) {
  result.erase();
  const Code code = catchAll([&] {
    return id == kGetInterface ? getInterface(args, result)
                               : LiveObject::call(id, args, result, errors);
  });
  return setError(code, id, errors);
}

Code ClassObject::getInterface(const Array& args, Variant& result) const {
  if (isValueClass_) {
    result = nullptr;
    return KtCore::kOk;
  }
  if (args.length() != 1) return KtCore::kBadArgument;
  const orvex::q::QBase* object = ProductObject::findHandle(args[0], kBaseClassID);
  if (!object) return KtCore::kWrongArgumentType;
  result = newInterfaceObject(*object);
  return KtCore::kOk;
}

}  // namespace MVScripting
