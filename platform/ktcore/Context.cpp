#include "platform/ktcore/Context.h"

namespace KtCore {
namespace {

thread_local KtScript::Engine* currentEngine = nullptr;

}  // namespace

Context& Context::get() {
  static auto* const instance = new Context;
  return *instance;
}

KtScript::Engine* Context::getCurrentEngine() { return currentEngine; }

void Context::setCurrentEngine(KtScript::Engine* engine) { currentEngine = engine; }

}  // namespace KtCore
