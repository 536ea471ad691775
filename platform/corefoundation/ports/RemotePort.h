#pragma once

#include <mutex>
#include <string>

#include "platform/corefoundation/CFMessagePort.h"
#include "platform/corefoundation/ports/FileDescriptor.h"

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

  bool isConnected() const;
  bool isAbandoned();
  bool reconnect();  // whether the name has an owner
  CFMessagePortStatus write(std::string_view block, Duration timeout);

  const std::string name_;
  std::mutex mutex_;  // held for a whole send
  FileDescriptor socket_;
  bool stalled_ = false;
};

}  // namespace ports
