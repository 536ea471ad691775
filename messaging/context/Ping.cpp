/*
 * Sends pings to other applications' message threads and collects the answers. pingTargets()
 * builds one message and passes it for each target to pingAndWait(), which reserves a place for
 * the answer, sends, and looks at that place until time runs out. The places are shared by all
 * pinging threads, and an answer finds its place by its sender, not by its serial number. Failures
 * come back as answer texts too, such as Ping::kTimeout.
 */
#include "messaging/context/Ping.h"

#include <map>
#include <optional>

#include "messaging/Clock.h"
#include "messaging/Targets.h"
#include "messaging/context/ParleynContext.h"
#include "messaging/context/ParleynThread.h"
#include "messaging/transport/InterAppStream.h"
#include "messaging/wire/MessageGlobals.h"
#include "platform/lifetime/Forever.h"
#include "platform/locking/Mutex.h"

namespace KtObjects {
namespace {

using Message = Parleyn::Message;

constexpr int32_t kStatusWaitSeconds = 2;

// One thread's turn at waiting for a target's answer. All answers come in on one stream, so whoever
// reads it files them for the others. Were all pings to take turns instead, the message thread
// could not ask others while it answers its own application's request for diagnostics.
class AwaitedAnswer {
 public:
  AwaitedAnswer(BaseInterAppStream& stream, std::string_view target) : stream_(stream) {
    locking::MutexLock lock(desk_.mutex);
    // A second ping to the same target waits here until the first one's place is gone, while pings
    // to other targets go ahead.
    lock.wait(desk_.turnEnded,
              [&]() REQUIRES(desk_.mutex) { return !desk_.answers.contains(target); });
    fileArrivals();  // late answers to earlier pings find no place
    // The mutex has been held since the wait ended, so the target is still absent and this does
    // insert. The map copies the name, and the iterator stays valid while other places come and
    // go.
    place_ = desk_.answers.emplace(target, std::nullopt).first;
  }

  ~AwaitedAnswer() {
    locking::MutexLock lock(desk_.mutex);
    desk_.answers.erase(place_);
    // Waiters for different targets share this condition, so waking just one might wake the wrong
    // one.
    desk_.turnEnded.notify_all();
  }

  std::optional<KoString> get() {
    locking::MutexLock lock(desk_.mutex);
    // Files whatever has arrived, for any target, before looking at the own place. That stays
    // empty until an answer comes.
    fileArrivals();
    return place_->second;
  }

 private:
  using Answers = std::map<std::string, std::optional<KoString>, std::less<>>;  // by target

  struct Desk {
    locking::Mutex mutex;
    std::condition_variable turnEnded;
    Answers answers GUARDED_BY(mutex);
  };

  // Never destroyed: the message thread may be pinging while the process exits.
  static Desk& desk() {
    static lifetime::Forever<Desk> instance;
    return *instance;
  }

  void fileArrivals() REQUIRES(desk_.mutex) {
    receiveMessages(stream_, [this](const Message& message) REQUIRES(desk_.mutex) {
      const auto place = desk_.answers.find(message.sender.view());
      // Drops messages from senders nobody is waiting for, and further answers once the first is
      // filed.
      if (place == desk_.answers.end() || place->second) return;
      if (ParleynData::MessageGlobals::get().refuses(message)) return;
      const KoString answer = message.getHeader(Ping::kRequest);
      // An answer is normally in the header; kSeeBody there points to the body instead.
      place->second = answer == Ping::kSeeBody ? message.body : answer;
      // The answer may belong to another thread, which has to look again.
      ParleynUtils::wakeWaiters();
    });
  }

