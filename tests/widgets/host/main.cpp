// Runs one test script with the SDK and a `robot`.

#include <morvane/morvane.h>

#include "RobotObject.h"
#include "platform/ktcore/Console.h"
#include "platform/ktscript/Engine.h"

namespace {

// Needs an initialized SDK, since the engine is looked up by name and used at once. `robot` must
// be a global before the file is evaluated.
bool run(const char* path) {
  KtScript::Engine& engine = *KtScript::Engine::findEngine("MVEngine");
  ignoreCode(engine.getGlobalObject().putByName("robot", KtCore::makeRef<RobotObject>()),
             "an engine that cannot take a global fails the script that needs it");
  if (engine.evaluateFile(path)) return true;
  KtCore::Console::writeError(engine.getError().getFullText() + "\n");
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  MVHandle* handle = InitializeSDK(nullptr, nullptr, 0);
  // The order of the conditions keeps run() from starting without a handle or a script path.
  const bool passed = handle && argc == 2 && run(argv[1]);
  TerminateSDK(handle);
  Cleanup();
  Shutdown();
  return passed ? 0 : 1;
}
