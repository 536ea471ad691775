#pragma once

#include <memory>
#include <vector>

#include "scripting/model/MVLiveObject.h"
#include "scripting/objects/NotifyCallback.h"

namespace MVScripting {

extern const PropertyTable gSessionFactoryProperties;
template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QSession> = {"MVSession", 'qSes',
                                                                 &gSessionFactoryProperties};

// The library's session. It is registered as the class object "MVSession", so scripts call its
// members on that name and cannot make another.
//
// The callbacks that scripts left pushed are popped when it is invalidated or destroyed, since a
// host's session outlives the library.
class MVSessionFactory final : public MVLiveObject<orvex::q::QSession> {
 public:
  explicit MVSessionFactory(const orvex::q::QSession& session) : MVLiveObject(session) {}

  void pushNotifyCallback(KtCore::ScriptObject* callback, KtCore::ScriptObject* userData,
                          int32_t type);
  void popNotifyCallback();

  void invalidate() override;

 private:
  std::vector<std::unique_ptr<NotifyCallback>> callbacks_;  // the top of the stack last
};

}  // namespace MVScripting
