#include "platform/ktcore/InitTerm.h"

#include <vector>

#include "platform/ktcore/LiveObject.h"

namespace KtCore {
namespace {

int users = 0;
std::vector<std::function<void()>> exitHandlers;

}  // namespace

void InitTerm::init() { ++users; }

void InitTerm::exit() {
  if (users == 0 || --users > 0) return;

  while (!exitHandlers.empty()) {
    const std::function<void()> handler = std::move(exitHandlers.back());
    exitHandlers.pop_back();
    handler();
  }
  for (const Ref<LiveObject>& classObject : LiveObject::getFactories()) {
    ignoreCode(LiveObject::removeFactory(classObject->getClassName()),
               "a class that is not registered needs no removing");
    classObject->deleteDynamicProperties();
  }
}

void InitTerm::atExit(std::function<void()> handler) { exitHandlers.push_back(std::move(handler)); }

}  // namespace KtCore
