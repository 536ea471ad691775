#include "ui/events/EventsProperties.h"

#include "ui/core/RuntimeError.h"
#include "ui/core/Values.h"
#include "ui/events/W3CKeyboardEventObject.h"
#include "ui/events/W3CMouseEventObject.h"

namespace Wexel {
namespace {

Ref<LiveObject> createEvent(const String& className) {
  if (className == "Event") return makeRef<WlEventObject>();
  if (className == "UIEvent") return makeRef<WlUIEventObject>();
  if (className == "KeyboardEvent") return makeRef<W3CKeyboardEventObject>();
  if (className == "MouseEvent") return makeRef<W3CMouseEventObject>();
  throw RuntimeError(kBadArgument, className);
}

// The value of `Wexel.events`.
class EventsProperties final : public LiveObject {
 public:
  EventsProperties() {
    static constexpr LivePropertyInfo kTable[] = {
        {"createEvent", kCreateEvent, MemberKind::kMethod}};
    static const LivePropertyManager manager(kTable);
    setPropertyManager(&manager);
  }

  Code call(int32_t id, const Array& args, Variant& result, Error* errors) override {
    if (id != kCreateEvent) return LiveObject::call(id, args, result, errors);
    return catchErrors(errors, [&] {
      result = createEvent(getRequiredArgument(args, 0).getString());
      return kOk;
    });
  }

 private:
  static constexpr int32_t kCreateEvent = 0;
};

class WexelEventsProperties final : public KtCore::LiveComponent {
 public:
  WexelEventsProperties() {
    static constexpr int32_t kEvents = 0x7000;
    static constexpr LivePropertyInfo kTable[] = {{"events", kEvents, MemberKind::kReadOnly}};
    static const LivePropertyManager manager(kTable);
    setPropertyManager(&manager);
  }

  Code get(LiveObject&, int32_t, Variant& result, Error*) override {
    result = makeRef<EventsProperties>();
    return kOk;
  }
};

}  // namespace

void installEventsProperties(LiveObject& toolkit) {
  toolkit.addComponent(*makeRef<WexelEventsProperties>());
}

}  // namespace Wexel
