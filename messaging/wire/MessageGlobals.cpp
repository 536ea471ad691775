#include "messaging/wire/MessageGlobals.h"

#include <mutex>
#include <optional>

#include "messaging/registry/ParleynConnector.h"

namespace ParleynData {
namespace {

using KtObjects::ParleynConnector;

std::mutex mutex;
std::optional<MessageGlobals> switches;

}  // namespace

MessageGlobals MessageGlobals::get() {
  if (std::lock_guard lock(mutex); switches) return *switches;

  // Asked without the lock, since the connector may have to read its database first.
  MessageGlobals registered;
  if (ParleynConnector* connector = ParleynConnector::getDefault()) {
    const KtObjects::KoString own = connector->getAt(ParleynConnector::kOwnApplication);
    registered.authentication_ = connector->messageAuthentication(own);
    registered.digest_ = connector->messageDigest(own);
  }
  std::lock_guard lock(mutex);
  if (!switches) switches = registered;
  return *switches;
}

void MessageGlobals::destroy() {
  std::lock_guard lock(mutex);
  switches.reset();
}

}  // namespace ParleynData
