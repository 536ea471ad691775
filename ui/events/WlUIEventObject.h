#pragma once

#include "ui/events/WlEventObject.h"

namespace Wexel {

// The script class "UIEvent": an event with the element it concerns and a number.
class WlUIEventObject : public WlEventObject {
 public:
  WlUIEventObject() : WlUIEventObject({}, {}, nullptr, 1) {}
  WlUIEventObject(String type, EventFlags flags, LiveObject* view, int32_t detail)
      : WlUIEventObject("UIEvent", std::move(type), flags, view, detail) {}

  String getDescription() const override;

  Code clone(Ref<LiveObject>& result, bool copy) override;

  // (type, bubbles, cancelable, view, detail). What was set before a bad argument stays set.
  Code initialize(const Array& args, Error* errors) override;
  Code get(int32_t id, Variant& result, Error* errors) override;
  void invalidate() override;

 protected:
  static constexpr int32_t kDetail = 1101;

  WlUIEventObject(String className, String type, EventFlags flags, LiveObject* view,
                  int32_t detail);

  static const Members& members();

 private:
  Variant view_;
  int32_t detail_;
};

}  // namespace Wexel
