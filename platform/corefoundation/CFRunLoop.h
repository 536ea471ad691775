#pragma once

// Waiting for the process's message ports. To miss nothing, take the mode's activity count, then
// look for work, then wait with that count: the wait ends at once if anything happened in between.

#include "platform/corefoundation/CFBase.h"

enum CFRunLoopMode {
  // For a thread that expects a message. It sleeps on the sockets themselves, so an arrival costs
  // one thread switch.
  kCFRunLoopAttendingMode,
  // For a background thread. It is woken only for blocks that no attending thread has collected.
  kCFRunLoopStandbyMode,
};

uint64_t CFRunLoopGetActivity(CFRunLoopMode mode);

// Counts as activity, and so ends every wait of the mode.
void CFRunLoopWakeUp(CFRunLoopMode mode);

// Returns when the activity count differs from `seen`, after `limit`, or early for no reason.
void CFRunLoopWait(CFRunLoopMode mode, uint64_t seen, CFTimeInterval limit);
