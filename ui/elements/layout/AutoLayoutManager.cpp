/*
 * Runs the `layout` and `resize` calls of scripts on a container. `call` picks the method by its
 * id, and a layout then goes to `layoutVersion2` or to `layout`, depending on a switch. The
 * arranging itself is inherited from the base class.
 */
#include "ui/elements/layout/AutoLayoutManager.h"

#include "ui/core/Values.h"
#include "ui/core/window/WindowElement.h"

namespace Wexel {
namespace {

constexpr const char* kOlderLayoutSwitch = "wl2LayoutManager";

constexpr LivePropertyInfo kLayoutManagerProperties[] = {
    {"layout", MethodID::kLayout, MemberKind::kMethod},
    {"resize", MethodID::kResize, MemberKind::kMethod},
};

// Anything that is no mode asks for the initial layout.
LayoutMode readMode(const Variant& value) {
  const auto mode = static_cast<LayoutMode>(value.getInteger());
  return mode == LayoutMode::kForced || mode == LayoutMode::kStretched ? mode
                                                                       : LayoutMode::kInitial;
}

}  // namespace

AutoLayoutManager::AutoLayoutManager(ElementBase& container)
    : LayoutManagerBase("AutoLayoutManager", container) {
  // One table serves all managers; it is static so that the pointer handed over stays valid.
  static const LivePropertyManager manager(kLayoutManagerProperties);
  setPropertyManager(&manager);
}

Code AutoLayoutManager::call(int32_t id, const Array& args, Variant& result, Error* errors) {
  if (!findRow(id)) return LayoutManagerBase::call(id, args, result, errors);
  // Keeps the manager alive until the call returns, even if the layout drops the last other
  // reference.
  const Ref self = this;
  result.erase();
  const Code code =
      id == MethodID::kLayout ? layoutFromScript(args, errors) : resize(args[0].getBool(), errors);
  return setError(code, id, errors);
}

Code AutoLayoutManager::layoutFromScript(const Array& args, Error* errors) {
  const LayoutMode mode = readMode(args[0]);
  // The older layout takes no strict flag, so a script's second argument has no effect on it.
  return wantsOlderLayout() ? layoutVersion2(mode, errors)
                            : layout(mode, args[1].getBool(), errors);
}

// The switch must be on for the toolkit, and among the creation properties of the window.
bool AutoLayoutManager::wantsOlderLayout() const {
  ElementBase* container = getContainer();
  WindowElement* window = container ? container->getWindow() : nullptr;
  // Without a container or a window there are no creation properties to ask, so the answer is no.
  if (!window || !WindowElementBase::getCompatibilityFlag(kOlderLayoutSwitch)) return false;

  const Ref properties = window->getProperty(PropertyID::kCreationProperties).getLiveObject();
  Variant wanted;
  // Missing properties and a failed read both count as no.
  return properties && getNamedProperty(*properties, kOlderLayoutSwitch, wanted) == kOk &&
         wanted.getBool();
}

}  // namespace Wexel
