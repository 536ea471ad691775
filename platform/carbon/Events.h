// Events, their handlers, and the queue.
//
// A target (view, window, application) has a stack of handlers, the last installed on top, and its
// standard behaviour beneath them. An event goes down the stack until somebody answers anything but
// eventNotHandledErr, and then on to the target's parent: superviews, window, application.
#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "platform/carbon/EventCodes.h"
#include "platform/carbon/Types.h"

namespace carbon {
class Delivery;
struct EventLoop;
struct Handler;
struct LoopTimer;
}  // namespace carbon

using EventHandlerCallRef = carbon::Delivery*;
using EventHandlerRef = carbon::Handler*;
using EventHandlerUPP = OSStatus (*)(EventHandlerCallRef call, EventRef event, void* userData);

struct EventTypeSpec {
  OSType eventClass;
  uint32_t eventKind;
};

// Seconds.
using EventTimeout = double;
constexpr EventTimeout kEventDurationNoWait = 0;
constexpr EventTimeout kEventDurationForever = -1;

void ReleaseEvent(EventRef event);

namespace carbon {
struct EventReleaser {
  void operator()(EventRef event) const { ReleaseEvent(event); }
};
}  // namespace carbon

// Owns one reference to an event.
using OwnedEvent = std::unique_ptr<carbon::Event, carbon::EventReleaser>;

OwnedEvent CreateEvent(OSType eventClass, uint32_t kind);
OwnedEvent CopyEvent(EventRef event);
OwnedEvent RetainEvent(EventRef event);
OSType GetEventClass(EventRef event);
uint32_t GetEventKind(EventRef event);

// Parameters are told apart by name and type together.
OSStatus SetEventParameter(EventRef event, EventParamName name, EventParamType type, size_t size,
                           const void* data);

// Copies at most `bufferSize` bytes; `actualSize`, unless null, gets the whole size.
OSStatus GetEventParameter(EventRef event, EventParamName name, EventParamType type,
                           size_t bufferSize, size_t* actualSize, void* buffer);

template <class T>
OSStatus SetEventParameter(EventRef event, EventParamName name, EventParamType type,
                           const T& value) {
  return SetEventParameter(event, name, type, sizeof value, &value);
}

// Leaves `value` alone unless the parameter exists and has its size.
template <class T>
OSStatus GetEventParameter(EventRef event, EventParamName name, EventParamType type, T& value) {
  T read{};
  size_t size = 0;
  if (OSStatus status = GetEventParameter(event, name, type, sizeof read, &size, &read))
    return status;
  if (size != sizeof read) return errDataSizeMismatch;
  value = read;
  return noErr;
}

EventTargetRef GetApplicationEventTarget();
EventTargetRef GetControlEventTarget(ControlRef control);
EventTargetRef GetWindowEventTarget(WindowRef window);

// Takes events from the queue to where they belong: input to the window under the mouse or to the
// keyboard focus, a window event to the window that is its direct object.
EventTargetRef GetEventDispatcherTarget();

// A handler goes away with its target. It may be removed at any time, also while it runs.
OSStatus InstallEventHandler(EventTargetRef target, EventHandlerUPP handler,
                             std::span<const EventTypeSpec> types, void* userData,
                             EventHandlerRef* installed);
OSStatus AddEventTypesToHandler(EventHandlerRef handler, std::span<const EventTypeSpec> types);
OSStatus RemoveEventHandler(EventHandlerRef handler);

// Runs everything beneath the calling handler, once: asking again gives the same answer, and
// answering eventNotHandledErr afterwards runs nothing a second time.
OSStatus CallNextEventHandler(EventHandlerCallRef call, EventRef event);

constexpr OptionBits kEventTargetDontPropagate = 1;
OSStatus SendEventToEventTarget(EventRef event, EventTargetRef target);
OSStatus SendEventToEventTargetWithOptions(EventRef event, EventTargetRef target,
                                           OptionBits options);

// Queues the event for the dispatcher, behind all that wait already. The queue is served by the
// loops below, by modal loops, and by the event loop of a host that is a Qt application.
OSStatus PostEventToQueue(EventRef event);

// Paints what is due, takes in pending input, and answers how many events wait.
size_t GetNumEventsInQueue();

// Takes the next event off the queue; eventLoopTimedOutErr when none comes in time.
OSStatus ReceiveNextEvent(EventTimeout timeout, OwnedEvent& event);

// Dispatches events for that long.
void RunCurrentEventLoop(EventTimeout duration);

// The event from the queue that is being handled, or null.
EventRef GetCurrentEvent();

// Timers of the event loop. A timer fires from whatever loop dispatches events at the time: the
// loops above, a modal dialog's, a standard alert's, or the loop of a host that is a Qt
// application. It never fires while its own procedure runs, nor while no loop runs.
using EventLoopRef = carbon::EventLoop*;
using EventLoopTimerRef = carbon::LoopTimer*;
using EventTimerInterval = double;  // seconds
using EventLoopTimerUPP = void (*)(EventLoopTimerRef timer, void* userData);

EventLoopRef GetMainEventLoop();

// Fires `proc` once `delay` has passed, then every `interval`; an interval of 0 fires it once. The
// timer stays installed until it is removed, also from its own procedure.
OSStatus InstallEventLoopTimer(EventLoopRef loop, EventTimerInterval delay,
                               EventTimerInterval interval, EventLoopTimerUPP proc, void* userData,
                               EventLoopTimerRef* timer);
OSStatus RemoveEventLoopTimer(EventLoopTimerRef timer);
