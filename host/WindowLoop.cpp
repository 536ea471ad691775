#include "host/WindowLoop.h"

#include <morvane/morvane.h>

#include "platform/carbon/Events.h"
#include "platform/carbon/Windows.h"

bool serveWindows() {
  // The two cannot be waited for together, so this is how long a message may have to wait.
  constexpr EventTimeout kTurn = 0.02;

  if (!FrontWindow()) return false;
  PollParleyn2();
  RunCurrentEventLoop(kTurn);
  return true;
}
