#include "scripting/model/MVGlobals.h"

#include "platform/ktcore/Console.h"

namespace MVScripting {

using namespace KtCore;

namespace {

constexpr int32_t kPrint = 32;

constexpr LivePropertyInfo gGlobalsProperties[] = {
    {"print", kPrint, MemberKind::kMethod, "undefined"},
};

void print(const Array& args) {
  String line;
  for (const Variant& argument : args) line += argument.getString();
  Console::write(line + "\n");
}

}  // namespace

MVGlobals::MVGlobals() {
  static const LivePropertyManager manager(gGlobalsProperties);
  setPropertyManager(&manager);
}

Code MVGlobals::call(LiveObject&, int32_t id, const Array& args, Variant&, Error* errors) {
  if (id != kPrint) return setError(kNotAFunction, id, errors);
  print(args);
  return kOk;
}

}  // namespace MVScripting
