#pragma once

#include "coreclient/q/QNotify.h"
#include "scripting/model/MVLiveObject.h"

namespace MVScripting {

extern const PropertyTable gNotifyProperties;
template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QNotify> = {"MVNotify", 'qNot',
                                                                &gNotifyProperties};

// A notification of the core, as a script's callback receives it.
class MVNotify final : public MVLiveObject<orvex::q::QNotify> {
 public:
  MVNotify() = default;
  explicit MVNotify(const orvex::q::QNotify& notification, Variant userData = nullptr)
      : MVLiveObject(notification), userData_(std::move(userData)) {}

  // What the script registered with its callback, or null. It outlives the registration.
  Variant getUserData() const { return userData_; }

 private:
  Variant userData_ = nullptr;
};

}  // namespace MVScripting
