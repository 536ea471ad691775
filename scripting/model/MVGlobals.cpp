#include "scripting/model/MVGlobals.h"

#include "platform/ktcore/Console.h"
#include "platform/ktscript/Engine.h"
#include "scripting/model/CatchAll.h"
#include "scripting/model/MVEnumBase.h"

namespace MVScripting {

using namespace KtCore;

namespace {

// The id of a constant object is its family's index.
constexpr int32_t kFamilyCount = std::ssize(orvex::kConstantFamilies);
constexpr int32_t kPrint = kFamilyCount;

std::vector<LivePropertyInfo> makeTable() {
  std::vector<LivePropertyInfo> table;
  for (int32_t id = 0; id < kFamilyCount; ++id) {
    const char* name = orvex::kConstantFamilies[id].name;
    table.push_back({name, id, MemberKind::kReadOnly, name});
  }
  table.push_back({"print", kPrint, MemberKind::kMethod, "undefined"});
  return table;
}

Code print(const Array& args) {
  String line;
  for (const Variant& argument : args) line += argument.getString();
  line += u"\n";
  Console::write(line);
  if (KtScript::Engine* engine = KtScript::Engine::getCurrent()) engine->notePrinted(line);
  return kOk;
}

}  // namespace

MVGlobals::MVGlobals() {
  static const LivePropertyManager manager(makeTable());
  setPropertyManager(&manager);
}

std::vector<String> MVGlobals::getConstantClassNames() {
  std::vector<String> names;
  for (const orvex::ConstantFamily& family : orvex::kConstantFamilies) names.push_back(family.name);
  return names;
}

Code MVGlobals::get(LiveObject&, int32_t id, Variant& result, Error* errors) {
  result.erase();
  const Code code = catchAll([&] {
    if (id >= 0 && id < kFamilyCount) result = makeRef<MVEnumBase>(id);
    return kOk;
  });
  return setError(code, id, errors);
}

Code MVGlobals::call(LiveObject&, int32_t id, const Array& args, Variant& result, Error* errors) {
  result.erase();
  return setError(catchAll([&] { return id == kPrint ? print(args) : kNotAFunction; }), id, errors);
}

}  // namespace MVScripting
