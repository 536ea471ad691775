// Running and inspecting scripts for the IDE.

#include "messaging/debugger/DebugText.h"
#include "messaging/debugger/IDEBackend.h"
#include "messaging/debugger/IDEBackendData.h"
#include "messaging/debugger/RequestText.h"
#include "platform/ktcore/FileSpec.h"
#include "platform/ktscript/DataPool.h"
#include "platform/ktscript/ParserAPI.h"
#include "platform/ktscript/ScriptContainer.h"
#include "platform/ktscript/ScriptFile.h"

namespace KtObjects {

using namespace KtCore;
using namespace RequestText;
using KtScript::DebugAPI;
using KtScript::Engine;
using KtScript::ParserAPI;

namespace {

// Puts the folder of the file that `identifier` names, if any, in front of the engine's include
// path while a script of that file compiles and runs: the engine reads the files that it includes
// as it starts to run. The path is the engine's own again afterwards.
class IncludesBeside {
 public:
  // The old path is saved by the initializer before the body changes it. The new one is the file's
  // folder, a semicolon and the old path, so the folder is searched along with the former entries.
  IncludesBeside(Engine& engine, const String& identifier)
      : parser_(engine.getParserAPI()), includePath_(parser_.getIncludePath()) {
    if (isPath(identifier))
      parser_.setIncludePath(FileSpec(identifier).getParent().getFullPath() + u";" + includePath_);
  }
  // Runs on every way out of the scope, and also undoes a change that the script itself made to
  // the path.
  ~IncludesBeside() { parser_.setIncludePath(includePath_); }
  IncludesBeside(const IncludesBeside&) = delete;
  IncludesBeside& operator=(const IncludesBeside&) = delete;

 private:
  ParserAPI& parser_;
  const String includePath_;
};

// Gives an engine the debug level, profiling level and debug flags that a request asks for, and
// its own back when it goes.
class RequestedSettings {
 public:
  // The members take the engine's present values before the body overwrites them, and the new
  // flags are worked out from the saved ones.
  RequestedSettings(Engine& engine, const Parleyn::Message& message)
      : engine_(engine),
        level_(engine.getDebugLevel()),
        profiling_(engine.getProfilingLevel()),
        flags_(engine.getDebugFlags()) {
    engine.setDebugLevel(number(message, "DebugLevel"));
    engine.setProfilingLevel(number(message, "Profiling"));
    engine.setDebugFlags(requestedFlags(flags_, number(message, "DebugFlags")));
  }
  ~RequestedSettings() {
    engine_.setDebugLevel(level_);
    engine_.setProfilingLevel(profiling_);
    engine_.setDebugFlags(flags_);
  }
  RequestedSettings(const RequestedSettings&) = delete;
  RequestedSettings& operator=(const RequestedSettings&) = delete;

