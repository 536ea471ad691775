#include "platform/corefoundation/CFRunLoop.h"

#include "platform/corefoundation/ports/PortHub.h"

using ports::PortHub;

uint64_t CFRunLoopGetActivity(CFRunLoopMode mode) { return PortHub::get().activity(mode); }

void CFRunLoopWakeUp(CFRunLoopMode mode) { PortHub::get().wakeUp(mode); }

void CFRunLoopWait(CFRunLoopMode mode, uint64_t seen, CFTimeInterval limit) {
  if (mode == kCFRunLoopAttendingMode) {
    PortHub::get().attend(seen, ports::toDuration(limit));
  } else {
    PortHub::get().standBy(seen, ports::toDuration(limit));
  }
}
