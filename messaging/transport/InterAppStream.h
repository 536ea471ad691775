#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "messaging/Message.h"
#include "messaging/transport/BaseInterAppStream.h"
#include "platform/corefoundation/CFMessagePort.h"
#include "platform/locking/Mutex.h"

namespace KtObjects {

// A stream over a message port.
class MacInterAppStream final : public BaseInterAppStream {
 public:
  explicit MacInterAppStream(const KoString& name);

  bool isOpen() const override { return bool(port_); }
  bool send(const KoString& target, std::string_view text) override;
  bool poll() override;
  bool read() override;
  bool canOpen(const KoString& name) const override;

 private:
  // Replies mostly go where the last message went, so the last port name is kept.
  CFRef<CFStringRef> portNameOf(const KoString& target) EXCLUDES(lastTargetMutex_);

  const CFRef<CFMessagePortRef> port_;
  std::deque<CFRef<CFDataRef>> blocks_ GUARDED_BY(this);
  locking::Mutex lastTargetMutex_;
  KoString lastTarget_ GUARDED_BY(lastTargetMutex_);
  CFRef<CFStringRef> lastPortName_ GUARDED_BY(lastTargetMutex_);
};

using InterAppStream = MacInterAppStream;

// An open stream under the name or, when that is taken and has no instance, under the first free of
// its instances 1 to 8. Otherwise null.
std::unique_ptr<InterAppStream> openStream(const KoString& name);

// Writes the message and sends it to its target.
bool sendMessage(BaseInterAppStream& stream, const Parleyn::Message& message);

// Hands out the messages that have arrived, in order, and answers whether there were any. Blocks
// are read one by one, so that a truncated one cannot swallow the next. One caller at a time.
bool receiveMessages(BaseInterAppStream& stream,
                     const std::function<void(Parleyn::Message&)>& take);

// The process's stream for pings, probes and the log. Without `openSharedStream` it is opened at
// first use; it is null when no name is to be had.
void openSharedStream(const KoString& mainSpecifier);
std::shared_ptr<InterAppStream> getSharedStream();
void deleteSharedStream();

}  // namespace KtObjects
