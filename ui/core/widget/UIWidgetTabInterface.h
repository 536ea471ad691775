#pragma once

#include "ui/core/widget/ForwardingInterface.h"

namespace Wexel {

// What the widget of a workspace tab or document can do.
class UIWidgetTabInterface : public ForwardingInterface<UIWidgetTabInterface> {
 public:
  static constexpr auto kID = WidgetInterfaceId::kTab;

  virtual void setMenu(ElementBase* menu) { requireInterfacePeer().setMenu(menu); }
  virtual bool isMinimized() { return requireInterfacePeer().isMinimized(); }
  virtual void setMinimized(bool minimized) { requireInterfacePeer().setMinimized(minimized); }
  virtual void close() { requireInterfacePeer().close(); }
};

}  // namespace Wexel
