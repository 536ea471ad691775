#pragma once

#include "ui/core/widget/ForwardingInterface.h"

namespace Wexel {

// What the widget of a top-level window can do.
class UIWidgetWindowInterface : public ForwardingInterface<UIWidgetWindowInterface> {
 public:
  static constexpr auto kID = WidgetInterfaceId::kWindow;

  // The widgets of push buttons, or null.
  virtual UIWidget* getCancelButton() { return requireInterfacePeer().getCancelButton(); }
  virtual void setCancelButton(UIWidget* button) { requireInterfacePeer().setCancelButton(button); }
  virtual UIWidget* getDefaultButton() { return requireInterfacePeer().getDefaultButton(); }
  virtual void setDefaultButton(UIWidget* button) {
    requireInterfacePeer().setDefaultButton(button);
  }

  // On the screen, with title bar and borders.
  virtual Rect getFrameBounds() { return requireInterfacePeer().getFrameBounds(); }
  virtual void setFrameBounds(const Rect& bounds) { requireInterfacePeer().setFrameBounds(bounds); }
  virtual Position getFrameLocation() { return requireInterfacePeer().getFrameLocation(); }
  virtual void setFrameLocation(Position location) {
    requireInterfacePeer().setFrameLocation(location);
  }

  virtual bool isMaximized() { return requireInterfacePeer().isMaximized(); }
  virtual void setMaximized(bool maximized) { requireInterfacePeer().setMaximized(maximized); }
  virtual bool isMinimized() { return requireInterfacePeer().isMinimized(); }
  virtual void setMinimized(bool minimized) { requireInterfacePeer().setMinimized(minimized); }
  virtual double getOpacity() { return requireInterfacePeer().getOpacity(); }
  virtual void setOpacity(double opacity) { requireInterfacePeer().setOpacity(opacity); }

  virtual void close() { requireInterfacePeer().close(); }
  virtual int32_t runModal() { return requireInterfacePeer().runModal(); }
  virtual void endModal(int32_t result) { requireInterfacePeer().endModal(result); }

  // Serves the events that are waiting.
  virtual void update() { requireInterfacePeer().update(); }
};

}  // namespace Wexel
