/*
 * Keeps the windows in a vector whose last entry is the front one; bringToFront() drops a window
 * before appending it, so none is listed twice.
 */
#include "ui/mac/containers/window/WindowStack.h"

#include <vector>

#include "platform/carbon/Windows.h"
#include "platform/lifetime/Forever.h"

namespace Wexel::WindowStack {
namespace {

// Never destroyed: a host may end the toolkit from a static destructor.
std::vector<WindowRef>& stack() {
  static lifetime::Forever<std::vector<WindowRef>> windows;
  return *windows;
}

}  // namespace

void bringToFront(WindowRef window) {
  forget(window);
  stack().push_back(window);
  SelectWindow(window);
}

WindowRef topWindow() { return stack().empty() ? nullptr : stack().back(); }

void removeFromStack(WindowRef window) {
  // Taken off first, so that topWindow() below can't name the window that is going: with A and B
  // stacked and B focused, a visible A takes over.
  forget(window);
  if (!IsWindowActive(window) || GetUserFocusWindow() != window) return;
  if (const WindowRef top = topWindow(); IsWindowVisible(top)) {
    SelectWindow(top);
    SetUserFocusWindow(top);
  } else {
    HideWindow(window);
    SetUserFocusWindow(kUserFocusAuto);
  }
}

void forget(WindowRef window) { std::erase(stack(), window); }

}  // namespace Wexel::WindowStack
