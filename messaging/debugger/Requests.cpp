// The IDE's requests: how each is found, given its engine, carried out and answered.

#include <algorithm>
#include <charconv>
#include <optional>

#include "messaging/debugger/CommandTable.h"
#include "messaging/debugger/DebugText.h"
#include "messaging/debugger/IDEBackend.h"
#include "messaging/debugger/IDEBackendData.h"
#include "messaging/debugger/IDEBackendFilter.h"
#include "platform/ktcore/File.h"
#include "platform/ktscript/DataPool.h"
#include "platform/ktscript/ParserAPI.h"
#include "platform/ktscript/ScriptContainer.h"

namespace KtObjects {

using namespace KtCore;
using KtScript::DebugAPI;
using KtScript::Engine;
using KtScript::ParserAPI;

namespace {

using namespace CommandTable;

constexpr int32_t kDebugFlagsOfRequests = 0x403;
constexpr char kEngineBusy[] = "ENGINE BUSY";

// Files in these encodings are read as they are; others as UTF-8, or failing that, as the system's.
constexpr std::string_view kReadableEncodings[] = {"UCS-2LE", "UCS-2BE", "UCS-4LE",
                                                   "UCS-4BE", "UTF8",    "UTF-8"};

String text(const KoString& utf8) { return String(utf8.view()); }

// A decimal header; 0 when absent or no number.
int32_t number(const Parleyn::Message& message, std::string_view header) {
  const KoString value = message.getHeader(header);
  int32_t parsed = 0;
  const std::string_view digits = value.view();
  std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
  return parsed;
}

bool isTrue(const String& value) { return value == u"true" || value.toNumber() != 0; }

bool isPath(const String& identifier) {
  return identifier.startsWith(u"/") || identifier.startsWith(u"~");
}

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

// The lines of a list, without their line feeds.
std::vector<String> linesOf(String list) {
  std::vector<String> lines;
  while (!list.empty()) lines.push_back(list.split(u"\n"));
  return lines;
}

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
      data->debug().setContextLevel(static_cast<int32_t>(text(message.body).toNumber()));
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

String IDEBackend::executeCommand(Engine& engine, const Parleyn::Message& message, Error& errors) {
  IDEBackendData& record = *data_;
  engine.clearErrors();
  if (message.getHeader("Command").empty() && !message.body.empty()) {
    XML document;
    if (XML::parse(text(message.body), document, &errors) != kOk) return {};
    IDEEngineData* data = findData(engine.getName());
    if (!data) {
      errors.push(kCannotExecute, engine.getName());
      return {};
    }
    const XML result = evaluateXML(*data, document, errors);
    return result.getName().empty() ? String() : result.toString();
  }

  const String identifier = text(message.getHeader("ScriptID"));
  String source = text(message.body);
  if (!identifier.empty() && source.empty()) {
    Code code = kOk;
    if (identifier.startsWith(u"(")) {
      code = kCannotExecute;
    } else if (isPath(identifier)) {
      code = readScriptFile(identifier, source);
    } else {
      code = getScriptSource(engine.getName(), identifier, source);
    }
    if (code != kOk) {
      errors.push(code, identifier);
      return {};
    }
  }

  ParserAPI* parser = engine.getInterface<ParserAPI>();
  const String includePath = parser ? parser->getIncludePath() : String();
  if (parser && isPath(identifier)) {
    parser->setIncludePath(FileSpec(identifier).getParent().getFullPath() + u";" + includePath);
  }
  const int32_t timeLimit = number(message, "ScriptTimeout");
  const int32_t debugLevel = number(message, "DebugLevel");
  const int32_t profiling = number(message, "Profiling");
  const int32_t flags = number(message, "DebugFlags");
  record.profiles.erase(engine.getName());

  const Ref<KtScript::ScriptContainer> script = engine.compile(source, identifier);
  if (parser) parser->setIncludePath(includePath);

  Variant result;
  if (script && engine.getError().empty()) {
    const int32_t savedLevel = engine.getDebugLevel();
    const int32_t savedProfiling = engine.getProfilingLevel();
    const int32_t savedFlags = engine.getDebugFlags();
    engine.setDebugLevel(debugLevel);
    engine.setProfilingLevel(profiling);
    engine.setDebugFlags((savedFlags & ~kDebugFlagsOfRequests) | flags);
    DebugAPI* debug = engine.getInterface<DebugAPI>();
    debug->getProfilerData(nullptr, true);
    engine.run(*script, timeLimit, &result);
    engine.setDebugLevel(savedLevel);
    engine.setProfilingLevel(savedProfiling);
    engine.setDebugFlags(savedFlags);
    debug->getProfilerData(&record.profiles[engine.getName()], true);
    // A stop that the IDE asked for ends with the run.
    if (IDEEngineData* data = findData(engine)) data->clearStopRequest();
  }
  if (!engine.getError().empty()) {
    errors.push(engine.getError());
    engine.clearErrors();
  }
  return errors.empty() ? DebugText::valueText(result) : String();
}

XML IDEBackend::evaluateXML(IDEEngineData& data, const XML& document, Error& errors) {
  data.engine().clearErrors();
  const String file = document.getAttribute(u"file");
  Code code = kOk;
  if (!file.empty() && !document.findChild(u"source")) {
    if (file.startsWith(u"(")) {
      code = kCannotExecute;
    } else if (!isPath(file)) {
      String ignored;
      code = getScriptSource(data.name(), file, ignored);
    }
  }
  if (code != kOk) {
    errors.push(code, file);
    return {};
  }
  return data.debug().executeXML(document, &errors);
}

Code IDEBackend::readScriptFile(const String& path, String& text) {
  FileSpec spec(path);
  if (const Code code = spec.resolveInPlace(); code != kOk) return code;
  File file(spec);
  if (const Code code = file.open("r"); code != kOk) return code;
  const std::string_view encoding = file.getEncoding().getName();
  if (file.hasByteOrderMark() &&
      std::ranges::find(kReadableEncodings, encoding) != std::end(kReadableEncodings)) {
    return file.read(text);
  }
  file.setEncoding(Encoder::getUtf8());
  Code code = file.read(text);
  if (code == kMalformedText) {
    file.setEncoding(Encoder::getSystem());
    if (code = file.seek(0); code == kOk) code = file.read(text);
  }
  return code;
}

String IDEBackend::propertiesText(IDEEngineData& data, const Parleyn::Message& message,
                                  Error& errors) {
  XML request(u"get-properties");
  request.setAttribute(u"engine", data.name())
      .setAttribute(u"object", text(message.body))
      .setAttribute(u"exclude", text(message.getHeader("Exclude")))
      .setAttribute(u"max", String::print("%ld", number(message, "MaxArrayElements")))
      .setAttribute(u"all", u"true");
  const XML answer = data.debug().executeXML(request, &errors);
  String lines;
  for (const XML& property : answer.getChildren()) {
    lines += property.getAttribute(u"type") + u"," + property.getAttribute(u"name") + u"," +
             DebugText::escape(property.getText());
    lines += property.getAttribute(u"readonly") == u"true" ? u",true\n" : u"\n";
  }
  return lines;
}

String IDEBackend::profilerText(IDEEngineData* data, const String& engineName) {
  std::vector<KtScript::ProfilerData> entries;
  if (auto kept = data_->profiles.find(engineName);
      kept != data_->profiles.end() && !kept->second.empty()) {
    entries = std::move(kept->second);
    kept->second.clear();
  } else if (data) {
    data->debug().getProfilerData(&entries, true);
  }

  String lines;
  int32_t previousFile = 0;
  for (const KtScript::ProfilerData& entry : entries) {
    lines += String::print("%lu,%.0lf,%lu", entry.line, static_cast<double>(entry.microseconds),
                           entry.hits);
    if (entry.functionSymbol != 0)
      lines += u"," + DebugText::escape(KtScript::DataPool::getText(entry.functionSymbol));
    if (entry.fileSymbol != previousFile) {
      lines += entry.functionSymbol != 0 ? u"," : u",,";
      lines += DebugText::escape(KtScript::DataPool::getText(entry.fileSymbol));
    }
    previousFile = entry.fileSymbol;
    lines += u"\n";
  }
  return lines;
}

// The operations that a derived back end may replace.

void IDEBackend::listScripts(const String&, String& text) {
  FileSpec folder = data_->scriptsFolder;
  if (folder.getPath().empty() || folder.resolveInPlace() != kOk || !folder.isFolder()) return;
  IDEBackendFilter filter;
  if (Folder::iterate(folder, filter) != kOk) return;
  for (const FileSpec& kept : filter.folders()) {
    text += DebugText::escape(kept.getName()) + u"," +
            DebugText::escape(kept.getAbsoluteURI(true)) + u"\\\n";
  }
  for (const FileSpec& kept : filter.files()) {
    text += DebugText::escape(kept.getName()) + u"," +
            DebugText::escape(kept.getAbsoluteURI(true)) + u"\n";
  }
}

Code IDEBackend::getScriptSource(const String& engineName, const String& identifier,
                                 String& source) {
  source = String();
  const String prefix = data_->ownName + u":";
  const String wanted =
      identifier.startsWith(prefix) ? identifier.substr(prefix.length()) : identifier;
  const IDEEngineData* data = findData(engineName);
  if (!data) return kCannotExecute;
  const Ref<KtScript::ScriptContainer> script = data->debug().getScript();
  if (!script || script->getIdentifier() != wanted) return kCannotExecute;
  source = script->getText();
  return kOk;
}

Code IDEBackend::putScript(const String&, const String&, const String&) { return kOk; }

void IDEBackend::listEngines(String& text) {
  const std::vector<Ref<Engine>> engines = Engine::getAll();
  for (const Ref<Engine>& engine : engines) {
    if (engine->getName().empty() && engines.size() == 1) engine->setName(u"main");
    if (engine->getName().empty()) continue;
    text += DebugText::escape(engine->getName());
    if (engine.get() == Engine::getCurrent() && engine->getDebugLevel() > 0 &&
        engine->getDebugger() == this) {
      text += u",running";
    }
    text += u"\n";
  }
}

String IDEBackend::listEnginesSafely() {
  const Nesting nesting(*data_);
  String text;
  listEngines(text);
  return text;
}

XML IDEBackend::enginesDocument() {
  XML engines(u"engines");
  for (const String& line : linesOf(listEnginesSafely())) {
    const std::vector<String> fields = DebugText::split(line);
    const String state = fields.size() > 1 ? fields[1] : String();
    engines.appendChild(XML(u"engine"))
        .setAttribute(u"name", fields[0])
        .setAttribute(u"state", state.empty() || state == u"true" ? String(u"active") : state);
  }
  return engines;
}

Engine* IDEBackend::findEngine(const String& name) {
  return name.empty() ? nullptr : Engine::findEngine(name);
}

void IDEBackend::sendScript(const String&, const String& source) {
  Parleyn::Message script;
  script.type = MessageType::kScript;
  script.setHeader("ProtocolVersion", DebugText::kProtocolVersion);
  // The main endpoint's own name: another instance of this application may hold the given one.
  const Parleyn* main = Parleyn::getMainEndpoint();
  script.target = main ? main->getName() : KoString(data_->ownName.utf8());
  script.body = source.utf8();
  send(script);
}

Code IDEBackend::user(Parleyn::Message&, String& text) {
  text = String();
  return kOk;
}

}  // namespace KtObjects
