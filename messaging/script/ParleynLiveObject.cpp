/*
 * Implements the script object for a message: its properties read and write whichever message the
 * content shows, and its methods send that message or answer it. A send picks the endpoint, gives
 * the message a new serial number, registers a handler for each reply function found on the
 * object, and then passes the message on. When a reply comes, a handler lends its message to a
 * fresh object through a Loan, which the script's function gets as its argument.
 */
#include "messaging/script/ParleynLiveObject.h"

#include <array>

#include "messaging/script/HeaderObject.h"
#include "messaging/script/MessageURL.h"
#include "messaging/script/ScriptMsgHandlers.h"
#include "platform/ktcore/ScopeGuard.h"
#include "support/URLObject.h"

namespace KtObjects {
namespace {

using namespace KtCore;

// The kinds a sender can ask for. askForReplies looks for a function for each and keeps its
// prepared names in this same order.
constexpr const char* kReplyKinds[] = {MessageType::kReceived, MessageType::kResult,
                                       MessageType::kError, MessageType::kTimeout,
                                       MessageType::kLaunched};

// One hook for the whole process; setting another replaces it.
void (*pumpHook)() = nullptr;

// The hook runs before the messages are pumped, and only the result of the pumping is returned.
bool pump() {
  if (pumpHook) pumpHook();
  return Parleyn::pump(Parleyn::kPumpAll);
}

KoString utf8Of(const Variant& value) { return value.getString().utf8(); }

// Peers expect a script's backslashes twice. Nobody halves them again.
KoString escapedFor(const Parleyn::Message& message, const KoString& text) {
  // Only script messages are changed: the three characters a\b become the four characters a\\b.
  if (message.type != MessageType::kScript) return text;
  std::string escaped;
  for (char c : text.view()) escaped.append(c == '\\' ? 2 : 1, c);
  return escaped;
}

}  // namespace

// Shows the handler's message itself and not a copy, so what the script assigns to the object's
// properties lands in that message.
ParleynLiveObject::Loan::Loan(Parleyn::Message& message) : object_(makeRef<ParleynLiveObject>()) {
  object_->content_->shown = &message;
}

// A script may keep the object after its function has returned. Pointing it back to its own
// message keeps it, and the headers object that shares its content, from reaching a message that
// may be gone.
ParleynLiveObject::Loan::~Loan() { object_->content_->shown = &object_->content_->own; }

ParleynLiveObject::ParleynLiveObject() : LiveObject(kClassName) {
  static constexpr LivePropertyInfo kMembers[] = {
      {"sender", kSender, MemberKind::kReadWrite, "string"},
      {"target", kTarget, MemberKind::kReadWrite, "string"},
      {"timeout", kTimeout, MemberKind::kReadWrite, "number"},
      {"type", kType, MemberKind::kReadWrite, "string"},
      {"body", kBody, MemberKind::kReadWrite, "string"},
      {"headers", kHeaders, MemberKind::kReadOnly, HeaderObject::kClassName},
      {"send", kSend, MemberKind::kMethod, "boolean,timeout:number,launchParams:string"},
      {"sendResult", kSendResult, MemberKind::kMethod, "boolean,result:any"},
      {"pump", kPump, MemberKind::kMethod, "boolean"},
  };
  // Static, since the table is the same for each object and setPropertyManager is given its
  // address.
  static const LivePropertyManager manager(kMembers);
  setPropertyManager(&manager);
}

ParleynLiveObject::~ParleynLiveObject() = default;

void ParleynLiveObject::setPumpHook(void (*hook)()) { pumpHook = hook; }

// A URL of another scheme leaves the message as it was and still gives kOk; one that is not valid
// gives kBadArgument.
Code ParleynLiveObject::initialize(const Array& args, Error* errors) {
  if (args.empty()) return LiveObject::initialize(args, errors);
  const Ref url = makeRef<URLObject>();
  if (const Code code = url->setURL(args[0])) return code;
  if (!url->isValid()) return kBadArgument;
  if (url->getScheme().getString() == kMessageScheme)
    readMessageURL(utf8Of(url->getPath()), utf8Of(url->getQuery()), message());
  return kOk;
}

// Null tells get and put that the id is not one of the text properties, so they go on to the
// others and then to the base class.
KoString* ParleynLiveObject::textField(int32_t id) const {
  switch (id) {
    case kSender: return &message().sender;
    case kTarget: return &message().target;
    case kType: return &message().type;
    case kBody: return &message().body;
    default: return nullptr;
  }
}

Code ParleynLiveObject::get(int32_t id, Variant& result, Error* errors) {
  if (const KoString* text = textField(id)) {
    result = String(text->view());
  } else if (id == kTimeout) {
    result = message().timeout;
  } else if (id == kHeaders) {
    // Made at the first request and then kept, so a script gets the same headers object each time.
    if (!headers_) headers_ = makeRef<HeaderObject>(content_);
    result = headers_;
  } else {
    return LiveObject::get(id, result, errors);
  }
  return kOk;
}

Code ParleynLiveObject::put(int32_t id, const Variant& value, Error* errors) {
  if (KoString* text = textField(id)) {
    *text = utf8Of(value);
  } else if (id == kTimeout) {
    message().timeout = value.getInteger();
  } else {
    return LiveObject::put(id, value, errors);
  }
  return kOk;
}

// Also serves launch and isRunning, which the table above does not list but that of
// ParleynLiveObjectFactory does.
Code ParleynLiveObject::call(int32_t id, const Array& args, Variant& result, Error* errors) {
  // send is not listed, as a script may leave out its arguments.
  const bool needsArgument = id == kSendResult || id == kLaunch || id == kIsRunning;
  if (needsArgument && args.empty()) return setError(kMissingArgument, id, errors);

  switch (id) {
    case kSend:
      result = send(args[0].getInteger(), args[1].isDefined() ? utf8Of(args[1]) : KoString());
      break;
    case kSendResult: result = sendResult(utf8Of(args[0])); break;
    case kPump: result = pump(); break;
    case kLaunch: result = Parleyn::launch(utf8Of(args[0]), {}, false); break;
    case kIsRunning: result = Parleyn::isRunning(utf8Of(args[0])); break;
    default: return LiveObject::call(id, args, result, errors);
  }
  return kOk;
}

// Gives an undefined value, not false, when there is no endpoint to send from.
Variant ParleynLiveObject::send(int32_t waitSeconds, const KoString& launchParameters) {
  Parleyn::Message& request = message();
  Parleyn* endpoint =
      request.sender.empty() ? Parleyn::getMainEndpoint() : Parleyn::find(request.sender);
  if (!endpoint) return {};

  // The number, the type and the empty request list must be set before askForReplies: the handlers
  // are registered under the number, the type decides the function names, and the list is appended
  // to. A new number for each send keeps the replies to an object that is sent twice apart.
  request.serialNumber = Parleyn::Message::nextSerialNumber();
  if (request.type.empty()) request.type = MessageType::kScript;
  request.responseRequest = "";
  if (KtScript::Engine* engine = KtScript::Engine::getCurrent()) askForReplies(*endpoint, *engine);

  // The escaped body stands only while this call lasts. If it stayed, sending the object again
  // would double the backslashes once more.
  const ScopedValue escaped(request.body, escapedFor(request, request.body));
  return endpoint->send(request, Parleyn::Launching::kAllowed, waitSeconds, launchParameters);
}

// A message of the custom type T looks for onResultT, while one of a built-in type looks for
// onResult. Each function found adds its kind to the space-separated list and gets a handler of
// its own.
void ParleynLiveObject::askForReplies(Parleyn& endpoint, KtScript::Engine& engine) {
  Parleyn::Message& request = message();
  const KoString suffix = request.isCustomType() ? request.type : KoString();
  // Names without a suffix never change, so they are built once.
  static const auto kPlainCallbacks = [] {
    std::array<String, std::size(kReplyKinds)> names;
    for (size_t i = 0; i < names.size(); ++i)
      names[i] = GenericMsgHandler::callbackName(kReplyKinds[i], "");
    return names;
  }();
  for (size_t i = 0; i < std::size(kReplyKinds); ++i) {
    const char* kind = kReplyKinds[i];
    Variant callback;
    const String name =
        suffix.empty() ? kPlainCallbacks[i] : GenericMsgHandler::callbackName(kind, suffix);
    ignoreCode(getByName(name, callback), "a handler that cannot be read is no function");
    // Without a function the kind is neither asked for nor given a handler.
    if (!callback.isFunction()) continue;

    request.responseRequest.append(request.responseRequest.empty() ? "" : " ").append(kind);
    const auto handler =
        std::make_shared<GenericMsgHandler>(*this, kind, request.serialNumber, suffix);
    handler->endWith(engine, endpoint);
    endpoint.addHandler(handler);
  }
}

// Answers through the main endpoint, whatever sender the message names, and gives false when there
// is none.
bool ParleynLiveObject::sendResult(const KoString& result) {
  Parleyn* main = Parleyn::getMainEndpoint();
  return main && main->sendResult(message(), escapedFor(message(), result));
}

}  // namespace KtObjects
