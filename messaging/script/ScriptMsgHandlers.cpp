/*
 * Carries messages from an endpoint into script functions. A GenericMsgHandler calls one named
 * function on one object. The FaldraHandler sorts what reaches it: replies go to a matching
 * handler or to a function of the class object, and requests go to onReceive, whose value or error
 * becomes the reply. In both cases the script gets the message on a Loan, which ends with the
 * call.
 */
#include "messaging/script/ScriptMsgHandlers.h"

#include "platform/ktcore/Lock.h"
#include "platform/ktcore/ScopeGuard.h"

namespace KtObjects {
namespace {

using namespace KtCore;
using FaldraHandler = ParleynLiveObject::FaldraHandler;
using GenericMsgHandler = ParleynLiveObject::GenericMsgHandler;

// Null for the kinds that have no callback of their own.
const char* replyKindOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::kReceived: return MessageType::kReceived;
    case MessageKind::kResult: return MessageType::kResult;
    case MessageKind::kError: return MessageType::kError;
    case MessageKind::kTimeout: return MessageType::kTimeout;
    case MessageKind::kLog: return MessageType::kLog;
    default: return nullptr;
  }
}

}  // namespace

// Holds a reference to the object, so a script may drop a message object after sending it and its
// functions are still called.
GenericMsgHandler::GenericMsgHandler(LiveObject& object, const KoString& replyKind, int32_t serial,
                                     const KoString& suffix)
    : object_(&object),
      replyKind_(replyKind),
      callback_(callbackName(replyKind, suffix)),
      serial_(serial) {}

// Records are keyed by address, so one left behind would point to a destroyed handler. The keeper
// is null if endWith was never called, as for the temporary handler in passOnReply.
GenericMsgHandler::~GenericMsgHandler() {
  if (recordKeeper_) recordKeeper_->removeRecordsOfHandler(*this);
}

String GenericMsgHandler::callbackName(std::string_view replyKind, std::string_view suffix) {
  // "Result" with the suffix "T" gives "onResultT", and with an empty suffix "onResult".
  return concat("on", replyKind, suffix).view();
}

void GenericMsgHandler::endWith(KtScript::Engine& engine, Parleyn& endpoint) {
  recordKeeper_ = ParleynLiveObjectFactory::find();
  if (recordKeeper_) recordKeeper_->addHandlerRecord(engine, endpoint, *this);
}

// Ignores the function's value and leaves the reply text alone; only the code of the call is
// returned.
int32_t GenericMsgHandler::handle(MessageKind, Parleyn::Message& message, KoString&) {
  const Loan loan(message);
  Variant ignored;
  return object_->invoke(callback_, loan.asArguments(), ignored);
}

int32_t FaldraHandler::handle(MessageKind kind, Parleyn::Message& message, KoString& reply) {
  const Lock lock;
  // Reply kinds must be sorted out first, so that nothing but a request can get as far as
  // evaluate.
  if (const char* replyKind = replyKindOf(kind))
    return passOnReply(replyKind, kind, message, reply);

  // What a peer answers is data, and must never be run.
  if (message.isReply()) return kOk;
  const Loan loan(message);
  return evaluate(loan.asArguments(), reply);
}

int32_t FaldraHandler::passOnReply(const char* replyKind, MessageKind kind,
                                   Parleyn::Message& message, KoString& reply) {
  const Parleyn* main = Parleyn::getMainEndpoint();
  // A handler registered for this serial number comes first; the class object's function is the
  // fallback.
  if (const auto handler = main ? main->findHandler(replyKind, message.serialNumber) : nullptr)
    return handler->handle(kind, message, reply);

  LiveObject* classObject = getFactory(kClassName);
  // With nobody to tell, the reply is dropped and this counts as success.
  if (!classObject || !engine_) return kOk;
  const KtScript::Engine::Scope current(
      *engine_);  // each engine has class-level functions of its own
  return GenericMsgHandler(*classObject, replyKind, Parleyn::kAnySerial)
      .handle(kind, message, reply);
}

int32_t FaldraHandler::evaluate(const Array& args, KoString& reply) {
  if (!engine_) return kCannotExecute;
  // Puts back the error the engine had before the call, so a failing onReceive does not disturb a
  // script that was already under way. It runs after the reply and the code have been taken.
  const ScopeGuard restore([this, saved = engine_->getError()] { engine_->setError(saved); });

  static const String kClass(kClassName), kReceiver(u"onReceive");
  Variant classObject, result;
  if (engine_->getProperty(&engine_->getGlobalObject(), kClass, classObject))
    engine_->callMethod(classObject, kReceiver, args, &result);
  const Error error = engine_->getError();
  // An error's text takes the place of the result, and its code is returned with it.
  reply = (error.empty() ? result.getString() : error.getText()).utf8();
  return error.getCode();
}

}  // namespace KtObjects
