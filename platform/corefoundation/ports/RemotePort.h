#pragma once

#include <string>

#include "platform/corefoundation/CFMessagePort.h"
#include "platform/corefoundation/ports/FileDescriptor.h"
#include "platform/locking/Mutex.h"

namespace ports {

// The process's one connection to a port name, which is what keeps its blocks in order. It connects
// again when the name changes hands.
class RemotePort final : public CFMessagePort {
 public:
  static CFRef<RemotePort*> find(CFStringRef name);
  static void forgetAll();

  bool isValid() override;
  CFMessagePortStatus send(std::string_view block, CFTimeInterval timeout) override;

 private:
  explicit RemotePort(std::string name) : name_(std::move(name)) {}

  bool isConnected() const REQUIRES(mutex_);
  bool isAbandoned();
  bool reconnect() REQUIRES(mutex_);  // whether the name has an owner
  CFMessagePortStatus write(std::string_view block, Duration timeout) REQUIRES(mutex_);

  const std::string name_;
  locking::Mutex mutex_;  // held for a whole send
  FileDescriptor socket_ GUARDED_BY(mutex_);
  bool stalled_ GUARDED_BY(mutex_) = false;
};

}  // namespace ports
