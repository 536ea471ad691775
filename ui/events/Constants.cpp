#include "ui/events/Constants.h"

namespace Wexel {

Ref<Constants> Constants::make(int32_t firstID, std::initializer_list<const char*> names) {
  auto constants = Ref<Constants>::adopt(new Constants(firstID));
  int32_t id = firstID;
  for (const char* name : names)
    constants->rows_.registerProperty(name, id++, MemberKind::kReadOnly);
  return constants;
}

Ref<LiveObject> Constants::makeObject() {
  auto object = makeRef<LiveObject>();
  object->addComponent(*this);
  return object;
}

Code Constants::get(LiveObject&, int32_t id, Variant& result, Error*) {
  result = id - firstID_;
  return kOk;
}

}  // namespace Wexel
