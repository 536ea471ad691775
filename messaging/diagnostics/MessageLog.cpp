#include "messaging/diagnostics/MessageLog.h"

#include "messaging/Clock.h"
#include "messaging/MsgHandler.h"
#include "messaging/ReentryGuard.h"
#include "messaging/context/ParleynContext.h"
#include "messaging/context/Ping.h"
#include "messaging/diagnostics/DiagnosticsTree.h"
#include "messaging/transport/InterAppStream.h"
#include "messaging/wire/WireFormat.h"

namespace ParleynUtils {
namespace {

using namespace KtObjects;
using Message = Parleyn::Message;

constexpr char kPlainTextType[] = "ParleynUtils::logText";

thread_local bool writingLog = false;

bool isWorthTelling(const Message& message) {
  return message.type != MessageType::kLog &&
         !(message.type == MessageType::kScript && message.body.empty());
}

Message makeLogMessage(std::string_view reason, const Message& message, bool withBody) {
  Message log;
  log.type = MessageType::kLog;
  log.serialNumber = Message::nextSerialNumber();
  if (message.type == kPlainTextType) {
    log.body = message.body;
  } else {
    message.dump(reason, log.body, withBody);
  }

  if (!reason.empty()) log.setHeader("Reason", reason);
  log.setHeader(Wire::kTarget, message.target);
  log.setHeader(Wire::kSender, message.sender);
  log.setHeader(Wire::kType, message.type);
  log.setHeader("Serial Number", Wire::asUnsigned(message.serialNumber));
  log.setHeader(Wire::kTimestamp, message.timestamp);
  log.setHeader(Wire::kTimeout, message.timeout);
  for (const Wire::ReplyField& reply : Wire::kReplyFields) {
    if (message.*reply.field != Message::kUnset)
      log.setHeader(reply.word, Wire::asUnsigned(message.*reply.field));
  }
  for (const auto& [name, value] : message.headers()) log.setHeader("Header_" + name, value);
  return log;
}

}  // namespace

bool isLogging() {
  const ParleynContext* context = ParleynContext::current();
  return context && context->isLogging() && !writingLog;
}

void logMessage(std::string_view reason, const Message& message, bool withBody) {
  const Parleyn* main =
      isLogging() && isWorthTelling(message) ? ParleynContext::currentMainEndpoint() : nullptr;
  if (!main) return;
  const ReentryGuard guard(writingLog);

  Message log = makeLogMessage(reason, message, withBody);
  log.target = log.sender = main->getName();
  if (const auto stream = getSharedStream()) sendMessage(*stream, log);
  forwardToDebugger(message, Ping::kForwardLogs, concat("/log/", main->getName()), reason);
}

void logText(std::string_view text) {
  Message message;
  message.type = kPlainTextType;
  message.body = concat("PN LOG ------------------\n", text);
  logMessage("LOG", message);
}

bool forwardToDebugger(const Message& message, std::string_view forwardName, std::string_view path,
                       std::string_view text) {
  const Parleyn* main = ParleynContext::currentMainEndpoint();
  const Parleyn::Handler handler =
      main ? main->findHandler(forwardName, Parleyn::kAnySerial) : nullptr;
  if (!handler || message.type == MessageType::kDebug || !isWorthTelling(message)) return false;

  Message report;
  report.setHeader("MsgRoot", path);
  message.writeDiagnostics(report.body, path);
  if (!text.empty()) {
    DiagnosticsWriter(report.body, path)
        .node(concat("/msg", Wire::asUnsigned(message.serialNumber)),
              concat("msg[", formatTime(message.timestamp), ']'), text);
  }
  KoString unused;
  return handler->handle(MessageKind::kOther, report, unused) == 0;
}

bool isTrafficWatched() {
  const Parleyn* main = ParleynContext::currentMainEndpoint();
  return main && main->hasHandler(Ping::kForwardMessages, Parleyn::kAnySerial);
}

void reportTraffic(const Message& message, std::string_view queueName, std::string_view event) {
  if (!queueName.empty()) forwardToDebugger(message, Ping::kForwardMessages, queueName, event);
}

}  // namespace ParleynUtils
