/*
 * Carries debugging traffic between this process's engines and the script IDE. Requests come in
 * through pump, which the context callback calls while scripts run and waitAtBreak calls while one
 * is stopped; the message handler passes them to the back end. Breaks, output and exits go out as
 * notifications, in header form until the IDE has switched to XML. The shared record holds that
 * mode, the wait flags and the data of the debugged engines. A request handled inside pump can
 * remove an engine's data, so code that pumps must check for it again.
 */
#include "messaging/debugger/IDEBackend.h"

#include <algorithm>

#include "messaging/MsgHandler.h"
#include "messaging/debugger/DebugText.h"
#include "messaging/debugger/IDEBackendData.h"
#include "platform/ktcore/FileUtils.h"
#include "platform/ktcore/ScopeGuard.h"
#include "platform/ktcore/Time.h"
#include "platform/ktscript/DataPool.h"
#include "support/Thread.h"

namespace KtObjects {

using namespace KtCore;
using KtScript::DebugAPI;
using KtScript::Engine;

namespace {

constexpr char kIDEName[] = "faldradesk";
constexpr char kIDESubTarget[] = "dbg";
constexpr char kEndpointSuffix[] = "#fdtk";
constexpr char kLaunchParameters[] = "-RemoteLaunch";
constexpr char kScriptsFolder[] = "../../../scripts";

constexpr int64_t kLaunchWait = 120000;    // milliseconds
constexpr int64_t kLaunchRecheck = 1000;   // milliseconds
constexpr int64_t kIDECheckInterval = 50;  // ticks
constexpr uint32_t kBreakLoopSleep = 50;   // milliseconds

// The context callback is a static function without an object, so it finds the back end here; null
// means that there is none.
IDEBackend* currentBackend = nullptr;

}  // namespace

// Takes the IDE's requests, and the failures it answers to notifications.
class IDEPNHandler final : public Parleyn::MsgHandler {
 public:
  explicit IDEPNHandler(IDEBackend& backend) : backend_(backend) {}

  KoString getType() const override { return "Faldra"; }
  int32_t getSerialNumber() const override { return Parleyn::kAnySerial; }

  int32_t handle(MessageKind kind, Parleyn::Message& message, KoString& reply) override {
    switch (kind) {
      case MessageKind::kRequest: return backend_.handleRequest(message, reply);
      // Only sets a flag, because this runs inside pump; waitAtBreak tests it as soon as pump
      // returns.
      case MessageKind::kError: backend_.data_->waitEnded = true; return 0;
      default: return 0;
    }
  }

