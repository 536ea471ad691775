#pragma once

#include "ui/core/RuntimeError.h"
#include "ui/core/widget/UIWidget.h"

namespace Wexel {

// An interface that, like a widget, hands what it does not override to the same interface of a
// peer, and throws kNotSupported without one.
template <class Interface>
class ForwardingInterface : public WidgetInterface {
 public:
  // The widget is not owned.
  void attachInterface(UIWidget& peer) { peer_ = peer.getInterface<Interface>(); }

 protected:
  Interface& requireInterfacePeer() const {
    if (!peer_) throw RuntimeError(kNotSupported);
    return *peer_;
  }

 private:
  Interface* peer_ = nullptr;
};

}  // namespace Wexel
