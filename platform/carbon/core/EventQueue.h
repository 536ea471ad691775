#pragma once

#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>

#include "platform/carbon/Events.h"

namespace carbon {

// The events that wait to be dispatched, oldest first.
//
// Qt's handlers only ever add to the queue. It is emptied by our own loops through `take`, or, when
// some Qt loop is in charge, one event for each of its turns. So no handler of ours runs, blocks or
// disposes a window underneath a QWidget's handler.
class EventQueue : private QObject {
 public:
  struct Request {
    EventTimeout timeout = kEventDurationForever;
    std::function<bool(Event&)> accepts = nullptr;  // Other events stay in the queue.
    std::function<bool()> givesUp = nullptr;        // Asked whenever no such event waits.
  };

  EventQueue();

  static EventQueue& instance();

  void post(OwnedEvent event);
  size_t size() const { return events_.size(); }
  const std::deque<OwnedEvent>& waiting() const { return events_; }

  // Makes the loop in charge take another turn.
  void wake();

  // Has a loop of Qt's woken when the next timer of the event loop is due.
  void timersChanged();

  // Draws what needs display and lets Qt deliver what it has, without waiting.
  void collect();

  // The oldest event that is accepted; null when the time is up or the request gives up.
  OwnedEvent take(const Request& request);

  // Dispatches events until `done` or for that long.
  void run(EventTimeout timeout, const std::function<bool()>& done);

 private:
  class Hold;

  OwnedEvent pop(const std::function<bool(Event&)>& accepts);
  void serveQtLoop();
  // Wakes the loop in charge after that long; never for kEventDurationForever.
  void setAlarm(EventTimeout seconds);

  std::deque<OwnedEvent> events_;
  QTimer alarm_;
  int holds_ = 0;
  bool wakePending_ = false;
};

}  // namespace carbon
