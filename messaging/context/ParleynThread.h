#pragma once

#include "messaging/context/PingTable.h"
#include "messaging/transport/InterAppStream.h"
#include "platform/locking/Mutex.h"
#include "support/Thread.h"

namespace KtObjects {

// A context's message thread. It answers pings, and keeps the endpoints' ports drained and their
// outbound queues moving while the application does not pump, but never runs the application's
// handlers. It holds its lock for each whole cycle. Without a port of its own it ends at once.
class ParleynThread final : public Thread, public PingTable {
 public:
  ParleynThread(ParleynContext& context, const KoString& specifier);

  // Ends the loop and waits for it.
  bool stop() override;

  // Holds the thread's lock between two of its cycles, however busy the thread is.
  class SCOPED_CAPABILITY BetweenCycles {
   public:
    explicit BetweenCycles(ParleynThread& thread) ACQUIRE(thread);
    ~BetweenCycles() RELEASE();
    BetweenCycles(const BetweenCycles&) = delete;
    BetweenCycles& operator=(const BetweenCycles&) = delete;

   private:
    ParleynThread& thread_;
  };

  // Empty without a port.
  KoString getStreamName() const { return stream_ ? stream_->getName() : KoString(); }

  KoString ping(const KoString& specifier, const KoString& question, int32_t seconds,
                const KoString& body) const;

  void writeDiagnostics(KoString& out, std::string_view path) const;

 private:
  void run() override;
  void runCycle() REQUIRES(this);
  void answer(Parleyn::Message& ping) REQUIRES(this);
  void sendPingReply(const Parleyn::Message& request, const KoString& answer) REQUIRES(this);

  ParleynContext& context_;
  const std::unique_ptr<InterAppStream> stream_;
  std::atomic<bool> stopping_ = false;

  // Whoever waits for the lock holds this, so that the loop cannot push in.
  locking::Mutex turnstile_ ACQUIRED_BEFORE(this);
};

}  // namespace KtObjects
