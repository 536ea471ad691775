#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "messaging/Message.h"
#include "messaging/debugger/CommandTable.h"
#include "platform/ktcore/Error.h"
#include "platform/ktcore/XML.h"
#include "platform/ktscript/Debugger.h"
#include "platform/ktscript/Engine.h"
#include "platform/ktscript/ScriptContainer.h"

namespace KtObjects {

struct IDEBackendData;
class IDEEngineData;

// The link between this process's engines and a script IDE, which debugs them by "Debug" messages
// to the endpoint NAME#fdtk; docs/debugger.md has the protocol.
//
// At most one back end exists at a time. While it does, its context callback answers the IDE's
// requests as scripts run, and ends the scripts that the IDE halts. Everything here runs on the
// engines' thread. Set it as the debugger of the engines that the IDE may debug; it unsets itself
// from them when it is destroyed.
class IDEBackend : public KtScript::Debugger {
 public:
  // `name` names the endpoint and is what script identifiers may begin with; without one, the
  // main endpoint's name is used for the endpoint. Messaging must have been started.
  explicit IDEBackend(const char* name = nullptr);
  ~IDEBackend() override;
  IDEBackend(const IDEBackend&) = delete;
  IDEBackend& operator=(const IDEBackend&) = delete;

  static IDEBackend* getCurrent();

  KoString getEndpointName() const;

  // What the engine calls.
  void onBreak(KtScript::Engine& engine) override;
  void onExit(KtScript::Engine& engine) override;
  void poll() override { pump(); }
  void print(KtScript::Engine& engine, const KtCore::String& text) override;

  // Answers the IDE's requests that have arrived, and sends what waits. Does nothing while the
  // back end is inside one of its own operations below.
  bool pump();

  // What a derived back end may change.
  // One line "NAME,ID" for each script of the scripts folder, one "NAME,ID\" for each folder.
  virtual void listScripts(const KtCore::String& engineName, KtCore::String& text);
  virtual KtCore::Code getScriptSource(const KtCore::String& engineName,
                                       const KtCore::String& identifier, KtCore::String& source);
  virtual KtCore::Code putScript(const KtCore::String& engineName, const KtCore::String& identifier,
                                 const KtCore::String& source);
  // One line for each engine with a name: the escaped name, ",running" while it runs under this
  // back end.
  virtual void listEngines(KtCore::String& text);
  virtual KtScript::Engine* findEngine(const KtCore::String& name);
  virtual void releaseEngine(KtScript::Engine*) {}
  virtual intptr_t attachEngine(KtScript::Engine&) { return 0; }
  virtual void detachEngine(KtScript::Engine&, intptr_t) {}
  // Waits a little at a break; false ends the wait.
  virtual bool sleep(KtScript::Engine& engine);
  // Has the main endpoint of this application run `source` as a script message.
  virtual void sendScript(const KtCore::String& file, const KtCore::String& source);
  virtual KtCore::Code user(Parleyn::Message& message, KtCore::String& text);
  virtual KtCore::String executeCommand(KtScript::Engine& engine, const Parleyn::Message& message,
                                        KtCore::Error& errors);

 private:
  friend class IDEPNHandler;
  friend class IDEEngineData;
  struct Request;

  // One command of the protocol: what runs it, and the engine that it needs.
  struct Command {
    std::string_view name;
    int32_t code;
    void (IDEBackend::*run)(Request&);
    CommandTable::EngineNeed needs;
  };
  // In the order in which "GetInfo" lists them.
  static std::span<const Command> commands();
  // Exact and case-sensitive; a name that is not listed gets a command of the code kUnknown.
  static const Command& findCommand(std::string_view name);

  static bool contextCallback();

  // Requests.
  int32_t handleRequest(Parleyn::Message& request, KoString& reply);
  void parse(Request& request);
  // Answers the engine that was found for this request only, if any.
  KtCore::Ref<KtScript::Engine> findEngineFor(Request& request);
  void dropRequestData(KtScript::Engine& engine, const IDEEngineData* data);
  void answer(Request& request);

  // Messages.
  bool send(Parleyn::Message& message);
  Parleyn::Message notification(const char* command, const KtCore::String& engineName) const;
  Parleyn::Message notification(KtCore::XML document, const KtCore::String& engineName) const;
  bool connect(const KtCore::String& engineName, const KtCore::String& parameters,
               const KtCore::XML* breakDocument);
  void sendBreak(const KtCore::String& engineName, const KtCore::XML& document);
  Parleyn::Message breakInHeaderForm(const KtCore::String& engineName,
                                     const KtCore::XML& document) const;
  void sendFrame(IDEEngineData& data);
  void waitAtBreak(IDEEngineData& data);
  // While an engine waits at a break, looks now and then whether the IDE still runs; once it has
  // gone, halts the scripts that wait, with whatever the IDE had them evaluate there. Answers
  // whether it halted them.
  bool haltIfIDEQuit();

  // Engine data.
  IDEEngineData* findData(const KtCore::String& engineName) const;
  IDEEngineData* findData(const KtScript::Engine& engine) const;
  IDEEngineData& addData(std::unique_ptr<IDEEngineData> data);
  void removeData(const IDEEngineData& data);

  // Commands.
  void onStep(Request& request);
  void onSwitchFrame(Request& request);
  void onGetScript(Request& request);
  void onPutScript(Request& request);
  void onConnect(Request& request);
  void onRunFile(Request& request);
  void onGetInfo(Request& request);
  void onUser(Request& request);
  void onToFront(Request& request);
  void onProfilerData(Request& request);
  void onUseXML(Request& request);
  void onGetTOC(Request& request);
  void onGetPackage(Request& request);
  void onGetScripts(Request& request);
  void onEval(Request& request);
  void onVariables(Request& request);
  void onDocument(Request& request);  // commands that the engine's debug interface answers
  void execute(Request& request, KtCore::XML document);

  // What commands use.
  KtCore::String propertiesText(IDEEngineData& data, const Parleyn::Message& message,
                                KtCore::Error& errors);
  KtCore::String profilerText(IDEEngineData* data, const KtCore::String& engineName);
  KtCore::XML enginesDocument();
  KtCore::String listEnginesSafely();
  KtCore::XML evaluateXML(IDEEngineData& data, const KtCore::XML& document, KtCore::Error& errors);
  // Has the engine run an "eval" document.
  KtCore::XML evaluateDocument(IDEEngineData& data, const KtCore::XML& document,
                               KtCore::Error& errors);
  KtCore::String evaluateBody(KtScript::Engine& engine, const Parleyn::Message& message,
                              KtCore::Error& errors);
  KtCore::Code fetchScript(KtScript::Engine& engine, const KtCore::String& identifier,
                           KtCore::String& source);
  void runScript(KtScript::Engine& engine, const KtScript::ScriptContainer& script,
                 const Parleyn::Message& message, KtCore::Variant& result);

  std::unique_ptr<IDEBackendData> data_;
};

}  // namespace KtObjects
