// ui-test-host FILE.js: runs a script against the toolkit with widgets in memory.

#include "platform/ktcore/Console.h"
#include "tests/ui/host/MemoryWidget.h"
#include "tests/ui/host/TestHost.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  {
    Wexel::TestHost host;
    if (!host.engine().evaluateFile(argv[1])) {
      KtCore::Console::writeError(host.engine().getError().getFullText() + "\n");
      return 1;
    }
  }
  return Wexel::MemoryWidget::count() == 0 ? 0 : 1;
}
