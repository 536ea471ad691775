// What a derived back end may change.

#include "messaging/debugger/DebugText.h"
#include "messaging/debugger/IDEBackend.h"
#include "messaging/debugger/IDEBackendData.h"
#include "messaging/debugger/IDEBackendFilter.h"
#include "messaging/debugger/RequestText.h"
#include "platform/ktscript/ScriptContainer.h"

namespace KtObjects {

using namespace KtCore;
using namespace RequestText;
using KtScript::Engine;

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
  const NoPumping noPumping(*data_);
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
