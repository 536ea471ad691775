#pragma once

namespace Wexel {

// A platform event on its way to a widget. The platform's subclass carries the native event.
class UIEvent {
 public:
  explicit UIEvent(bool isFromTargetHandler) : isFromTargetHandler_(isFromTargetHandler) {}
  virtual ~UIEvent() = default;

  // Whether it came through the toolkit's own native handler, and not from the host.
  bool isFromTargetHandler() const { return isFromTargetHandler_; }

  // True until the host's callback has had the event.
  bool mayPassToHost() const { return passToHost_; }
  void clearPassToHost() { passToHost_ = false; }

 private:
  bool isFromTargetHandler_;
  bool passToHost_ = true;
};

}  // namespace Wexel
