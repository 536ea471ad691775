#include "frame/external/ExternalObjectFactory.h"

#include "frame/external/ExternalObject.h"
#include "frame/external/LibrarySearch.h"
#include "platform/ktscript/Debugger.h"
#include "platform/ktscript/Engine.h"

namespace KtObjects {

using namespace KtCore;

namespace {

enum : int32_t { kLog = 1000001, kSearchFolders, kSearch };

constexpr LivePropertyInfo kProperties[] = {
    {"searchFolders", kSearchFolders, MemberKind::kReadWrite,
     "string/tA semicolon-separated list of search folders."},
    {"log", kLog, MemberKind::kReadWrite, "boolean/tSet to true for logging to the debug output."},
    {"search", kSearch, MemberKind::kMethod,
     "search for an externalobject/tAn externalobject spec."},
};

constexpr const char* kDefaultSearchFolders =
    "Plugins;Plug-Ins;Frameworks;.;../Plugins;../Plug-Ins;../Frameworks;"
    "../../../Plugins;../../../Plug-Ins;../../../Frameworks;../../..";

}  // namespace

void ExternalObjectFactory::registerFactory() {
  ignoreCode(addFactory(*makeRef<ExternalObjectFactory>()),
             "only a class without a name is refused");
}

void ExternalObjectFactory::log(const String& text) {
  const auto* classObject = dynamic_cast<ExternalObjectFactory*>(getFactory(kClassName));
  KtScript::Engine* engine = KtScript::Engine::getCurrent();
  if (!classObject || !classObject->logs_ || !engine || !engine->getDebugger()) return;
  engine->getDebugger()->print(*engine, text + "\n");
}

ExternalObjectFactory::ExternalObjectFactory()
    : LiveObject(kClassName), searchFolders_(kDefaultSearchFolders) {
  static const LivePropertyManager manager(kProperties);
  setPropertyManager(&manager);
}

Code ExternalObjectFactory::clone(Ref<LiveObject>& result, bool) {
  result = makeRef<ExternalObject>(searchFolders_);
  return kOk;
}

Code ExternalObjectFactory::get(int32_t id, Variant& result, Error* errors) {
  switch (id) {
    case kSearchFolders: result = searchFolders_; return kOk;
    case kLog: result = logs_; return kOk;
    default: return LiveObject::get(id, result, errors);
  }
}

Code ExternalObjectFactory::put(int32_t id, const Variant& value, Error* errors) {
  switch (id) {
    case kSearchFolders: searchFolders_ = value.getString(); return kOk;
    case kLog: logs_ = value.getBool(); return kOk;
    default: return LiveObject::put(id, value, errors);
  }
}

Code ExternalObjectFactory::call(int32_t id, const Array& args, Variant& result, Error* errors) {
  if (id != kSearch) return LiveObject::call(id, args, result, errors);
  if (args.empty()) return kMissingArgument;

  FileSpec library;
  const Code code = searchLibrary(args[0].getString(), searchFolders_, library);
  if (code == kOk) result = library;
  return code;
}

}  // namespace KtObjects
