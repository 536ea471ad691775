#include "frame/SaveAVersion.h"

#include <morvane/constants.h>

#include "frame/HostEvaluator.h"
#include "scripting/objects/ObjectClasses.h"

namespace MVScripting {

using namespace KtCore;
using namespace orvex::q;

namespace {

constexpr const char* kSubmit = "gMVSubmit";
constexpr const char* kCustomParameter = "gMVCustomParameter";
constexpr const char* kProject = "gMVProject";
constexpr const char* kAssetContainer = "gMVAssetContainer";

// The status codes of a run that does not let the host go on.
constexpr int32_t kScriptFailed = -1;
constexpr int32_t kScriptDeclined = 1;
constexpr int32_t kNoGeneratorCode = -1;

// Defines the script's four globals for a scope, and then invalidates their objects.
class Environment {
 public:
  Environment(KtScript::Engine& engine, const SaveRequest& request)
      : engine_(&engine),
        attributes_(makeRef<MVAttributeList>(request.attributes)),
        project_(makeRef<MVProject>(request.project)),
        assets_(makeRef<MVAssetContainer>(request.assets)) {
    const bool isNested = getGlobal(kProject).isValidObject();
    const PropertyList globals = {{kSubmit, false},
                                  {kCustomParameter, attributes_},
                                  {kProject, project_},
                                  {kAssetContainer, assets_}};
    for (const auto& [name, value] : globals) {
      if (isNested) outerGlobals_.emplace_back(name, getGlobal(name));
      defineGlobal(name, value);
    }
  }

  ~Environment() {
    attributes_->invalidate();
    project_->invalidate();
    assets_->invalidate();
    for (const auto& [name, value] : outerGlobals_) defineGlobal(name, value);
    engine_->cleanup();
  }

  // Copies the script's attributes back, and answers its verdict.
  bool conclude(SaveRequest& request) {
    request.attributes = attributes_->handle();
    return getGlobal(kSubmit).getBool();
  }

  void defineGlobal(const String& name, const Variant& value) {
    ignoreCode(engine_->getGlobalObject().putByName(name, value),
               "an engine that cannot take a global cannot run the script either");
  }

 private:
  Variant getGlobal(const String& name) {
    Variant value;
    ignoreCode(engine_->getGlobalObject().getByName(name, value),
               "a global that cannot be read is undefined");
    return value;
  }

  Ref<KtScript::Engine> engine_;
  Ref<MVAttributeList> attributes_;
  Ref<MVProject> project_;
  Ref<MVAssetContainer> assets_;
  PropertyList outerGlobals_;  // of a script that is waiting in a modal dialog
};

void raise(QStatus& status, int32_t code) {
  QInternal::RaiseStatus(status, orvex::Severity::kError, QString(u"Morvane SDK"), code,
                         kNoGeneratorCode, QString(), QString());
}

}  // namespace

bool runSaveAVersion(Morvane& handle, const QCustomScript& script, SaveRequest& request,
                     QStatus& status) {
  const Ref engine = handle.prepareHostCall();
  if (!engine) return false;

  Environment environment(*engine, request);
  const ScopeGuard withdrawVerdict([&] { environment.defineGlobal(kSubmit, false); });
  if (runCustomScript(handle, script, request.project, HostCall::Purpose::kSaveAVersion) != kOk) {
    raise(status, kScriptFailed);
    return false;
  }
  const bool mayGoOn = environment.conclude(request);
  if (!mayGoOn) raise(status, kScriptDeclined);
  return mayGoOn;
}

bool runSaveAVersion(const EngineHolder& holder, std::string_view script, SaveRequest& request) {
  if (!holder.engine()) return false;
  Environment environment(*holder.engine(), request);
  return evaluateForHost(holder, script) == kOk && environment.conclude(request);
}

}  // namespace MVScripting
