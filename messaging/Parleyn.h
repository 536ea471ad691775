#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

#include "support/KoLock.h"
#include "support/KoString.h"

namespace ParleynData {
struct PrivateData;
}  // namespace ParleynData

namespace KtObjects {

class ParleynContext;

// An endpoint: a named mailbox with an inbound and an outbound queue and a list of handlers. Its
// static members start, stop and pump the messaging system as a whole.
//
// Any thread may use an endpoint, but handlers run only on a thread that pumps, and with no
// messaging lock held. Whoever makes an endpoint owns it, and destroys it while no other
// application thread is sending or pumping; a handler may do so. Nothing here throws.
class Parleyn final : public KoLockable {
 public:
  class Message;
  class MsgHandler;
  class Specifier;
  using Handler = std::shared_ptr<MsgHandler>;

  // As a serial number: every message, or none in particular.
  static constexpr int32_t kAnySerial = -1;

  // The codes of the system's own "Error" replies.
  static constexpr int32_t kMessageRejected = 53;
  static constexpr int32_t kCannotSend = 59;
  static constexpr int32_t kHandlerThrew = -29;

  enum PumpFlags { kPumpIncoming = 1, kPumpOutgoing = 2, kPumpAll = 3 };
  enum class Launching { kSuppressed, kAllowed };

  // When the name is taken, instances 1 to 8 of it are tried; when these are too, the endpoint has
  // the empty name and no port. The first main endpoint of a process starts messaging if nobody
  // has. Here and below, a null context means the process's.
  Parleyn(const KoString& specifier, Handler handler, bool isMain,
          ParleynContext* context = nullptr);
  ~Parleyn() override;

  KoString getName() const;
  ParleynContext* getContext() const;
  void setContext(ParleynContext* context);
  KoString queuePath(std::string_view suffix) const;
  void writeDiagnostics(KoString& out, std::string_view path) const;

  // Handlers; see HandlerList for the rules. `addHandler` answers the one it replaced.
  Handler addHandler(Handler handler);
  Handler findHandler(std::string_view type, int32_t serial) const;
  bool hasHandler(std::string_view type, int32_t serial) const;
  Handler removeHandler(std::string_view type, int32_t serial);
  bool deleteHandler(const MsgHandler* handler);
  bool deleteHandlers(int32_t serial);  // and the request's time-out detector

  // Completes the message's addressing and delivers a copy, queueing it when the target is still
  // to be launched. Failures come back as "Error" replies, if those were asked for. Answers whether
  // the message has left or, with a wait, whether its exchange ended in time.
  bool send(Message& message, Launching launching, int32_t waitSeconds = 0,
            const KoString& launchParameters = {});

  // Replies are sent only when the request asked for their kind.
  bool reply(const Message& request, std::string_view kind, Message* answer = nullptr);
  bool sendResult(const Message& request, const KoString& result);
  bool sendError(const Message& request, const KoString& text, int32_t code,
                 int32_t waitSeconds = 0);  // always false

  // Pumps until no handler for the request is left. False when the time runs out first.
  bool waitForReply(const Message& request, int32_t waitSeconds);

  // Moves what has arrived at the port into the inbound queue, acknowledging it.
  bool receive();
  void dispatch(const Message& message);

  // Receives and, if asked to, dispatches one message. Answers whether it dispatched one.
  bool processIncoming(int32_t serial, bool dispatching);
  bool sendQueued();  // always false
  bool hasIncoming();
  bool hasOutgoing() const;

  // Direct access to the outbound queue, for messages that await a program's start.
  void enqueue(Message message);
  int32_t findQueued(std::string_view target) const;  // the oldest one's serial, or kAnySerial
  bool discardQueued(int32_t serial);

  // False when messaging has been started already. An asynchronous start is awaited by whatever
  // first needs the context.
  static bool initialize(const KoString& specifier, bool synchronous);

  // Endpoints that are still alive lose their ports and handlers.
  static bool terminate();

  static ParleynContext* getProcessContext();
  static Parleyn* getMainEndpoint(ParleynContext* context = nullptr);
  static Parleyn* find(std::string_view name, ParleynContext* context = nullptr);
  static KoString getOwnSpecifier();

  // Answers whether anything was dispatched.
  static bool pump(int flags, ParleynContext* context = nullptr);

  // Sleeps until a pump is called for, `done` holds or the limit has passed. Meanwhile the
  // application counts as idle. Whoever makes `done` true from another thread calls
  // ParleynUtils::wakeWaiters afterwards.
  static constexpr std::chrono::milliseconds kForever = std::chrono::milliseconds::max();
  static void waitForMessages(const std::function<bool()>& done, std::chrono::milliseconds limit);

  // Pumps and waits in turn. Answers whether `done` came true within the limit.
  static bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);

  // The registered applications. Index -1 is this one.
  static int getTargetCount();
  static KoString getTargetAt(int index);
  static bool isRunning(const KoString& specifier);

  // True also when the target was running already.
  static bool launch(const KoString& specifier, const KoString& parameters, bool background,
                     ParleynContext* context = nullptr);

  // Asks the message thread of another application; docs/messaging.md lists the questions.
  static KoString ping(const KoString& target, const KoString& question, int32_t waitSeconds,
                       const KoString& body = {});

  static void diagnostics(KoString& out, bool formatted);

 private:
  friend class ParleynContext;

  static std::atomic<bool> startedByEndpoint_;

  void registerInstance();
  void close();

  void requestProcessedReply(Message& message) const;
  bool deliverLocally(const Message& message);
  bool sendToPort(const Message& message, Launching launching);
  bool launchAndEnqueue(const Message& message, const KoString& launchParameters);
  bool failUnnamed(const Message& request, const char* text);  // always false
  void watchForTimeout(const Message& request);
  void queueIncoming(std::unique_ptr<Message> message);
  void accept(std::unique_ptr<Message> message);
  void finishIncoming(const Message& message);

  // Shared only so that a call under way can tell that a handler has destroyed the endpoint.
  const std::shared_ptr<ParleynData::PrivateData> data_;
};

}  // namespace KtObjects