  Desk& desk_ = desk();
  BaseInterAppStream& stream_;
  Answers::iterator place_;
};

std::vector<KoString> expand(const KoString& target) {
  // The name for every target is recognised in any case. With no registered applications it
  // expands to an empty list, and pingTargets then answers an empty text.
  if (target.toLower() != KoString(Ping::kEveryTarget).toLower()) return {target};
  std::vector<KoString> targets;
  for (int i = 0; i < Parleyn::getTargetCount(); ++i) targets.push_back(Parleyn::getTargetAt(i));
  return targets;
}

bool wasReached(const KoString& answer) {
  // A timeout, or an answer not waited for, still counts as reached, since the message was sent.
  return answer != Ping::kUndefined && answer != Ping::kNotInstalled &&
         answer != Ping::kNotRunning && answer != Ping::kUnwritable &&
         answer != Ping::kInvalidSpecifier;
}

}  // namespace

KoString pingTargets(const KoString& target, bool request, const KoString& question, int32_t serial,
                     int32_t seconds, const KoString& body, int* count) {
  // Set before the first return, so the caller's count is valid without a stream too.
  if (count) *count = 0;
  const auto stream = getSharedStream();
  if (!stream) return {};

  Message ping;
  ping.sender = stream->getName();
  ping.type = Ping::kType;
  ping.serialNumber = serial;
  ping.timeout = seconds;
  ping.body = body;
  ping.setHeader(request ? Ping::kRequest : Ping::kResponse,
                 question.empty() ? Ping::kRequest : question.view());

  KoString answer;
  // Targets are pinged one after another, each with its own time limit: three silent ones at 5
  // seconds can take 15. The last target's answer is the one returned, so `count` is what tells
  // about the others.
  for (const KoString& application : expand(target)) {
    ping.target = threadSpecifier(application);
    answer = ping.target.empty() ? Ping::kInvalidSpecifier : pingAndWait(ping, *stream);
    if (count && wasReached(answer)) ++*count;
  }
  return answer;
}

KoString pingAndWait(const Message& ping, BaseInterAppStream& stream) {
  if (ping.target == ping.sender) return Ping::kUndefined;
  KoString text;
  if (!ping.appendText(text)) return Ping::kUnwritable;
  // A port that could be opened has no owner, so there is nobody to wait for. The registry then
  // tells a stopped application from an unknown one.
  if (stream.canOpen(ping.target))
    return isTargetInstalled(ping.target) ? Ping::kNotRunning : Ping::kNotInstalled;

  // The place is reserved before sending, since an answer arriving without one would be dropped.
  AwaitedAnswer awaited(stream, ping.target);
  bool sent = false;
  std::optional<KoString> answer;
  const auto attempt = [&] {
    // A failed send is tried again at the next attempt, but after one success nothing more is
    // sent.
    sent = sent || stream.send(ping.target, text);
    if (sent && ping.timeout > 0) answer = awaited.get();
    return answer.has_value();
  };
  if (ParleynUtils::waitUntil(attempt, std::chrono::seconds(ping.timeout))) return *answer;
  // With a timeout of 2, a ping sent but unanswered gives kTimeout; with 0 it gives kNotAwaited.
  // One that could not be sent gives kUndefined either way.
  if (!sent) return Ping::kUndefined;
  return ping.timeout > 0 ? Ping::kTimeout : Ping::kNotAwaited;
}

KoString statusOf(const KoString& specifier) {
  // The message thread may be the one asking, and could not answer itself.
  const ParleynContext* context = ParleynContext::current();
  // The own status is read straight from the row; any other is asked for by ping, for up to two
  // seconds.
  if (context && specifier == context->getOwnSpecifier())
    return context->getThread().getRowValue(Ping::kStatus);
  return Parleyn::ping(specifier, Ping::kStatus, kStatusWaitSeconds);
}

bool isForwardName(std::string_view name) {
  // Decides by exclusion: a name unrelated to forwarding also answers true, so the caller must
  // settle that beforehand.
  return name != Ping::kForwardMessages && name != Ping::kForwardLogs &&
         name != Ping::kForwardErrors;
}

KoString launchRowName(const KoString& target) {
  Parleyn::Specifier application(target);
  // Version and locale stay, so the instances of one installation share a row:
  // "Editor_2-3.0#thread" ends in ":editor-3.0".
  application.setSubTarget("");
  application.setInstance("");
  return concat(Ping::kLaunchParams, ':', application);
}

}  // namespace KtObjects
