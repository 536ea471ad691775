#include "frame/SDKContext.h"

#include <utility>

#include "frame/EngineHolder.h"
#include "frame/Morvane.h"
#include "frame/external/ExternalObjectFactory.h"
#include "platform/ktcore/InitTerm.h"
#include "platform/ktscript/FileDisp.h"
#include "platform/ktscript/InitTerm.h"
#include "scripting/objects/ProductClasses.h"

namespace MVScripting {
namespace {

constexpr const char* kOwnEngineName = "MVEngine";

// A plain pointer: the process's exit runs no shut-down.
SDKContext* context = nullptr;

}  // namespace

SDKContext::ScriptLibraries::ScriptLibraries() {
  KtCore::InitTerm::init();
  KtScript::InitTerm::init();
}

SDKContext::ScriptLibraries::~ScriptLibraries() {
  KtScript::InitTerm::exit();
  KtCore::Heap::setCacheSize(0);
  KtCore::InitTerm::exit();
}

SDKContext* SDKContext::get() { return context; }

SDKContext& SDKContext::getOrCreate(const StartOptions& options) {
  if (!context) context = new SDKContext(options);
  return *context;
}

void SDKContext::destroy() { delete std::exchange(context, nullptr); }

SDKContext::SDKContext(const StartOptions& options)
    : options_(options),
      connection_(options.getProc, options.session),
      fileDispatcher_(std::make_shared<KtScript::FileDisp>()) {
  registerFactories();
}

SDKContext::~SDKContext() = default;

void SDKContext::registerFactories() {
  registerProductClasses(session(), StartUp::kHost);
  KtObjects::ExternalObjectFactory::registerFactory();
  Morvane::registerFactory();
}

void SDKContext::addHolder(EngineHolder& holder) {
  if (!toolkit_) toolkit_.emplace(options_.configuration);
  holders_.push_back(&holder);
}

void SDKContext::removeHolder(EngineHolder& holder) {
  std::erase(holders_, &holder);
  if (holders_.empty()) toolkit_.reset();
  messaging_.disconnect(holder.engine(), findRemainingEngine());
}

// One of the library's own, if there is any. A host's engine has no handler for messages.
KtScript::Engine* SDKContext::findRemainingEngine() const {
  for (const EngineHolder* holder : holders_) {
    if (holder->ownsEngine()) return holder->engine();
  }
  return nullptr;
}

KtCore::Ref<KtScript::Engine> SDKContext::createOwnEngine() {
  KtCore::Ref engine = KtScript::Engine::createEngine();
  if (!engine) return nullptr;
  engine->setName(kOwnEngineName);
  engine->setFileDispatcher(fileDispatcher_);
  messaging_.connect(*engine);
  return engine;
}

}  // namespace MVScripting
