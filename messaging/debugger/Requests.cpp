// The IDE's requests: how each is found, given its engine, carried out and answered.

#include <optional>

#include "messaging/debugger/CommandTable.h"
#include "messaging/debugger/DebugText.h"
#include "messaging/debugger/IDEBackend.h"
#include "messaging/debugger/IDEBackendData.h"
#include "messaging/debugger/RequestText.h"
#include "platform/ktcore/FileSpec.h"
#include "platform/ktscript/ParserAPI.h"

namespace KtObjects {

using namespace KtCore;
using namespace RequestText;
using KtScript::DebugAPI;
using KtScript::Engine;
using KtScript::ParserAPI;

namespace {

using namespace CommandTable;

constexpr char kEngineBusy[] = "ENGINE BUSY";

bool isStepping(int32_t code) {
  switch (code) {
    case DebugAPI::kRun:
    case DebugAPI::kBreak:
    case DebugAPI::kHalt:
    case DebugAPI::kStepInto:
    case DebugAPI::kStepOver:
    case DebugAPI::kStepOut: return true;
    default: return false;
  }
}

void pushBusy(Error& errors) { errors.push(kGeneralError, kEngineBusy); }

}  // namespace

struct IDEBackend::Request {
  explicit Request(Parleyn::Message& request) : message(request) {}

