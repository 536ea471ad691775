#include "scripting/model/MVEnumBase.h"

#include <deque>

#include "scripting/model/CatchAll.h"

namespace MVScripting {

using namespace KtCore;

namespace {

// A constant's id is its place in its family.
std::deque<LivePropertyManager> makeManagers() {
  std::deque<LivePropertyManager> managers;
  for (const orvex::ConstantFamily& family : orvex::kConstantFamilies) {
    LivePropertyManager& manager = managers.emplace_back();
    int32_t id = 0;
    for (const orvex::NamedConstant& constant : family.constants) {
      manager.registerProperty(constant.name, id++, MemberKind::kReadOnly, "number");
    }
  }
  return managers;
}

}  // namespace

MVEnumBase::MVEnumBase(size_t family)
    : LiveObject(orvex::kConstantFamilies[family].name),
      constants_(orvex::kConstantFamilies[family].constants) {
  static const std::deque<LivePropertyManager> managers = makeManagers();
  setPropertyManager(&managers[family]);
}

Code MVEnumBase::get(int32_t id, Variant& result, Error* errors) {
  if (id >= 0 && id < std::ssize(constants_)) {
    result = constants_[id].value;
    return kOk;
  }
  result.erase();
  return setError(catchAll([&] { return LiveObject::get(id, result, errors); }), id, errors);
}

}  // namespace MVScripting
