#pragma once

#include "ui/events/KeyModifierState.h"
#include "ui/events/WlUIEventObject.h"

namespace Wexel {

// What keyboard and mouse events share: the members that tell which modifier keys were held.
class W3CInputEventObject : public WlUIEventObject {
 public:
  // Whether the key of that name ("Shift", "CapsLock") was held or on; undefined for other names.
  Variant getModifierState(const String& name) const;

  Code get(int32_t id, Variant& result, Error* errors) override;
  Code call(int32_t id, const Array& args, Variant& result, Error* errors) override;

 protected:
  using WlUIEventObject::WlUIEventObject;

  static const Members& members();

  virtual KeyModifierState getModifiers() const = 0;
  virtual KeyModeState getModes() const = 0;

  // The value of `ctrlKey` and its like.
  virtual Variant getModifierMember(uint32_t modifier) const;
};

}  // namespace Wexel
