// The desktop host without its serving: it runs the scripts that it is given and ends, so that a
// benchmark can measure what needs the host's menu bar.
//
//   desk-bench-host SCRIPT.js...

#include "DesktopHost.h"

int main(int argc, char** argv) {
  DesktopHost host;
  if (!host.isRunning()) return 1;
  for (int i = 1; i < argc; ++i) {
    if (!host.runScript(argv[i])) return 1;
  }
  return 0;
}
