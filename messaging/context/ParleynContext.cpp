/*
 * Keeps the process's current context, which lists the endpoints, numbers messages and owns the
 * message thread. processContext() waits for set-up, while current() answers at once; either may
 * give null. setProcessContext() has the new context merge the old one's endpoints and serial
 * count before the old one shuts down. The object's lock guards the list and the counter, and code
 * that also needs the message thread's lock takes that one first.
 */
#include "messaging/context/ParleynContext.h"

#include <algorithm>

#include "messaging/Clock.h"
#include "messaging/Targets.h"
#include "messaging/context/ParleynThread.h"
#include "messaging/context/Setup.h"
#include "messaging/diagnostics/DiagnosticsTree.h"
#include "messaging/endpoint/PrivateData.h"
#include "messaging/registry/ParleynConnector.h"
#include "messaging/wire/MessageGlobals.h"

namespace KtObjects {
namespace {

using ParleynUtils::onOrOff;

// Owned, but not by a type: a process that exits without shutting down must not join threads then.
std::atomic<ParleynContext*> theProcessContext = nullptr;

// Where the next context starts counting, so that late replies do not meet new requests.
std::atomic<uint32_t> lastSerialNumber = 1;

}  // namespace

ParleynContext::ParleynContext(const KoString& specifier)
    : serialCounter_(lastSerialNumber), thread_(std::make_unique<ParleynThread>(*this, specifier)) {
  // Started here rather than in the thread's own constructor, because the running thread calls
  // back into this context, whose thread_ must be set by then.
  thread_->start();
}

ParleynContext::~ParleynContext() { shutDown(); }

// The main endpoint goes last, since it carries the expiry notices of the others.
void ParleynContext::shutDown() {
  // The thread stops first, so no cycle is working on an endpoint while it closes. A context
  // replaced by setProcessContext comes through here twice, there and from its destructor, so each
  // step must bear repeating.
  thread_->stop();
  // Counting down keeps the indexes still to come valid if closing an endpoint shortens the list.
  for (int i = getEndpointCount() - 1; i >= 0; --i) {
    Parleyn* endpoint = getEndpoint(i);
    if (endpoint && endpoint != getMainEndpoint()) endpoint->close();
  }
  if (Parleyn* main = getMainEndpoint()) main->close();
}

ParleynContext* ParleynContext::processContext() {
  waitForSetup();
  return current();
}

ParleynContext* ParleynContext::current() { return theProcessContext; }

Parleyn* ParleynContext::currentMainEndpoint() {
  const ParleynContext* context = current();
  return context ? context->getMainEndpoint() : nullptr;
}

void ParleynContext::setProcessContext(std::unique_ptr<ParleynContext> context) {
  // Takes ownership back from the bare pointer. The old context is destroyed when this function
  // returns, after theProcessContext has been changed, so current() does not hand out a destroyed
  // one.
  const std::unique_ptr<ParleynContext> previous(current());
  if (previous) {
    // Merging comes before the shut-down, which would otherwise close the endpoints that are to
    // move. With a null `context` they are closed.
    if (context) context->merge(*previous);
    previous->shutDown();
  }
  theProcessContext = context.release();
}

int32_t ParleynContext::nextSerialNumber() {
  ObjectLock lock(*this);
  // Remembers the number being given out for a context built later. With the counter at 7, this
  // stores and returns 7 and leaves 8.
  lastSerialNumber = serialCounter_;
  return serialCounter_++;
}

int ParleynContext::getEndpointCount() const {
  ObjectLock lock(*this);
  return endpoints_.count();
}

Parleyn* ParleynContext::getEndpoint(int index) const {
  ObjectLock lock(*this);
  // The list may change between getEndpointCount() and this call, so an index past the end answers
  // null instead of failing.
  return index >= 0 && index < endpoints_.count() ? endpoints_[index] : nullptr;
}

Parleyn* ParleynContext::findEndpoint(std::string_view name) const {
  ObjectLock lock(*this);
  for (Parleyn* endpoint : endpoints_) {
    // Every send asks, so the name is not copied.
    const auto& stream = endpoint->data_->stream;
    // An endpoint without a stream has no name, and matches an empty `name` alone.
    if (stream ? stream->getName().view() == name : name.empty()) return endpoint;
  }
  return nullptr;
}

Parleyn* ParleynContext::hasEndpoint(const Parleyn* endpoint) const {
  ObjectLock lock(*this);
  for (Parleyn* listed : endpoints_) {
    // Compares addresses and never follows `endpoint`, so a pointer to an endpoint that may be
    // gone can be asked about.
    if (listed == endpoint) return listed;
  }
  return nullptr;
}

void ParleynContext::addEndpoint(Parleyn* endpoint) {
  ObjectLock lock(*this);
  endpoints_.append(endpoint);
}

void ParleynContext::removeEndpoint(Parleyn* endpoint) {
  // The thread's lock comes before the object's, as in a cycle, which holds the first while
  // getEndpoint() takes the second. The other order could deadlock. Once this returns, no cycle is
  // still using the endpoint.
  const ParleynThread::BetweenCycles pause(*thread_);
  ObjectLock lock(*this);
  if (mainEndpoint_ == endpoint) mainEndpoint_ = nullptr;
  endpoints_.remove(endpoint);
}

ParleynConnector* ParleynContext::getConnector() const { return ParleynConnector::getDefault(); }

KoString ParleynContext::getOwnSpecifier() const {
  Parleyn::Specifier own;
  // The lock lasts to the end of this statement. Resolving below runs without it.
  if (ObjectLock lock(*this); const Parleyn* main = getMainEndpoint())
    own = Parleyn::Specifier(main->getName());
  if (own.empty()) {
    // The stream is named after the thread's port, as in "editor-3.0#thread". The sub-target goes
    // before resolving, which would carry it over to the registered application it finds.
    own = Parleyn::Specifier(thread_->getStreamName());
    own.setSubTarget("");
    // Without a version, resolving asks who is running, and so for the own specifier again.
    if (!own.getVersion().empty()) own.resolve(false);
  }
  own.setSubTarget("");
  return own;
}

void ParleynContext::merge(ParleynContext& other) {
  // Noted before the move, because removing the main endpoint from `other` clears its pointer
  // there.
  Parleyn* main = other.getMainEndpoint();
  while (Parleyn* endpoint = other.getEndpoint(0)) endpoint->setContext(this);
  if (main) setMainEndpoint(main);

  // Taken before locking this context, so that the two contexts' locks are not held together.
  const uint32_t othersNext = other.nextSerialNumber();
  ObjectLock lock(*this);
  lastSerialNumber = serialCounter_ = std::max(serialCounter_, othersNext);
}

void ParleynContext::writeDiagnostics(KoString& out, std::string_view path) const {
  const KoString own = getOwnSpecifier();
  const auto switches = ParleynData::MessageGlobals::get();
  // Reads the counter without using up a number, and holds the lock for the copy only, not for the
  // lookups and output below.
  const uint32_t nextSerial = [this] {
    ObjectLock lock(*this);
    return serialCounter_;
  }();

  ParleynUtils::DiagnosticsWriter rows(out, concat(path, "/context"));
  rows.node("", "Info", "");
  rows.leaf("/name", "Name", own);
  rows.leaf("/status", "Status", thread_->getRowValue(Ping::kStatus));
  if (const KoString group = targetGroup(own); !group.empty()) rows.leaf("/group", "Group", group);
  rows.leaf("/path", "Path", targetPath(own));
  rows.leaf("/version", "Version", "2.0");
  rows.leaf("/build", "Build", "FD 3.92.112");
  rows.leaf("/nextsnr", "Next serial number", nextSerial);
  rows.leaf("/logging", "Logging:", onOrOff(isLogging()));
  rows.leaf("/now", "Now", ParleynUtils::formatTime(ParleynUtils::currentSeconds()));
  rows.node("/messages", "Messages", "");
  rows.leaf("/messages/version", "Message Version", MessageFields().version);
  rows.leaf("/messages/authentication", "Authentication", onOrOff(switches.isAuthenticationOn()));
  rows.leaf("/messages/digest", "Digest", onOrOff(switches.isDigestOn()));
}

}  // namespace KtObjects
