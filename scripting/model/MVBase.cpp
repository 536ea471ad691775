#include "scripting/model/MVBase.h"

#include "scripting/model/CatchAll.h"
#include "scripting/model/binding/PropertyTable.h"

namespace MVScripting {

const PropertyTable gBaseProperties = {{}, {}};

Code MVBase::clone(KtCore::Ref<LiveObject>& result, bool) {
  return catchAll([&] {
    result = KtCore::makeRef<MVBase>();
    return KtCore::kOk;
  });
}

Code MVBase::initialize(const Array& args, Error* errors) {
  return args.length() == 1 ? MVLiveObject::initialize(args, errors) : KtCore::kOk;
}

}  // namespace MVScripting
