// The desktop host: runs the scripts that it is given, then serves its windows until the user
// closes the main one.
//
//   desktop-host SCRIPT.js...

#include "DesktopHost.h"
#include "platform/ktcore/Console.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    KtCore::Console::writeError("usage: desktop-host SCRIPT.js...\n");
    return 2;
  }
  DesktopHost host;
  if (!host.isRunning()) {
    KtCore::Console::writeError("desktop-host: the SDK could not be started\n");
    return 1;
  }
  for (int i = 1; i < argc; ++i) {
    if (!host.runScript(argv[i])) return 1;
  }
  host.serve();
  return 0;
}
