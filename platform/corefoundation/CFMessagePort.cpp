#include "platform/corefoundation/CFMessagePort.h"

#include <atomic>

#include "platform/corefoundation/ports/PortAddress.h"
#include "platform/corefoundation/ports/PortHub.h"
#include "platform/corefoundation/ports/RemotePort.h"

namespace {

using namespace ports;

std::atomic<int> localPorts = 0;

class LocalPort final : public CFMessagePort {
 public:
  LocalPort(PortAddress address, FileDescriptor listener)
      : address_(std::move(address)), inbox_(PortHub::get().open(std::move(listener))) {
    ++localPorts;
  }

  bool isValid() override { return true; }
  Blocks poll() override { return PortHub::get().collect(inbox_); }

 private:
  ~LocalPort() override {
    address_.abandon();
    PortHub::get().close(inbox_);
    if (--localPorts == 0) RemotePort::forgetAll();
  }

  const PortAddress address_;
  Inbox& inbox_;
};

}  // namespace

CFMessagePortStatus CFMessagePort::send(std::string_view, CFTimeInterval) {
  return kCFMessagePortIsInvalid;
}

CFMessagePort::Blocks CFMessagePort::poll() { return {}; }

CFMessagePortRef CFMessagePortCreateLocal(CFAllocatorRef, CFStringRef name) {
  auto address = name ? PortAddress::of(name->utf8()) : std::nullopt;
  FileDescriptor listener = address ? address->claim() : FileDescriptor();
  return listener ? new LocalPort(std::move(*address), std::move(listener)) : nullptr;
}

CFMessagePortRef CFMessagePortCreateRemote(CFAllocatorRef, CFStringRef name) {
  return name ? RemotePort::find(name).release() : nullptr;
}

bool CFMessagePortIsValid(CFMessagePortRef port) { return port->isValid(); }

CFMessagePortStatus CFMessagePortSendRequest(CFMessagePortRef remote, CFDataRef data,
                                             CFTimeInterval timeout) {
  return remote->send(data->bytes(), timeout);
}

CFMessagePort::Blocks CFMessagePortPoll(CFMessagePortRef local) { return local->poll(); }
