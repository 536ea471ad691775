#include "messaging/context/ThreadMsgHandlers.h"

#include "messaging/Targets.h"
#include "messaging/context/ParleynContext.h"
#include "messaging/context/ParleynThread.h"
#include "messaging/diagnostics/Diagnostics.h"

namespace KtObjects {

int32_t ThreadMainMsgHandler::handle(MessageKind, Message& message, KoString& reply) {
  if (message.type != Ping::kType) return 0;

  const KoString header = message.getHeader(Ping::kRequest);
  const std::string_view question = header;
  if (question.empty()) {
    const Parleyn::Handler handler = handlerOf(message.getHeader(Ping::kResponse));
    KoString unsent;
    return handler ? handler->handle(MessageKind::kResult, message, unsent) : 0;
  }
  if (const size_t equals = question.find('='); equals != std::string_view::npos) {
    reply = setForwarding(question.substr(0, equals), question.substr(equals + 1));
    return 0;
  }
  if (const Parleyn::Handler handler = handlerOf(question))
    return handler->handle(MessageKind::kRequest, message, reply);

  reply = context_.getThread().getRowValue(question);
  if (reply.empty()) reply = Ping::kUndefined;
  return 0;
}

Parleyn::Handler ThreadMainMsgHandler::handlerOf(std::string_view row) const {
  return row == kRow ? nullptr : context_.getThread().getRowHandler(row);
}

KoString ThreadMainMsgHandler::setForwarding(std::string_view name, std::string_view debugger) {
  if (isForwardName(name)) return {};
  if (Parleyn* main = context_.getMainEndpoint(); main && debugger.empty()) {
    main->removeHandler(name, Parleyn::kAnySerial);
  } else if (main) {
    main->addHandler(std::make_shared<ThreadForwardMsgHandler>(name, debugger));
  }
  context_.getThread().setRow(name, debugger);
  return debugger;
}

int32_t ThreadLaunchedMsgHandler::handle(MessageKind, Message& message, KoString& reply) {
  context_.getThread().setRow(launchRowName(message.sender), "");
  reply = Ping::kLaunched;
  return 0;
}

int32_t ThreadDiagnosticsMsgHandler::handle(MessageKind kind, Message& message, KoString& reply) {
  if (kind != MessageKind::kRequest) return 0;
  message.body = describe(message.body);
  reply = Ping::kSeeBody;
  return 0;
}

KoString ThreadDiagnosticsMsgHandler::describe(std::string_view) const {
  return ParleynUtils::renderDiagnostics(ParleynUtils::wholeTree(context_));
}

KoString ThreadInfoMsgHandler::describe(std::string_view sections) const {
  return ParleynUtils::sectionsOfTree(context_, sections);
}

int32_t ThreadForwardMsgHandler::handle(MessageKind, Parleyn::Message& message, KoString&) {
  Parleyn* main = ParleynContext::currentMainEndpoint();
  if (!main || !isTargetRunning(debugger_)) return 0;
  message.target = debugger_;
  message.sender = main->getName();
  message.type = MessageType::kDebug;
  message.timeout = 0;
  message.setHeader("Command", forwardName_);
  main->send(message, Parleyn::Launching::kSuppressed);
  return 0;
}

}  // namespace KtObjects
