/*
 * Keeps the waiting events and lets them out in two ways. Our own loops call `take`, which draws,
 * lets Qt deliver, posts due timers and then waits if nothing fits; `run` dispatches what it gets
 * from there. When a loop of Qt's is in charge, `wake` queues a call of `serveQtLoop`, which
 * dispatches one event. The count of holds tells the two apart.
 */
#include "platform/carbon/core/EventQueue.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <exception>

#include "platform/carbon/core/Event.h"
#include "platform/carbon/core/LoopTimers.h"
#include "platform/carbon/core/StartUp.h"
#include "platform/carbon/input/InputState.h"
#include "platform/carbon/windows/Desktop.h"
#include "platform/lifetime/Forever.h"

namespace carbon {
namespace {

QDeadlineTimer deadlineAfter(EventTimeout seconds) {
  // In milliseconds this is 1e9, which still fits the int that QTimer takes.
  constexpr EventTimeout kLongest = 1e6;
  // Written as a negation so that NaN counts as forever too, like negative and very long times.
  if (!(seconds >= 0 && seconds < kLongest)) return QDeadlineTimer::Forever;
  return {
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds)),
      Qt::PreciseTimer};
}

EventTimeout secondsUntil(const QDeadlineTimer& deadline) {
  if (deadline.isForever()) return kEventDurationForever;
  return std::chrono::duration<double>(deadline.remainingTimeAsDuration()).count();
}

void waitForQt(const QDeadlineTimer& deadline) {
  // Connected to nothing: its timeout is only there to make `processEvents` return.
  QTimer alarm;
  alarm.setTimerType(Qt::PreciseTimer);
  if (!deadline.isForever()) alarm.start(static_cast<int>(deadline.remainingTime()));
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace

// While one lives, turns of Qt's loop are ours and dispatch nothing by themselves.
class EventQueue::Hold {
 public:
  explicit Hold(EventQueue& queue) : queue_(queue) { ++queue_.holds_; }
  ~Hold() {
    // Holds nest when a handler runs a loop of its own; only the outermost one hands over to Qt.
    if (--queue_.holds_ != 0) return;
    // Calls of `serveQtLoop` that came during the hold returned without serving, so what is left
    // needs a new one.
    if (queue_.size() || Desktop::instance().needsDisplay()) queue_.wake();
    // A loop of Qt's that runs next is woken when a timer is due.
    queue_.timersChanged();
  }

 private:
  EventQueue& queue_;
};

EventQueue::EventQueue() {
  alarm_.setSingleShot(true);
  alarm_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&alarm_, &QTimer::timeout, this, [this] { wake(); });
  // Timers may have been installed before Qt started.
  timersChanged();
}

EventQueue& EventQueue::instance() {
  startUp();
  static lifetime::Forever<EventQueue> queue;
  return *queue;
}

void EventQueue::timersChanged() { setAlarm(LoopTimers::instance().untilNext()); }

void EventQueue::setAlarm(EventTimeout seconds) {
  const QDeadlineTimer deadline = deadlineAfter(seconds);
  if (deadline.isForever()) return alarm_.stop();
  alarm_.start(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0)));
}

void EventQueue::post(OwnedEvent event) {
  events_.push_back(std::move(event));
  wake();
}

void EventQueue::wake() {
  // Many posts in a row share one queued call. The call is queued so that nothing is dispatched
  // from inside `post`.
  if (std::exchange(wakePending_, true)) return;
  QMetaObject::invokeMethod(
      this, [this] { serveQtLoop(); }, Qt::QueuedConnection);
}

void EventQueue::serveQtLoop() {
  // Cleared before any work, so that a wake during this turn queues another.
  wakePending_ = false;
  if (holds_ > 0) return;
  try {
    // Timers come first, so that their events can be popped in this very turn.
    setAlarm(LoopTimers::instance().postDue());
    Desktop::instance().display();
    const OwnedEvent event = pop(nullptr);
    // Must come before the send: the handler may throw or run a Qt loop for long, and the other
    // events still need their turn.
    if (!events_.empty()) wake();
    if (event) SendEventToEventTarget(event.get(), GetEventDispatcherTarget());
  } catch (const std::exception& error) {
    qWarning("An event handler failed: %s", error.what());
  } catch (...) {
    qWarning("An event handler failed.");
  }
}

void EventQueue::collect() {
  const Hold hold(*this);
  Desktop::instance().display();
  QCoreApplication::processEvents();
  // `processEvents` leaves objects given to deleteLater waiting, so they are deleted here.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

OwnedEvent EventQueue::pop(const std::function<bool(Event&)>& accepts) {
  const auto found = std::ranges::find_if(
      events_, [&](const OwnedEvent& event) { return !accepts || accepts(*event); });
  if (found == events_.end()) return nullptr;
  OwnedEvent event = std::move(*found);
  events_.erase(found);
  // Noted when the event leaves the queue and not when it arrives, so the input state matches the
  // event about to be handled.
  InputState::current().note(*event);
  return event;
}

OwnedEvent EventQueue::take(const Request& request) {
  const Hold hold(*this);
  const QDeadlineTimer deadline = deadlineAfter(request.timeout);
  for (;;) {
    collect();
    const QDeadlineTimer timerDue = deadlineAfter(LoopTimers::instance().postDue());
    // Tried before the deadline is checked, so a timeout of zero still gets an event that waits.
    if (OwnedEvent event = pop(request.accepts)) return event;
    if (deadline.hasExpired() || (request.givesUp && request.givesUp())) return nullptr;
    // When something needs display, the next round draws it at once. Otherwise the wait ends at
    // the deadline or the next timer, whichever is sooner.
    if (!Desktop::instance().needsDisplay()) waitForQt(std::min(deadline, timerDue));
  }
}

void EventQueue::run(EventTimeout timeout, const std::function<bool()>& done) {
  const QDeadlineTimer deadline = deadlineAfter(timeout);
  while (!done()) {
    // Only the time left is passed on: of 2 seconds, an event handled after 0.5 leaves 1.5. `done`
    // is passed too, so that it can end the wait inside `take`.
    if (const OwnedEvent event = take({.timeout = secondsUntil(deadline), .givesUp = done}))
      SendEventToEventTarget(event.get(), GetEventDispatcherTarget());
    if (deadline.hasExpired()) return;
  }
}

}  // namespace carbon

using carbon::EventQueue;

OSStatus PostEventToQueue(EventRef event) {
  if (!event) return paramErr;
  EventQueue::instance().post(RetainEvent(event));
  return noErr;
}

size_t GetNumEventsInQueue() {
  // Lets Qt deliver first, so that input it still holds is counted.
  EventQueue::instance().collect();
  return EventQueue::instance().size();
}

OSStatus ReceiveNextEvent(EventTimeout timeout, OwnedEvent& event) {
  event = EventQueue::instance().take({.timeout = timeout});
  return event ? noErr : eventLoopTimedOutErr;
}

void RunCurrentEventLoop(EventTimeout duration) {
  EventQueue::instance().run(duration, [] { return false; });
}
