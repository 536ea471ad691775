// An endpoint's life, its name and its handlers. Messages move in endpoint/Sending.cpp and
// endpoint/Receiving.cpp; the static members are in context/System.cpp.

#include "messaging/Parleyn.h"

#include "messaging/Targets.h"
#include "messaging/context/ParleynContext.h"
#include "messaging/context/Setup.h"
#include "messaging/diagnostics/DiagnosticsTree.h"
#include "messaging/endpoint/PrivateData.h"

namespace KtObjects {
namespace {

void writeQueueDiagnostics(KoString& out, const ParleynData::MessageQueue& queue,
                           const KoString& path, const char* label) {
  if (queue.isEmpty()) return;
  const size_t count = queue.writeDiagnostics(out, path);
  ParleynUtils::DiagnosticsWriter(out, path).node("", label, count);
}

}  // namespace

std::atomic<bool> Parleyn::startedByEndpoint_ = false;

Parleyn::Parleyn(const KoString& specifier, Handler handler, bool isMain, ParleynContext* context)
    : data_(std::make_shared<ParleynData::PrivateData>()) {
  waitForSetup();
  if (isMain && !context && !getProcessContext()) {
    initialize(specifier, true);
    startedByEndpoint_ = true;
  }

  Specifier name(specifier, true);
  name.setSubTarget(name.getSubTarget());  // drops the separators of empty parts
  data_->stream = openStream(name);
  registerInstance();
  data_->inboundPath = queuePath("in");
  data_->inbound.setName(data_->inboundPath);
  data_->outbound.setName(queuePath("out"));
  addHandler(handler);

  if (!context) context = getProcessContext();
  setContext(context);
  if (context && isMain) context->setMainEndpoint(this);
  if (handler) handler->attach(*this);
}

Parleyn::~Parleyn() {
  ParleynContext* context = data_->context;
  close();
  if (startedByEndpoint_ && context && context == ParleynContext::current() &&
      context->getEndpointCount() == 0)
    terminate();
}

void Parleyn::registerInstance() {
  Specifier application(getName());
  if (application.getInstance().empty() || isTargetInstalled(application)) return;
  application.setInstance("");
  data_->registered = registerTarget(getName(), targetPath(application));
}

void Parleyn::close() {
  if (std::exchange(data_->registered, false)) unregisterTarget(Specifier(getName(), true));
  setContext(nullptr);
  data_->stream.reset();
  data_->handlers.clear();
  data_->outbound.clear();
  data_->inbound.clear();
}

KoString Parleyn::getName() const { return data_->stream ? data_->stream->getName() : KoString(); }

ParleynContext* Parleyn::getContext() const {
  ParleynContext* context = data_->context;
  return context ? context : ParleynContext::current();
}

void Parleyn::setContext(ParleynContext* context) {
  ParleynContext* previous = data_->context;
  if (context == previous) return;
  if (previous) previous->removeEndpoint(this);
  data_->context = context;
  if (context) context->addEndpoint(this);
}

KoString Parleyn::queuePath(std::string_view suffix) const {
  Specifier application(getName());
  application.setSubTarget("");
  return concat("/messages/", application, '/', getName(), '/', suffix);
}

Parleyn::Handler Parleyn::addHandler(Handler handler) {
  return data_->handlers.add(std::move(handler));
}

Parleyn::Handler Parleyn::findHandler(std::string_view type, int32_t serial) const {
  return data_->handlers.find(type, serial);
}

bool Parleyn::hasHandler(std::string_view type, int32_t serial) const {
  return data_->handlers.has(type, serial);
}

Parleyn::Handler Parleyn::removeHandler(std::string_view type, int32_t serial) {
  return data_->handlers.remove(type, serial);
}

bool Parleyn::deleteHandler(const MsgHandler* handler) {
  return data_->handlers.remove(handler) != nullptr;
}

bool Parleyn::deleteHandlers(int32_t serial) {
  if (serial == kAnySerial) return false;
  data_->inbound.removeTimeoutDetector(serial);
  return !data_->handlers.removeAll(serial).empty();
}

void Parleyn::writeDiagnostics(KoString& out, std::string_view path) const {
  const ParleynContext* context = getContext();
  const char* mainMark = startedByEndpoint_ ? "(main, init() hasn't been called)" : "(main)";
  const KoString base = concat(path, '/', getName());

  ParleynUtils::DiagnosticsWriter(out, base).node(
      "", getName(), context && context->getMainEndpoint() == this ? mainMark : "");
  writeQueueDiagnostics(out, data_->inbound, concat(base, "/in"), "Incoming");
  writeQueueDiagnostics(out, data_->outbound, concat(base, "/out"), "Outgoing");
  data_->handlers.writeDiagnostics(out, concat(base, "/handler"));
}

}  // namespace KtObjects
