/*
 * Runs the loop that answers pings at the thread's own port and then works through the context's
 * endpoints. A ping goes from receiveMessages to answer(), gets its text from the dispatcher's row
 * handler, and leaves as a reply through sendPingReply(). Each cycle holds the thread's lock,
 * taken through BetweenCycles, which other threads use to get in between cycles.
 */
#include "messaging/context/ParleynThread.h"

#include <algorithm>
#include <cstdlib>

#include "messaging/Targets.h"
#include "messaging/context/ParleynContext.h"
#include "messaging/context/Setup.h"
#include "messaging/context/ThreadMsgHandlers.h"
#include "messaging/diagnostics/DiagnosticsTree.h"
#include "messaging/wire/MessageGlobals.h"
#include "platform/corefoundation/CFRunLoop.h"

namespace KtObjects {

// The context is still being constructed here and has no thread_ yet, so nothing in this
// constructor may ask it for its thread.
ParleynThread::ParleynThread(ParleynContext& context, const KoString& specifier)
    : context_(context), stream_(openStream(threadSpecifier(specifier))) {
  // pingTargets sends kRequest as the question when its caller gives none. This row holds the
  // answer under that name.
  setRow(Ping::kRequest, Ping::kResponse);
  setRow(Ping::kStatus, Ping::kIdle);
  setRowHandler(ThreadMainMsgHandler::kRow, std::make_shared<ThreadMainMsgHandler>(context));
  setRowHandler(Ping::kLaunched, std::make_shared<ThreadLaunchedMsgHandler>(context));
  setRowHandler(Ping::kDiagnostics, std::make_shared<ThreadDiagnosticsMsgHandler>(context));
  setRowHandler(Ping::kInfo, std::make_shared<ThreadInfoMsgHandler>(context));
}

bool ParleynThread::stop() {
  // Set before the wake-up, so that the woken loop sees it. The caller must not hold
  // BetweenCycles, since the loop may need that lock to get as far as its end, and join() would
  // wait for good.
  stopping_ = true;
  CFRunLoopWakeUp(kCFRunLoopStandbyMode);
  Thread::stop();
  return join();
}

void ParleynThread::run() {
  constexpr CFTimeInterval kPause =
      std::chrono::duration<double>(ParleynUtils::kRecheckInterval).count();
  while (stream_) {
    // Read before the tests and the cycle, then given to the wait, so that activity arriving in
    // the meantime counts as new.
    const uint64_t seen = CFRunLoopGetActivity(kCFRunLoopStandbyMode);
    if (stopping_) return;
    if (!isSetupRunning()) {
      // The lock is released at the end of this block, so others can have it while the loop
      // sleeps.
      BetweenCycles turn(*this);
      runCycle();
    }
    CFRunLoopWait(kCFRunLoopStandbyMode, seen, kPause);
  }
}

ParleynThread::BetweenCycles::BetweenCycles(ParleynThread& thread) : thread_(thread) {
  // Held until this constructor ends, thus while waiting for the lock. When a cycle ends, the loop
  // has to queue here behind whoever is waiting, and cannot retake the lock at once.
  locking::MutexLock waiting(thread.turnstile_);
  thread.lock();
}

ParleynThread::BetweenCycles::~BetweenCycles() { thread_.unlock(); }

void ParleynThread::runCycle() {
  // Each message is handed over before receiveMessages returns, so within the cycle.
  receiveMessages(*stream_, [this](Parleyn::Message& message) REQUIRES(this) { answer(message); });
  // Goes on until null instead of using a count: endpoints can be added during a cycle, though
  // removal waits for its end.
  for (int i = 0; Parleyn* endpoint = context_.getEndpoint(i); ++i) {
    endpoint->processIncoming(Parleyn::kAnySerial, false);
    endpoint->sendQueued();
  }
  expireRows();
}

void ParleynThread::answer(Parleyn::Message& ping) {
  // The reply repeats the body, goes wherever the ping says, and bears our signature.
  if (ParleynData::MessageGlobals::get().refuses(ping)) return;

  // Replaces the sender's time with the time of arrival before the handler sees the message.
  ping.timestamp = ParleynUtils::currentSeconds();
  const Parleyn::Handler dispatcher = getRowHandler(ThreadMainMsgHandler::kRow);
  KoString text;
  if (dispatcher && dispatcher->handle(MessageKind::kRequest, ping, text) == 0 && !text.empty())
    sendPingReply(ping, text);
}

void ParleynThread::sendPingReply(const Parleyn::Message& request, const KoString& answer) {
  // Launch parameters may hold line feeds, and a header may not.
  std::string line(answer.view());
  std::ranges::replace(line, '\n', ' ');

  Parleyn::Message reply;
  reply.target = request.sender;
  // Must be the port that was pinged, because the asker files answers by their sender.
  reply.sender = getStreamName();
  reply.type = Ping::kType;
  reply.body = request.body;
  reply.serialNumber = context_.nextSerialNumber();
  reply.setHeader(Ping::kRequest, line);
  sendMessage(*stream_, reply);
}

KoString ParleynThread::ping(const KoString& specifier, const KoString& question, int32_t seconds,
                             const KoString& body) const {
  // Pings leave from the shared stream, where the asking thread reads the answers itself; the loop
  // reads stream_. pingTargets would answer an empty text here, so the missing stream is reported
  // first.
  if (!getSharedStream()) return Ping::kNoStream;
  return pingTargets(specifier, true, question, random(), seconds, body);
}

void ParleynThread::writeDiagnostics(KoString& out, std::string_view path) const {
  const KoString base = concat(path, "/thread");
  ParleynUtils::DiagnosticsWriter(out, base).node("", "Thread", getStreamName());
  writeRowDiagnostics(out, base);
}

}  // namespace KtObjects
