/*
 * Provides the class object from which scripts make message objects, and ties reply handlers to
 * the engine they call into. Handlers add a record when they are set up and take it away when they
 * are destroyed. When an engine announces its shutdown, the records lead to the endpoints from
 * which its handlers must be removed.
 */
#include "messaging/script/ParleynLiveObjectFactory.h"

#include "messaging/MsgHandler.h"
#include "messaging/context/ParleynContext.h"

namespace KtObjects {

using namespace KtCore;

ParleynLiveObjectFactory::ParleynLiveObjectFactory() {
  static constexpr LivePropertyInfo kMembers[] = {
      {"launch", kLaunch, MemberKind::kMethod, "boolean,specifier:string"},
      {"isRunning", kIsRunning, MemberKind::kMethod, "boolean,specifier:string"},
      {"pump", kPump, MemberKind::kMethod, "boolean"},
  };
  static const LivePropertyManager manager(kMembers);
  // Replaces the table set by the base constructor, so the class object offers these methods and
  // not a message's members.
  setPropertyManager(&manager);
}

void ParleynLiveObjectFactory::registerFactory() {
  if (!getFactory(kClassName))
    ignoreCode(addFactory(*makeRef<ParleynLiveObjectFactory>()),
               "only a class without a name is refused");
}

ParleynLiveObjectFactory* ParleynLiveObjectFactory::find() {
  // The cast gives null for a class object of another type, so callers must check the result.
  return dynamic_cast<ParleynLiveObjectFactory*>(getFactory(kClassName));
}

// Makes a new, empty message object and not a second factory, whatever the flag says.
Code ParleynLiveObjectFactory::clone(Ref<LiveObject>& result, bool) {
  result = makeRef<ParleynLiveObject>();
  return kOk;
}

void ParleynLiveObjectFactory::addHandlerRecord(KtScript::Engine& engine, Parleyn& endpoint,
                                                const Parleyn::MsgHandler& handler) {
  // The key is the handler's address, so the record must go before the handler does.
  records_[&handler] = {&engine, &endpoint};
  engine.addListener(*this, KtScript::kEngineShuttingDown);
}

void ParleynLiveObjectFactory::removeRecordsOfHandler(const Parleyn::MsgHandler& handler) {
  records_.erase(&handler);
}

bool ParleynLiveObjectFactory::notify(Message& message) {
  if (message.getID() != KtScript::kEngineShuttingDown) return ParleynLiveObject::notify(message);
  const ParleynContext* context = ParleynContext::current();

  // A copy, since each handler takes its record with it. The request's other handlers and its
  // time-out detector go too.
  for (const auto& [handler, record] : decltype(records_)(records_)) {
    // Removing one handler by its serial number can remove others of the same request. Their
    // records are then gone already, erase gives 0, and the copy's stale handler pointer is not
    // followed.
    if (record.engine != message.getSource() || !records_.erase(handler)) continue;
    // The endpoint may have been closed since the record was made, so the stored pointer is only
    // used to look it up. Without a context just the record is dropped.
    Parleyn* endpoint = context ? context->hasEndpoint(record.endpoint) : nullptr;
    if (endpoint) endpoint->deleteHandlers(handler->getSerialNumber());
  }
  return true;
}

}  // namespace KtObjects
