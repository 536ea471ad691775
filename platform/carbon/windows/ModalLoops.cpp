/*
 * Starts, stops and nests application-modal loops. Each running loop has a record on its own stack
 * frame, linked to the one outside it, through which a quit request reaches it.
 */
#include <QScopeGuard>
#include <algorithm>

#include "platform/carbon/Windows.h"
#include "platform/carbon/core/EventQueue.h"
#include "platform/carbon/windows/Desktop.h"
#include "platform/carbon/windows/Window.h"

using namespace carbon;

namespace {

struct ModalLoop {
  const Window* window;
  ModalLoop* outer;
  bool quit = false;
};

ModalLoop* gInnermostLoop = nullptr;

}  // namespace

OSStatus RunAppModalLoopForWindow(WindowRef window) {
  if (OSStatus status = BeginAppModalStateForWindow(window)) return status;
  const auto kept = window->keep();
  ModalLoop loop{window, gInnermostLoop};
  gInnermostLoop = &loop;
  // Also runs if a handler throws, so that no link to this stack frame stays behind.
  const QScopeGuard end([&] {
    gInnermostLoop = loop.outer;
    Desktop::instance().endModalState(window);
  });
  EventQueue::instance().run(kEventDurationForever,
                             [&] { return loop.quit || !window->isAlive(); });
  return noErr;
}

OSStatus QuitAppModalLoopForWindow(WindowRef window) {
  if (!IsValidWindowPtr(window)) return paramErr;
  // Marks each loop of this window, at any depth. An outer loop can return only after those inside
  // it have, and the wake makes a waiting queue test its condition again.
  for (ModalLoop* loop = gInnermostLoop; loop; loop = loop->outer) {
    if (loop->window == window) loop->quit = true;
  }
  EventQueue::instance().wake();
  return noErr;
}

OSStatus BeginAppModalStateForWindow(WindowRef window) {
  if (!IsValidWindowPtr(window)) return paramErr;
  Desktop::instance().beginModalState(*window);
  return noErr;
}

OSStatus EndAppModalStateForWindow(WindowRef window) {
  if (!IsValidWindowPtr(window)) return paramErr;
  return Desktop::instance().endModalState(window) ? noErr : errWindowWrongStateErr;
}
