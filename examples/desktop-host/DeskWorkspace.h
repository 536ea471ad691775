#pragma once

#include "platform/carbon/Windows.h"
#include "ui/core/environment/UIWorkspace.h"

// The workspace "desk": the host's main window, whose tabs and documents scripts add. The window
// stays the host's; the toolkit knows it through a proxy, which is the workspace's container.
class DeskWorkspace final : public Wexel::UIWorkspace {
 public:
  explicit DeskWorkspace(WindowRef window);

  // The window's content, on the screen.
  Wexel::Rect getBounds() override;

 private:
  Wexel::Ref<Wexel::ElementBase> createContainer() override;

  WindowRef window_;
};
