#include "ui/events/EventTarget.h"

#include "platform/ktscript/Engine.h"
#include "ui/events/EventObject.h"

namespace KtObjects {

using namespace KtCore;
using KtScript::Engine;

namespace {

// No member: the id by which an object finds this component.
constexpr int32_t kComponentID = 0x1FF00001;

enum : int32_t { kDispatchEvent = 1, kAddEventListener = 2, kRemoveEventListener = 3 };

constexpr LivePropertyInfo kTable[] = {
    {"addEventListener", kAddEventListener, MemberKind::kMethod},
    {"removeEventListener", kRemoveEventListener, MemberKind::kMethod},
    {"dispatchEvent", kDispatchEvent, MemberKind::kMethod},
};

String currentEngineName() {
  const Engine* engine = Engine::getCurrent();
  return engine ? engine->getName() : String();
}

Code dispatchArgument(LiveObject& target, const Variant& argument, Variant& result, Error* errors) {
  const Ref event = argument.as<EventObject>();
  if (!event) {
    // Without an entry of its own, this code would pass the call on to the next component.
    if (errors) errors->push(kUndefined, "event");
    return kUndefined;
  }
  return dispatchEvent(target, *event, result);
}

}  // namespace

// The objects that listen for one event, from its target upwards. It keeps them alive and their
// lists stable, whatever the listeners do.
class EventTarget::Path {
 public:
  struct Stop {
    Ref<LiveObject> node;
    Ref<EventTarget> component;
    EventListenerList* listeners;
  };

  Path() = default;
  Path(const Path&) = delete;
  ~Path() {
    for (const Stop& stop : stops_) stop.listeners->leaveDispatch();
  }

  const std::vector<Stop>& stops() const { return stops_; }

  void addIfListening(LiveObject& node, const String& type) {
    EventTarget* component = findEventTarget(node);
    if (!component) return;
    const auto list = component->lists_.find(type);
    if (list == component->lists_.end()) return;
    stops_.push_back({&node, component, &list->second});
    list->second.enterDispatch();
  }

  void applyPendingChanges() {
    for (const Stop& stop : stops_) {
      stop.listeners->leaveDispatch();
      stop.listeners->enterDispatch();
    }
  }

 private:
  std::vector<Stop> stops_;
};

EventTarget::EventTarget(int32_t parentPropertyID) : parentPropertyID_(parentPropertyID) {
  static const LivePropertyManager manager(kTable);
  setPropertyManager(&manager);
}

bool EventTarget::addEventListener(const String& type, const Variant& handler, bool capture,
                                   const String& engineName) {
  const Engine* own = handler.isFunction() ? handler.getFaldraEngine() : nullptr;
  auto listener =
      std::make_unique<EventHandlerData>(type, handler, own ? own->getName() : engineName, capture);
  return lists_[type].add(std::move(listener));
}

bool EventTarget::removeEventListener(const String& type, const Variant& handler, bool capture,
                                      const String& engineName) {
  const auto list = lists_.find(type);
  return list != lists_.end() &&
         list->second.remove(EventHandlerData(type, handler, engineName, capture));
}

void EventTarget::propagate(EventObject& event) {
  const Ref target = event.getTarget();
  const EventFlags flags = event.getFlags();

  Path path;
  for (Ref node = target; node; node = findParent(*node)) {
    path.addIfListening(*node, event.getEventType());
    if (!flags.captures && !flags.bubbles) break;
  }

  const auto visit = [&](const Path::Stop& stop, EventPhase phase) {
    if (event.isStopped()) return;
    event.position_ = {target, stop.node, phase};
    stop.listeners->callListeners(*stop.node, event, phase == EventPhase::kCapturing);
  };

  for (auto stop = path.stops().rbegin(); stop != path.stops().rend(); ++stop) {
    if (flags.captures && stop->node != target) visit(*stop, EventPhase::kCapturing);
  }
  path.applyPendingChanges();
  for (const Path::Stop& stop : path.stops()) {
    if (stop.node == target) {
      visit(stop, EventPhase::kAtTarget);
    } else if (flags.bubbles) {
      visit(stop, EventPhase::kBubbling);
    }
  }
}

Ref<LiveObject> EventTarget::findParent(LiveObject& object) {
  Variant parent;
  Code code = kUndefined;
  if (parentPropertyID_ != 0) {
    code = object.get(parentPropertyID_, parent, nullptr);
  } else if (EventTarget* component = findEventTarget(object)) {
    code = component->getParentTarget(object, parent);
  }
  return code == kOk ? parent.getLiveObject() : nullptr;
}

Code EventTarget::getParentTarget(LiveObject&, Variant& result) {
  result.erase();
  return kUndefined;
}

MemberKind EventTarget::getType(LiveObject& owner, int32_t id) {
  return id == kComponentID ? MemberKind::kReadOnly : LiveComponent::getType(owner, id);
}

Code EventTarget::call(LiveObject& owner, int32_t id, const Array& args, Variant& result,
                       Error* errors) {
  if (id == kDispatchEvent) return dispatchArgument(owner, args[0], result, errors);
  if (id != kAddEventListener && id != kRemoveEventListener) return kUndefined;
  if (args.length() < 2) return kMissingArgument;

  const String type = args[0].getString();
  const bool capture = args[2].getBool();
  if (id == kRemoveEventListener) {
    result = removeEventListener(type, args[1], capture, currentEngineName());
    return kOk;
  }
  // A closure often holds the very object it listens to, so invalidation must break the cycle.
  owner.addListener(*this, kObjectInvalidated);
  result = addEventListener(type, args[1], capture, currentEngineName());
  return kOk;
}

bool EventTarget::notify(Message& message) {
  if (message.getID() != kObjectInvalidated) return false;
  const Ref self = this;
  for (auto& [type, list] : lists_) list.removeAll();
  return true;
}

EventTarget* findEventTarget(LiveObject& object) {
  return dynamic_cast<EventTarget*>(object.getComponent(kComponentID));
}

Code dispatchEvent(LiveObject& target, EventObject& event, Variant& result) {
  const Code code = event.dispatch(target);
  if (code == kOk) result = !event.isDefaultPrevented();
  return code;
}

}  // namespace KtObjects