  Parleyn::Message& message;
  XML document{u"xml"};
  bool isXML = false;
  int32_t code = kUnknown;
  String engineName;
  IDEEngineData* data = nullptr;
  String reply;
  std::optional<XML> result;
  Code answer = kOk;  // the command's own
  Error errors;
};

int32_t IDEBackend::handleRequest(Parleyn::Message& message, KoString& reply) {
  IDEBackendData& record = *data_;
  if (record.ideProtocolVersion.empty()) {
    record.ideSpecifier = message.sender;
    record.ideProtocolVersion = text(message.getHeader("ProtocolVersion"));
  }

  Request request(message);
  String command = text(message.getHeader("Command"));
  if (command.empty() && !message.body.empty()) {
    request.isXML = true;
    if (XML::parse(text(message.body), request.document, &request.errors) == kOk)
      command = request.document.getName();
  }
  request.code = CommandTable::find(command.utf8());
  if (request.code == kUnknown && !request.isXML) request.errors.push(kCannotExecute, command);
  request.engineName =
      request.isXML ? request.document.getAttribute(u"engine") : text(message.getHeader("Engine"));

  // Data for an engine that the IDE names for this request only.
  IDEEngineData* temporary = nullptr;
  request.data = findData(request.engineName);
  if (request.errors.empty() && !request.data) {
    if (request.code >= kLowestEngineCommand ||
        (request.code == kRunFile && !request.engineName.empty())) {
      Engine* engine = nullptr;
      {
        const Nesting nesting(record);
        engine = findEngine(request.engineName);
      }
      if (engine) {
        temporary = request.data = &addData(std::make_unique<IDEEngineData>(this, *engine));
      } else {
        request.errors.push(kCannotExecute, request.engineName);
      }
    } else if (request.code <= kHighestStep) {
      Engine* current = Engine::getCurrent();
      if (current && current->getName() == request.engineName) {
        request.data = &addData(std::make_unique<IDEEngineData>(this, *current));
      } else {
        request.errors.push(kCannotExecute, request.engineName);
      }
    }
  }

  if (request.errors.empty()) runCommand(request);

  if (request.result) {
    request.result->setAttribute(u"engine", request.engineName);
    request.reply = request.result->toString();
  }
  if (request.code != kUser) {
    if (request.answer != kOk && request.errors.empty()) request.errors.push(request.answer);
    if (!request.errors.empty()) request.reply = request.errors.getFullText();
  }
  if (temporary) {
    const Ref<Engine> engine = &temporary->engine();
    removeData(*temporary);
    const Nesting nesting(record);
    releaseEngine(engine.get());
  }
  reply = request.reply.utf8();
  return request.errors.getCode();
}

void IDEBackend::runCommand(Request& request) {
  IDEBackendData& record = *data_;
  const Parleyn::Message& message = request.message;
  IDEEngineData* data = request.data;
  if (isStepping(request.code)) return step(request);

  switch (request.code) {
    case kSwitchFrame:
      data->debug().setContextLevel(decimal(message.body.view()));
      sendFrame(*data);
      return;
    case kGetScript: {
      const String identifier = request.isXML ? request.document.getAttribute(u"id")
                                              : text(message.getHeader("ScriptID"));
      String source;
      request.answer = getScriptSource(request.engineName, identifier, source);
      if (!request.isXML) {
        request.reply = source;
        return;
      }
      XML script(u"script", source);
      script.setAttribute(u"id", identifier);
      request.result = std::move(script);
      return;
    }
    case kPutScript: {
      const String identifier = request.isXML ? request.document.getAttribute(u"id")
                                              : text(message.getHeader("ScriptID"));
      const XML* child = request.document.findChild(u"source");
      const String source =
          request.isXML ? (child ? child->getText() : String()) : text(message.body);
      if (const Code code = putScript(request.engineName, identifier, source); code != kOk)
        request.errors.push(code, identifier);
      return;
    }
    case kConnect:
      if (!request.isXML) {
        request.reply = listEnginesSafely();
        return;
      }
      record.xmlMode = true;
      request.result = enginesDocument();
      return;
    case kRunFile: return runFile(request);
    case kGetInfo: {
      String names;
      for (const Row& row : rows()) names += (names.empty() ? "" : ",") + String(row.name);
      request.reply = String(DebugText::kProtocolVersion) + u"\n" + names + u"\n";
      return;
    }
    case kUser: request.answer = user(request.message, request.reply); return;
    case kToFront: {
      XML document = request.document;
      document.setName(u"tofront");
      document.setAttribute(u"id", text(message.getHeader("ID")));
      return execute(request, std::move(document));
    }
    case kProfilerData: request.reply = profilerText(data, request.engineName); return;
    case kUseXML: record.xmlMode = true; return;
    case kGetTOC:
    case kGetPackage: {
      XML document = request.document;
      document.setName(request.code == kGetTOC ? u"get-map" : u"get-package");
      return execute(request, std::move(document));
    }
    case kGetScripts: return getScripts(request);
    case kEval:
    case kEvalXML:
      if (&data->engine() == Engine::getCurrent() && !data->inBreakLoop)
        return pushBusy(request.errors);
      request.reply = executeCommand(data->engine(), message, request.errors);
      return;
    case kVariables: request.reply = propertiesText(*data, message, request.errors); return;
    default:
      if (request.isXML) execute(request, request.document);
      return;
  }
}

void IDEBackend::step(Request& request) {
  IDEEngineData& data = *request.data;
  Engine& engine = data.engine();
  const Parleyn::Message& message = request.message;
  if (CommandTable::isStop(request.code)) data.requestStop();
  if (!request.isXML) {
    data_->shutdown = number(message, "Shutdown") != 0;
    engine.setProfilingLevel(number(message, "Profiling"));
    engine.setDebugFlags((engine.getDebugFlags() & ~kDebugFlagsOfRequests) |
                         number(message, "DebugFlags"));
    data.debug().command(request.code, number(message, "IgnoreErrors") != 0);
  } else {
    data_->shutdown = isTrue(request.document.getAttribute(u"shutdown"));
    data.debug().executeXML(request.document, nullptr);
  }
  data.inBreakLoop = false;
}

void IDEBackend::execute(Request& request, XML document) {
  XML result = request.data ? request.data->debug().executeXML(document, &request.errors)
                            : DebugAPI::executeStaticXML(document, &request.errors);
  if (request.errors.empty()) request.result = std::move(result);
}

void IDEBackend::runFile(Request& request) {
  const Parleyn::Message& message = request.message;
  const XML* child = request.document.findChild(u"source");
  if (!request.data) {
    if (Engine::getCurrent()) return pushBusy(request.errors);
    const String source =
        request.isXML ? (child ? child->getText() : String()) : text(message.body);
    const String file =
        request.isXML ? request.document.getAttribute(u"file") : text(message.getHeader("File"));
    sendScript(file, source);
    return;
  }
  if (&request.data->engine() == Engine::getCurrent()) return pushBusy(request.errors);
  if (request.isXML) {
    XML document = request.document;
    document.setName(u"eval");
    return execute(request, std::move(document));
  }
  Parleyn::Message eval;
  eval.setHeader("Command", "Eval");
  eval.setHeader("ScriptID", message.getHeader("File"));
  eval.target = data_->ownName.utf8();
  eval.sender = data_->ideSpecifier;
  eval.body = message.body;
  request.reply = executeCommand(request.data->engine(), eval, request.errors);
}

void IDEBackend::getScripts(Request& request) {
  String list;
  listScripts(request.engineName, list);
  const ParserAPI* parser = request.data->engine().getInterface<ParserAPI>();
  const String includePath = parser ? parser->getIncludePath() : String();
  if (!request.isXML) {
    if (!list.empty() && !list.endsWith(u"\n")) list += u"\n";
    request.reply = list + u"\n" + DebugText::escape(includePath) + u"\n";
    return;
  }
  XML scripts(u"scripts");
  scripts.setAttribute(u"includepath", includePath);
  for (const String& line : linesOf(list)) {
    const std::vector<String> fields = DebugText::split(line);
    const String id = fields.size() > 1 ? fields[1] : String();
    const String state = fields.size() > 2 && !fields[2].empty() ? fields[2] : String(u"exec");
    const bool readOnly =
        fields.size() > 3 || (isPath(id) && FileSpec(id).exists() && FileSpec(id).isReadOnly());
    XML& script = scripts.appendChild(XML(u"script"));
    script.setAttribute(u"name", fields[0]).setAttribute(u"id", id).setAttribute(u"state", state);
    if (readOnly) script.setAttribute(u"readonly", u"true");
  }
  request.result = std::move(scripts);
}

}  // namespace KtObjects
