#pragma once

#include <memory>
#include <vector>

#include "platform/ktcore/LiveObject.h"

namespace KtObjects {

// Asks an object for the handler of a listener that was registered without one. The object that
// knows it sets `data` and answers true from `notify`.
class EventMessage : public KtCore::DataMessage {
 public:
  static constexpr int32_t kID = 'evGF';

  EventMessage(KtCore::String type, KtScript::Engine& engine)
      : DataMessage(kID, {}), type(std::move(type)), engine(engine) {}

  KtCore::String type;
  KtScript::Engine& engine;
};

// One listener: a script function, or a text to evaluate. It lets go of a function before the
// function's engine ends.
class EventHandlerData final : private KtCore::Listener {
 public:
  EventHandlerData(KtCore::String type, KtCore::Variant handler, KtCore::String engineName,
                   bool capture);

  // Handlers are compared as text, so two functions with the same source are one listener.
  // Bound and built-in functions have no source, and match only themselves.
  bool matches(const EventHandlerData& other) const;
  bool captures() const { return capture_; }
  void setHandler(KtCore::Variant handler);

  // Runs the handler with `node` as `this`. What it answers or throws is ignored.
  void handle(KtCore::LiveObject& node, KtCore::LiveObject& event);

 private:
  bool notify(KtCore::Message& message) override;

  KtCore::String type_;
  KtCore::Variant handler_;
  KtCore::String handlerText_;
  KtCore::String engineName_;
  bool capture_;
};

// The listeners of one event type on one target, oldest first. While a dispatch runs through the
// list, a new listener waits to become active and a removed one to be deleted.
class EventListenerList {
 public:
  // Both answer false when they change nothing. A removed listener counts until it is deleted.
  bool add(std::unique_ptr<EventHandlerData> listener);
  bool remove(const EventHandlerData& like);
  void removeAll();

  // Leaving the last dispatch applies the changes that waited.
  void enterDispatch() { ++dispatchDepth_; }
  void leaveDispatch();

  void callListeners(KtCore::LiveObject& node, KtCore::LiveObject& event, bool capture);

 private:
  enum class State { kPending, kActive, kRemoved };

  struct Entry {
    State state;
    std::unique_ptr<EventHandlerData> listener;
  };

  Entry* findListener(const EventHandlerData& like);
  void flushPendingChanges();

  std::vector<Entry> entries_;
  int32_t dispatchDepth_ = 0;
};

}  // namespace KtObjects
