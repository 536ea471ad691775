/*
 * Passes a layout or resize request on to what the container's layout property holds. A live
 * object gets the call with the strict flag, a script object has its own method called, null
 * counts as done, and a value of another kind is reported through notALayout().
 */
#include "ui/elements/layout/LayoutElement.h"

#include "ui/core/Values.h"
#include "ui/core/element/ElementBase.h"

namespace Wexel {
namespace {

Code notALayout(const char* method, Error* errors) {
  if (errors) errors->push(kNotALayout, method);
  return kNotALayout;
}

}  // namespace

Code layoutElement(ElementBase& container, LayoutMode mode, bool strict, Error* errors) {
  const Variant layout = container.getProperty(PropertyID::kLayout);
  const auto modeNumber = static_cast<int32_t>(mode);
  Variant result;
  if (LiveObject* manager = layout.getLiveObject()) {
    return manager->call(MethodID::kLayout, {modeNumber, strict}, result, errors);
  }
  // Script objects are given only the mode number, so strict has no effect on them.
  if (layout.isScriptObject())
    return callScriptMethod(layout, "layout", {modeNumber}, result, errors);
  return layout.isNull() ? kOk : notALayout("layout", errors);
}

Code resizeElement(ElementBase& container, bool strict, Error* errors) {
  const Variant layout = container.getProperty(PropertyID::kLayout);
  Variant result;
  if (LiveObject* manager = layout.getLiveObject()) {
    return manager->callByName("resize", {strict}, result, errors);
  }
  if (layout.isScriptObject()) return callScriptMethod(layout, "resize", {}, result, errors);
  return layout.isNull() ? kOk : notALayout("resize", errors);
}

}  // namespace Wexel
