#pragma once

#include <vector>

#include "platform/carbon/Types.h"

namespace carbon {

// What concerns all windows together: their order, which is active, and which are modal.
class Desktop {
 public:
  static Desktop& instance();

  Window* frontWindow() const { return shown_.empty() ? nullptr : shown_.back(); }
  void putInFront(Window& window);

  // For a window that was hidden or disposed. If it was active, the next one becomes so.
  void remove(Window& window);

  bool needsDisplay() const;
  void display();

  Window* activeWindow() const { return active_; }

  // Deactivates the active window and activates this one, if any.
  void activate(Window* window);

  // The same, and asks the window manager to follow.
  void select(Window& window);

  // The window manager has given the window the keyboard, or taken it.
  void noteNativeActivation(Window& window, bool active);

  // A press of a key or button shows where the user is, whatever we asked for.
  void noteInputIn(Window& window);

  Window* userFocusWindow() const { return userFocus_ ? userFocus_ : active_; }
  void setUserFocusWindow(Window* window) { userFocus_ = window; }

  void beginModalState(Window& window) { modal_.push_back(&window); }
  bool endModalState(const Window* window);
  bool isBlocked(const Window& window) const;

 private:
  std::vector<Window*> shown_;  // Back to front.
  std::vector<Window*> modal_;  // Innermost last.
  Window* active_ = nullptr;
  Window* userFocus_ = nullptr;

  // Selected, but not yet confirmed: until then the window manager's news is old.
  Window* awaited_ = nullptr;
};

}  // namespace carbon
