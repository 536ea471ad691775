/*
 * Reads the two switches from the connector at the first get and keeps them, under one lock, until
 * destroy; the next get then reads them anew.
 */
#include "messaging/wire/MessageGlobals.h"

#include <optional>

#include "messaging/registry/ParleynConnector.h"
#include "platform/locking/Mutex.h"

namespace ParleynData {
namespace {

using KtObjects::ParleynConnector;

locking::Mutex mutex;
std::optional<MessageGlobals> switches GUARDED_BY(mutex);

}  // namespace

MessageGlobals MessageGlobals::get() {
  if (locking::MutexLock lock(mutex); switches) return *switches;

  // Asked without the lock, since the connector may have to read its database first.
  MessageGlobals registered;
  if (ParleynConnector* connector = ParleynConnector::getDefault()) {
    const KtObjects::KoString own = connector->getAt(ParleynConnector::kOwnApplication);
    registered.authentication_ = connector->messageAuthentication(own);
    registered.digest_ = connector->messageDigest(own);
  }
  locking::MutexLock lock(mutex);
  // Two threads may both have asked the connector; the first to get here sets the values and the
  // other takes them over.
  if (!switches) switches = registered;
  return *switches;
}

void MessageGlobals::destroy() {
  locking::MutexLock lock(mutex);
  switches.reset();
}

}  // namespace ParleynData
