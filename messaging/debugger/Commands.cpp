// What each command of the IDE does, once its request has been parsed and given its engine.

#include "messaging/debugger/DebugText.h"
#include "messaging/debugger/IDEBackendData.h"
#include "messaging/debugger/Request.h"
#include "platform/ktcore/FileSpec.h"
#include "platform/ktscript/ParserAPI.h"

namespace KtObjects {

using namespace KtCore;
using namespace RequestText;
using namespace RequestFields;
using KtScript::DebugAPI;
using KtScript::Engine;

namespace {

constexpr char kEngineBusy[] = "ENGINE BUSY";

// A handler returns this call directly, so a busy engine ends the command with one error and no
// result.
void pushBusy(Error& errors) { errors.push(kGeneralError, kEngineBusy); }

// Works on a copy, so the request's own document keeps its name while the renamed one goes on to
// the engine.
XML renamed(XML document, const String& name) {
  document.setName(name);
  return document;
}

}  // namespace

void IDEBackend::onStep(Request& request) {
  IDEEngineData& data = *request.data;
  Engine& engine = data.engine();
  const Parleyn::Message& message = request.message;
  const int32_t code = request.command->code;
  // The stop is noted before anything else: it ties itself to the engine's present run number, and
  // both waitAtBreak and contextCallback act on it.
  if (CommandTable::isStop(code)) data.requestStop();
  if (!request.isXML) {
    // onExit reads this flag to leave out its exit message, then clears it.
    data_->shutdown = number(message, "Shutdown") != 0;
    engine.setProfilingLevel(number(message, "Profiling"));
    engine.setDebugFlags(requestedFlags(engine.getDebugFlags(), number(message, "DebugFlags")));
    data.debug().command(code, number(message, "IgnoreErrors") != 0);
  } else {
    data_->shutdown = isTrue(request.document.getAttribute(u"shutdown"));
    data.debug().executeXML(request.document, nullptr);
  }
  // This comes last because it releases waitAtBreak, which tests the flag after its next pump; by
  // then the engine must already have its command and settings.
  data.inBreakLoop = false;
}

// The body holds the level as a decimal number. The frame travels back as a notification of its
// own and not in the reply.
void IDEBackend::onSwitchFrame(Request& request) {
  request.data->debug().setContextLevel(decimal(request.message.body.view()));
  sendFrame(*request.data);
}

void IDEBackend::onGetScript(Request& request) {
  const String identifier = request.read(kScriptID);
  String source;
  // The code goes into the answer, and the source is passed on below whatever that code is.
  request.answer = getScriptSource(request.engineName, identifier, source);
  if (!request.isXML) {
    request.reply = source;
    return;
  }
  XML script(u"script", source);
  script.setAttribute(u"id", identifier);
  request.result = std::move(script);
}

void IDEBackend::onPutScript(Request& request) {
  const String identifier = request.read(kScriptID);
  if (const Code code = putScript(request.engineName, identifier, request.read(kSource));
      code != kOk) {
    request.errors.push(code, identifier);
  }
}

void IDEBackend::onConnect(Request& request) {
  if (!request.isXML) {
    request.reply = listEnginesSafely();
    return;
  }
  // From now on connect, print, sendBreak and onExit write their notifications as XML documents. A
  // header-form request leaves the mode as it was.
  data_->xmlMode = true;
  request.result = enginesDocument();
}

void IDEBackend::onRunFile(Request& request) {
  if (!request.data) {
    // Without engine data, any current engine is enough to refuse. With data, the check further
    // down refuses only if the request's own engine is the current one.
    if (Engine::getCurrent()) return pushBusy(request.errors);
    sendScript(request.read(kFile), request.read(kSource));
    return;
  }
  if (&request.data->engine() == Engine::getCurrent()) return pushBusy(request.errors);
  if (request.isXML) {
    XML result =
        evaluateDocument(*request.data, renamed(request.document, u"eval"), request.errors);
    if (request.errors.empty()) request.result = std::move(result);
    return;
  }

  const Parleyn::Message& message = request.message;
  Parleyn::Message eval;
  // The command header must be set: executeCommand takes a message with a body but no command for
  // an XML document. The file goes in as the script identifier, so its folder joins the include
  // path. Other headers of the request are not carried over.
  eval.setHeader("Command", "Eval");
  eval.setHeader("ScriptID", message.getHeader("File"));
  eval.target = data_->ownName.utf8();
  eval.sender = data_->ideSpecifier;
  eval.body = message.body;
  request.reply = executeCommand(request.data->engine(), eval, request.errors);
}

void IDEBackend::onGetInfo(Request& request) {
  String names;
  for (const Command& command : commands())
    names += (names.empty() ? "" : ",") + String(command.name);
  // The reply has two lines: the protocol version, then the command names joined by commas, such
  // as "A,B,C".
  request.reply = String(DebugText::kProtocolVersion) + u"\n" + names + u"\n";
}

void IDEBackend::onUser(Request& request) { request.answer = user(request.message, request.reply); }

void IDEBackend::onToFront(Request& request) {
  XML document = renamed(request.document, u"tofront");
  document.setAttribute(u"id", text(request.message.getHeader("ID")));
  execute(request, std::move(document));
}

void IDEBackend::onProfilerData(Request& request) {
  // The engine data may be null here; profilerText then has just the kept entries to give.
  request.reply = profilerText(request.data, request.engineName);
}

void IDEBackend::onUseXML(Request&) { data_->xmlMode = true; }

void IDEBackend::onGetTOC(Request& request) {
  execute(request, renamed(request.document, u"get-map"));
}

void IDEBackend::onGetPackage(Request& request) {
  execute(request, renamed(request.document, u"get-package"));
}

void IDEBackend::onGetScripts(Request& request) {
  String list;
  listScripts(request.engineName, list);
  const String includePath = request.data->engine().getParserAPI().getIncludePath();
  if (!request.isXML) {
    // An empty line parts the list from the include path: the list "a,b" and the path P give
    // "a,b", an empty line and P. An empty list gives an empty line and P.
    if (!list.empty() && !list.endsWith(u"\n")) list += u"\n";
    request.reply = list + u"\n" + DebugText::escape(includePath) + u"\n";
    return;
  }
  XML scripts(u"scripts");
  scripts.setAttribute(u"includepath", includePath);
  for (const String& line : linesOf(list)) {
    // The fields are name, identifier, state and a read-only mark. Even an empty line splits into
    // one field, so the name can be read without a check.
    const std::vector<String> fields = DebugText::split(line);
    const String id = fields.size() > 1 ? fields[1] : String();
    // A missing or empty state counts as "exec", so "a,b" and "a,b,,x" both get it; the second is
    // also read-only, because a fourth field is enough whatever it holds.
    const String state = fields.size() > 2 && !fields[2].empty() ? fields[2] : String(u"exec");
    const bool readOnly =
        fields.size() > 3 || (isPath(id) && FileSpec(id).exists() && FileSpec(id).isReadOnly());
    XML& script = scripts.appendChild(XML(u"script"));
    script.setAttribute(u"name", fields[0]).setAttribute(u"id", id).setAttribute(u"state", state);
    if (readOnly) script.setAttribute(u"readonly", u"true");
  }
  request.result = std::move(scripts);
}

void IDEBackend::onEval(Request& request) {
  IDEEngineData& data = *request.data;
  // The current engine can evaluate only while it waits at a break, where the evaluation runs
  // nested inside the wait. An engine that is not current needs no such wait.
  if (&data.engine() == Engine::getCurrent() && !data.inBreakLoop) return pushBusy(request.errors);
  request.reply = executeCommand(data.engine(), request.message, request.errors);
}

void IDEBackend::onVariables(Request& request) {
  request.reply = propertiesText(*request.data, request.message, request.errors);
}

void IDEBackend::onDocument(Request& request) {
  // The header form has no document to give.
  if (request.isXML) execute(request, request.document);
}

// Without engine data the document goes to the static interface, which takes no engine. The result
// is kept only if no error was recorded.
void IDEBackend::execute(Request& request, XML document) {
  XML result = request.data ? request.data->debug().executeXML(document, &request.errors)
                            : DebugAPI::executeStaticXML(document, &request.errors);
  if (request.errors.empty()) request.result = std::move(result);
}

}  // namespace KtObjects
