// Runs one test script in the desktop host, with a `robot` at its screen.

#include "DesktopHost.h"
#include "RobotObject.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  DesktopHost host;
  if (!host.isRunning()) return 1;
  host.getEngine().getGlobalObject().putByName("robot", KtCore::makeRef<RobotObject>());
  return host.runScript(argv[1]) ? 0 : 1;
}
