#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>

#include "platform/carbon/Events.h"

namespace carbon {

class Event;

// The timers of the event loop. A timer that is due goes into the event queue as an event of its
// own, so that it fires from whichever loop dispatches events, and only one of it waits there.
class LoopTimers {
 public:
  static constexpr OSType kEventClass = 'tmr ';

  static LoopTimers& instance();

  EventLoopTimerRef install(EventTimerInterval delay, EventTimerInterval interval,
                            EventLoopTimerUPP proc, void* userData);
  bool remove(EventLoopTimerRef timer);

  // Queues an event for each timer that is due and has none queued. Both answer the seconds until
  // the next timer that is not queued is due; kEventDurationForever when none is.
  EventTimeout postDue();
  EventTimeout untilNext() const;

  // Runs the procedure of the timer that `event` stands for, unless it has been removed.
  OSStatus fire(Event& event);

 private:
  using Clock = std::chrono::steady_clock;

  std::map<uint64_t, std::unique_ptr<LoopTimer>> timers_;
  uint64_t lastId_ = 0;
};

}  // namespace carbon
