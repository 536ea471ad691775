#include "ui/events/WlEventObject.h"

#include "ui/events/Constants.h"

namespace Wexel {

WlEventObject::Members::Members(const LivePropertyManager& inherited,
                                std::span<const LivePropertyInfo> own) {
  for (const auto& row : inherited.rows()) registerProperty(row.name, row.id, row.kind);
  for (const auto& row : own) registerProperty(row.name, row.id, row.kind);
}

const WlEventObject::Members& WlEventObject::members() {
  static constexpr LivePropertyInfo kTable[] = {{"initEvent", kInitEvent, MemberKind::kMethod}};
  static const Members members(EventObject::members(), kTable);
  return members;
}

WlEventObject::WlEventObject(String className, String type, EventFlags flags)
    : EventObject(std::move(className), std::move(type), flags) {
  constexpr int32_t kFirstPhaseID = 1000;
  static const auto phases = Constants::make(
      kFirstPhaseID, {"NOT_DISPATCHING", "CAPTURING_PHASE", "AT_TARGET", "BUBBLING_PHASE"});
  setPropertyManager(&members());
  addComponent(*phases);
}

void WlEventObject::registerClass() {
  setPropertyManager(nullptr);
  ignoreCode(addFactory(*this), "only a class without a name is refused");
}

String WlEventObject::getDescription() const {
  return String::print("W3Cevent:%ls", getEventType());
}

Code WlEventObject::clone(Ref<LiveObject>& result, bool) {
  result = makeRef<WlEventObject>();
  return kOk;
}

Code WlEventObject::get(int32_t id, Variant& result, Error* errors) {
  if (id != kEventPhaseID) return EventObject::get(id, result, errors);
  result = static_cast<int32_t>(getPhase());
  return kOk;
}

Code WlEventObject::call(int32_t id, const Array& args, Variant& result, Error* errors) {
  switch (id) {
    case kInitEvent:
    case kInitUIEvent:
    case kInitMouseEvent:
    case kInitKeyboardEvent:
      return getPhase() == KtObjects::EventPhase::kNone ? initialize(args, errors) : kOk;
    default: return EventObject::call(id, args, result, errors);
  }
}

}  // namespace Wexel
