#include "ui/mac/containers/support/EventContext.h"

#include "platform/carbon/CoreGraphics.h"
#include "platform/carbon/QuickDraw.h"
#include "platform/carbon/Windows.h"
#include "ui/mac/containers/support/EventParameters.h"

namespace Wexel {

MacOS_EventContext::MacOS_EventContext(EventRef event) : port_(MacOS_getEventPort(event)) {
  if (GetEventParameter(event, kEventParamCGContextRef, typeCGContextRef, context_) != noErr)
    beginOnPort();
}

MacOS_EventContext::MacOS_EventContext(CGrafPtr port) : port_(port) { beginOnPort(); }

MacOS_EventContext::~MacOS_EventContext() {
  if (isPortContext_) QDEndCGContext(port_, &context_);
}

void MacOS_EventContext::beginOnPort() {
  checkOSStatus(QDBeginCGContext(port_, &context_));
  isPortContext_ = true;
  QDRect bounds;
  GetWindowPortBounds(GetWindowFromPort(port_), &bounds);
  CGContextTranslateCTM(context_, 0, bounds.bottom - bounds.top);
  CGContextScaleCTM(context_, 1, -1);
}

}  // namespace Wexel
