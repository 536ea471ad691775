#pragma once

// Named mailboxes between the processes of one user. A local port owns its name until it is
// released or its process ends; a remote port sends to whoever owns a name. Blocks arrive whole and
// in order per sending process, whether or not the receiver is polling. Any thread may call
// anything here. docs/messaging.md describes the sockets underneath.

#include <vector>

#include "platform/corefoundation/CFData.h"
#include "platform/corefoundation/CFString.h"

// The largest block, and the number of uncollected bytes at which a port makes its senders wait.
constexpr size_t kCFMessagePortCapacity = size_t{256} << 20;

enum CFMessagePortStatus {
  kCFMessagePortSuccess,
  kCFMessagePortSendTimeout,
  kCFMessagePortIsInvalid,
  kCFMessagePortTransportError,
};

class CFMessagePort : public CFType {
 public:
  using Blocks = std::vector<CFRef<CFDataRef>>;

  virtual bool isValid() = 0;
  virtual CFMessagePortStatus send(std::string_view block, CFTimeInterval timeout);
  virtual Blocks poll();
};

using CFMessagePortRef = CFMessagePort*;

// Null when the name is taken or the user's port folder is not private.
CFMessagePortRef CFMessagePortCreateLocal(CFAllocatorRef, CFStringRef name);

// Null when nobody owns the name. Connections are cached, so this is cheap, and may answer a port
// whose owner has gone since.
CFMessagePortRef CFMessagePortCreateRemote(CFAllocatorRef, CFStringRef name);

// Whether the port's name has an owner now.
bool CFMessagePortIsValid(CFMessagePortRef port);

// Sends one block and awaits no answer. A block that fails is not delivered in part. After a
// time-out, further sends fail at once until the receiver has caught up.
CFMessagePortStatus CFMessagePortSendRequest(CFMessagePortRef remote, CFDataRef data,
                                             CFTimeInterval timeout);

// Collects the blocks that have arrived, oldest first. Never waits. What another process has sent
// within 50 µs of a look that found nothing may be left for the first poll after those 50 µs, or
// for a wait, which sees it at once; what this process has sent is always found.
CFMessagePort::Blocks CFMessagePortPoll(CFMessagePortRef local);
