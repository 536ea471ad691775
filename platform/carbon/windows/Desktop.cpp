/*
 * Keeps the order of the visible windows, the active one and the stack of modal ones, and
 * reconciles them with the focus that Qt reports. Selecting a window activates it at once and then
 * waits for the native focus to follow. The lists hold plain pointers, so a window must be removed
 * before it is destroyed.
 */
#include "platform/carbon/windows/Desktop.h"

#include <QGuiApplication>
#include <algorithm>

#include "platform/carbon/input/InputState.h"
#include "platform/carbon/windows/Canvas.h"
#include "platform/carbon/windows/Window.h"
#include "platform/lifetime/Forever.h"

namespace carbon {

Desktop& Desktop::instance() {
  static lifetime::Forever<Desktop> desktop;
  return *desktop;
}

void Desktop::putInFront(Window& window) {
  if (!window.isVisible()) return;
  std::erase(shown_, &window);
  shown_.push_back(&window);
}

void Desktop::remove(Window& window) {
  std::erase(shown_, &window);
  // A window that is merely hidden stays modal, and blocks the others again once it is shown.
  if (!window.isAlive()) std::erase(modal_, &window);
  if (userFocus_ == &window) userFocus_ = nullptr;
  if (awaited_ == &window) awaited_ = nullptr;
  if (active_ != &window) return;
  if (Window* next = frontWindow()) {
    select(*next);
  } else {
    activate(nullptr);
  }
}

bool Desktop::needsDisplay() const {
  return std::ranges::any_of(shown_, [](Window* each) { return each->surface().needsDisplay(); });
}

void Desktop::display() {
  // Drawing runs handlers that may reorder or dispose windows, hence the copy and the lookup.
  for (Window* window : std::vector(shown_)) {
    if (Target::find<Window>(window)) window->display();
  }
}

void Desktop::activate(Window* window) {
  if (window == active_) return;
  const auto kept = window ? window->keep() : nullptr;
  // No window is active while this handler runs, so a choice it makes can be noticed below.
  if (Window* previous = std::exchange(active_, nullptr))
    previous->send(*previous->makeEvent(kEventWindowHandleDeactivate));

  // Those handlers may have chosen a window themselves.
  if (!window || !window->isAlive() || active_) return;
  active_ = window;
  putInFront(*window);
  window->send(*window->makeEvent(kEventWindowHandleActivate));
}

void Desktop::select(Window& window) {
  putInFront(window);
  if (window.isVisible()) {
    Canvas& canvas = *window.canvas();
    awaited_ = QGuiApplication::focusWindow() == canvas.windowHandle() ? nullptr : &window;
    canvas.raise();
    canvas.activateWindow();
  }
  activate(&window);
}

void Desktop::noteNativeActivation(Window& window, bool active) {
  if (!QGuiApplication::focusWindow()) InputState::current().releaseKeys();
  if (active && awaited_ == &window) awaited_ = nullptr;
  // If B is selected while A has the focus, the news that A lost it is skipped. B's gain then ends
  // the wait.
  if (awaited_ || !window.isVisible()) return;
  if (active && !isBlocked(window)) activate(&window);
  if (!active && active_ == &window) activate(nullptr);
}

void Desktop::noteInputIn(Window& window) {
  if (userFocus_ != &window) userFocus_ = nullptr;
  if (active_ != &window) select(window);
}

bool Desktop::endModalState(const Window* window) {
  const auto found = std::find(modal_.rbegin(), modal_.rend(), window);
  if (found == modal_.rend()) return false;
  // Ends the innermost state of that window: from A, B, A it leaves A, B.
  modal_.erase(std::next(found).base());
  return true;
}

bool Desktop::isBlocked(const Window& window) const {
  const auto top = std::find_if(modal_.rbegin(), modal_.rend(), std::mem_fn(&Window::isVisible));
  return top != modal_.rend() && *top != &window;
}

}  // namespace carbon
