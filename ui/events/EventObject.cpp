#include "ui/events/EventObject.h"

#include "platform/ktcore/ScopeGuard.h"
#include "platform/ktcore/Time.h"
#include "platform/ktscript/Engine.h"
#include "ui/events/EventTarget.h"

namespace KtObjects {

using namespace KtCore;

namespace {

enum : int32_t {
  kCaptures = 1,
  kBubbles = 2,
  kCancelable = 3,
  kCurrentTarget = 4,
  kTarget = 6,
  kTimeStamp = 7,
  kType = 8,
  kPreventDefault = 9,
  kStopPropagation = 10,
};

constexpr const char* kPhaseNames[] = {"none", "capture", "target", "bubble"};

}  // namespace

const LivePropertyManager& EventObject::members() {
  static constexpr LivePropertyInfo kTable[] = {
      {"captures", kCaptures, MemberKind::kReadOnly},
      {"bubbles", kBubbles, MemberKind::kReadOnly},
      {"cancelable", kCancelable, MemberKind::kReadOnly},
      {"currentTarget", kCurrentTarget, MemberKind::kReadOnly},
      {"eventPhase", kEventPhaseID, MemberKind::kReadOnly},
      {"target", kTarget, MemberKind::kReadOnly},
      {"timeStamp", kTimeStamp, MemberKind::kReadOnly},
      {"type", kType, MemberKind::kReadOnly},
      {"preventDefault", kPreventDefault, MemberKind::kMethod},
      {"stopPropagation", kStopPropagation, MemberKind::kMethod},
  };
  static const LivePropertyManager manager(kTable);
  return manager;
}

EventObject::EventObject(String className, String type, EventFlags flags)
    : LiveObject(std::move(className)),
      type_(std::move(type)),
      flags_(flags),
      timeStamp_(Time::getUTCTime()) {
  setPropertyManager(&members());
}

Code EventObject::dispatch(LiveObject& target) {
  const Ref eventTarget = findEventTarget(target);
  if (!eventTarget) return kCannotExecute;

  const Ref self = this;
  const ScopedValue position(position_, {.target = &target});
  try {
    eventTarget->propagate(*this);
    return kOk;
  } catch (const std::bad_alloc&) {
    return kOutOfMemory;
  } catch (...) {
    return kRuntimeFailure;
  }
}

void EventObject::unregisterClass() {
  const String className = getClassName();
  ignoreCode(removeFactory(className), "a class that is not registered needs no removing");
  KtScript::Engine::invalidateClassAll(className);
}

void* EventObject::getAs(int32_t interfaceID) {
  return interfaceID == kInterfaceID ? this : LiveObject::getAs(interfaceID);
}

Code EventObject::clone(Ref<LiveObject>& result, bool) {
  result = makeRef<EventObject>(getClassName());
  return kOk;
}

Code EventObject::initialize(const Array& args, Error*) {
  if (args.empty()) return kMissingArgument;
  type_ = args[0].getString();
  if (args.length() > 1) flags_.bubbles = args[1].getBool();
  if (args.length() > 2) flags_.cancelable = args[2].getBool();
  timeStamp_ = Time::getUTCTime();
  return kOk;
}

Code EventObject::get(int32_t id, Variant& result, Error* errors) {
  switch (id) {
    case kCaptures: result = flags_.captures; break;
    case kBubbles: result = flags_.bubbles; break;
    case kCancelable: result = flags_.cancelable; break;
    case kCurrentTarget: result = position_.currentTarget; break;
    case kEventPhaseID: result = kPhaseNames[static_cast<int>(position_.phase)]; break;
    case kTarget: result = position_.target; break;
    case kTimeStamp: result = getTimeStamp(); break;
    case kType: result = type_; break;
    default: return LiveObject::get(id, result, errors);
  }
  return kOk;
}

Code EventObject::call(int32_t id, const Array& args, Variant& result, Error* errors) {
  result.erase();
  switch (id) {
    case kPreventDefault: defaultPrevented_ = defaultPrevented_ || flags_.cancelable; break;
    case kStopPropagation: stopped_ = true; break;
    default: return LiveObject::call(id, args, result, errors);
  }
  return kOk;
}

// Only an engine can make a Date.
Variant EventObject::getTimeStamp() const {
  Variant date;
  if (auto* engine = KtScript::Engine::getCurrent()) {
    engine->evaluate(String::print("new Date(%f)", timeStamp_), &date);
  }
  return date;
}

}  // namespace KtObjects
