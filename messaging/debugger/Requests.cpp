// The IDE's requests: each is parsed, given its engine, run by its command and answered.

#include "messaging/debugger/Request.h"

#include "messaging/debugger/IDEBackendData.h"
#include "platform/ktcore/ScopeGuard.h"

namespace KtObjects {

using namespace KtCore;
using namespace RequestText;
using CommandTable::EngineNeed;
using KtScript::Engine;

int32_t IDEBackend::handleRequest(Parleyn::Message& message, KoString& reply) {
  IDEBackendData& record = *data_;
  if (record.ideProtocolVersion.empty()) {
    record.ideSpecifier = message.sender;
    record.ideProtocolVersion = text(message.getHeader("ProtocolVersion"));
  }

  Request request(message);
  parse(request);
  const Ref<Engine> forThisRequest = findEngineFor(request);
  const IDEEngineData* temporary = forThisRequest ? request.data : nullptr;
  const ScopeGuard dropTemporary([&] {
    if (forThisRequest) dropRequestData(*forThisRequest, temporary);
  });

  if (request.errors.empty()) (this->*request.command->run)(request);
  answer(request);
  reply = request.reply.utf8();
  return request.errors.getCode();
}

void IDEBackend::parse(Request& request) {
  const Parleyn::Message& message = request.message;
  String name = text(message.getHeader("Command"));
  if (name.empty() && !message.body.empty()) {
    request.isXML = true;
    if (XML::parse(text(message.body), request.document, &request.errors) == kOk)
      name = request.document.getName();
  }
  request.command = &findCommand(name.utf8());
  if (request.command->code == CommandTable::kUnknown && !request.isXML)
    request.errors.push(kCannotExecute, name);
  request.engineName = request.read(RequestFields::kEngine);
}

Ref<Engine> IDEBackend::findEngineFor(Request& request) {
  request.data = findData(request.engineName);
  if (!request.errors.empty() || request.data) return nullptr;

  switch (request.command->needs) {
    case EngineNeed::kNone: return nullptr;
    case EngineNeed::kNamedIfGiven:
      if (request.engineName.empty()) return nullptr;
      [[fallthrough]];
    case EngineNeed::kNamed: {
      Ref<Engine> engine;
      {
        const NoPumping noPumping(*data_);
        engine = findEngine(request.engineName);
      }
      if (!engine) {
        request.errors.push(kCannotExecute, request.engineName);
        return nullptr;
      }
      request.data = &addData(std::make_unique<IDEEngineData>(this, *engine));
      return engine;
    }
    case EngineNeed::kRunning: {
      Engine* current = Engine::getCurrent();
      if (current && current->getName() == request.engineName) {
        request.data = &addData(std::make_unique<IDEEngineData>(this, *current));
      } else {
        request.errors.push(kCannotExecute, request.engineName);
      }
      return nullptr;
    }
  }
  return nullptr;
}

void IDEBackend::dropRequestData(Engine& engine, const IDEEngineData* data) {
  // The request may have ended the engine, and its data with it.
  if (data && findData(engine) == data) removeData(*data);
  const NoPumping noPumping(*data_);
  releaseEngine(&engine);
}

void IDEBackend::answer(Request& request) {
  if (request.result) {
    request.result->setAttribute(u"engine", request.engineName);
    request.reply = request.result->toString();
  }
  // What "User" answers is its own, errors included.
  if (request.command->code == CommandTable::kUser) return;
  if (request.answer != kOk && request.errors.empty()) request.errors.push(request.answer);
  if (!request.errors.empty()) request.reply = request.errors.getFullText();
}

}  // namespace KtObjects
