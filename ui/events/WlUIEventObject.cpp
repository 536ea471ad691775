/*
 * Adds a view and a detail number to the base event and shows both to scripts. The member table
 * maps script names to ids; `get` answers the two ids of its own and passes the rest to the base
 * class. `initialize` lets the base class read the argument array first, then takes its own two
 * values from the same array.
 */
#include "ui/events/WlUIEventObject.h"

#include "ui/core/Values.h"

namespace Wexel {
namespace {

constexpr int32_t kView = 1100;

enum Argument { kViewArgument = 3, kDetailArgument };

}  // namespace

const WlUIEventObject::Members& WlUIEventObject::members() {
  static constexpr LivePropertyInfo kTable[] = {
      {"view", kView, MemberKind::kReadOnly},
      {"detail", kDetail, MemberKind::kReadOnly},
      {"initUIEvent", kInitUIEvent, MemberKind::kMethod},
  };
  // Built on the first call and then shared, with the inherited members ahead of the table's.
  static const Members members(WlEventObject::members(), kTable);
  return members;
}

WlUIEventObject::WlUIEventObject(String className, String type, EventFlags flags, LiveObject* view,
                                 int32_t detail)
    : WlEventObject(std::move(className), std::move(type), flags), detail_(detail) {
  // Runs after the base constructor, so this table is the last one set unless a subclass's
  // constructor sets another.
  setPropertyManager(&members());
  if (view) view_ = view;
}

String WlUIEventObject::getDescription() const {
  return String::print("%ls view:%lX detail:%d", WlEventObject::getDescription(),
                       reinterpret_cast<uintptr_t>(view_.getLiveObject()), detail_);
}

Code WlUIEventObject::clone(Ref<LiveObject>& result, bool) {
  // The clone starts with a null view and a detail of 1; nothing is copied from this object.
  result = makeRef<WlUIEventObject>();
  return kOk;
}

Code WlUIEventObject::initialize(const Array& args, Error* errors) {
  if (const Code code = WlEventObject::initialize(args, errors)) return code;
  // An undefined argument leaves the earlier value in place, here and for the detail.
  if (args[kViewArgument].isDefined()) view_ = args[kViewArgument];
  return catchErrors(errors, [&] {
    if (args[kDetailArgument].isDefined()) detail_ = toInteger(args[kDetailArgument]);
    return kOk;
  });
}

Code WlUIEventObject::get(int32_t id, Variant& result, Error* errors) {
  switch (id) {
    case kView: result = view_; return kOk;
    case kDetail: result = detail_; return kOk;
    default: return WlEventObject::get(id, result, errors);
  }
}

void WlUIEventObject::invalidate() {
  WlEventObject::invalidate();
  view_.erase();
}

}  // namespace Wexel
