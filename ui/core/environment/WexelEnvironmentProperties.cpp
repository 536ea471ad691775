#include "ui/core/environment/WexelEnvironmentProperties.h"

#include "ui/core/Factory.h"
#include "ui/core/environment/KeyboardStateObject.h"

namespace Wexel {
namespace {

class Environment final : public LiveObject {
 public:
  Environment() : LiveObject("Environment") {
    static const LivePropertyManager manager(kTable);
    setPropertyManager(&manager);
  }

  Code get(int32_t id, Variant& result, Error* errors) override {
    if (id != kKeyboardState) return LiveObject::get(id, result, errors);
    return catchErrors(errors, [&] {
      result =
          makeRef<KeyboardStateObject>(Factory::require().getFrameworkInfo().getKeyboardState());
      return kOk;
    });
  }

 private:
  static constexpr int32_t kKeyboardState = 0;
  static constexpr LivePropertyInfo kTable[] = {
      {"keyboardState", kKeyboardState, MemberKind::kReadOnly, "Object"},
  };
};

class WexelEnvironmentProperties final : public LiveComponent {
 public:
  WexelEnvironmentProperties() {
    static const LivePropertyManager manager(kTable);
    setPropertyManager(&manager);
  }

  Code get(LiveObject&, int32_t id, Variant& result, Error*) override {
    if (id != kEnvironment) return kUndefined;
    result = makeRef<Environment>();
    return kOk;
  }

 private:
  static constexpr int32_t kEnvironment = 0x6000;
  static constexpr LivePropertyInfo kTable[] = {
      {"environment", kEnvironment, MemberKind::kReadOnly, "Object"},
  };
};

}  // namespace

void installEnvironmentProperties(LiveObject& toolkit) {
  toolkit.addComponent(*makeRef<WexelEnvironmentProperties>());
}

}  // namespace Wexel
