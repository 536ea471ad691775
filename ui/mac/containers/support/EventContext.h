#pragma once

#include "platform/carbon/Types.h"

namespace Wexel {

// A context to draw into, for a scope: that of a draw event or, where there is none, one begun on a
// port. The latter has its origin at the port's top left corner, and y growing downwards.
class MacOS_EventContext {
 public:
  explicit MacOS_EventContext(EventRef event);
  explicit MacOS_EventContext(CGrafPtr port);
  ~MacOS_EventContext();
  MacOS_EventContext(const MacOS_EventContext&) = delete;
  MacOS_EventContext& operator=(const MacOS_EventContext&) = delete;

  CGContextRef get() const { return context_; }
  bool isPortContext() const { return isPortContext_; }

 private:
  void beginOnPort();

  CGrafPtr port_;
  CGContextRef context_ = nullptr;
  bool isPortContext_ = false;
};

}  // namespace Wexel
