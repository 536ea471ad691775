/*
 * Runs timers by way of the event queue. `postDue` posts one event for each timer that is due, the
 * dispatcher brings that event to `fire`, and `fire` calls the procedure and sets the next due
 * time. The event carries an id and not a pointer, and after each change the queue is told to set
 * its alarm anew.
 */
#include "platform/carbon/core/LoopTimers.h"

#include <algorithm>
#include <optional>

#include "platform/carbon/core/Event.h"
#include "platform/carbon/core/EventQueue.h"
#include "platform/carbon/core/StartUp.h"
#include "platform/lifetime/Forever.h"

namespace carbon {

struct EventLoop {};

struct LoopTimer {
  uint64_t id;
  std::chrono::steady_clock::time_point due;
  EventTimerInterval interval;
  EventLoopTimerUPP proc;
  void* userData;
  // Set from the post until `fire`, so a timer has at most one event in the queue, however late
  // that is handled.
  bool queued = false;
  // Set while the procedure runs, so that a loop run inside it does not fire the same timer again.
  bool firing = false;

  // A timer that fired once and repeats never is due no more.
  bool isWaiting() const { return !queued && !firing && due != decltype(due)::max(); }
};

namespace {

// The parameter of a timer's event: the timer's id, since the timer may go before its event.
constexpr EventParamName kEventParamTimerID = 'tmid';
constexpr EventParamType typeTimerID = 'tmid';
constexpr uint32_t kEventTimerFired = 1;

std::chrono::steady_clock::duration seconds(EventTimerInterval interval) {
  // A negative time counts as zero, which makes the timer due at once.
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(std::max(interval, 0.0)));
}

}  // namespace

LoopTimers& LoopTimers::instance() {
  static lifetime::Forever<LoopTimers> timers;
  return *timers;
}

EventLoopTimerRef LoopTimers::install(EventTimerInterval delay, EventTimerInterval interval,
                                      EventLoopTimerUPP proc, void* userData) {
  // Ids are not used twice, so an event left over from a removed timer cannot fire a newer one.
  const uint64_t id = ++lastId_;
  auto timer = std::make_unique<LoopTimer>(LoopTimer{.id = id,
                                                     .due = Clock::now() + seconds(delay),
                                                     .interval = interval,
                                                     .proc = proc,
                                                     .userData = userData});
  // The map owns the timer through a pointer, so this address stays valid until `remove`.
  EventLoopTimerRef installed = timers_.emplace(id, std::move(timer)).first->second.get();
  // A loop of Qt's, such as an alert's, fires the timer only when it is woken for it. Before Qt
  // starts there is no loop to wake: the queue sets its alarm when it comes into being.
  if (isStarted()) EventQueue::instance().timersChanged();
  return installed;
}

bool LoopTimers::remove(EventLoopTimerRef timer) {
  // The reference is compared and not read, so null or an unknown one just finds no entry.
  return std::erase_if(timers_, [&](const auto& entry) { return entry.second.get() == timer; });
}

EventTimeout LoopTimers::postDue() {
  // Read once, so that all timers of this round are measured against the same moment.
  const Clock::time_point now = Clock::now();
  for (const auto& [id, timer] : timers_) {
    if (!timer->isWaiting() || timer->due > now) continue;
    timer->queued = true;
    OwnedEvent event = CreateEvent(kEventClass, kEventTimerFired);
    SetEventParameter(event.get(), kEventParamTimerID, typeTimerID, id);
    PostEventToQueue(event.get());
  }
  return untilNext();
}

EventTimeout LoopTimers::untilNext() const {
  std::optional<Clock::time_point> next;
  for (const auto& [id, timer] : timers_) {
    // The first waiting timer is compared with itself, the later ones with the earliest so far.
    if (timer->isWaiting()) next = std::min(next.value_or(timer->due), timer->due);
  }
  if (!next) return kEventDurationForever;
  // An overdue timer gives 0, because `deadlineAfter` takes a negative time for forever.
  return std::max(std::chrono::duration<double>(*next - Clock::now()).count(), 0.0);
}

OSStatus LoopTimers::fire(Event& event) {
  const uint64_t id = event.get<uint64_t>(kEventParamTimerID, typeTimerID);
  const auto found = timers_.find(id);
  // The timer was removed while its event waited. The event still counts as handled.
  if (found == timers_.end()) return noErr;
  LoopTimer& timer = *found->second;
  timer.queued = false;
  timer.firing = true;
  // Counted from now and not from the old due time, so missed turns are not made up: with an
  // interval of 1, a timer due at 10.0 that fires at 10.3 is due next at 11.3. An interval of zero
  // or less fires once, and the timer then stays in the map until it is removed.
  timer.due =
      timer.interval > 0 ? Clock::now() + seconds(timer.interval) : Clock::time_point::max();
  timer.proc(&timer, timer.userData);
  // The procedure may have removed its timer.
  if (const auto kept = timers_.find(id); kept != timers_.end()) kept->second->firing = false;
  // While it fired, the timer was left out of `untilNext`, so the alarm has to be set again now
  // that it waits.
  EventQueue::instance().timersChanged();
  return noErr;
}

}  // namespace carbon

using carbon::LoopTimers;

EventLoopRef GetMainEventLoop() {
  // Holds nothing; only its address matters, as the one loop that timers may be installed on.
  static carbon::EventLoop main;
  return &main;
}

OSStatus InstallEventLoopTimer(EventLoopRef loop, EventTimerInterval delay,
                               EventTimerInterval interval, EventLoopTimerUPP proc, void* userData,
                               EventLoopTimerRef* timer) {
  if (loop != GetMainEventLoop() || !proc || !timer) return paramErr;
  *timer = LoopTimers::instance().install(delay, interval, proc, userData);
  return noErr;
}

OSStatus RemoveEventLoopTimer(EventLoopTimerRef timer) {
  return LoopTimers::instance().remove(timer) ? noErr : paramErr;
}
