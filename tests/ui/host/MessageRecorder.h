#pragma once

#include <vector>

#include "platform/ktcore/Broadcaster.h"
#include "platform/ktcore/LiveObject.h"

namespace Wexel {

// A listener that keeps the id of every message it is sent, in order.
struct MessageRecorder : KtCore::LiveObject {
  bool notify(KtCore::Message& message) override {
    messages.push_back(message.getID());
    return true;
  }
  std::vector<int32_t> messages;
};

}  // namespace Wexel