 private:
  Engine& engine_;
  const int32_t level_;
  const int32_t profiling_;
  const int32_t flags_;
};

}  // namespace

// Clears old errors first, so that what the engine reports afterwards belongs to this command.
// Then it settles the source, compiles it, runs it and turns the result into text.
String IDEBackend::executeCommand(Engine& engine, const Parleyn::Message& message, Error& errors) {
  engine.clearErrors();
  if (message.getHeader("Command").empty() && !message.body.empty())
    return evaluateBody(engine, message, errors);

  const String identifier = text(message.getHeader("ScriptID"));
  String source = text(message.body);
  // A body takes precedence over the identifier: the source is fetched only when the body is
  // empty.
  if (!identifier.empty() && source.empty()) {
    if (const Code code = fetchScript(engine, identifier, source); code != kOk) {
      errors.push(code, identifier);
      return {};
    }
  }
  // Drops the profile of the previous run, which profilerText would otherwise still hand out if
  // this script failed to compile.
  data_->profiles.erase(engine.getName());
  // Must live until the run is over, not just through compiling.
  const IncludesBeside includes(engine, identifier);
  const Ref<KtScript::ScriptContainer> script = engine.compile(source, identifier);

  Variant result;
  if (script && engine.getError().empty()) runScript(engine, *script, message, result);
  // The engine's error moves into the request's errors and is cleared, so that it does not stay
  // behind in the engine. Compile and run errors both pass through here.
  if (!engine.getError().empty()) {
    errors.push(engine.getError());
    engine.clearErrors();
  }
  return errors.empty() ? DebugText::valueText(result) : String();
}

String IDEBackend::evaluateBody(Engine& engine, const Parleyn::Message& message, Error& errors) {
  XML document;
  if (XML::parse(text(message.body), document, &errors) != kOk) return {};
  // The data is looked up by name, and without it there is no debug interface to evaluate the
  // document.
  IDEEngineData* data = findData(engine.getName());
  if (!data) {
    errors.push(kCannotExecute, engine.getName());
    return {};
  }
  const XML result = evaluateXML(*data, document, errors);
  // A document without a name is what evaluateXML returns on failure, and it becomes empty text.
  return result.getName().empty() ? String() : result.toString();
}

// A path is read from disk; another identifier goes to getScriptSource, which a derived back end
// may override. The "(" test comes first, so such identifiers reach neither.
Code IDEBackend::fetchScript(Engine& engine, const String& identifier, String& source) {
  if (identifier.startsWith(u"(")) return kCannotExecute;
  if (isPath(identifier)) return KtScript::readScriptFile(identifier, source);
  return getScriptSource(engine.getName(), identifier, source);
}

void IDEBackend::runScript(Engine& engine, const KtScript::ScriptContainer& script,
                           const Parleyn::Message& message, Variant& result) {
  DebugAPI& debug = engine.getDebugAPI();
  {
    // The inner scope ends right after the run, so the engine has its own levels and flags back
    // before the profile is collected.
    const RequestedSettings settings(engine, message);
    debug.getProfilerData(nullptr, true);
    engine.run(script, number(message, "ScriptTimeout"), &result);
  }
  // Kept under the engine's name for a later profiler request, which asks by that name.
  debug.getProfilerData(&data_->profiles[engine.getName()], true);
  // A stop that the IDE asked for ends with the run.
  if (IDEEngineData* data = findData(engine)) data->clearStopRequest();
}

XML IDEBackend::evaluateXML(IDEEngineData& data, const XML& document, Error& errors) {
  data.engine().clearErrors();
  const String file = document.getAttribute(u"file");
  Code code = kOk;
  // A document that brings no source relies on the named script, so the name is checked before the
  // engine gets the document. The fetched text is thrown away; just the code matters. Paths are
  // not looked up here.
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
  return evaluateDocument(data, document, errors);
}

XML IDEBackend::evaluateDocument(IDEEngineData& data, const XML& document, Error& errors) {
  // The engine compiles the document's script as the header form's, with the same includes.
  const IncludesBeside includes(data.engine(), document.getAttribute(u"file"));
  return data.debug().executeXML(document, &errors);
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
  // A property of type T named n with the text "1,2" becomes "T,n,1\,2", followed by ",true" if it
  // is read-only.
  for (const XML& property : answer.getChildren()) {
    lines += property.getAttribute(u"type") + u"," + property.getAttribute(u"name") + u"," +
             DebugText::escape(property.getText());
    lines += property.getAttribute(u"readonly") == u"true" ? u",true\n" : u"\n";
  }
  return lines;
}

String IDEBackend::profilerText(IDEEngineData* data, const String& engineName) {
  std::vector<KtScript::ProfilerData> entries;
  // Entries kept by runScript are handed out once; the next request finds them gone and asks the
  // engine.
  if (auto kept = data_->profiles.find(engineName);
      kept != data_->profiles.end() && !kept->second.empty()) {
    entries = std::move(kept->second);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly for the test
    // above to work next time.
    kept->second.clear();
  } else if (data) {
    data->debug().getProfilerData(&entries, true);
  }

  String lines;
  // The file is written only where it changes from the entry before, so a reader must carry the
  // last one forward.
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

}  // namespace KtObjects
