/*
 * Keeps the received text that streams share, with each access under the object's lock.
 */
#include "messaging/transport/BaseInterAppStream.h"

#include <algorithm>

namespace KtObjects {

bool BaseInterAppStream::isEmpty() const {
  ObjectLock lock(*this);
  return received_.empty();
}

KoString BaseInterAppStream::takeText() {
  ObjectLock lock(*this);
  return std::move(received_);
}

void BaseInterAppStream::appendReceived(std::string_view block) {
  ObjectLock lock(*this);
  // A block without NULs is appended directly; only others need a copy to change.
  if (block.find('\0') == std::string_view::npos) {
    received_ += block;
    return;
  }
  std::string text(block);
  std::ranges::replace(text, '\0', '\n');
  received_ += text;
}

}  // namespace KtObjects