 private:
  IDEBackend& backend_;
};

// A null back end means that attachEngine is not called, and the destructor then leaves out
// detachEngine as well. Otherwise the value from attachEngine is kept and given back on detaching.
IDEEngineData::IDEEngineData(IDEBackend* backend, Engine& engine)
    : backend_(backend),
      engine_(&engine),
      name_(engine.getName()),
      cookie_(backend ? backend->attachEngine(engine) : 0) {}

IDEEngineData::~IDEEngineData() {
  engine_->setProfilingLevel(0);
  if (backend_) backend_->detachEngine(*engine_, cookie_);
}

// Stores the run number and not a plain flag, so that the request cannot hit a later run. Zero
// stands for no request.
void IDEEngineData::requestStop() { stopRun_ = engine_->getRunNumber(); }

// Only looks, so a stop that ends the break wait is still there for contextCallback to take once
// the script goes on.
bool IDEEngineData::isStopRequested() const { return stopRun_ != 0; }

// Uses up the request either way: one made in run 7 gives true in run 7 and false in run 8, and is
// zero afterwards.
bool IDEEngineData::takeStopRequest() {
  // A request that has outlived its run is dropped.
  const bool stopping = stopRun_ != 0 && stopRun_ == engine_->getRunNumber();
  stopRun_ = 0;
  return stopping;
}

IDEBackend::IDEBackend(const char* name) : data_(std::make_unique<IDEBackendData>()) {
  currentBackend = this;
  IDEBackendData& data = *data_;
  data.ownName = name ? String(name) : String();

  KoString endpointName = data.ownName.empty() ? KoString() : KoString(data.ownName.utf8());
  // The main endpoint's name is only a fallback for the endpoint; ownName stays empty. A back end
  // named "app" gets the endpoint "app#fdtk".
  if (endpointName.empty()) {
    if (const Parleyn* main = Parleyn::getMainEndpoint()) endpointName = main->getName();
  }
  endpointName += kEndpointSuffix;

  Parleyn::Specifier ide(kIDEName, true);
  ide.setSubTarget(kIDESubTarget);
  data.ideSpecifier = ide;

  data.endpoint =
      std::make_unique<Parleyn>(endpointName, std::make_shared<IDEPNHandler>(*this), false);

  if (FileSpec startup = FileUtils::getStartupDir(); !startup.getPath().empty())
    data.scriptsFolder = startup.applyPath(kScriptsFolder);

  // The earlier callback must be saved before it is replaced: contextCallback still calls it, and
  // the destructor puts it back.
  data.savedCallback = Context::get().getCallback();
  Context::get().setCallback(contextCallback);
}

IDEBackend::~IDEBackend() {
  // Leaves alone the engines that have another debugger by now.
  for (const Ref<Engine>& engine : Engine::getAll()) {
    if (engine->getDebugger() == this) engine->setDebugger(nullptr);
  }
  currentBackend = nullptr;
  Context::get().setCallback(std::move(data_->savedCallback));
  // Cleared while the record and this object still exist, because the engine data may call
  // detachEngine on the way out. In a destructor that call reaches this class's version, not one
  // from a derived class.
  data_->engines.clear();
  data_->endpoint.reset();
}

IDEBackend* IDEBackend::getCurrent() { return currentBackend; }

KoString IDEBackend::getEndpointName() const { return data_->endpoint->getName(); }

// False ends the running script. Requests are answered first, so a stop that has just arrived
// takes effect in the same call; the saved callback decides only if nothing here ends the script.
bool IDEBackend::contextCallback() {
  IDEBackend* backend = currentBackend;
  if (!backend) return true;
  backend->pump();
  // An evaluation that the IDE asked for at a break runs here, away from the break loop.
  if (backend->haltIfIDEQuit()) return false;
  if (Engine* engine = Engine::getCurrent()) {
    if (IDEEngineData* data = backend->findData(*engine); data && data->takeStopRequest())
      return false;
    if (engine->getError().getCode() == kAborted) return false;
  }
  const Context::Callback& saved = backend->data_->savedCallback;
  return saved ? saved() : true;
}

bool IDEBackend::pump() {
  IDEBackendData& data = *data_;
  // A nonzero count blocks both receiving and sending, which keeps requests from being handled in
  // the middle of another operation.
  if (data.pumpingForbidden != 0) return false;
  data.endpoint->processIncoming(Parleyn::kAnySerial, true);
  return data.endpoint->sendQueued();
}

// Engine data.

IDEEngineData* IDEBackend::findData(const String& engineName) const {
  for (const auto& data : data_->engines) {
    if (data->name() == engineName) return data.get();
  }
  return nullptr;
}

// Compares addresses and not names, so it finds exactly this engine's data even if another engine
// has the same name.
IDEEngineData* IDEBackend::findData(const Engine& engine) const {
  for (const auto& data : data_->engines) {
    if (&data->engine() == &engine) return data.get();
  }
  return nullptr;
}

IDEEngineData& IDEBackend::addData(std::unique_ptr<IDEEngineData> data) {
  // The data is held by pointer, so the reference stays valid when more engines are added, until
  // this entry is erased.
  return *data_->engines.emplace_back(std::move(data));
}

void IDEBackend::removeData(const IDEEngineData& data) {
  // Destroys the data, so the caller's reference is dead once this returns.
  std::erase_if(data_->engines, [&](const auto& kept) { return kept.get() == &data; });
}

// Notifications.

bool IDEBackend::send(Parleyn::Message& message) {
  return data_->endpoint->send(message, Parleyn::Launching::kAllowed);
}

Parleyn::Message IDEBackend::notification(const char* command, const String& engineName) const {
  Parleyn::Message message;
  message.type = MessageType::kDebug;
  message.target = data_->ideSpecifier;
  message.setHeader("Command", command);
  message.setHeader("ProtocolVersion", DebugText::kProtocolVersion);
  message.setHeader("Engine", engineName.utf8());
  return message;
}

Parleyn::Message IDEBackend::notification(XML document, const String& engineName) const {
  Parleyn::Message message;
  message.type = MessageType::kDebug;
  message.target = data_->ideSpecifier;
  message.setHeader("ProtocolVersion", DebugText::kProtocolVersion);
  // The XML form names the engine inside the document and not in a header. The document is this
  // method's own copy, so the caller's stays unchanged.
  if (!engineName.empty()) document.setAttribute(u"engine", engineName);
  message.body = document.toString().utf8();
  return message;
}

bool IDEBackend::connect(const String& engineName, const String& parameters,
                         const XML* breakDocument) {
  IDEBackendData& data = *data_;
  if (!Parleyn::isRunning(data.ideSpecifier)) {
    if (!Parleyn::launch(data.ideSpecifier, kLaunchParameters, false)) return false;
    const double start = Time::getUTCTime();
    // Looks once a second for up to 120000 milliseconds, two minutes, and then gives up. The
    // thread is blocked meanwhile and no requests are pumped.
    while (!Parleyn::isRunning(data.ideSpecifier)) {
      if (Time::getUTCTime() - start > kLaunchWait) return false;
      sleepMilliseconds(kLaunchRecheck);
    }
  }

  // The header form has no place for the break document; onBreak sends the break by itself after
  // connecting, in either form.
  if (!data.xmlMode) {
    Parleyn::Message request = notification("ConnectRequest", engineName);
    request.setHeader("Parameters", parameters.utf8());
    request.body = listEnginesSafely().utf8();
    return send(request);
  }
  XML document(u"connect-request");
  document.setAttribute(u"reason", breakDocument ? u"break" : u"launch");
  if (!parameters.empty()) document.appendChild(XML(u"argument", parameters));
  document.appendChild(enginesDocument());
  if (breakDocument) document.appendChild(*breakDocument);
  Parleyn::Message request = notification(std::move(document), engineName);
  return send(request);
}

void IDEBackend::print(Engine& engine, const String& text) {
  if (!findData(engine)) {
    // An engine that nobody debugs brings up no IDE for its output: only one that runs hears it.
    if (engine.getDebugLevel() <= 0 && !Parleyn::isRunning(data_->ideSpecifier)) return;
    if (!connect(engine.getName(), {}, nullptr)) return;
  }
  if (data_->xmlMode) {
    Parleyn::Message message = notification(XML(u"print", text), engine.getName());
    send(message);
    return;
  }
  Parleyn::Message message = notification("Print", engine.getName());
  message.body = text.utf8();
  send(message);
}

void IDEBackend::onBreak(Engine& engine) {
  // Taken before connecting, since an XML connect request already includes it.
  const XML document = engine.getDebugAPI().executeXML(XML(u"get-break"), nullptr);

  IDEEngineData* data = findData(engine);
  if (!data) {
    if (!connect(engine.getName(), {}, &document)) {
      // With no IDE to wait for, the script goes on and the engine's debug level is turned off.
      engine.setDebugLevel(0);
      return;
    }
    // Created without a back end, so this data neither attaches the engine nor detaches it later.
    data = &addData(std::make_unique<IDEEngineData>(nullptr, engine));
  }
  sendBreak(engine.getName(), document);
  waitAtBreak(*data);
}

void IDEBackend::waitAtBreak(IDEEngineData& data) {
  IDEBackendData& record = *data_;
  // Clears what an earlier wait left behind; a stale flag or stop request would end this wait
  // after its first pump.
  record.waitEnded = false;
  record.lastIDECheck = Time::getTicks();
  data.clearStopRequest();
  data.inBreakLoop = true;
  // Holds the engine for the whole wait, so that it can still be looked up after a request has let
  // go of it.
  const Ref<Engine> engine = &data.engine();
  // A request may end the engine, and its data with it.
  const auto stillThere = [&] { return findData(*engine) == &data; };
  // However the wait ends, the engine no longer waits.
  const ScopeGuard leave([&] {
    if (stillThere()) data.inBreakLoop = false;
  });

  for (;;) {
    pump();
    // The order matters: the data may be gone after pump, so its presence is tested before its
    // members are read. The sleep and the check on the IDE come only if nothing has ended the wait
    // yet.
    if (!stillThere() || !data.inBreakLoop || record.waitEnded || data.isStopRequested() ||
        !sleep(*engine) || haltIfIDEQuit()) {
      return;
    }
  }
}

bool IDEBackend::haltIfIDEQuit() {
  IDEBackendData& record = *data_;
  const auto waits = [](const auto& data) { return data->inBreakLoop; };
  if (std::ranges::none_of(record.engines, waits)) return false;
  // Limits how often the IDE is looked for: after a check at tick 1000, tick 1050 is still too
  // early and 1051 is not.
  if (Time::getTicks() - record.lastIDECheck <= kIDECheckInterval) return false;
  record.lastIDECheck = Time::getTicks();
  if (Parleyn::isRunning(record.ideSpecifier)) return false;
  for (const auto& data : record.engines) {
    if (!waits(data)) continue;
    // Halts each engine that waits, not just the innermost one, and clears its flag so that its
    // own wait loop ends too.
    data->debug().command(DebugAPI::kHalt, true);
    data->inBreakLoop = false;
  }
  return true;
}

void IDEBackend::sendBreak(const String& engineName, const XML& document) {
  IDEBackendData& data = *data_;
  Parleyn::Message message =
      data.xmlMode ? notification(document, engineName) : breakInHeaderForm(engineName, document);
  // The IDE answers only a failure, which ends the wait.
  message.responseRequest = MessageType::kError;
  // Stored first and sent from the record, so the message outlives this call.
  data.lastBreak = std::make_unique<Parleyn::Message>(std::move(message));
  send(*data.lastBreak);
}

Parleyn::Message IDEBackend::breakInHeaderForm(const String& engineName,
                                               const XML& document) const {
  const XML* error = document.findDescendant(u"error");
  Parleyn::Message message = notification(error ? "Error" : "Break", engineName);
  const XML* frame = document.findDescendant(u"frame");
  if (frame) message.setHeader("ScriptID", frame->getAttribute(u"file").utf8());
  if (error) {
    message.setHeader("ErrorCode", error->getAttribute(u"id").utf8());
    // A line feed becomes a backslash and n, which keeps the header on one line.
    message.setHeader("ErrorMessage", error->getText().replaceAll(u"\n", u"\\n").utf8());
  }
  const double line = frame ? frame->getAttribute(u"line").toNumber() : 0;
  // The document's line is lowered by one: 12 is sent as 11, and a break without a frame gives -1.
  message.setHeader("CurrentLine", static_cast<int64_t>(line) - 1);

  String body;
  int64_t frames = 0;
  if (const XML* stack = document.findDescendant(u"stack")) {
    for (const XML& info : stack->getChildren()) {
      // Other children of the stack are neither listed nor counted, so the Frames header matches
      // the lines in the body.
      if (info.getName() != u"frameinfo") continue;
      body += info.getText() + u"\n";
      ++frames;
    }
  }
  message.setHeader("Frames", frames);
  message.setHeader("Frame", int64_t{0});
  // An empty line parts the frames from the source: frames f1 and f2 with source s give "f1",
  // "f2", an empty line and "s".
  if (const XML* source = frame ? frame->findChild(u"source") : nullptr)
    body += u"\n" + source->getText();
  message.body = body.utf8();
  return message;
}

// Reads the context level from the debug interface, so onSwitchFrame must set the level before
// calling this.
void IDEBackend::sendFrame(IDEEngineData& data) {
  DebugAPI& debug = data.debug();
  Parleyn::Message message = notification("Frame", data.name());
  message.setHeader("ScriptID", KtScript::DataPool::getText(debug.getSourceFileID()).utf8());
  message.setHeader("CurrentLine", int64_t{debug.getSourceLine()});
  message.setHeader("Frames", int64_t{debug.getStackDepth()});
  message.setHeader("Frame", int64_t{debug.getContextLevel()});
  send(message);
}

void IDEBackend::onExit(Engine& engine) {
  IDEBackendData& data = *data_;
  if (const IDEEngineData* found = findData(engine)) {
    // Nothing is sent if the IDE is gone, which also avoids launching it again, or if it asked for
    // the shutdown itself.
    if (Parleyn::isRunning(data.ideSpecifier) && !data.shutdown) {
      Parleyn::Message message = data.xmlMode ? notification(XML(u"exit"), engine.getName())
                                              : notification("Exit", engine.getName());
      send(message);
    }
    // Comes after the message; the data that was found is destroyed here and must not be used
    // below.
    removeData(*found);
  }
  // The flag holds for one exit only, whether or not the engine had data.
  data.shutdown = false;
}

// Sets the pace of the break loop, which handles requests once per sleep; returning true keeps the
// wait going.
bool IDEBackend::sleep(Engine&) {
  sleepMilliseconds(kBreakLoopSleep);
  return true;
}

}  // namespace KtObjects
