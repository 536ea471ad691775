#include "platform/ktcore/Context.h"
#include "platform/lifetime/Forever.h"

namespace KtCore {
namespace {

thread_local KtScript::Engine* currentEngine = nullptr;

}  // namespace

Context& Context::get() {
  static lifetime::Forever<Context> instance;
  return *instance;
}

KtScript::Engine* Context::getCurrentEngine() { return currentEngine; }

void Context::setCurrentEngine(KtScript::Engine* engine) { currentEngine = engine; }

}  // namespace KtCore
