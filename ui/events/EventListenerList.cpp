#include "ui/events/EventListenerList.h"

#include <algorithm>

#include "platform/ktcore/ScriptObject.h"
#include "platform/ktscript/Engine.h"

namespace KtObjects {

using namespace KtCore;
using KtScript::Engine;

namespace {

// The engine shows these with a placeholder for a body, the same for all of them.
bool isFunctionWithoutSource(const String& text) {
  return text.view().ends_with(u"[bound code] }") || text.view().ends_with(u"[native code] }");
}

}  // namespace

EventHandlerData::EventHandlerData(String type, Variant handler, String engineName, bool capture)
    : type_(std::move(type)), engineName_(std::move(engineName)), capture_(capture) {
  setHandler(std::move(handler));
}

bool EventHandlerData::matches(const EventHandlerData& other) const {
  if (type_ != other.type_ || capture_ != other.capture_ || engineName_ != other.engineName_) {
    return false;
  }
  return isFunctionWithoutSource(handlerText_) ? handler_ == other.handler_
                                               : handlerText_ == other.handlerText_;
}

void EventHandlerData::setHandler(Variant handler) {
  stopListening();
  if (Engine* engine = handler.getFaldraEngine()) {
    engine->addListener(*this, KtScript::kEngineShuttingDown);
  }
  handlerText_ = handler.getString();
  handler_ = std::move(handler);
}

bool EventHandlerData::notify(Message&) {
  setHandler(nullptr);
  return true;
}

void EventHandlerData::handle(LiveObject& node, LiveObject& event) {
  const Ref engine = Engine::findEngine(engineName_);
  if (!engine || handler_.isNull()) return;

  if (!handler_.isDefined()) {
    EventMessage request(type_, *engine);
    if (node.notify(request)) setHandler(request.data);
  } else if (handler_.isFunction()) {
    const Variant function = handler_;
    Variant ignored;
    ignoreCode(function.getScriptObject()->call(&node, {&event}, ignored, nullptr),
               "a listener that fails does not stop the dispatch");
  } else {
    Error earlier = engine->getError();
    engine->evaluate(String(handlerText_), nullptr, {}, &node);
    engine->setError(std::move(earlier));
  }
}

bool EventListenerList::add(std::unique_ptr<EventHandlerData> listener) {
  if (findListener(*listener)) return false;
  entries_.push_back({State::kPending, std::move(listener)});
  flushPendingChanges();
  return true;
}

bool EventListenerList::remove(const EventHandlerData& like) {
  Entry* entry = findListener(like);
  if (!entry) return false;
  entry->state = State::kRemoved;
  flushPendingChanges();
  return true;
}

void EventListenerList::removeAll() {
  for (Entry& entry : entries_) entry.state = State::kRemoved;
  flushPendingChanges();
}

void EventListenerList::leaveDispatch() {
  --dispatchDepth_;
  flushPendingChanges();
}

// By index, because a handler may append to the list.
void EventListenerList::callListeners(LiveObject& node, LiveObject& event, bool capture) {
  for (size_t index = 0; index < entries_.size(); ++index) {
    EventHandlerData& listener = *entries_[index].listener;
    if (entries_[index].state == State::kActive && listener.captures() == capture) {
      listener.handle(node, event);
    }
  }
}

EventListenerList::Entry* EventListenerList::findListener(const EventHandlerData& like) {
  const auto found = std::ranges::find_if(
      entries_, [&](const Entry& entry) { return entry.listener->matches(like); });
  return found == entries_.end() ? nullptr : &*found;
}

void EventListenerList::flushPendingChanges() {
  if (dispatchDepth_ > 0) return;

  // Letting go of a closure can release elements, so the list is put in order first.
  std::vector<std::unique_ptr<EventHandlerData>> removed;
  for (Entry& entry : entries_) {
    if (entry.state == State::kRemoved) removed.push_back(std::move(entry.listener));
    entry.state = State::kActive;
  }
  std::erase_if(entries_, [](const Entry& entry) { return !entry.listener; });
}

}  // namespace KtObjects
