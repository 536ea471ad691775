// Runs one test script with the SDK, under a toolkit that the host made first with menu ids of its
// own, so that scripts have menus. The host's window shows the menu bar, which has a "File" menu of
// the host's. The script gets `robot` and `host`.

#include <morvane/morvane.h>

#include "HostObject.h"
#include "MenuHost.h"
#include "RobotObject.h"
#include "platform/ktcore/Console.h"
#include "platform/ktcore/InitTerm.h"
#include "platform/ktscript/Engine.h"
#include "platform/ktscript/InitTerm.h"
#include "ui/mac/root/OS_Wexel.h"

namespace {

using namespace KtCore;

constexpr Wexel::HostConfiguration kMenuIDs{
    .firstMenuID = 1000, .lastMenuID = 3048, .firstCommandID = 0x10000, .lastCommandID = 0x10800};

bool run(const char* path, MenuHost& host) {
  KtScript::Engine& engine = *KtScript::Engine::findEngine("MVEngine");
  ignoreCode(engine.getGlobalObject().putByName("robot", makeRef<RobotObject>()),
             "an engine that cannot take a global fails the script that needs it");
  ignoreCode(
      engine.getGlobalObject().putByName("host", makeRef<HostObject>(host.window, host.heard)),
      "an engine that cannot take a global fails the script that needs it");
  if (engine.evaluateFile(path)) return true;
  Console::writeError(engine.getError().getFullText() + "\n");
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  InitTerm::init();
  KtScript::InitTerm::init();
  MenuHost host;
  const auto toolkit = makeRef<Wexel::OS_Wexel>(
      kMenuIDs, Wexel::HostCallbacks{.userData = &host,
                                     .invokeScriptMethod = Wexel::invokeInRunningEngine,
                                     .lookupMenu = MenuHost::lookupMenu,
                                     .lookupCommand = MenuHost::lookupCommand});
  bool passed = toolkit->initialize(nullptr) == kOk;
  passed = toolkit->setApplicationFont("dialog", "Lucida Grande:13", nullptr) == kOk && passed;
  host.open();
  passed = passed && toolkit->setMenuIdPrefixes("host.", "host.menu.", "host.cmd.", nullptr) == kOk;
  passed = passed && toolkit->showMenuBar(host.window) == kOk;

  MVHandle* handle = InitializeSDK(nullptr, nullptr, 0);
  passed = passed && handle && argc == 2 && run(argv[1], host);
  TerminateSDK(handle);
  Cleanup();
  Shutdown();

  ignoreCode(toolkit->terminate(nullptr), "the host ends either way");
  host.close();
  KtScript::InitTerm::exit();
  InitTerm::exit();
  return passed ? 0 : 1;
}
